// What a sales order prints of its own: how far it has been invoiced, what is to be picked, prepayments and stamps.
#include "core/usage_events.h"
#include "forms/orders/sales_order_fields.h"
#include "forms/orders/sales_order_style.h"
#include "forms/sales/sales_values.h"
#include "host/company/item_targets.h"
#include "host/company/preferences.h"

#include <algorithm>

namespace {

using Form = const FormSource&;
using Line = const LineSource&;

constexpr std::size_t kMaxPONumberLength = 20;
constexpr std::size_t kMaxMessageLength = 102;

// ---- Lines ----

bool IsPickList(Line s)
{
    return static_cast<const SalesOrderStyle&>(s.style).IsPickList();
}

bool CanBePicked(const TargType& line)
{
    const ItemTypeType type = line.GetItem().GetType();
    return !line.GetInvoiced() && !line.GetManuallyClosed() &&
           (IsPhysicalItem(type) || type == ItemTypeType::NonInventory);
}

FieldValue Quantity(const BalType& quantity, Line s)
{
    return SalesValue::ReadableQuantity(quantity, s.line, IsPickList(s));
}

/// The customer does not see a markup: the rate includes it.
BalType RateWithMarkup(const TargType& line)
{
    using enum ItemTypeType;
    constexpr std::array kMarkedUp{Service, Inventory, Assembly, OtherCharge, FixedAsset, Discount, SalesTax};
    if (line.GetMarkup().IsZero() || std::ranges::find(kMarkedUp, line.GetItem().GetType()) == kMarkedUp.end())
        return line.GetUnitPrice();
    const BalType quantity = line.GetQuantity();
    if (quantity.IsUnset())
        return BalNegate(line.GetForeignAmount());
    return quantity.IsZero() ? line.GetUnitPrice() : BalDivide(line.GetForeignAmount(), quantity);
}

FieldValue Rate(Line s)
{
    return LineValue(ConvertTargetRate(RateWithMarkup(s.line), s.line, IsPickList(s)), s.line);
}

FieldValue TotalBeforeMarkup(Line s)
{
    const bool tax = s.line.GetItem().GetType() == ItemTypeType::SalesTax;
    return LineValue(tax ? BalType::BlankQuantity() : BalNegate(s.line.GetNomTotal()), s.line);
}

FieldValue QuantityToPick(Line s)
{
    const CItem item = s.line.GetItem();
    BalType available = item.GetQtyOnHand();
    if (PrefGetPrefHandle()->GetIncludeBuildsInQtyAvail())
        available = available - item.GetQtyHeldForBuilds();

    const BalType wanted = BalNegate(CSalesOrderItemTarget(s.line).GetBackorderedQty());
    const BalType toPick = wanted < available ? wanted : available.IsPositive() ? available : BalType::Quantity(0);
    return ZoritBalToPrintBalWithCurrencyFormatting(ConvertTargetQty(toPick, s.line, IsPickList(s)),
                                                    s.line.GetCurrency(), true);
}

FieldValue Unit(Line s)
{
    const CUnit picked = IsPickList(s) ? s.line.GetUnit().GetAreaUnit(CUnit::Area::Picking) : CUnit();
    return TextValue((picked.IsValid() ? picked : s.line.GetUnit()).AdornAbbreviation());
}

FieldValue LinkedPurchaseOrder(Line s)
{
    const Util::TString number(Util::CutToBytes(CSalesOrderItemTarget(s.line).GetItemPONumber(), kMaxPONumberLength));
    if (!number.empty())
        SendUsageEvent(UsageEvent::kTemplates, "SOPOLINK", "PRINT_SO", "SALES_ORDER", number + ';');
    return TextValue(number);
}

// ---- Header and footer ----

/// The message is cut before its carriage returns go, and a last line feed is added only while there is room.
FieldValue Message(Form s)
{
    Util::TString message(Util::CutToBytes(s.Master().GetDunningMemo().GetName(), kMaxMessageLength));
    StripChars(message, '\r');
    if (message.find('\n') != Util::TString::npos && message.back() != '\n' && message.size() < kMaxMessageLength)
        message.push_back('\n');
    return TextValue(std::move(message));
}

FieldValue BalanceDue(Form s)
{
    return SalesOrderField::UsesPrepayments() ? SalesValue::BalanceDue(s) : SalesValue::Total(s);
}

FieldValue Prepayments(Form s)
{
    return SalesOrderField::UsesPrepayments() ? SalesValue::PaymentsApplied(s)
                                              : SalesValue::TransactionAmount(BalType::Amount(0), s);
}

FieldValue Stamp(Form s)
{
    // Any state of the order but these two leaves its face clear.
    const OrderStamp state = s.edit.GetStampState();
    if ((state != OrderStamp::InvoicedInFull && state != OrderStamp::Closed) || !s.style.IsFieldPrinted(PENDINGART))
        return std::nullopt;
    return ArtValue(
        FormFixedArtField::GetArt(state == OrderStamp::Closed ? StampArt::kClosed : StampArt::kInvoicedInFull));
}

// clang-format off
constexpr KindValues kSalesOrderValues{
    .form = {
        {TERMS,        SalesValue::Terms},
        {MSG,          Message},
        {TOTAL,        SalesValue::Total},
        {SIGNATURE,    [](Form) -> FieldValue { return TextValue(FormSignatureField::kLine); }},
        {PENDINGART,   Stamp},
        {BALANCEDUE,   BalanceDue},
        {PREPAYMENT,   Prepayments},
    },
    .lines = {
        {QTY,          [](Line s) { return Quantity(s.line.GetQuantity(), s); }},
        {RATE,         Rate},
        {ITEMTOTAL,    TotalBeforeMarkup},
        {AMOUNT,       SalesValue::Amount},
        {BACKORDERQTY, [](Line s) { return Quantity(CSalesOrderItemTarget(s.line).GetBackorderedQty(), s); }},
        // The picker fills this column in by hand.
        {QTYPICKED,    [](Line s) { return Quantity(BalType::BlankQuantity(), s); }},
        {INVOICEDQTY,  [](Line s) { return Quantity(CalculateInvoicedQtyHelper(s.line), s); }},
        {TOPICKQTY,    QuantityToPick},
        {TAX_CODE,     SalesValue::TaxCode},
        {UOM,          Unit},
        {ITEMPONUMBER, LinkedPurchaseOrder},
    }};
// clang-format on

} // namespace

