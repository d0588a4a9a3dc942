#include "forms/payments/payment_receipt_style.h"

#include "core/usage_events.h"
#include "customize/closing_actions.h"
#include "customize/page_binding.h"
#include "customize/windows.h"
#include "forms/payments/receipt_fields.h"
#include "host/application/payment_forms.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

namespace {

using namespace ReceiptField;

constexpr PrintOnlyKind kReceipt{
    .view = CustomFormType::PaymentReceipt,
    .setupTitleIndex = 9,
    .defaultNameIndex = 48,
    .titleID = 218,
    .printResource = 13216,
    .reportNumber = CFormStyle::StyleReportNumbers::PaymentReceipt,
    .docType = DOC_TYPE::PaymentReceipt,
    .subDocType = 1,
    .printerType = 30,
    .printerKind = PRINTER_KIND::PaymentReceipt,
    .shadingPossible = true,
    .letterhead = {kLogo, kCompanyName, kCompanyAddress, kCompanyID, kPhone, kFax, kEmail, kWebSite},
    .textField = kText,
    .imageField = kImage};

constexpr PaymentKind kReceiptPrinting{
    .logPrefix = "PayRcptCustomize:: ",
    .missingInputLevel = LogLevel::Failure,
    .printFailedLog = "PayRcptCustomize::PrintPaymentReceiptAsPerTemplate failed with printing error",
    .listLog = "PrintAllPaymentReceiptsAsPerTemplate",
    .refusedRowFailsTable = false};

constexpr TabList kHeaderPage{28626};
constexpr TabList kColumnsPage{15604};

} // namespace

CPaymentReceiptStyle::CPaymentReceiptStyle(CCustomStyle* record, FeatureType feature)
    : PaymentStyle(kReceipt, kReceiptPrinting, record, feature)
{
    m_NumFieldIDs = kDisclosureFees + 1;
    m_PrintRecordCount = 2 * m_NumFieldIDs;
    m_TabLists.header = kHeaderPage;
    m_TabLists.columns = kColumnsPage;

    m_FieldMgr.AddEach<CFormPaymentReceiptTitleField, CFormPaymentReceiptLogoField, CFormPaymentReceiptCompanyNameField,
                       CFormPaymentReceiptCompanyAddressField, CFormPaymentReceiptReceivedFromAddressField,
                       CFormPaymentReceiptDateField, CFormPaymentReceiptPaymentMethodField,
                       CFormPaymentReceiptCheckRefNumberField, CFormPaymentReceipPaymentAmountField,
                       CFormPaymentReceipOutstandingAmountField, CFormPaymentReceiptTableTitleField>();
    m_FieldMgr.AddEach<CFormPaymentReceiptInvoiceDateField, CFormPaymentReceiptInvoiceNumberField,
                       CFormPaymentReceiptAmountDueField, CFormPaymentReceiptAmountAppliedField>();
    m_FieldMgr.Add<CFormPaymentReceiptPhoneField>(kContactRow, FieldTitle::Phone);
    m_FieldMgr.Add<CFormPaymentReceiptFaxField>(kContactRow, FieldTitle::Fax);
    m_FieldMgr.Add<CFormPaymentReceiptEmailField>(kContactRow, FieldTitle::Email);
    m_FieldMgr.Add<CFormPaymentReceiptCompanyEmailField>(kContactRow, FieldTitle::WebSite);
    m_FieldMgr.AddEach<CFormPaymentReceiptTextField, CFormPaymentReceiptImageField>();
}

short CPaymentReceiptStyle::m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                                                 std::string_view entryName)
{
    const short closingId = PaymentStyle::m_BasicCustomization(parent, window, record, entryName);
    TrackCustomTemplateStyleData(closingId, "BasicCustomization");
    return closingId;
}

bool CPaymentReceiptStyle::m_SetupAdvHeaderOffsets(SubFormTag* page)
{
    constexpr std::array kRows{kTitle, kDate, kPaymentMethod, kReference, kPaymentAmount, kOutstanding};
    FormMgrTag* form = BindPrintedFields(page, m_TabLists.header, kRows);
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab, &CFormStyle::m_SetupBoxesTab});
}

bool CPaymentReceiptStyle::m_SetupHeaderOffsets(SubFormTag* page)
{
    FormMgrTag* form = BindPrintedFields(page, m_TabLists.header, std::array{kTitle, kDate});
    return PreparePage(*this, form, {&CFormStyle::m_SetupHeaderTab});
}

bool CPaymentReceiptStyle::m_SetupColumnsOffsets(SubFormTag* page)
{
    return BindPrintedColumns(page, std::array{kInvoiceDate, kInvoiceNumber, kAmountDue, kAmountApplied});
}

bool CPaymentReceiptStyle::IsDownloadTemplatesDisabled()
{
    return IsPaymentReceiptDownloadDisabled();
}

bool CPaymentReceiptStyle::UsesPrepayments()
{
    return PrefGetPrefHandle()->GetPrePaymentEnabled("RECEIVEPMT_TEMPLATE_PREPAYMENT");
}

void CPaymentReceiptStyle::TrackPaymentReceiptStyleData(std::string_view text, short eventId)
{
    ::TrackPaymentReceiptStyleData(text, eventId);
}

void CPaymentReceiptStyle::TrackCustomTemplateStyleData(short closingId, std::string_view windowName)
{
    TrackClosingAction(closingId, windowName);
}

void CPaymentReceiptStyle::TrackPaymentReceiptFromRibbon(std::string_view windowName, FormWinTag* window)
{
    const int form = window ? FormMgrGetFormID(FormWinGetMgrHandle(window)) : 0;
    if (form != PaymentWindow::kReceivePayments && form != PaymentWindow::kReceivePaymentsWide)
        return;
    if (windowName == CustomizeEntry::kTemplateSelection)
        TrackPaymentReceiptStyleData("ManageTemplates_Ribbon");
    else if (windowName == CustomizeEntry::kHeader)
        TrackPaymentReceiptStyleData("CustomLayout_Ribbon");
}

void CPaymentReceiptStyle::TrackPrintPreviewData(std::string_view userAction, std::string_view accessPoint) const
{
    if (UsesPrepayments())
        SendUsageEvent(UsageEvent::kTemplates, "ReceivePaymentPrint", userAction, accessPoint,
                       IsPredefined() ? "template=defaultTemplate" : "template=customTemplate");
}
