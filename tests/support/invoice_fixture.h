#pragma once

#include "host/base/clock.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

/// An invoice of Birch Cafe's for a data file, with these further members.
inline std::string InvoiceData(const std::string& number, const std::string& members = NumberedLines(2))
{
    return R"({"kind": "invoice", "date": "2026-03-02", "due": "2026-04-01", "name": "Birch Cafe", "number": ")" +
           number + "\", " + members + "}";
}

/// A test that prints invoices, on a day before they are due.
class InvoiceFixture : public CompanyFixture
{
protected:
    /// The small company with its default templates, these transactions and these further members.
    void UseInvoices(const std::string& transactions, const std::string& members = {})
    {
        UseCompany(
            SmallCompanyData(R"("transactions": [)" + transactions + "]" + (members.empty() ? "" : "," + members)),
            Templates::Defaults);
    }

    static std::unique_ptr<CTransaction> Invoice(std::string_view number = "1")
    {
        return OpenTransaction(TViewType::Invoice, number);
    }

    ManualClock m_Clock{DateType32(2026, 3, 25)};
};
