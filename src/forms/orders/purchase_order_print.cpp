// What a purchase order prints of its own: how far it has been received and billed, barcodes and stamps.
#include "forms/orders/order_fields.h"
#include "forms/orders/purchase_order_style.h"
#include "forms/sales/company_traits.h"
#include "forms/sales/sales_values.h"
#include "host/company/item_targets.h"
#include "host/company/preferences.h"

namespace {

using Form = const FormSource&;
using Line = const LineSource&;

// Both limits count bytes, not characters, so text with multibyte characters is cut after fewer
// characters.
constexpr std::size_t kMaxMessageLength = 99;
constexpr std::size_t kMaxBarcodeLength = 209;

// The lines of a purchase are stored with the sign that the vendor reads, and its total with the other.

FieldValue Quantity(const BalType& quantity, Line s)
{
    return LineValue(ConvertTargetQty(quantity, s.line), s.line);
}

FieldValue Amount(Line s)
{
    const TransTag& order = s.edit.trans;
    // A line index without a target gives no data instead of an amount.
    if (!order.GetTarget(s.lineIndex))
        return NoData();
    // The amount is formatted by the order's first target, not by the line itself. The taxable
    // mark is looked up only in the extended tax model.
    PR_VAL amount = LineValue(s.line.GetForeignAmount(), *order.GetTarget(0));
    amount.taxable = SalesField::UsesExtendedTax() && SalesValue::HasTaxableMark(s);
    return amount;
}

// What has been received is worked out as ordered less open: 10 ordered with 4 open prints 6. A
// line that cannot be received, or that orders nothing, prints a blank and not a zero.
FieldValue Received(Line s)
{
    const CPOItemTarget target(s.line);
    const BalType ordered = ConvertEmptyQuantity(target.GetQuantity());
    const bool expected = target.IsReceivable() && !ordered.IsZero();
    return Quantity(expected ? ordered - target.OpenQuantity() : BalType::BlankQuantity(), s);
}

FieldValue Barcode(Line s)
{
    if (!PrefGetPrefHandle()->IsBarcodeStyleEnabled())
        return std::nullopt;
    return TextValue(Util::TString(Util::CutToBytes(CPOItemTarget(s.line).GetBarcode(), kMaxBarcodeLength)));
}

FieldValue Message(Form s)
{
    return TextValue(Util::TString(Util::CutToBytes(s.Master().GetOneTimeMsg(), kMaxMessageLength)));
}

// Turns the stored sign round for the reader: a header amount of -250 prints as 250.
FieldValue Total(Form s)
{
    return SalesValue::TransactionAmount(BalNegate(s.Header().GetForeignAmount()), s);
}

// Closing by hand is tested first, so an order that is both closed and fully received gets the
// closed stamp. An order that is neither gets no stamp.
FieldValue Stamp(Form s)
{
    if (s.Header().GetManuallyClosed())
        return ArtValue(FormFixedArtField::GetArt(StampArt::kClosed));
    if (s.Header().GetReceived())
        return ArtValue(FormFixedArtField::GetArt(StampArt::kReceivedInFull));
    return std::nullopt;
}

// clang-format off
constexpr KindValues kPurchaseOrderValues{
    .form = {
        {TERMS,        SalesValue::Terms},
        {MSG,          Message},
        {TOTAL,        Total},
        {PENDINGART,   Stamp},
    },
    .lines = {
        {QTY,          [](Line s) { return Quantity(s.line.GetQuantity(), s); }},
        {AMOUNT,       Amount},
        {BACKORDERQTY, [](Line s) { return Quantity(CPOItemTarget(s.line).GetBackorderedQty(), s); }},
        {RECEIVEDQTY,  Received},
        {TAX_CODE,     SalesValue::TaxCode},
        {BILLEDQTY,    [](Line s) { return Quantity(CPOItemTarget(s.line).GetBilledQty(), s); }},
        {BARCODE,      Barcode},
    }};
// clang-format on

} // namespace

// The table above is consulted for the order's own values, and other tags are left to the values
// common to all forms.
bool PurchaseOrderStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                              int lineIndex)
{
    return kPurchaseOrderValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

// A new order has no receipts, so it loses the received, backorder and billed columns together.
// The backorder column also needs the received one: without it, the lines are not even examined.
void PurchaseOrderStyle::HideIdleColumns(const TransTag& order)
{
    // A preview in a customization window shows the template, whatever the order.
    if (!m_PrintIntoWindow) {
        const bool received = CanShowReceivedColumn(order);
        if (!received)
            HideForJob(RECEIVEDQTY);
        if (!received || !CanShowBackorderColumn(order))
            HideForJob(BACKORDERQTY);
        if (!CanShowBilledColumn(order))
            HideForJob(BILLEDQTY);
    }
    // This test stands outside the preview check, so a preview too leaves out barcodes when the
    // preference is off.
    if (!PrefGetPrefHandle()->IsBarcodeStyleEnabled())
        HideForJob(BARCODE);
}

// Differs from the order of hiding. Received is hidden before backorder, but their positions here
// are 1 and 0, so backorder comes back first. The array is static because the caller keeps only a
// span of it.
std::span<const STYLE_FIELDS> PurchaseOrderStyle::PutBackOrder() const
{
    static constexpr STYLE_FIELDS kPutBack[] = {BACKORDERQTY, RECEIVEDQTY, BILLEDQTY, BARCODE};
    return kPutBack;
}

bool PurchaseOrderStyle::CanShowReceivedColumn(const TransTag& order)
{
    return !order.GetMaster()->IsNew();
}

// Counts a line as delivered when its received flag is set.
bool PurchaseOrderStyle::CanShowBackorderColumn(const TransTag& order)
{
    return OrderStyle::CanShowBackorderColumn(order, &TargType::GetReceived);
}

bool PurchaseOrderStyle::CanShowBilledColumn(const TransTag& order)
{
    return PrefGetPrefHandle()->GetEnhancedInventoryReceiving() && !order.GetMaster()->IsNew();
}
