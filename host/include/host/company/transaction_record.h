#pragma once

#include "host/company/target.h"

#include <memory>
#include <vector>

class CTransaction;

/// A card payment. The company file never holds more of a card's number than its last four digits.
struct CARCreditCardPmtData
{
    Util::TString maskedNumber;
    Util::TString nameOnCard;
    DateType32 expires;
    Util::TString authorization;
    Util::TString transactionId;
    Util::TString merchantAccount;
    DateType32 date;

    /// The card's masked number, its holder, expiry, authorization, processor's id, merchant account and date.
    const Util::TString& GetCreditCardNumber() const { return maskedNumber; }
    const Util::TString& GetNameOnCard() const { return nameOnCard; }
    DateType32 GetExpirationDate() const { return expires; }
    const Util::TString& GetAuthorizationCode() const { return authorization; }
    const Util::TString& GetCreditCardTransID() const { return transactionId; }
    const Util::TString& GetMerchantAccountNumber() const { return merchantAccount; }
    DateType32 GetTransactionDate() const { return date; }
};

/// The number with an "X" for every digit but the last four.
Util::TString MaskAccountNumber(std::string_view number);

/// What a transaction's master record holds.
struct MasterData
{
    RecNum recNum = kNoRecord;
    /// How often it has been saved.
    std::int32_t revision = 0;
    TViewType view = TViewType::None;
    DateType32 date;
    /// The element of the template list that shows it; none for its view's default.
    RecNum customStyle = kNoRecord;
    Address address;
    Address shipTo;
    CTerm terms;
    CSalesRep salesRep;
    CShip shipVia;
    DateType32 shipDate;
    Util::TString fob;
    /// The customer's purchase-order number.
    Util::TString refDoc;
    Util::TString salesOrderDoc;
    Util::TString other1;
    CMemo customerMessage;
    Util::TString vendorMessage;
    CustomFieldValues customFields;
    bool nameIsTaxable = true;
    bool isVoid = false;
    /// Where the customer can pay online; empty for the general page.
    Util::TString paymentLink;
    bool payableOnline = false;
    bool paidOnline = false;
    bool directDeposit = false;
    CARCreditCardPmtData card;
};

/// What belongs to a transaction as a whole and is no target's.
class MasterType
{
public:
    /// All values, for those who load or edit the transaction.
    MasterData& Data() { return m_Data; }
    const MasterData& Data() const { return m_Data; }

    /// Its record number in the company file; kNoRecord before it is saved.
    RecNum GetRecNum() const { return m_Data.recNum; }
    /// Whether the transaction has never been saved.
    bool IsNew() const { return m_Data.recNum == kNoRecord; }
    /// The kind of transaction, and its date.
    TViewType GetView() const { return m_Data.view; }
    DateType32 GetDate() const { return m_Data.date; }
    /// The bill-to address, or the vendor's, and its line 0 to 4.
    const Address& GetAddress() const { return m_Data.address; }
    const Util::TString& GetAddr(int line) const { return m_Data.address.at(line); }
    /// The ship-to address, and its line 0 to 4.
    const Address& GetShipToAddress() const { return m_Data.shipTo; }
    const Util::TString& GetShipTo(int line) const { return m_Data.shipTo.at(line); }
    CTerm GetTerms() const { return m_Data.terms; }
    CSalesRep GetSalesRep() const { return m_Data.salesRep; }
    CShip GetShipVia() const { return m_Data.shipVia; }
    DateType32 GetShipDate() const { return m_Data.shipDate; }
    const Util::TString& GetFOB() const { return m_Data.fob; }
    const Util::TString& GetRefDoc() const { return m_Data.refDoc; }
    const Util::TString& GetSODoc() const { return m_Data.salesOrderDoc; }
    const Util::TString& GetOther1() const { return m_Data.other1; }
    /// The message to the customer.
    CMemo GetDunningMemo() const { return m_Data.customerMessage; }
    /// The message to the vendor.
    const Util::TString& GetOneTimeMsg() const { return m_Data.vendorMessage; }
    /// The text of the name custom field with this dictionary index; empty for a negative one.
    const Util::TString& GetCustFieldData(int dictIndex) const;
    bool GetNameIsTaxable() const { return m_Data.nameIsTaxable; }
    bool GetIsDirectDepositPaymentMethod() const { return m_Data.directDeposit; }

private:
    MasterData m_Data;
};

