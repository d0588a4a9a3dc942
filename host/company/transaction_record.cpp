/*
 * Holds the logic of a single transaction and of the form buffer that wraps it. A transaction has
 * a master and a row of targets, of which target 0 is the header and exists from construction on;
 * added lines take their common fields from the two. Reading replaces the whole transaction, and
 * the form's stamp, tax marks and tax rate are worked out from the targets whenever they are asked
 * for.
 */
#include "host/company/transaction_record.h"

#include "company/company.h"
#include "company/view_traits.h"

#include <algorithm>

// Walks from the end and counts digits only, so separators stay and use up none of the four:
// "1234-5678-9012" becomes "XXXX-XXXX-9012". A number with four digits or fewer comes back
// unchanged.
Util::TString MaskAccountNumber(std::string_view number)
{
    int shown = 4;
    Util::TString masked(number);
    for (auto character = masked.rbegin(); character != masked.rend(); ++character) {
        if (*character >= '0' && *character <= '9' && shown-- <= 0)
            *character = 'X';
    }
    return masked;
}

const Util::TString& MasterType::GetCustFieldData(int dictIndex) const
{
    return CustomFieldValue(m_Data.customFields, dictIndex);
}

TransTag::TransTag(TViewType view) : m_Targets(1)
{
    m_Master.Data().view = view;
    m_Targets.front().Data().view = view;
}

bool TransTag::ReadTrans(RecNum recNum)
{
    bool read = false;
    *this = TransTag();
    TryReading([&](Company& company) { read = company.ledger.Read(recNum, *this); });
    // A read that fails may have filled some fields already, so the transaction is emptied again.
    if (!read)
        *this = TransTag();
    return read;
}

TargType* TransTag::GetTarget(int index)
{
    return index >= 0 && index <= GetNumTargets() ? &m_Targets[index] : nullptr;
}

const TargType* TransTag::GetTarget(int index) const
{
    return index >= 0 && index <= GetNumTargets() ? &m_Targets[index] : nullptr;
}

// Expects the master and the header to be filled in before, since the line copies their values now
// and does not follow later changes.
TargType& TransTag::AddTarget()
{
    TargetData& line = m_Targets.emplace_back().Data();
    line.transaction = GetRecNum();
    line.view = GetView();
    line.date = m_Master.GetDate();
    line.currency = m_Targets.front().GetCurrency();
    return m_Targets.back();
}

bool TransTag::GetIsCredit() const
{
    return IsCredit(GetView());
}

BalType TransTag::GetTaxTotal() const
{
    BalType total;
    for (const TargType& line : Lines()) {
        if (line.GetIsTransTax())
            total += line.GetAmount();
    }
    return total;
}

BalType TransTag::GetTransBalance(DateType32 asOf) const
{
    return OpenAmount(m_Targets.front(), m_Links, asOf);
}

OrderStamp TEditTag::GetStampState() const
{
    const TargType& header = *trans.GetTarget(0);
    // The order sets the precedence: an order that is invoiced in full and also closed by hand
    // shows as invoiced.
    if (header.GetInvoiced())
        return OrderStamp::InvoicedInFull;
    if (header.GetManuallyClosed())
        return OrderStamp::Closed;
    const auto lines = trans.Lines();
    const bool invoicedInPart = std::any_of(lines.begin(), lines.end(), [](const TargType& line) {
        // Unset and zero both mean that nothing was invoiced yet; one line with a quantity of 3 is
        // enough for PartlyInvoiced.
        return !line.Data().fulfilledQuantity.IsUnset() && !line.Data().fulfilledQuantity.IsZero();
    });
    return invoicedInPart ? OrderStamp::PartlyInvoiced : OrderStamp::None;
}

std::unique_ptr<TEditTag> AllocTEdit(TViewType view)
{
    auto edit = std::make_unique<TEditTag>(TEditTag{TransTag(view)});
    // A form that nothing is filled into, such as the preview of a template, totals zero, as its other footer amounts
    // do.
    edit->trans.GetTarget(0)->SetAmount(BalType());
    return edit;
}

bool FillTEditBuffer(RecNum recNum, TEditTag* edit)
{
    return edit && edit->trans.ReadTrans(recNum);
}

bool ShowTaxIndicator(const TEditTag* edit, int lineIndex, RecNum itemMark, bool printTaxableMark)
{
    if (!edit || !printTaxableMark || itemMark == kEmptyItemMark)
        return false;
    const TargType* line = edit->trans.GetTarget(lineIndex);
    // The test is for an unset tax amount, not for a zero one.
    return line && !line->GetTaxAmount().IsUnset();
}

Util::TString GetTaxPercentString(const TEditTag* edit)
{
    if (!edit)
        return {};
    const auto lines = edit->trans.Lines();
    const auto isTax = [](const TargType& line) { return line.GetIsTransTax(); };
    // One rate can be shown only if there is exactly one tax line; with none or several the text
    // is empty. This check also ensures that the search below finds a line.
    if (std::count_if(lines.begin(), lines.end(), isTax) != 1)
        return {};
    const BalType rate = std::find_if(lines.begin(), lines.end(), isTax)->GetUnitPrice();
    return '(' + FormatDecimal(rate, 0, BalType::kMaxScale) + ')';
}