int SalesOrderStyle::BuildDataToPrint(PrintData& result, TEditTag* edit, const TargType* line, int lineIndex)
{
    if (line && m_IsPickList && !CanBePicked(*line)) {
        result.clear();
        return 0;
    }
    return CFormStyle::BuildDataToPrint(result, edit, line, lineIndex);
}

bool SalesOrderStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                           int lineIndex)
{
    return kSalesOrderValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

bool SalesOrderStyle::RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit)
{
    m_PrintTableFlag = m_IsPickList;
    return OrderStyle::RegisterForm(job, error, edit);
}

void SalesOrderStyle::HideIdleColumns(const TransTag& order)
{
    // A preview in a customization window shows the template, whatever the order.
    if (m_PrintIntoWindow)
        return;
    const bool invoiced = CanShowInvoicedColumn(order);
    if (!m_IsPickList && !(invoiced && CanShowBackorderColumn(order, &TargType::GetInvoiced)))
        HideForJob(BACKORDERQTY);
    if (!invoiced)
        HideForJob(INVOICEDQTY);
}

bool SalesOrderStyle::CanShowInvoicedColumn(const TransTag& order)
{
    return !order.GetMaster()->IsNew();
}

bool SalesOrderStyle::PrintForm(FormWinTag* window, TEditTag* edit, bool preview, bool pickList)
{
    SetIsPickList(pickList);
    return CFormStyle::PrintForm(window, edit, preview);
}
