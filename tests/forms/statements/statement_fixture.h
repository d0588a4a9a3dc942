#pragma once

#include "forms/statements/statement_field_ids.h"
#include "forms/statements/statement_style.h"
#include "host/base/settings.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using Outcome = CStatementStyle::EPrintStmtsResult;

inline CName Named(std::string_view fullName)
{
    CName name;
    name.StringToItem(fullName);
    return name;
}

inline BalType Money(std::string_view text)
{
    return BalType::Parse(text).value();
}

/// A transaction of one line for a data file; `more` are further members, each after a comma.
inline std::string Sale(const std::string& kind, const std::string& number, const std::string& date,
                        const std::string& name, const std::string& amount, const std::string& more = {})
{
    return R"({"kind": ")" + kind + R"(", "number": ")" + number + R"(", "date": ")" + date + R"(", "name": ")" + name +
           R"(", "lines": [{"item": "Fitting", "quantity": "1", "rate": ")" + amount + "\"}]" + more + "},";
}

inline std::string Payment(const std::string& number, const std::string& date, const std::string& name,
                           const std::string& invoice, const std::string& amount)
{
    return R"({"kind": "payment", "number": ")" + number + R"(", "date": ")" + date + R"(", "name": ")" + name +
           R"(", "applied": [{"invoice": ")" + invoice + R"(", "amount": ")" + amount + "\"}]},";
}

/// Statements for March 2026. Ash has terms of 30 days and two jobs, Beech of 15 days, and Cedar is inactive.
class StatementFixture : public CompanyFixture
{
protected:
    static constexpr const char* kTemplate = "Plain";

    StatementFixture()
    {
        m_Run.from = DateType32(2026, 3, 1);
        m_Run.to = m_Run.statementDate = DateType32(2026, 3, 31);
    }

    /// Each of the transactions ends in a comma.
    void UseLedger(std::string transactions, const std::string& members = {})
    {
        transactions.resize(transactions.empty() ? 0 : transactions.size() - 1);
        UseCompany(SmallCompanyData(members + R"(
            "terms": [{"name": "Net 15", "days": 15}, {"name": "Net 30", "days": 30}],
            "customers": [{"name": "Beech", "terms": "Net 15"}, {"name": "Cedar", "inactive": true},
                          {"name": "Ash", "terms": "Net 30", "jobs": [{"name": "Roof"}, {"name": "Porch"}]}],
            "transactions": [)" + transactions +
                                    "]"));
        StoreTemplate(*NewTemplate(CustomFormType::Statement), kTemplate);
    }

    static void ChangeTemplate(const std::function<void(CFormStyle&)>& change)
    {
        const StylePtr style = ReadTemplate(kTemplate);
        change(*style);
        StoreTemplate(*style, kTemplate);
    }

    static CStatementStyle& Statement(const StylePtr& style) { return dynamic_cast<CStatementStyle&>(*style); }

    /// Runs m_Run on the test printer, and leaves its result in m_Outcome.
    PrintedPages Print()
    {
        const StylePtr style = ReadTemplate(kTemplate);
        EXPECT_TRUE(Statement(style).PreparePrintStatements(m_Run));
        const bool printed = Statement(style).PrintAllStatements(m_Run, m_Outcome);
        PrintedPages pages = m_Printer.TakePages();
        EXPECT_EQ(printed, !pages.empty());
        return pages;
    }

    /// The first line of each page's address.
    static std::vector<std::string> Addressees(const PrintedPages& pages)
    {
        std::vector<std::string> names;
        for (const PrintedPage& page : pages)
            names.push_back(LinesBelow(page, "Bill").at(0));
        return names;
    }

    /// The lines of text below the first word that is `word`, up to the line that starts with `end`.
    static std::vector<std::string> LinesBelow(const PrintedPage& page, std::string_view word,
                                               std::string_view end = "Current")
    {
        std::map<long, std::map<double, std::string>> levels;
        for (const PageWord& each : page.words) {
            if (each.top > page.Word(word).bottom)
                levels[std::lround(each.bottom)][each.left] = each.text;
        }
        std::vector<std::string> lines;
        for (const auto& [level, words] : levels) {
            if (words.begin()->second == end)
                break;
            std::string& line = lines.emplace_back();
            for (const auto& [left, text] : words)
                line += (line.empty() ? "" : " ") + text;
        }
        return lines;
    }

    static std::vector<std::string> Rows(const PrintedPage& page) { return LinesBelow(page, "Description"); }
    static std::string AgingRow(const PrintedPage& page) { return LinesBelow(page, "Current").at(0); }

    TestPrinter m_Printer;
    StmtEditTag m_Run;
    Outcome m_Outcome{};
};
