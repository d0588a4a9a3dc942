/*
 * Checks how styles are made and destroyed by kind: StyleProcRegister ties a procedure to a kind,
 * StyleNew and StyleDelete are then called with that kind, and StyleInitMod and StyleTermMod start
 * and end the registry. Registrations outlive the call that makes them, so a test that takes a
 * kind away has to put it back. Estimates are registered by a function of their own, apart from
 * the nine kinds in OwnStyleKinds, and so serve as the example of a kind that the host adds. The
 * later tests pin the numbers, table places and titles that other code depends on.
 */
#include "app/default_templates.h"
#include "core/form_style.h"
#include "core/style_create_proc.h"
#include "core/style_registry.h"
#include "estimates/estimate_style.h"
#include "forms/orders/build_style.h"
#include "forms/orders/purchase_order_style.h"
#include "forms/orders/sales_order_style.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/payments/payment_receipt_style.h"
#include "forms/sales/cash_sale_style.h"
#include "forms/sales/credit_memo_style.h"
#include "forms/sales/invoice_style.h"
#include "forms/statements/statement_style.h"
#include "host/base/scope.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <typeinfo>

namespace {

constexpr auto kOwnKind = static_cast<CustomFormType>(40);

// Counts the VoucherStyle objects that are alive, so a test can tell a StyleDelete that destroyed
// its object from one that did nothing.
int liveVouchers = 0;

class VoucherStyle : public CFormStyle
{
public:
    VoucherStyle(CCustomStyle* record, FeatureType feature) : CFormStyle(record, feature) { ++liveVouchers; }
    ~VoucherStyle() override { --liveVouchers; }

