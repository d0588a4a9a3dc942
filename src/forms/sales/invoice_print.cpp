// What an invoice prints of its own: progress and order columns, stamps and the payment link.
#include "core/gfx_functions.h"
#include "forms/sales/invoice_style.h"
#include "forms/sales/sales_art_fields.h"
#include "forms/sales/sales_footer_fields.h"
#include "forms/sales/sales_values.h"
#include "host/base/scope.h"
#include "host/company/item_targets.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/graphics/stamps.h"
#include "print/link_rows.h"
#include "print/table_rows.h"

namespace {

using Line = const LineSource&;

constexpr std::size_t kMaxOrderNumberLength = 20;

// ---- Lines that come from an estimate or a sales order ----

FieldValue Blank(Line s)
{
    // An empty cell is still a value for the line, which differs from std::nullopt, the answer for
    // nothing to print.
    return LineValue(BalType::Blank(), s.line);
}

FieldValue QuantityIf(bool applies, const BalType& quantity, Line s)
{
    return applies ? SalesValue::ReadableQuantity(quantity, s.line) : Blank(s);
}

FieldValue EstimateQuantity(const BalType& quantity, Line s)
{
    // Unset and zero are different: a quantity of zero that was really entered passes this test
    // and goes on to be formatted.
    return QuantityIf(s.line.GetItemFromEst() && !quantity.IsUnset(), quantity, s);
}

FieldValue OrderQuantity(const BalType& quantity, Line s)
{
    return QuantityIf(s.line.GetItemFromSalesOrder() && !quantity.IsUnset(), quantity, s);
}

FieldValue EstimateAmount(const BalType& amount, Line s)
{
    // The amount's sign is turned for the reader, so a stored -250 prints as 250.
    return s.line.GetItemFromEst() && !amount.IsUnset() ? LineValue(BalNegate(amount), s.line) : Blank(s);
}

FieldValue EstimateRate(const BalType& amount, const BalType& quantity, Line s)
{
    if (!s.line.GetItemFromEst() || amount.IsUnset())
        return Blank(s);
    // A stored amount of -300 with a quantity of -3 gives a rate of 100, as the signs cancel in
    // the division. With a quantity of zero there is nothing to divide by, so the whole amount is
    // taken as the rate and must be negated: 300.
    return LineValue(ConvertTargetRate(quantity.IsZero() ? BalNegate(amount) : BalDivide(amount, quantity), s.line),
                     s.line);
}

/// The amount as a percentage of the estimate, when `applies` and the estimate has an amount to divide by.
FieldValue ShareOfEstimate(bool applies, const BalType& amount, Line s)
{
    // The zero test guards the division below. With an estimate of -200 and an amount of -50 the
    // quotient is 0.25, which times 100 prints as 25 percent; both signs cancel, so no negation is
    // needed.
    const BalType& estimate = s.line.GetEstAmount();
    if (!applies || !s.line.GetItemFromEst() || estimate.IsZero())
        return Blank(s);
    const BalType percent = BalMultiply(BalDivide(amount, estimate), BalType::Amount(100));
    return LineValue(percent.AsPercent(), s.line);
}

FieldValue OrderNumber(Line s)
{
    // The limit of 20 counts bytes, not characters, so a number with multibyte characters is cut
    // after fewer of them.
    return TextValue(Util::TString(Util::CutToBytes(s.line.GetLinkedTxDoc(), kMaxOrderNumberLength)));
}

FieldValue Backordered(Line s)
{
    return SalesValue::ReadableQuantity(CInvoiceItemTarget(s.line).GetBackorderedQty(), s.line);
}

// ---- Stamps ----

const CInvoice* InvoiceOf(const TEditTag* edit)
{
    // Gives null for a missing edit, a missing transaction and a transaction of another kind
    // alike, so callers need just one test.
    return edit ? dynamic_cast<const CInvoice*>(edit->transaction) : nullptr;
}

bool IsInvoice(const TEditTag& edit)
{
    return edit.GetView() == TViewType::Invoice;
}

/// Whether the invoice is in the books and has a state that a stamp can tell.
bool CanBeStamped(const CInvoice& invoice)
{
    // A total of zero rules out a stamp unless the invoice is void, as voiding may be what made it
    // zero. More applied than the total rules it out too: 120 applied to 100 gets no stamp.
    // Pending and new invoices never get one.
    const BalType total = invoice.GetTrans().GetTarget(0)->GetForeignAmount();
    const bool chargesNothing = total.IsZero() && !invoice.IsVoid();
    return !invoice.IsPending() && !invoice.GetTrans().GetMaster()->IsNew() && !chargesNothing &&
           invoice.GetAmountApplied() <= total;
}

bool IsPaid(const CInvoice& invoice)
{
    return invoice.IsSettled() && CanBeStamped(invoice);
}

bool IsPastDue(const CInvoice& invoice)
{
    // Being settled is what separates this from IsPaid, so one invoice cannot be both. The feature
    // switch is asked last, after the invoice itself qualifies.
    return !invoice.IsSettled() && CanBeStamped(invoice) && invoice.HasDueDate() && TxnUtilIsPastDue(invoice) &&
           IsPastDueStampFeatureEnabled();
}

FieldValue PaidStamp(const FormSource& s)
{
    const CInvoice* invoice = InvoiceOf(&s.edit);
    const auto* field = s.FieldAs<FormPaidArtField>();
    if (!invoice || !field || !IsPaid(*invoice))
        return std::nullopt;
    // A void invoice reaches this point when it counts as settled, and must be caught before a
    // payment date is written on its stamp.
    if (invoice->IsVoid())
        return ArtValue(field->GetVoidArt());
    // The plain stamp takes over when no dated bitmap comes back.
    const HBITMAP dated = TxnUtilWriteDateInPAIDBitmap(field->GetArt2(), TxnUtilGetLatestPaymentDateString(*invoice));
    return ArtValue(dated ? dated : field->GetArt());
}

FieldValue PastDueStamp(const FormSource& s)
{
    if (!s.edit.transaction)
        return std::nullopt;
    const CInvoice* invoice = InvoiceOf(&s.edit);
    const auto* field = s.FieldAs<FormFixedArtField>();
    // With a transaction that is not past due, the result holds null art rather than being
    // std::nullopt, which is returned only when there is no transaction.
    return ArtValue(invoice && field && IsPastDue(*invoice) ? field->GetArt() : nullptr);
}

// ---- The payment link ----

FieldValue LinkText(const FormSource& s)
{
    // The cast holds because this table is used only by InvoiceStyle, which passes itself as the
    // style. IsOPLLinkVisible also rejects a missing transaction, so the dereference below depends
    // on this test.
    if (!IsPaymentLinkFeatureOn() || !static_cast<const InvoiceStyle&>(s.style).IsOPLLinkVisible(&s.edit))
        return std::nullopt;
    return TextValue(PaymentLinkCaption() + ' ' + PaymentLinkOf(*s.edit.transaction, s.style.IsPDF()));
}

// clang-format off
constexpr KindValues kInvoiceValues{
    .form = {
        {TERMS,        SalesValue::Terms},
        {MSG,          SalesValue::Message},
        {TOTAL,        SalesValue::Total},
        {BALANCEDUE,   SalesValue::BalanceDue},
        {PREPAYMENT,   SalesValue::PaymentsApplied},
        {PAIDART,      PaidStamp},
        {PASTDUE,      PastDueStamp},
        {FOOTERURL,    LinkText},
    },
    .lines = {
        {QTY,          SalesValue::Quantity},
        {AMOUNT,       SalesValue::Amount},
        {TAX_CODE,     SalesValue::TaxCode},
        {ESTQTY,       [](Line s) { return EstimateQuantity(s.line.GetEstQuantity(), s); }},
        {ESTRATE,      [](Line s) { return EstimateRate(s.line.GetEstAmount(), s.line.GetEstQuantity(), s); }},
        {ESTAMT,       [](Line s) { return EstimateAmount(s.line.GetEstAmount(), s); }},
        {PREVQTY,      [](Line s) { return EstimateQuantity(s.line.GetPrevBilledQuantity(), s); }},
        {PREVRATE,     [](Line s) { return EstimateRate(s.line.GetPrevBilledAmount(), s.line.GetPrevBilledQuantity(), s); }},
        {PREVAMT,      [](Line s) { return EstimateAmount(s.line.GetPrevBilledAmount(), s); }},
        {PREVPERCENT,  [](Line s) {
            // Both amounts must be set, since an unset one would otherwise enter the division as
            // if it were a figure.
            const BalType& billed = s.line.GetPrevBilledAmount();
            return ShareOfEstimate(!s.line.GetEstAmount().IsUnset() && !billed.IsUnset(), billed, s); }},
        {CURPERCENT,   [](Line s) {
            const BalType& amount = s.line.GetForeignAmount();
            return ShareOfEstimate(!amount.IsUnset(), amount, s); }},
        {TOTALPERCENT, [](Line s) {
            // No test for unset amounts here: the line counts as soon as it has an estimate. With
            // -200 estimated, -100 billed before and -50 now, the result is 75 percent.
            return ShareOfEstimate(true, s.line.GetForeignAmount() + s.line.GetPrevBilledAmount(), s); }},
        {SOQTY,        [](Line s) { return OrderQuantity(s.line.GetSalesOrderQuantity(), s); }},
        {PREVINVQTY,   [](Line s) { return OrderQuantity(s.line.GetPrevInvoicedQuantity(), s); }},
        {SONO,         OrderNumber},
        {BACKORDERQTY, Backordered},
    }};
// clang-format on

} // namespace

