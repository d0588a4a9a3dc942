/*
 * Translates between form kinds and transaction views, and builds the names shown for them. One
 * table serves both directions: a kind is the position of its view.
 */
#include "host/company/views.h"

#include "host/base/resources.h"

#include <algorithm>
#include <array>

namespace {

// The view's number is added to this as the index of its name.
constexpr int kViewNames = 4300;

/// By form kind.
constexpr std::array kViews{TViewType::Invoice,       TViewType::CreditMemo,      TViewType::CashSale,
                            TViewType::PurchaseOrder, TViewType::StatementCharge, TViewType::Estimate,
                            TViewType::SalesOrder,    TViewType::BuildAssembly,   TViewType::Payment,
                            TViewType::BillPayment};

} // namespace

TViewType ConvertCFTypeToTViewType(CustomFormType kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind becomes a huge index and so gives None as well.
    return index < kViews.size() ? kViews[index] : TViewType::None;
}

CustomFormType ConvertTViewTypeToCFType(TViewType view)
{
    const auto found = std::find(kViews.begin(), kViews.end(), view);
    return found == kViews.end() ? CustomFormType::None : static_cast<CustomFormType>(found - kViews.begin());
}

const Util::TString& NameOfView(TViewType view)
{
    return HostString(kViewNames, static_cast<int>(view));
}

Util::TString NameOfTransaction(TViewType view, const Util::TString& number)
{
    return number.empty() ? NameOfView(view) : NameOfView(view) + ' ' + number;
}
