// The table of a transaction's lines. Its rows are the lines but for the taxes, and a blank one to add a line in.
#include "application/transaction_form_ids.h"
#include "company/line_edits.h"
#include "company/view_traits.h"
#include "core/form_style.h"
#include "host/application/list_choices.h"
#include "host/application/style_ui.h"
#include "host/company/item_targets.h"
#include "host/company/transaction.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"

#include <algorithm>

namespace {

/// The table's row record.
struct LineRecord
{
    // A copy of the transaction's line. Edits stay in it until SetRow writes it back.
    TargType line;
    /// On a build, how many assemblies are made.
    BalType assemblies;
};

/// The column of a purchase order that no template knows: whether the line is closed.
constexpr int kClosedColumn = 15;
// The upper limit for quantities as well as rates.
constexpr int kMaxRateDecimals = 5;

// Also marks the border between rows: with three lines and one tax it gives 3, so rows 0 to 2 are
// lines and row 3 is the blank one. Row r is target r + 1, as target 0 is the header; this relies
// on the taxes standing after the lines.
int CountLines(const TransTag& trans)
{
    return static_cast<int>(std::ranges::count(trans.Lines(), false, &TargType::GetIsTransTax));
}

// A new line takes the currency, class and site of the header. The view has to be set as well,
// since the sign of its amounts is worked out from it.
TargType BlankLine(const TransTag& trans)
{
    const TargetData& header = trans.GetTarget(0)->Data();
    TargType line;
    line.Data().view = trans.GetView();
    line.Data().currency = header.currency;
    line.Data().classElement = header.classElement;
    line.Data().site = header.site;
    return line;
}

// ---- Values as a person reads them: in the line's unit, and without the ledger's sign ----

BalType Readable(const BalType& value, const TargType& line)
{
    // Used for showing and for storing alike, so it relies on the sign change undoing itself when
    // applied twice.
    return WithLineSign(value, line.GetView());
}

Util::TString QuantityText(const BalType& quantity, const TargType& line)
{
    // The stored quantity is in base units; it is converted to the line's unit first, then given
    // its readable sign.
    return FormatDecimal(Readable(ConvertTargetQty(quantity, line), line), 0, kMaxRateDecimals);
}

Util::TString RateText(const BalType& rate, const TargType& line)
{
    // A percentage needs no fixed decimals, while a price shows at least those of its currency.
    // With two of them, 12.5 reads 12.50 and 0.12345 keeps all its digits.
    const int decimals = rate.IsPercent() ? 0 : line.GetCurrency().GetForeignCurrencyFormat().decimals;
    return FormatDecimal(ConvertTargetRate(rate, line), decimals, kMaxRateDecimals);
}

Util::TString AmountText(const BalType& amount, const TargType& line)
{
    // An unset amount shows as blank, which keeps it apart from a real zero.
    return amount.IsUnset()
               ? ""
               : Money2StrWithCurrencyFormat(Readable(amount, line), line.GetCurrency().GetForeignCurrencyFormat());
}

// The percentage of the estimated amount, blank for a line that does not come from an estimate.
Util::TString ShareText(const BalType& amount, const TargType& line)
{
    if (!line.GetItemFromEst() || amount.IsUnset())
        return {};
    // Multiplying before dividing keeps the two decimals exact: 250 of an estimated 1000 is 25000
    // / 1000, or 25 percent.
    const BalType share = BalDivide(BalMultiply(amount, BalType::Amount(100)), line.GetEstAmount(), 2);
    return share.IsUnset() ? "" : FormatDecimal(share.AsPercent(), 0, 2);
}

Util::TString UnitRateText(const BalType& amount, const BalType& quantity, const TargType& line)
{
    // Dividing lets the signs cancel: -200 over -4 gives 50. A zero quantity cannot divide, so the
    // amount itself is the rate, with its sign turned by hand: -200 gives 200.
    return amount.IsUnset() ? "" : RateText(quantity.IsZero() ? -amount : BalDivide(amount, quantity), line);
}

Util::TString BackorderedText(const TargType& line)
{
    const TViewType view = line.GetView();
    // Any view other than the two named is treated as a purchase order, so another view with this
    // column would need its own branch.
    return QuantityText(view == TViewType::Invoice      ? CInvoiceItemTarget(line).GetBackorderedQty()
                        : view == TViewType::SalesOrder ? CSalesOrderItemTarget(line).GetBackorderedQty()
                                                        : CPOItemTarget(line).GetBackorderedQty(),
                        line);
}

/// What a column that cannot be edited shows.
Util::TString ComputedText(STYLE_FIELDS id, const LineRecord& record)
{
    const TargType& line = record.line;
    const TargetData& data = line.Data();
    switch (id) {
    case ESTQTY:
        return QuantityText(data.estQuantity, line);
    case ESTRATE:
        return UnitRateText(data.estAmount, data.estQuantity, line);
    case ESTAMT:
        return AmountText(data.estAmount, line);
    case PREVQTY:
        return QuantityText(data.prevBilledQuantity, line);
    case PREVRATE:
        return UnitRateText(data.prevBilledAmount, data.prevBilledQuantity, line);
    case PREVAMT:
        return AmountText(data.prevBilledAmount, line);
    case PREVPERCENT:
        return ShareText(data.prevBilledAmount, line);
    case CURPERCENT:
        return ShareText(data.amount, line);
    case TOTALPERCENT:
        // Adds this bill to the earlier ones: 300 now and 250 before, of an estimated 1000, show
        // 55 percent.
        return ShareText(data.amount + data.prevBilledAmount, line);
    case SOQTY:
        return QuantityText(data.salesOrderQuantity, line);
    case PREVINVQTY:
        return QuantityText(data.prevInvoicedQuantity, line);
    case SONO:
    case ITEMPONUMBER:
        return data.linkedDocument;
    case BACKORDERQTY:
        return BackorderedText(line);
    case INVOICEDQTY:
    case RECEIVEDQTY:
        return QuantityText(data.fulfilledQuantity, line);
    case RECEIVEDSTATUS:
        // A line that orders nothing stays blank, as it can be neither open nor received.
        return OrdersSomething(line) ? TextOf(data.fulfilled ? TxnFormText::ReceivedInFull : TxnFormText::StillOpen)
                                     : "";
    case BILLEDQTY:
        return QuantityText(data.billedQuantity, line);
    case BASERATE:
        return RateText(data.baseUnitPrice, line);
    case UOM:
        return data.unit.AdornAbbreviation();
    case BARCODE:
        return data.item.GetBarcode();
    case ITEMTYPE:
        return data.item.IsValid() ? Util::TString(data.item.GetTypeText()) : "";
    case PERITEMQTY:
        // The quantity for one assembly: 12 parts for 3 assemblies show 4. An unset quantity is
        // caught before the division.
        return data.quantity.IsUnset() ? "" : QuantityText(BalDivide(data.quantity, record.assemblies), line);
    default:
        return {};
    }
}

// ---- Bindings ----

/// A number that shows as `show` writes it; `store` gets what was typed, which is blank for an empty text.
Binding NumberColumn(const std::function<Util::TString()>& show, const std::function<void(const BalType&)>& store,
                     bool percent = false)
{
    // The callbacks are captured by value because the binding is used after this function has
    // returned.
    const auto set = [store, percent](const ControlValue& value) {
        BalType number;
        const Util::TString& typed = std::get<std::string>(value);
        // An emptied cell is valid input and stores a blank number instead of being refused.
        if (Util::Trim(typed).empty())
            number = BalType::Blank();
        else if (!ValueSource(&number).Set(typed) || (number.IsPercent() && !percent))
            return false;
        store(number);
        return true;
    };
    return Bind::Name(ValueSource([show] { return ControlValue(show()); }, set));
}

// Builds the binding for each column of one row record. The bindings refer to the record, not to
// the binder, so the binder may go once they are made, but the record must outlive them.
class ColumnBinder
{
public:
    ColumnBinder(ZoritTableTag* table, LineRecord& record) : m_Table(table), m_Record(record) {}

