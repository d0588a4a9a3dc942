#pragma once

#include "host/company/custom_fields.h"
#include "host/company/items.h"
#include "host/company/names.h"
#include "host/company/views.h"

/// What a target holds. Quantities are in the item's base unit and rates are per base unit. Quantities and amounts
/// have the ledger's sign: the lines of a sale are negative and its target 0 positive, and the reverse holds for a
/// credit memo, a purchase order, a bill and a payment received.
struct TargetData
{
    /// The transaction's number, view and date; every target repeats them.
    RecNum transaction = kNoRecord;
    TViewType view = TViewType::None;
    DateType32 date;

    /// On target 0 the customer, job or vendor; on a line the job that it is for.
    CName name;
    CCurrency currency;
    CClass classElement;
    Util::TString memo;
    BalType amount = BalType::Blank();

    // Target 0.
    Util::TString document;
    DateType32 dueDate;
    DateType32 billedDate;
    CPayMeth payMeth;
    CAccnt account;
    Util::TString ePaymentId;
    bool pending = false;
    bool toBePrinted = false;
    /// The transaction is a discount granted with the payment of the same number.
    bool discount = false;

    // Lines, and target 0 of a build.
    CItem item;
    BalType quantity = BalType::BlankQuantity();
    CUnit unit;
    BalType unitPrice = BalType::Blank();
    BalType baseUnitPrice = BalType::Blank();
    BalType markup = BalType::Blank();
    CSalesTaxCode taxCode;
    BalType taxAmount = BalType::Blank();
    DateType32 serviceDate;
    CInventorySite site;
    CInventorySite bin;
    CName vendor;
    Util::TString serialNumber;
    Util::TString partNumber;
    Util::TString other2;
    Util::TString other3;
    CustomFieldValues customFields;
    bool dontPrint = false;
    /// The line is the transaction's tax by its item.
    bool transTax = false;
    /// The line books the gain or loss that a change of exchange rate made; it counts, but no form shows it.
    bool gainLoss = false;

    // Lines of orders and estimates: how much has been invoiced or received, and billed.
    BalType fulfilledQuantity = BalType::BlankQuantity();
    BalType fulfilledAmount = BalType::Blank();
    BalType billedQuantity = BalType::BlankQuantity();
    /// Invoiced or received in full; on target 0, every line is.
    bool fulfilled = false;
    bool manuallyClosed = false;
    /// On an invoice line its sales order's number; on a sales-order line its purchase order's.
    Util::TString linkedDocument;

    // Invoice lines that come from an estimate or a sales order.
    bool fromEstimate = false;
    BalType estQuantity = BalType::BlankQuantity();
    BalType estAmount = BalType::Blank();
    BalType prevBilledQuantity = BalType::BlankQuantity();
    BalType prevBilledAmount = BalType::Blank();
    bool fromSalesOrder = false;
    BalType salesOrderQuantity = BalType::BlankQuantity();
    BalType prevInvoicedQuantity = BalType::BlankQuantity();

    // Never stored: the rows of a receipt or a stub are made up for printing.
    BalType netAmount = BalType::Blank();
    BalType origAmount = BalType::Blank();
    BalType newAmount = BalType::Blank();
    BalType openBalance = BalType::Blank();
};

/// One line of a transaction or, as target 0, the transaction as a whole. A new one prints nothing at all.
class TargType
{
public:
    /// All values, for those who load, edit or adjust a copy of the target.
    TargetData& Data() { return m_Data; }
    const TargetData& Data() const { return m_Data; }

    /// The number of its transaction.
    RecNum GetRecNum() const { return m_Data.transaction; }
    TViewType GetView() const { return m_Data.view; }
    DateType32 GetDate() const { return m_Data.date; }
    CName GetName() const { return m_Data.name; }
    CName GetCustomerName() const { return m_Data.name; }
    CCurrency GetCurrency() const { return m_Data.currency; }
    CClass GetClass() const { return m_Data.classElement; }
    const Util::TString& GetStrMemo() const { return m_Data.memo; }
    /// The amount, which is always in the target's currency.
    BalType GetForeignAmount() const { return m_Data.amount; }
    BalType GetAmount() const { return m_Data.amount; }

    /// The line's own number, dates, payment method, account and marks.
    const Util::TString& GetDocument() const { return m_Data.document; }
    DateType32 GetDueDate() const { return m_Data.dueDate; }
    DateType32 GetBilledDate() const { return m_Data.billedDate; }
    CPayMeth GetPayMeth() const { return m_Data.payMeth; }
    CAccnt GetAccount() const { return m_Data.account; }
    const Util::TString& GetEPaymentTxnID() const { return m_Data.ePaymentId; }
    bool GetIsPending() const { return m_Data.pending; }
    bool GetToBePrinted() const { return m_Data.toBePrinted; }
    bool GetIsDiscount() const { return m_Data.discount; }

