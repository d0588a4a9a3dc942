// The invoices that both vtforms and the yardstick print. No two are alike, so that no cache can flatter either.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

constexpr int kLinesPerInvoice = 20;

struct WorkLine
{
    int quantity = 0;
    std::string item;
    std::string description;
    long long rateCents = 0;
};

struct WorkInvoice
{
    std::string number;
    /// Of March 2026.
    int day = 1;
    std::string customer;
    std::string street;
    std::vector<WorkLine> lines;
};

struct Workload
{
    int invoices = 1;
    int lines = kLinesPerInvoice;
    int customers = 200;
    /// Whether each invoice has been paid, on one of 250 days.
    bool paid = false;

    WorkInvoice Invoice(int index) const;
    /// Writes the data file for `vtforms new`.
    void WriteDataFile(const std::filesystem::path& path) const;
};

/// "1234.50", or "1,234.50" when grouped.
std::string AmountText(long long cents, bool grouped = true);

/// "07".
std::string TwoDigits(long long number);
