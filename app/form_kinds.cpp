#include "app/form_kinds.h"

#include "app/commands.h"
#include "host/base/text.h"

namespace {

struct KindName
{
    CustomFormType kind;
    std::string_view word;
};

constexpr KindName kKinds[] = {
    {CustomFormType::Invoice, "invoice"},          {CustomFormType::CreditMemo, "credit-memo"},
    {CustomFormType::CashSale, "cash-sale"},       {CustomFormType::Estimate, "estimate"},
    {CustomFormType::SalesOrder, "sales-order"},   {CustomFormType::PurchaseOrder, "purchase-order"},
    {CustomFormType::BuildAssembly, "build"},      {CustomFormType::PaymentReceipt, "payment"},
    {CustomFormType::BillPayment, "bill-payment"}, {CustomFormType::Statement, "statement"},
};

} // namespace

std::string_view KindWord(CustomFormType kind)
{
    for (const KindName& name : kKinds)
        if (name.kind == kind)
            return name.word;
    return "unknown";
}

CustomFormType TransactionKindOf(std::string_view word)
{
    std::string known;
    for (const KindName& name : kKinds) {
        if (name.kind == CustomFormType::Statement)
            continue;
        if (name.word == word)
            return name.kind;
        known.append(known.empty() ? "" : ", ").append(name.word);
    }
    throw UsageError("There is no kind " + Util::Quoted(word) + "; the kinds are " + known + ".");
}