    /// The item, how many, in which unit, and at what price.
    CItem GetItem() const { return m_Data.item; }
    BalType GetQuantity() const { return m_Data.quantity; }
    CUnit GetUnit() const { return m_Data.unit; }
    BalType GetUnitPrice() const { return m_Data.unitPrice; }
    BalType GetBaseUnitPrice() const { return m_Data.baseUnitPrice; }
    BalType GetMarkup() const { return m_Data.markup; }
    /// The amount before markup.
    BalType GetNomTotal() const;
    /// The line's tax code.
    CSalesTaxCode GetSalesTaxCode() const { return m_Data.taxCode; }
    /// The line's share of the tax, with the line's sign; unset when it is not taxed.
    BalType GetTaxAmount() const { return m_Data.taxAmount; }
    /// The day of the service, and the site that the item comes from.
    DateType32 GetServiceDate() const { return m_Data.serviceDate; }
    CInventorySite GetInventorySite() const { return m_Data.site; }
    /// The bin.
    CInventorySite GetRSB() const { return m_Data.bin; }
    /// The vendor of the line's item, its serial or lot number, the maker's part number, and the two other item fields.
    CName GetTxnItemVendor() const { return m_Data.vendor; }
    const Util::TString& GetSerialNumber() const { return m_Data.serialNumber; }
    const Util::TString& GetManPartNum() const { return m_Data.partNumber; }
    const Util::TString& GetOther2() const { return m_Data.other2; }
    const Util::TString& GetOther3() const { return m_Data.other3; }
    /// The text of the item custom field with this dictionary index; empty for a negative one.
    const Util::TString& GetCustFieldDataAt(int dictIndex) const;
    bool GetDontPrintTarg() const { return m_Data.dontPrint; }
    bool GetIsTransTax() const { return m_Data.transTax; }
    /// Whether the line books the gain or loss of a change of exchange rate.
    bool IsGainLossTarget() const { return m_Data.gainLoss; }

    /// How far an order's line has been filled: invoiced or received, or closed by hand.
    bool GetInvoiced() const { return m_Data.fulfilled; }
    bool GetReceived() const { return m_Data.fulfilled; }
    bool GetManuallyClosed() const { return m_Data.manuallyClosed; }
    /// What is left of an order's line that is partly invoiced or received; zero for any other line.
    BalType GetOpenQty() const;
    const Util::TString& GetLinkedTxDoc() const { return m_Data.linkedDocument; }

    /// What an invoice's line took from an estimate or a sales order, and what was billed of it before.
    bool GetItemFromEst() const { return m_Data.fromEstimate; }
    BalType GetEstQuantity() const { return m_Data.estQuantity; }
    BalType GetEstAmount() const { return m_Data.estAmount; }
    BalType GetPrevBilledQuantity() const { return m_Data.prevBilledQuantity; }
    BalType GetPrevBilledAmount() const { return m_Data.prevBilledAmount; }
    bool GetItemFromSalesOrder() const { return m_Data.fromSalesOrder; }
    BalType GetSalesOrderQuantity() const { return m_Data.salesOrderQuantity; }
    BalType GetPrevInvoicedQuantity() const { return m_Data.prevInvoicedQuantity; }

    /// The amounts of a payment's line: net, as first billed, as paid now, and still open.
    BalType GetNetAmount() const { return m_Data.netAmount; }
    BalType GetOrigAmount() const { return m_Data.origAmount; }
    BalType GetNewAmount() const { return m_Data.newAmount; }
    BalType GetOpenBalance() const { return m_Data.openBalance; }

    /// Change the line in memory; nothing is stored until the transaction is.
    void SetDate(DateType32 date) { m_Data.date = date; }
    void SetDocument(std::string_view number) { m_Data.document = number; }
    void SetStrMemo(std::string_view memo) { m_Data.memo = memo; }
    void SetAmount(const BalType& amount) { m_Data.amount = amount; }
    void SetNetAmount(const BalType& amount) { m_Data.netAmount = amount; }
    void SetOpenBalance(const BalType& amount) { m_Data.openBalance = amount; }

private:
    TargetData m_Data;
};

/// A quantity of base units in the line's unit or, for picking, in the unit that is picked; unset stays unset.
BalType ConvertTargetQty(const BalType& quantity, const TargType& line, bool picking = false);

/// A rate per base unit as one per that unit; unset stays unset, and a percentage stays as it is.
BalType ConvertTargetRate(const BalType& rate, const TargType& line, bool picking = false);
