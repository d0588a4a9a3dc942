#pragma once

#include "host/company/custom_style.h"
#include "host/company/notify.h"
#include "host/company/transaction_record.h"

#include <memory>
#include <optional>

/// A transaction that is open for showing, printing or editing. Its class is that of its view.
class CTransaction
{
public:
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    virtual ~CTransaction() = default;

    /// Reads a stored transaction; null when there is none or it cannot be read.
    static std::unique_ptr<CTransaction> Create(RecNum recNum);
    /// A blank transaction, dated today, that has not been saved.
    static std::unique_ptr<CTransaction> CreateNew(TViewType view);

    /// The record to print or edit, and what it holds.
    TEditTag* GetTEditHandle() { return &m_Edit; }
    const TransTag& GetTrans() const { return m_Edit.trans; }
    RecNum GetRecNum() const { return GetTrans().GetRecNum(); }
    TViewType GetView() const { return GetTrans().GetView(); }
    /// The customer, job or vendor.
    CName GetName() const { return Header().GetName(); }
    /// The number on its form; for a payment, the check or reference number.
    const Util::TString& GetDocNumber() const { return Header().GetDocument(); }
    /// Its total without a sign.
    BalType GetAmount() const { return Header().GetAmount().Abs(); }
    /// How it was paid.
    CPayMeth GetPaymentMethod() const { return Header().GetPayMeth(); }
    /// Null unless it was paid by card.
    const CARCreditCardPmtData* GetCreditCardPmtData() const;
    /// Whether it is void, and whether it waits to be finished.
    bool IsVoid() const { return GetTrans().GetMaster()->Data().isVoid; }
    bool IsPending() const { return Header().GetIsPending(); }
    /// Whether the customer can pay it online.
    bool IsPayableOnline() const { return GetTrans().GetMaster()->Data().payableOnline; }

    /// The template that shows and prints it: the one in use, its own, or its view's default.
    CCustomStyle GetCustomStyle() const;
    /// Shows and prints it through this template while this object lives, without changing the transaction.
    void UseCustomStyle(const CCustomStyle& style) { m_StyleInUse = style.GetRecNum(); }

    /// Notes in the company file that it was printed; nothing for one that has not been saved.
    void LogTransactionPrinted() const;
    /// How often that has been noted.
    int GetPrintCount() const;

    /// The record, to be changed; from now on the transaction counts as changed.
    TransTag& Edit();
    /// Whether it differs from what is stored: it was edited, or has never been saved.
    bool IsChanged() const { return m_Saved.has_value() || !m_Edit.ExistsInFile(); }
    /// The record as it was before it was edited.
    const TransTag& GetSavedTrans() const { return m_Saved ? *m_Saved : GetTrans(); }
    /// Recalculates and stores it, and notifies. Refused while another user has it locked and when it has been saved
    /// through another object since it was read; the answer, which may be null, says why.
    bool Save(LockReturnInfoType* answer = nullptr);

protected:
    CTransaction() = default;

    const TargType& Header() const { return *GetTrans().GetTarget(0); }

private:
    static std::unique_ptr<CTransaction> Holding(TransTag trans);

    TEditTag m_Edit;
    std::optional<TransTag> m_Saved;
    RecNum m_StyleInUse = kNoRecord;
};

/// A transaction with a customer and lines of items.
class CSalesTransaction : public CTransaction
{};

/// An invoice, which a customer pays.
class CInvoice : public CSalesTransaction
{
public:
    /// The payments and credits applied to it, positive.
    BalType GetAmountApplied() const;
    /// Whether nothing is left to pay: it is paid in full, or void.
    bool IsSettled() const;
    bool HasDueDate() const { return !Header().GetDueDate().IsZero(); }
    /// The address of its own payment page; empty when it has none.
    const Util::TString& GetPaymentLink() const { return GetTrans().GetMaster()->Data().paymentLink; }
};

/// A sale paid at once.
class CCashSale : public CSalesTransaction
{};

/// A credit given to a customer.
class CCreditMemo : public CSalesTransaction
{};

/// An estimate, which can later be invoiced.
class CEstimate : public CSalesTransaction
{};

/// A customer's order, invoiced as it is filled.
class CSalesOrder : public CSalesTransaction
{};

/// An order to a vendor, received as it is filled.
class CPurchaseOrder : public CTransaction
{};

/// Target 0 is the assembly that is built, with a positive quantity; the lines are its components.
class CBuildAssembly : public CTransaction
{
public:
    /// While its form has no site column, the components follow the assembly from site to site.
    bool IsInventorySiteColumnVisible() const { return m_SiteColumnVisible; }
    void SetInventorySiteColumnVisible(bool visible) { m_SiteColumnVisible = visible; }

private:
    bool m_SiteColumnVisible = false;
};

/// One transaction that a payment was applied to.
struct AppliedTransaction
{
    RecNum recNum = kNoRecord;
    TViewType view = TViewType::None;
    DateType32 date;
    Util::TString document;
    /// Its total, what was still due before this payment, what this one paid, and the discount; all positive.
    BalType total;
    BalType amountDue;
    BalType amountApplied;
    BalType discount;
};

/// A payment from a customer or to a vendor.
class CPayment : public CTransaction
{
public:
    /// The invoices, orders or bills that it pays, read from the company file.
    std::vector<AppliedTransaction> GetAppliedTransactions() const;
};

/// A payment received from a customer.
class CReceivePayment : public CPayment
{
public:
    /// Whether it is paid ahead on a sales order or an estimate.
    bool IsPrepayment() const { return GetPrepaidView() != TViewType::None; }
    /// Which of the two; None for any other payment.
    TViewType GetPrepaidView() const;
};

/// A payment made to a vendor for bills.
class CBillPayment : public CPayment
{
public:
    /// The account that it is paid from.
    CAccnt GetAccount() const { return Header().GetAccount(); }
    /// Whether the bills were paid through the online service.
    bool IsBillPaidOnline() const { return GetTrans().GetMaster()->Data().paidOnline; }
};

/// Whether something is left to pay and the due date is over.
bool TxnUtilIsPastDue(const CInvoice& invoice);

/// The day of the latest payment or credit, as forms print dates; empty when there is none.
Util::TString TxnUtilGetLatestPaymentDateString(const CInvoice& invoice);

namespace GiveRefundForm {

/// Whether money was paid back on the transaction.
bool IsTransactionLinkedToRefund(const CTransaction& transaction);

} // namespace GiveRefundForm

enum class TransChange : std::int32_t { Saved = 1, Printed = 7 };

/// Sent through CNotify when a transaction was saved or printed; the two records may be null.
struct CNotifyDataTransChanged
{
    TransChange change = TransChange::Saved;
    const TEditTag* edit = nullptr;
    const TransTag* trans = nullptr;
    RecNum recNum = kNoRecord;
    TViewType view = TViewType::None;
};
