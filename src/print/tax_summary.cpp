/*
 * Adds up a transaction's tax by rate and writes one line of text for each. TaxSummary tries with
 * six rows first and, as long as some line is too long, again with one fewer, which merges more
 * rates into a last row without a name. A transaction without tax gives an empty text at the first
 * try.
 */
#include "print/tax_summary.h"

#include "host/base/resources.h"
#include "host/company/transaction_record.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxRows = 6;
constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxLineLength = 58;

constexpr int kTaxTexts = 14540;
constexpr int kLinePattern = 4;
constexpr int kOtherRates = 5;

struct TaxRow
{
    /// Nothing on the row that adds up several rates.
    std::optional<BalType> rate;
    BalType amount;
    Util::TString name;
};

std::vector<TaxRow> CollectRows(const TransTag& transaction, std::size_t maxRows)
{
    std::vector<TaxRow> rows;
    for (const TargType& line : transaction.Lines()) {
        if (line.GetTaxAmount().IsZero() || line.GetItem().GetRecNum() == kEmptyItemMark)
            continue;
        // Turns the sign on everything but credits.
        const BalType tax = transaction.GetIsCredit() ? line.GetTaxAmount() : BalNegate(line.GetTaxAmount());
        const CItem taxItem = line.GetSalesTaxCode().GetTaxItem();
        const BalType rate = taxItem.GetRate();

        // Lines with equal rates share a row, which keeps the name of the first.
        const auto same = std::ranges::find_if(rows, [&rate](const TaxRow& row) { return row.rate == rate; });
        if (same != rows.end())
            same->amount += tax;
        else if (rows.size() < maxRows)
            rows.push_back({rate, tax, Util::TString(Util::CutToBytes(taxItem.GetName(), kMaxNameLength))});
        else
            rows.back() = {std::nullopt, rows.back().amount + tax, {}};
    }
    return rows;
}

/// Nothing when a line is too long.
std::optional<Util::TString> FormatRows(const std::vector<TaxRow>& rows)
{
    Util::TString text;
    for (const TaxRow& row : rows) {
        // A rate such as 8.875 % keeps all its decimals.
        const Util::TString rate =
            row.rate ? FormatDecimal(row.rate->AsPercent(), 2, 5) : HostString(kTaxTexts, kOtherRates);
        const Util::TString line =
            Util::Substitute(HostString(kTaxTexts, kLinePattern), {row.name, rate, Money2Str(row.amount)});
        if (line.size() > kMaxLineLength)
            return std::nullopt;
        text.append(line).push_back('\n');
    }
    return text;
}

} // namespace

Util::TString TaxSummary(const TransTag& transaction)
{
    for (std::size_t maxRows = kMaxRows; maxRows > 0; --maxRows)
        if (auto text = FormatRows(CollectRows(transaction, maxRows)))
            return *text;
    return {};
}
