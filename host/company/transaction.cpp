/*
 * Loads, creates, edits and saves transactions, and answers questions about their links and
 * payments. Create and CreateNew both end in Holding, which picks the class by view and gives it
 * the record. Changes go to the record that Edit returns, and the first Edit keeps the earlier
 * state in m_Saved. Save stores a recalculated copy through the ledger and, only if that succeeds,
 * makes it the current record and tells the listeners.
 */
#include "host/company/transaction.h"

#include "company/company.h"
#include "company/view_traits.h"
#include "host/base/clock.h"
#include "host/company/ledger.h"

#include <algorithm>

namespace {

// Lets views without a class of their own be held as a transaction too.
class OtherTransaction : public CTransaction
{};

std::unique_ptr<CTransaction> NewOfView(TViewType view)
{
    // clang-format off
    switch (view) {
    case TViewType::Invoice: return std::make_unique<CInvoice>();
    case TViewType::CashSale: return std::make_unique<CCashSale>();
    case TViewType::CreditMemo: return std::make_unique<CCreditMemo>();
    case TViewType::Estimate: return std::make_unique<CEstimate>();
    case TViewType::SalesOrder: return std::make_unique<CSalesOrder>();
    case TViewType::PurchaseOrder: return std::make_unique<CPurchaseOrder>();
    case TViewType::BuildAssembly: return std::make_unique<CBuildAssembly>();
    case TViewType::Payment: return std::make_unique<CReceivePayment>();
    case TViewType::BillPayment: return std::make_unique<CBillPayment>();
    default: return std::make_unique<OtherTransaction>();
    }
    // clang-format on
}

/// The paid transaction, as it stood when this payment came.
AppliedTransaction Describe(Ledger& ledger, RecNum payment, const TransactionLink& link)
{
    // A paid transaction that can't be read is described as an empty one instead of failing the
    // whole list.
    const TargType paid = ledger.ReadHeader(link.other).value_or(TargType());
    std::vector<TransactionLink> earlier = ledger.ReadLinks(link.other);
    // Removes this payment's link and those after it, so the amount due is the one before the
    // payment. If an invoice of 100 has links of 30, then 50 from this payment, then 20, then 70
    // was due and 50 is applied.
    earlier.erase(std::find_if(earlier.begin(), earlier.end(),
                               [&](const TransactionLink& other) { return other.other == payment; }),
                  earlier.end());
    return {.recNum = link.other,
            .view = link.otherView,
            .date = paid.GetDate(),
            .document = paid.GetDocument(),
            .total = paid.GetAmount().Abs(),
            .amountDue = OpenAmount(paid, earlier).Abs(),
            .amountApplied = link.amount,
            .discount = link.discount};
}

} // namespace

std::unique_ptr<CTransaction> CTransaction::Holding(TransTag trans)
{
    // The view must be read before the record is moved into m_Edit below. The pointer stored there
    // stays good because the object itself stays in place when its unique_ptr is moved.
    std::unique_ptr<CTransaction> transaction = NewOfView(trans.GetView());
    transaction->m_Edit = {std::move(trans), transaction.get()};
    return transaction;
}

std::unique_ptr<CTransaction> CTransaction::Create(RecNum recNum)
{
    TransTag trans;
    return trans.ReadTrans(recNum) ? Holding(std::move(trans)) : nullptr;
}

std::unique_ptr<CTransaction> CTransaction::CreateNew(TViewType view)
{
    TransTag trans(view);
    // The master and target 0 each hold a date, and a new transaction starts with both the same.
    trans.GetMaster()->Data().date = Today();
    trans.GetTarget(0)->SetDate(Today());
    trans.GetTarget(0)->Data().currency = CCurrency::Home();
    return Holding(std::move(trans));
}

const CARCreditCardPmtData* CTransaction::GetCreditCardPmtData() const
{
    const CARCreditCardPmtData& card = GetTrans().GetMaster()->Data().card;
    // The masked number decides whether there is card data at all. The pointer leads into the
    // transaction's record, so it should not be kept across an edit or a save.
    return card.maskedNumber.empty() ? nullptr : &card;
}

CCustomStyle CTransaction::GetCustomStyle() const
{
    // The style in use goes before the one stored in the record. An invalid one is passed over,
    // and the view's default comes last.
    for (const RecNum recNum : {m_StyleInUse, GetTrans().GetMaster()->Data().customStyle}) {
        if (const CCustomStyle style(recNum); style.IsValid())
            return style;
    }
    return ELStyleGetDefaultForView(GetView());
}