bool InvoiceStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                        int lineIndex)
{
    return kInvoiceValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

bool InvoiceStyle::IsOPLLinkVisible(TEditTag* edit) const
{
    const CInvoice* invoice = InvoiceOf(edit);
    if (!invoice || !invoice->IsPayableOnline() || invoice->IsVoid() || invoice->IsPending() || IsPaid(*invoice))
        return false;
    // A PDF shows the link whatever the print preference says; other output follows that
    // preference. Void, pending, paid and not payable invoices have been turned away above.
    return m_PrintOutput == PrintOutputType::PDF || PrefGetPrefHandle()->GetIncludeOplLinkOnPrintedInvoices();
}

bool InvoiceStyle::RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit)
{
    bool registered = false;
    // The guard also covers an exception from the base class. After success the changes stay,
    // because the fields have yet to be printed; BuildFieldDataToPrint takes them back.
    const ScopeExit undoUnlessRegistered([&] {
        if (!registered)
            RestoreAfterPrintJob();
    });
    // Clears what an earlier job may have left, for example one that was registered but never
    // reached its fields. Otherwise PrepareLinkField would take its own old change for the
    // template's setting.
    RestoreAfterPrintJob();
    PrepareLinkField(edit);
    registered = CFormStyle::RegisterForm(job, error, edit);
    return registered;
}

