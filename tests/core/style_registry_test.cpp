#include "app/default_templates.h"
#include "core/form_style.h"
#include "core/style_create_proc.h"
#include "core/style_registry.h"
#include "estimates/estimate_style.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/sales/invoice_style.h"
#include "host/base/scope.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <typeinfo>

namespace {

constexpr auto kOwnKind = static_cast<CustomFormType>(40);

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
    EXPECT_EQ(StyleNew(kOwnKind, nullptr, kDefaultFeature), nullptr);
    StyleProcRegister(CreateStyleProc<VoucherStyle>, kOwnKind);
    StyleProcRegister(CreateStyleProc<VoucherStyle>, CustomFormType::Invoice);

    EXPECT_NE(dynamic_cast<InvoiceStyle*>(MakeStyle(CustomFormType::Invoice, nullptr).get()), nullptr);
    CFormStyle* voucher = StyleNew(kOwnKind, nullptr, kDefaultFeature);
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
    StyleInitMod();
    EXPECT_NE(dynamic_cast<EstimateStyle*>(MakeStyle(CustomFormType::Estimate, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<InvoiceStyle*>(MakeStyle(CustomFormType::Invoice, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBillPaymentStyle*>(MakeStyle(CustomFormType::BillPayment, nullptr).get()), nullptr);
    const TempCompany company(SmallCompanyData(), TempCompany::Templates::Defaults);
    EXPECT_THAT(ListCustomStyles({CustomFormType::Estimate}), testing::SizeIs(1));
}

TEST(StyleRegistry, AKindThatNobodyProvidesLeavesTheNewCompanyWithoutTemplates)
{
    StyleTermMod();
    StyleInitMod();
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
    ASSERT_EQ(OwnStyleKinds().size(), 9U);
    for (const auto& [procedure, kind] : OwnStyleKinds()) {
        CFormStyle* style = procedure(StyleMsgType::Create, nullptr, kDefaultFeature);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetView(), kind);
        EXPECT_EQ(typeid(*style), typeid(*MakeStyle(kind, nullptr)));
        EXPECT_EQ(procedure(StyleMsgType::Destroy, style, kDefaultFeature), nullptr);
    }
}

/// The place of a virtual operation in its class's table, in which the destructor takes two.
template <class Operation>
std::size_t SlotOf(Operation operation)
{
    std::size_t offset = 0;
    std::memcpy(&offset, &operation, sizeof offset);
    return offset / sizeof(void*);
}

TEST(StyleRegistry, TheVirtualOperationsThatOutsideKindsRelyOnKeepTheirPlaces)
{
    EXPECT_EQ(SlotOf(&CFormStyle::MyFormPrintNumber), 20U);
    EXPECT_EQ(SlotOf(&CFormStyle::m_TurnPrePayments), 189U);
    EXPECT_EQ(SlotOf(&FormField::GetEdlistData54), 48U);
}

} // namespace