void LogTransactionsPrinted(std::span<const RecNum> transactions)
{
    TryWriting([&](Company& company) {
        // The first print inserts a count of 1 and later ones raise it. A number that is listed
        // twice is counted twice.
        for (const RecNum transaction : transactions)
            company.database.Run("INSERT INTO prints VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                                 transaction);
        return true;
    });
}

void CTransaction::LogTransactionPrinted() const
{
    // A transaction that isn't in the file has no stored number to count its prints under.
    if (m_Edit.ExistsInFile())
        LogTransactionsPrinted(std::array{GetRecNum()});
}

int CTransaction::GetPrintCount() const
{
    int count = 0;
    TryReading([&](Company& company) {
        count = company.database.Value<int>("SELECT count FROM prints WHERE owner = ?", GetRecNum());
    });
    return count;
}

TransTag& CTransaction::Edit()
{
    // Only the first call after a save takes the copy, so m_Saved holds the state before all
    // changes and not just before the latest one. It must be taken before the reference is given
    // out.
    if (!m_Saved)
        m_Saved = GetTrans();
    return m_Edit.trans;
}

bool CTransaction::Save(LockReturnInfoType* answer)
{
    // This answer remains when writing fails for a reason other than the two that are set below.
    LockReturnInfoType result{LockState::Failed};
    // Recalculating and storing work on a copy, so a save that fails leaves the current record
    // untouched.
    TransTag stored = GetTrans();
    const bool saved = TryWriting([&](Company& company) {
        // A lock held by someone else refuses the save, and the caller learns who holds it.
        if (const auto holder = company.locks->OtherHolder({LockKey::Kind::Transaction, GetRecNum()})) {
            result = {LockState::InUse, *holder};
            return false;
        }
        stored.Recalculate();
        if (company.ledger.Store(stored))
            return true;
        // When the ledger declines to store the record, this is reported as a change made in the
        // meantime.
        result = {LockState::Changed};
        return false;
    });
    if (answer)
        *answer = saved ? LockReturnInfoType{LockState::Granted} : result;
    if (!saved)
        return false;

    // The stored copy is taken over because it carries the recalculated figures. This and the
    // reset come before the notice, so listeners already see the transaction as saved.
    m_Edit.trans = std::move(stored);
    m_Saved.reset();
    const CNotifyDataTransChanged notice{TransChange::Saved, &m_Edit, &m_Edit.trans, GetRecNum(), GetView()};
    CNotify<CNotifyDataTransChanged>::NotifyAll(&notice);
    return true;
}

BalType CInvoice::GetAmountApplied() const
{
    // What is no longer open has been applied: an amount of 100 with a balance of 40 gives 60.
    return Header().GetAmount() - GetTrans().GetTransBalance();
}

bool CInvoice::IsSettled() const
{
    // An invoice for nothing has not been paid.
    return IsVoid() || (!GetTrans().GetLinks().empty() && !GetTrans().GetTransBalance().IsPositive());
}

std::vector<AppliedTransaction> CPayment::GetAppliedTransactions() const
{
    std::vector<AppliedTransaction> applied;
    // Links to refunds are left out, as they are not transactions that this payment has paid.
    for (const TransactionLink& link : GetTrans().GetLinks()) {
        if (link.otherView != TViewType::Refund)
            applied.push_back(Describe(Company::Require().ledger, GetRecNum(), link));
    }
    return applied;
}

TViewType CReceivePayment::GetPrepaidView() const
{
    // The first link to an order decides, and None says that there is no such link.
    for (const TransactionLink& link : GetTrans().GetLinks()) {
        if (IsOrder(link.otherView))
            return link.otherView;
    }
    return TViewType::None;
}

bool TxnUtilIsPastDue(const CInvoice& invoice)
{
    const TransTag& trans = invoice.GetTrans();
    // An invoice due today is not yet past due, nor is one whose balance is zero or less.
    return invoice.HasDueDate() && trans.GetTarget(0)->GetDueDate() < Today() && trans.GetTransBalance().IsPositive();
}

Util::TString TxnUtilGetLatestPaymentDateString(const CInvoice& invoice)
{
    const std::vector<TransactionLink>& links = invoice.GetTrans().GetLinks();
    // The date is that of the last link, so the answer depends on the order in which the links are
    // kept.
    return links.empty() ? "" : DateToString(links.back().date);
}

bool GiveRefundForm::IsTransactionLinkedToRefund(const CTransaction& transaction)
{
    const std::vector<TransactionLink>& links = transaction.GetTrans().GetLinks();
    return std::any_of(links.begin(), links.end(),
                       [](const TransactionLink& link) { return link.otherView == TViewType::Refund; });
}
