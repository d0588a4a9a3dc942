/*
 * Derives invoices from an index by plain arithmetic and writes them, with the company, items and
 * customers that they refer to, as one JSON data file. Invoice() depends on nothing but its index
 * and the settings of the Workload, so a second call gives the invoice that the file holds. The
 * JSON is streamed by hand without escaping, so the generated texts must stay free of quotes and
 * backslashes.
 */
#include "workload.h"

#include <fstream>

namespace {

constexpr int kItems = 150;
constexpr int kPaymentDays = 250;
constexpr int kDaysUsedOfAMonth = 28;

std::string ItemName(int index)
{
    // Wraps at kItems, so index 150 gives "Part 100" again and an invoice line names an item that
    // WriteDataFile has listed.
    return "Part " + std::to_string(100 + index % kItems);
}

const char* CommaUnlessFirst(std::size_t index)
{
    return index == 0 ? "" : ",";
}

void WriteInvoice(std::ostream& out, const WorkInvoice& invoice)
{
    // It falls due so late that it never gets the past-due stamp.
    out << R"({"kind": "invoice", "due": "2099-04-01", "date": "2026-03-)" << TwoDigits(invoice.day)
        << R"(", "number": ")" << invoice.number << R"(", "name": ")" << invoice.customer << R"(", "lines": [)";
    std::size_t written = 0;
    for (const WorkLine& line : invoice.lines)
        out << CommaUnlessFirst(written++) << R"({"item": ")" << line.item << R"(", "description": ")"
            << line.description << R"(", "quantity": ")" << line.quantity << R"(", "rate": ")"
            << AmountText(line.rateCents, false) << R"("})";
    out << "]}\n";
}

void WritePayment(std::ostream& out, const WorkInvoice& invoice, int day)
{
    // Day 30 gives month 4 + 30 / 28 = 5 and day 1 + 30 % 28 = 3, so 2026-05-03. The highest day
    // passed in, 249, lands in month 12.
    out << R"(,{"kind": "payment", "date": "2026-)" << TwoDigits(4 + day / kDaysUsedOfAMonth) << '-'
        << TwoDigits(1 + day % kDaysUsedOfAMonth) << R"(", "name": ")" << invoice.customer
        << R"(", "applied": [{"invoice": ")" << invoice.number << "\"}]}\n";
}

} // namespace

WorkInvoice Workload::Invoice(int index) const
{
    // Divides by customers, which must not be zero. With 200 customers, invoices 0 and 200 both go
    // to "Customer 1".
    const std::string customer = std::to_string(1 + index % customers);
    WorkInvoice invoice{std::to_string(1001 + index), 1 + index % kDaysUsedOfAMonth, "Customer " + customer,
                        customer + " Quay Street"};
    for (int line = 0; line < lines; ++line) {
        const int serial = index * lines + line;
        invoice.lines.push_back({1 + serial % 9, ItemName(serial * 7),
                                 "Oak board, planed and oiled, lot " + std::to_string(10'000 + serial),
                                 150 + serial * 37LL % 20'011});
    }
    return invoice;
}

void Workload::WriteDataFile(const std::filesystem::path& path) const
{
    std::ofstream out(path);
    // If the file could not be opened, this call throws at once; later write errors throw too.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out << R"({"company": {"name": "Alder Joinery", "address": ["12 Mill Lane", "Ashby, OR 97321"],
        "logo": {"shapes": [{"color": "#2f5d46", "path": "M 0 0 L 100 0 L 50 100 Z"}]}}, "items": [)";
    for (int index = 0; index < kItems; ++index)
        out << CommaUnlessFirst(index) << '"' << ItemName(index) << '"';
    out << R"(], "customers": [)";
    for (int index = 0; index < customers; ++index) {
        // No lines are needed for a name and a street. The same customer count must be passed on,
        // or the names would differ from those on the invoices.
        const WorkInvoice first = Workload{.lines = 0, .customers = customers}.Invoice(index);
        out << CommaUnlessFirst(index) << R"({"name": ")" << first.customer << R"(", "address": [")" << first.street
            << R"(", "Ashby, OR 97321"]})";
    }
    out << R"(], "transactions": [)";
    for (int index = 0; index < invoices; ++index) {
        const WorkInvoice invoice = Invoice(index);
        // The comma goes out before WriteInvoice runs. WritePayment brings its own, as a payment
        // follows its invoice directly.
        WriteInvoice(out << CommaUnlessFirst(index), invoice);
        if (paid)
            WritePayment(out, invoice, index % kPaymentDays);
    }
    // Flushes while exceptions are still on; an error on the flush in the destructor would go
    // unnoticed.
    out << "]}" << std::endl;
}

std::string AmountText(long long cents, bool grouped)
{
    std::string text = std::to_string(cents / 100);
    // Works from the right, so places further left stay valid: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (std::size_t place = text.size(); grouped && place > 3; place -= 3)
        text.insert(place - 3, ",");
    return text + '.' + TwoDigits(cents % 100);
}

std::string TwoDigits(long long number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}