    Binding For(STYLE_FIELDS id, int column)
    {
        // List reads this to put its filter on the right column, so it is set before any binding
        // is made.
        m_Column = column;
        TargType& line = m_Record.line;
        TargetData& data = line.Data();
        // Custom fields are told by a test on their id and not by single cases, so they are sorted
        // out before the switch.
        if (CFormStyle::IsItemCustomField(id))
            return CustomField(
                CCustomFieldDefs::GetDictIndex(CustomFieldRow::Item, CFormStyle::GetItemCustomFieldOffset(id)));
        switch (id) {
        case ITEM:
            // The new item is already in the line when this callback runs; SetLineItem then brings
            // the line into step with it.
            return List(data.item, FormList::Items, [&data] { SetLineItem(data, data.item); });
        case CLASS:
            return List(data.classElement, FormList::Classes);
        case JOBCOLUMN:
            return List(data.name, FormList::Customers);
        case VENDOR:
            return List(data.vendor, FormList::Vendors);
        case TAX_CODE:
            return List(data.taxCode, FormList::TaxCodes);
        case INVENTORYSITE:
            return List(data.site, FormList::Sites, [&data] { SetLineSite(data, data.site); });
        case RSB:
            // Works on a copy, so the chosen bin stays as it is. If the copy can be turned into
            // its parent, that becomes the line's site, which keeps site and bin together.
            return List(data.bin, FormList::Bins, [&data] {
                if (CInventorySite site = data.bin; site.UseAbstractParent())
                    data.site = site;
            });
        case DESC:
            return Bind::LongText(&data.memo);
        case OTHER2:
            return Bind::Title(&data.other2);
        case OTHER3:
            return Bind::Title(&data.other3);
        case MANPARTNUM:
            return Bind::Title(&data.partNumber);
        case SERIALLOTNUMBER:
            return Bind::LongText(&data.serialNumber);
        case SERVICEDATE:
            return Bind::Date(std::make_shared<FOBinder<DateType32>>(
                [&data](DateType32 date, const CBFunctor0&) {
                    data.serviceDate = date;
                    return kOk;
                },
                [&data] { return data.serviceDate; }));
        case QTY:
            return Quantity();
        case RATE:
            return Rate();
        case AMOUNT:
            return NumberColumn([&line] { return AmountText(line.GetAmount(), line); },
                                [&line](const BalType& amount) { SetLineAmount(line.Data(), Readable(amount, line)); });
        default:
            // Every other field is calculated: it gets a getter and an empty setter. The text is
            // worked out from the record at each call, so it follows edits in the same row.
            return Bind::LongText({[id, &record = m_Record] { return ControlValue(ComputedText(id, record)); }, {}});
        }
    }

private:
    template <typename Element>
    Binding List(Element& element, FormList list, const std::function<void()>& then = {})
    {
        // The filter narrows the column to choosable elements, whereas the binding below is given
        // the whole list.
        TableAddColumnFilter(m_Table, m_Column, ChoosableFilter(list));
        const auto set = [&element, then](const ControlValue& value) {
            // The element is changed first, because the follow-up callback reads it from the line.
            element.SetRecNum(static_cast<RecNum>(std::get<long long>(value)));
            if (then)
                then();
            return true;
        };
        return Bind::Choice({[&element] { return ControlValue(static_cast<long long>(element.GetRecNum())); }, set},
                            AllListChoices(list));
    }