    int m_GetTitleID() const override { return 0; }
    DOC_TYPE m_GetDocType() const override { return GetDocType(); }
};

TEST(StyleRegistry, AKindFromOutsideIsMadeAndDeletedButReplacesNone)
{
    // Needs kind 40 to be unregistered still, because this test does not take its registration
    // away again.
    EXPECT_EQ(StyleNew(kOwnKind, nullptr, kDefaultFeature), nullptr);
    StyleProcRegister(CreateStyleProc<VoucherStyle>, kOwnKind);
    // The invoice kind already has a procedure, so this second registration must have no effect;
    // the cast to InvoiceStyle below would give null if it had replaced the first.
    StyleProcRegister(CreateStyleProc<VoucherStyle>, CustomFormType::Invoice);

    EXPECT_NE(dynamic_cast<InvoiceStyle*>(MakeStyle(CustomFormType::Invoice, nullptr).get()), nullptr);
    CFormStyle* voucher = StyleNew(kOwnKind, nullptr, kDefaultFeature);
    // No procedure belongs to None, so the object stays alive and the pointer can still be used
    // for the real deletion that follows.
    StyleDelete(voucher, CustomFormType::None);
    EXPECT_EQ(liveVouchers, 1);
    StyleDelete(voucher, kOwnKind);
    EXPECT_EQ(liveVouchers, 0);

    // Handed back under a kind of this library, it is still destroyed as what it is.
    StyleDelete(StyleNew(kOwnKind, nullptr, kDefaultFeature), CustomFormType::Invoice);
    EXPECT_EQ(liveVouchers, 0);
}

TEST(StyleRegistry, ASecondStartKeepsTheKindsThatTheHostAdded)
{
    // The registry is already running here. The estimate kind must survive this call although it
    // is not one of the library's own kinds.
    StyleInitMod();
    EXPECT_NE(dynamic_cast<EstimateStyle*>(MakeStyle(CustomFormType::Estimate, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<InvoiceStyle*>(MakeStyle(CustomFormType::Invoice, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBillPaymentStyle*>(MakeStyle(CustomFormType::BillPayment, nullptr).get()), nullptr);
    const TempCompany company(SmallCompanyData(), TempCompany::Templates::Defaults);
    EXPECT_THAT(ListCustomStyles({CustomFormType::Estimate}), testing::SizeIs(1));
}

TEST(StyleRegistry, AKindThatNobodyProvidesLeavesTheNewCompanyWithoutTemplates)
{
    // Ending and starting again brings back only the library's own kinds, so estimates are now
    // without a procedure.
    StyleTermMod();
    StyleInitMod();
    // Registers estimates again on every way out of the test, including a failed check or an
    // exception, since later tests make estimate styles.
    const ScopeExit again(RegisterEstimateStyle);
    EXPECT_EQ(StyleNew(CustomFormType::Estimate, nullptr, kDefaultFeature), nullptr);
    try {
        const TempCompany company(SmallCompanyData(), TempCompany::Templates::Defaults);
        ADD_FAILURE() << "the company was made";
    } catch (const CompanyError& error) {
        EXPECT_STREQ(error.what(), "There is no template for estimate forms: no library provides that kind.");
    }
}

TEST(StyleRegistry, EveryKindOfThisLibraryIsMadeByItsOwnProcedure)
{
    // A tenth kind in the library has to raise this number and should get its own ExpectConstants
    // line further down, where the same nine are listed.
    ASSERT_EQ(OwnStyleKinds().size(), 9U);
    for (const auto& [procedure, kind] : OwnStyleKinds()) {
        CFormStyle* style = procedure(StyleMsgType::Create, nullptr, kDefaultFeature);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetView(), kind);
        // The style on the left came straight from the procedure, the one on the right through the
        // registry; equal dynamic types show that the kind is registered with this very procedure.
        EXPECT_EQ(typeid(*style), typeid(*MakeStyle(kind, nullptr)));
        // The style is held by a raw pointer, so this call is what frees it; null is the answer to
        // a Destroy.
        EXPECT_EQ(procedure(StyleMsgType::Destroy, style, kDefaultFeature), nullptr);
    }
}

/// What each kind of form fixes for the print engine and the setup window.
struct KindConstants
{
    CustomFormType kind;
    // Not unique: credit memos and statements both have 0.
    int reportNumber;
    short nameType;
    PRINTER_KIND printerKind;
    int titleID; // -1: the kind keeps its own
    DOC_TYPE docType;
    // Not unique even together with docType: sales orders and builds both have Order with 4.
    std::int16_t subDocType;
    int printResource;
    int setupTitleIndex;
    VTPrinterType printerType;
};

/// Opens up what a kind stores in its base.
template <class Kind>
struct Opened : Kind
{
    using Kind::Kind;
    // The member belongs to a base that depends on the template argument, so it is found only
    // through `this->`.
    int PrintResource() const { return this->m_PrintResID; }
    int SetupTitleIndex() const { return this->m_SetupTitleIndex; }
};

// The kind's class must be named in the call, as it cannot be deduced from the expected values.
// The style is built without a record, so what it reports comes from the class alone.
template <class Kind>
void ExpectConstants(const KindConstants& expected)
{
    const Opened<Kind> style(nullptr, kDefaultFeature);
    SCOPED_TRACE(static_cast<int>(expected.kind));
    EXPECT_EQ(style.GetView(), expected.kind);
    EXPECT_EQ(static_cast<int>(style.MyFormPrintNumber()), expected.reportNumber);
    EXPECT_EQ(style.m_GetNameTypeUsed(), expected.nameType);
    EXPECT_EQ(style.GetPrinterKind(), expected.printerKind);
    // Forms printed as Sales or Order end a job with the dialog, but only when the argument is
    // true; the other three printer kinds have none either way.
    const bool endsWithDialog = expected.printerKind != PRINTER_KIND::Statement &&
                                expected.printerKind != PRINTER_KIND::PaymentReceipt &&
                                expected.printerKind != PRINTER_KIND::BillPayment;
    EXPECT_EQ(style.GetJobEndDialogType(true),
              endsWithDialog ? GFX_JOBEND_DIALOG_TYPE::SingleForm : GFX_JOBEND_DIALOG_TYPE::None);
    EXPECT_EQ(style.GetJobEndDialogType(false), GFX_JOBEND_DIALOG_TYPE::None);
    if (expected.titleID >= 0) {
        EXPECT_EQ(style.m_GetTitleID(), expected.titleID);
    }
    EXPECT_EQ(style.m_GetDocType(), expected.docType);
    EXPECT_EQ(style.GetSubDocType(), expected.subDocType);
    EXPECT_EQ(style.PrintResource(), expected.printResource);
    EXPECT_EQ(style.SetupTitleIndex(), expected.setupTitleIndex);
    EXPECT_EQ(style.GetPrinterType(), expected.printerType);
}

TEST(StyleRegistry, EachKindFixesItsNumbersForThePrintEngineAndTheSetupWindow)
{
    using enum CustomFormType;
    // The values follow the member order of KindConstants. Most are plain integers, so two that
    // change places still compile and show up only as a failed check.
    ExpectConstants<InvoiceStyle>({Invoice, 1, 0, PRINTER_KIND::Sales, 35, DOC_TYPE::Sales, 4, 13200, 1, 2});
    ExpectConstants<CreditMemoStyle>({CreditMemo, 0, 0, PRINTER_KIND::Sales, 36, DOC_TYPE::Sales, 6, 13200, 2, 14});
    ExpectConstants<CashSaleStyle>({CashSale, 6, 0, PRINTER_KIND::Sales, 37, DOC_TYPE::Sales, 8, 13200, 3, 13});
    ExpectConstants<PurchaseOrderStyle>(
        {PurchaseOrder, 12, 1, PRINTER_KIND::Order, 45, DOC_TYPE::Order, 9, 13200, 4, 6});
    ExpectConstants<CStatementStyle>(
        {Statement, 0, 0, PRINTER_KIND::Statement, 55, DOC_TYPE::Statement, 3, 13203, 5, 3});
    ExpectConstants<SalesOrderStyle>({SalesOrder, 10, 0, PRINTER_KIND::Order, -1, DOC_TYPE::Order, 4, 13200, 6, 22});
    ExpectConstants<BuildStyle>({BuildAssembly, 14, 255, PRINTER_KIND::Order, -1, DOC_TYPE::Order, 4, 13200, 8, 25});
    ExpectConstants<CPaymentReceiptStyle>(
        {PaymentReceipt, 16, 0, PRINTER_KIND::PaymentReceipt, 218, DOC_TYPE::PaymentReceipt, 1, 13216, 9, 30});
    ExpectConstants<CBillPaymentStyle>(
        {BillPayment, 17, 0, PRINTER_KIND::BillPayment, 219, DOC_TYPE::BillPayment, 1, 13219, 10, 31});
}

/// The place of a virtual operation in its class's table, in which the destructor takes two.
template <class Operation>
std::size_t SlotOf(Operation operation)
{
    std::size_t offset = 0;
    // Relies on a pointer to a virtual member function starting with one plus the byte offset in
    // the table, as in the Itanium C++ ABI. With 8-byte pointers slot 20 is stored as 161, and the
    // division drops the odd one: 161 / 8 is 20.
    std::memcpy(&offset, &operation, sizeof offset);
    return offset / sizeof(void*);
}

TEST(StyleRegistry, TheVirtualOperationsThatOutsideKindsRelyOnKeepTheirPlaces)
{
    // A virtual function added ahead of these, or one moved, shifts the numbers; a kind compiled
    // against the former table would then call the wrong operation.
    EXPECT_EQ(SlotOf(&CFormStyle::MyFormPrintNumber), 20U);
    EXPECT_EQ(SlotOf(&CFormStyle::m_TurnPrePayments), 189U);
    EXPECT_EQ(SlotOf(&FormField::GetEdlistData54), 48U);
}

// The statement and payment kinds number their fields in their own way, so their title is not where the others' is.
TEST(StyleKinds, TheTitleIsTheTextOfTheKindsOwnTitleField)
{
    using enum CustomFormType;
    const std::pair<CustomFormType, const char*> kTitles[] = {{Invoice, "Invoice"},
                                                              {Statement, "Statement"},
                                                              {PaymentReceipt, "Payment Receipt"},
                                                              {BillPayment, "Bill Payment Stub"}};
    for (const auto& [kind, title] : kTitles)
        EXPECT_EQ(MakeStyle(kind, nullptr)->m_GetTitle(), title) << static_cast<int>(kind);
}

} // namespace
