/*
 * Sets up the bill payment stub as a print-only style: two constant descriptions go to the shared
 * payment base class, and the constructor then fills the field manager with the stub's fields. The
 * rest reports usage. A closed customization window passes its closing id to a lookup, a known
 * action is turned into an event, and the event is sent only if a switch, remembered for the life
 * of the process, is on.
 */
#include "forms/payments/bill_payment_style.h"

#include "core/usage_events.h"
#include "customize/closing_actions.h"
#include "forms/payments/bill_payment_fields.h"
#include "host/base/log.h"
#include "host/base/settings.h"

#include <optional>

namespace {

using namespace StubField;

// These are the facts that distinguish the stub from other print-only forms. The letterhead lists
// kCompanyID although the constructor adds no such field, so a listed identifier need not have a
// field in the style.
constexpr PrintOnlyKind kStub{
    .view = CustomFormType::BillPayment,
    .setupTitleIndex = 10,
    .defaultNameIndex = 49,
    .titleID = 219,
    .printResource = 13219,
    .reportNumber = CFormStyle::StyleReportNumbers::BillPayment,
    .docType = DOC_TYPE::BillPayment,
    .subDocType = 1,
    .printerType = 31,
    .printerKind = PRINTER_KIND::BillPayment,
    .shadingPossible = true,
    .letterhead = {kLogo, kCompanyName, kCompanyAddress, kCompanyID, kPhone, kFax, kEmail, kWebSite},
    .textField = kText,
    .imageField = kImage,
    .additionalCustomization = false};

// The log texts serve different routes. A single payment that fails logs printFailedLog, while a
// list joins listLog to the reason, as in "PrintAllBillPaymentAsPerTemplate - Failed to acquire
// lock".
constexpr PaymentKind kStubPrinting{
    .logPrefix = "BillPaymentCustomize: CBillPaymentStyle::",
    .missingInputLevel = LogLevel::Trace,
    .printFailedLog =
        "BillPaymentCustomize: CBillPaymentStyle::PrintBillPaymentAsPerTemplate : Failed with printing error",
    .listLog = "PrintAllBillPaymentAsPerTemplate",
    .refusedRowFailsTable = true};

} // namespace

CBillPaymentStyle::CBillPaymentStyle(CCustomStyle* record, FeatureType feature)
    : PaymentStyle(kStub, kStubPrinting, record, feature)
{
    // The count is two for each identifier from 0 to 24, which makes 50, and it includes
    // identifiers whose fields are not added below.
    m_PrintRecordCount = 2 * (kCompanyID + 1);

    m_FieldMgr
        .AddEach<CFormBillPaymentTitleField, CFormBillPaymentLogoField, CFormBillPaymentCompanyNameField,
                 CFormBillPaymentCompanyAddressField, CFormBillPaymentPaidToAddressField, CFormBillPaymentDateField,
                 CFormBillPaymentCheckRefNumberField, CFormBillPaymentPaymentAmountField, CFormBillPaymentTypeField,
                 CFormBillPaymentTableTitleField>();
    m_FieldMgr.AddEach<CFormBillPaymentBillDateField, CFormBillPaymentTypeTableField, CFormBillPaymentReferenceField,
                       CFormBillPaymentOriginalAmountField, CFormBillBalanceField, CFormBillDiscountField,
                       CFormBillPaymentField>();
    // The contact fields are added one by one because their constructor needs a row and a title,
    // which AddEach has no place for.
    m_FieldMgr.Add<CFormBillPaymentPhoneField>(kContactRow, FieldTitle::Phone);
    m_FieldMgr.Add<CFormBillPaymentFaxField>(kContactRow, FieldTitle::Fax);
    m_FieldMgr.Add<CFormBillPaymentEmailField>(kContactRow, FieldTitle::Email);
    // Despite its name, this class carries the web site's identifier, hence the WebSite title.
    m_FieldMgr.Add<CFormBillPaymentCompanyEmailField>(kContactRow, FieldTitle::WebSite);
    m_FieldMgr.AddEach<CFormBillPaymentTextField, CFormBillPaymentImageField>();
}

short CBillPaymentStyle::m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                                              std::string_view entryName)
{
    // The window has to close first, since its closing id is what gets reported. The id is
    // returned unchanged.
    const short closingId = PaymentStyle::m_BasicCustomization(parent, window, record, entryName);
    TrackCustomTemplateStyleData(closingId, "BasicCustomization");
    return closingId;
}

bool CBillPaymentStyle::IsTrackingEnabled()
{
    // Read once, unless the read fails: then tracking is off for this call only.
    static std::optional<bool> remembered;
    if (!remembered) {
        try {
            // If this throws, nothing is assigned and the optional stays empty, so the next call
            // asks again. An answer of false is remembered just as true is.
            remembered = KillSwitchHelper::IsFeatureEnabled("BillPymtStub", "TrackingEnabled");
        } catch (const std::exception& error) {
            Log(LogLevel::Failure, Util::TString("BillPaymentCustomize: IsTrackingEnabled - ") + error.what());
            return false;
        }
    }
    return *remembered;
}

void CBillPaymentStyle::TrackBillPaymentStyleData(std::string_view userAction, std::string_view accessPoint,
                                                  std::string_view parameters)
{
    if (IsTrackingEnabled())
        SendUsageEvent(UsageEvent::kTemplates, "BILL_PAYMENT_STUB", userAction, accessPoint, parameters);
}

void CBillPaymentStyle::TrackCustomTemplateStyleData(short closingId, std::string_view accessPoint)
{
    // A closing id that has no known action is not reported.
    if (const ClosingAction* action = FindClosingAction(closingId))
        TrackBillPaymentStyleData(action->stubName, accessPoint, {});
}