    Binding CustomField(int dictIndex) const
    {
        // A negative index means that no definition exists; the column is then bound to nothing.
        if (dictIndex < 0)
            return Bind::Title(nullptr);
        CustomFieldValues& values = m_Record.line.Data().customFields;
        return Bind::Title({[&values, dictIndex] { return ControlValue(CustomFieldValue(values, dictIndex)); },
                            [&values, dictIndex](const ControlValue& text) {
                                SetCustomFieldValue(values, dictIndex, std::get<std::string>(text));
                                return true;
                            }});
    }

    Binding Quantity() const
    {
        TargType& line = m_Record.line;
        return NumberColumn([&line] { return QuantityText(line.GetQuantity(), line); },
                            [&line](const BalType& typed) {
                                // Lines are stored in base units: 2 typed in a unit of 12 become
                                // 24, and QuantityText converts them back.
                                const BalType inBaseUnits = BalMultiply(typed, line.GetUnit().GetBaseUnits());
                                // A blank entry is stored as it is, without going through the
                                // conversion.
                                SetLineQuantity(line.Data(), typed.IsUnset() ? typed : Readable(inBaseUnits, line));
                            });
    }

    Binding Rate() const
    {
        TargType& line = m_Record.line;
        const auto store = [&line](const BalType& typed) {
            // Only a price depends on the unit. Percentages and blanks are stored unchanged.
            const bool perUnit = !typed.IsUnset() && !typed.IsPercent();
            // The opposite of the quantity: a price of 24 for a unit of 12 is stored as 2. The
            // largest scale keeps a price such as 10 / 12 close enough to read back as typed.
            SetLineRate(line.Data(),
                        perUnit ? BalDivide(typed, line.GetUnit().GetBaseUnits(), BalType::kMaxScale) : typed);
        };
        return NumberColumn([&line] { return RateText(line.GetUnitPrice(), line); }, store, true);
    }