void InvoiceStyle::PrepareLinkField(TEditTag* edit)
{
    auto* field = m_FieldMgr.GetFieldAs<FormFooterURLField>(FOOTERURL);
    const CInvoice* invoice = InvoiceOf(edit);
    if (!field || !invoice)
        return;

    // A PDF carries the link even when the template has no place for it.
    m_LinkSwitchedOn = !field->GetIsPrinted() && m_PrintOutput == PrintOutputType::PDF && IsOPLLinkVisible(edit);
    if (m_LinkSwitchedOn)
        field->SetIsPrinted(true);

    // A field that will stay empty shows no box.
    const PrefsTag& preferences = *PrefGetPrefHandle();
    // At most one of the two flags is set per call: switching the link on requires an invoice that
    // is payable online, and this requires one that is not. Both preferences, for email and for
    // print, must be off as well.
    m_LinkMarkedSpecial = field->GetIsPrinted() && !invoice->IsPayableOnline() &&
                          !preferences.GetIncludeOplLinkOnEmailedInvoices() &&
                          !preferences.GetIncludeOplLinkOnPrintedInvoices();
    if (m_LinkSwitchedOn || m_LinkMarkedSpecial)
        field->SetIsSpecial(true);
}

void InvoiceStyle::RestoreAfterPrintJob()
{
    auto* field = m_FieldMgr.GetFieldAs<FormFooterURLField>(FOOTERURL);
    if (!field)
        return;
    // Only a change made by PrepareLinkField is undone, so a template that prints the field itself
    // keeps it on.
    if (m_LinkSwitchedOn)
        field->SetIsPrinted(false);
    if (m_LinkSwitchedOn || m_LinkMarkedSpecial)
        field->SetIsSpecial(false);
    // With the flags cleared a second call does nothing, which matters because several paths end
    // in this method.
    m_LinkSwitchedOn = m_LinkMarkedSpecial = false;
}

int InvoiceStyle::BuildFieldDataToPrint(PrintData& result, void* userData)
{
    // Runs when the base class has finished with the fields, also if it fails, so the link
    // settings last for one job and do not leak into the template.
    const ScopeExit undoLinkChanges([this] { RestoreAfterPrintJob(); });
    return CFormStyle::BuildFieldDataToPrint(result, userData);
}

bool InvoiceStyle::PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job)
{
    // The table itself is printed first, so that the link rows come below it. Without an edit the
    // answer is true whatever the base class returned; without a transaction its answer stands and
    // no rows follow.
    bool result = CFormStyle::PrintTableData(userData, info, job);
    auto* edit = static_cast<TEditTag*>(userData);
    if (!edit)
        return true;
    if (!edit->transaction)
        return result;

    // The rows are left out where the company's general preference has already ended the table with them.
    if (result && IsInvoice(*edit) && !IsFieldPrinted(FOOTERURL) && m_PrintOutput == PrintOutputType::Paper &&
        !TableEndsWithPaymentLink(*edit))
        InsertOPLLink(edit, info, job);
    TableRows rows(*this, *edit, info, job);
    const SourceContext source(__FILE__, __LINE__, "InvoiceStyle::PrintTableData");
    // Empty means that no such rows were due, and the result so far is kept. Any other outcome
    // replaces it.
    if (const TableRows::Outcome outcome = PrintEInvoicingLink(rows, source); outcome != TableRows::Outcome::Empty)
        result = outcome == TableRows::Outcome::Printed;
    return result;
}

void InvoiceStyle::InsertOPLLink(TEditTag* edit, CUSTOM_FORM_INFO& info, PrintJobNumber job)
{
    if (!IsPaymentLinkFeatureOn() || !edit || !IsInvoice(*edit) || !IsOPLLinkVisible(edit))
        return;
    // The form of the link depends on the output. PrintTableData comes here for paper only, so the
    // flag is false on that path.
    const Util::TString link = PaymentLinkOf(*edit->transaction, m_PrintOutput == PrintOutputType::PDF);
    TableRows rows(*this, *edit, info, job);
    rows.PrintText(PaymentLinkCaption(), TableRows::Role::Heading);
    // The address is written as a link only when the text gave rows to attach it to.
    if (rows.PrintText(link) != TableRows::Outcome::Empty)
        GfxWriteUrlToPdf(link);
}
