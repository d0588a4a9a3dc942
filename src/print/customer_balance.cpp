#include "print/customer_balance.h"

#include "host/company/transaction.h"

namespace {

/// What a transaction adds to a balance.
BalType PostedAmount(const TargType& header)
{
    return header.GetIsPending() ? BalType() : header.GetForeignAmount();
}

/// Whether the balance that is printed for `name` has the transaction as it was saved under `savedName`.
bool CountsSavedCopy(BalanceOf whose, const CName& name, const CName& savedName)
{
    if (name == savedName)
        return true;
    if (name.GetParentRoot().GetName() != savedName.GetParentRoot().GetName())
        return false;
    return whose == BalanceOf::Customer || savedName.IsChild(name);
}

} // namespace

BalType CustomerJobBalance(BalanceOf whose, const TEditTag& edit)
{
    if (!edit.transaction)
        return {};
    const TargType& header = *edit.trans.GetTarget(0);
    const CName name = header.GetName();
    EdListRefreshList(GetNameListPtr());
    BalType balance = (whose == BalanceOf::Job ? name : name.GetParentRoot()).GetTotalEndingBal();
    if (!edit.transaction->IsChanged())
        return balance;

    balance += PostedAmount(header);
    const TargType& saved = *edit.transaction->GetSavedTrans().GetTarget(0);
    if (edit.ExistsInFile() && CountsSavedCopy(whose, name, saved.GetName()))
        balance -= PostedAmount(saved);
    return balance;
}
