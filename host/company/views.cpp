#include "host/company/views.h"

#include <algorithm>
#include <array>

namespace {

/// By form kind.
constexpr std::array kViews{TViewType::Invoice,       TViewType::CreditMemo,      TViewType::CashSale,
                            TViewType::PurchaseOrder, TViewType::StatementCharge, TViewType::Estimate,
                            TViewType::SalesOrder,    TViewType::BuildAssembly,   TViewType::Payment,
                            TViewType::BillPayment};

} // namespace

TViewType ConvertCFTypeToTViewType(CustomFormType kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < kViews.size() ? kViews[index] : TViewType::None;
}

CustomFormType ConvertTViewTypeToCFType(TViewType view)
{
    const auto found = std::find(kViews.begin(), kViews.end(), view);
    return found == kViews.end() ? CustomFormType::None : static_cast<CustomFormType>(found - kViews.begin());
}