/// An amount by which one transaction settles another, from a day on. Each of the two holds it, seen from its side.
struct TransactionLink
{
    RecNum other = kNoRecord;
    TViewType otherView = TViewType::None;
    DateType32 date;
    /// Always positive.
    BalType amount;
    /// What a vendor allowed off the bill besides.
    BalType discount;
};

/// A transaction's record: its master, target 0, the lines 1 to GetNumTargets(), and its links.
class TransTag
{
public:
    /// A blank transaction with a master and target 0.
    explicit TransTag(TViewType view = TViewType::None);

    /// Reads a stored transaction; false, and blank, when there is none or it cannot be read.
    bool ReadTrans(RecNum recNum);

    /// The master's record number and view, and the master itself.
    RecNum GetRecNum() const { return m_Master.GetRecNum(); }
    TViewType GetView() const { return m_Master.GetView(); }
    MasterType* GetMaster() { return &m_Master; }
    const MasterType* GetMaster() const { return &m_Master; }

    /// The number of lines; target 0 is not counted.
    int GetNumTargets() const { return static_cast<int>(m_Targets.size()) - 1; }
    /// Target 0 or a line; null for any other index.
    TargType* GetTarget(int index);
    const TargType* GetTarget(int index) const;
    TargType* GetTargetByIndex(int index) { return GetTarget(index); }
    const TargType* GetTargetByIndex(int index) const { return GetTarget(index); }
    /// The lines, without target 0.
    std::span<TargType> Lines() { return std::span(m_Targets).subspan(1); }
    std::span<const TargType> Lines() const { return std::span(m_Targets).subspan(1); }
    /// Adds a blank line at the end.
    TargType& AddTarget();

    /// Whether target 0 is negative and the lines positive.
    bool GetIsCredit() const;
    /// The sum of the tax lines, with the lines' sign.
    BalType GetTaxTotal() const;
    /// The amount of target 0, less what has been paid, credited or refunded of it by the end of the day `asOf`.
    BalType GetTransBalance(DateType32 asOf = HighDate()) const;
    /// The links as they were when the transaction was read, oldest first.
    const std::vector<TransactionLink>& GetLinks() const { return m_Links; }

    /// Works out, from the amounts of the ordinary lines, the group totals, subtotals, tax lines and target 0's amount.
    void Recalculate();

private:
    friend class Ledger;

    MasterType m_Master;
    std::vector<TargType> m_Targets;
    std::vector<TransactionLink> m_Links;
};

/// The state of a sales order that its form can show across its face. A stamp is made for the first two only.
enum class OrderStamp : std::int32_t { None = 0, InvoicedInFull = 1, Closed = 2, PartlyInvoiced = 3 };

/// A transaction as a form has it open.
struct TEditTag
{
    TransTag trans;
    /// The object that owns this record; null for one from AllocTEdit.
    CTransaction* transaction = nullptr;

    /// The kind of transaction.
    TViewType GetView() const { return trans.GetView(); }
    /// Whether the company file has the transaction.
    bool ExistsInFile() const { return !trans.GetMaster()->IsNew(); }
    /// How far a sales order has come: invoiced in full, else closed by hand, else invoiced in part, or none of these.
    OrderStamp GetStampState() const;
};

/// An edit record with a blank transaction.
std::unique_ptr<TEditTag> AllocTEdit(TViewType view = TViewType::None);

/// Reads a stored transaction into an edit record; false, leaving it blank, when that fails.
bool FillTEditBuffer(RecNum recNum, TEditTag* edit);

/// Whether the amount of line `lineIndex` gets the taxable mark: the line is taxed, the template prints such marks,
/// and `itemMark` is not kEmptyItemMark, which says that the row only borrows the line's index.
bool ShowTaxIndicator(const TEditTag* edit, int lineIndex, RecNum itemMark, bool printTaxableMark);

/// The transaction's tax rate, such as "(7.5%)"; empty unless it has exactly one.
Util::TString GetTaxPercentString(const TEditTag* edit);
