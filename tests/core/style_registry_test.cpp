#include "core/form_style.h"
#include "core/style_create_proc.h"
#include "core/style_registry.h"
#include "forms/sales/invoice_style.h"

#include <gtest/gtest.h>

#include <cstring>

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