    ZoritTableTag* m_Table;
    LineRecord& m_Record;
    int m_Column = 0;
};

/// The field that a column shows. Where several fields of a template share one, it is the first's.
std::map<int, STYLE_FIELDS> FieldsByColumn(const CFormStyle* style)
{
    std::map<int, STYLE_FIELDS> fields;
    // Without a style the map stays empty, and no template column is bound.
    if (style)
        for (const FormField* field : style->GetFieldManager().GetFields())
            if (style->GetFieldManager().GetColumnFieldByID(field->GetID()))
                fields.try_emplace(field->GetScreenFieldID(), field->GetID());
    return fields;
}

void BindColumns(ZoritTableTag* table, const CStyleUI& form, LineRecord& record)
{
    ColumnBinder binder(table, record);
    std::vector<ColumnBinding> columns;
    for (const auto& [column, id] : FieldsByColumn(form.GetFormStyle()))
        columns.push_back({column, binder.For(id, column)});
    // Added by hand because FieldsByColumn, which reads the template, cannot supply this column.
    if (form.GetTransaction().GetView() == TViewType::PurchaseOrder)
        columns.push_back({kClosedColumn, Bind::Check(&record.line.Data().manuallyClosed)});
    TableSetOffsets(table, std::move(columns));
}

void GetRow(const TransTag& trans, int row, LineRecord& record)
{
    // The line is copied into the record, so an abandoned edit does not touch the transaction. Any
    // row beyond the lines gets a fresh blank line.
    record.line = row < CountLines(trans) ? *trans.GetTarget(row + 1) : BlankLine(trans);
    // Taken from the header, as the number of assemblies belongs to the whole build.
    record.assemblies = trans.GetTarget(0)->GetQuantity();
}

void SetRow(CTransaction& transaction, int row, const LineRecord& record)
{
    // A sum may be out of range, which must leave the transaction as it was.
    TransTag changed = transaction.GetTrans();
    (row < CountLines(changed) ? *changed.GetTarget(row + 1) : changed.AddTarget()) = record.line;
    // Works on the copy, so an exception here leaves before the transaction is touched.
    changed.Recalculate();
    transaction.Edit() = std::move(changed);
}

} // namespace

// Answers whether a cell may be edited, and tells the user when a link to another transaction
// forbids it.
bool CStyleUI::CanEditCell(int row, int column) const
{
    const TransTag& trans = m_Transaction.GetTrans();
    // The blank row is not part of the transaction yet, so nothing can depend on it.
    if (row >= CountLines(trans))
        return true;
    const TargetData& line = trans.GetTarget(row + 1)->Data();
    const STYLE_FIELDS id = FieldsByColumn(GetFormStyle())[column];
    // Only these four fields are guarded; descriptions, classes and the like may change even on a
    // linked line.
    if (id != ITEM && id != QTY && id != RATE && id != AMOUNT)
        return true;

    // Another transaction keeps count of these lines, and would not follow.
    if (line.fromEstimate || line.fromSalesOrder || (id == ITEM && !line.fulfilledQuantity.IsZero())) {
        FormWinWarnMsg(m_Window, kNoControl, TextOf(TxnFormText::LineIsDelivered));
        return false;
    }
    const ItemTypeType type = line.item.GetType();
    // Group lines keep all four fields locked, without a message. A subtotal allows another item,
    // but its quantity, rate and amount cannot be typed.
    return type != ItemTypeType::Group && type != ItemTypeType::GroupEnd &&
           (type != ItemTypeType::Subtotal || id == ITEM);
}

// Answers the table's messages for the form whose window holds it. The meaning of the result
// depends on the message: a pointer to a record, a number of rows or a refusal. The second value
// carries the record, except before an edit, when it is the column.
long long StyleUITableProc(ZoritTableTag* table, TableMessage message, long long value1, long long value2)
{
    const CStyleUI& form = *FormWinGetRefCon<CStyleUI>(FormWinGetHandleFromTable(table));
    const auto row = static_cast<int>(value1);
    switch (message) {
    case TableMessage::NewRecord:
        // The table holds the record as a plain number; FreeRecord must get the same one back to
        // delete it.
        return ToFormValue(new LineRecord);
    case TableMessage::FreeRecord:
        delete FormValueAs<LineRecord>(value2);
        break;
    case TableMessage::BindColumns:
        BindColumns(table, form, *FormValueAs<LineRecord>(value2));
        break;
    case TableMessage::GetRowCount:
        // The extra row is the blank one: five lines make six rows.
        return CountLines(form.GetTransaction().GetTrans()) + 1;
    case TableMessage::GetRow:
        GetRow(form.GetTransaction().GetTrans(), row, *FormValueAs<LineRecord>(value2));
        break;
    case TableMessage::BeforeRowEdit:
        // The answer is turned round, since a non-zero result here stops the edit.
        return !form.CanEditCell(row, static_cast<int>(value2));
    case TableMessage::SetRow:
        SetRow(form.GetTransaction(), row, *FormValueAs<LineRecord>(value2));
        break;
    default:
        break;
    }
    return 0;
}
