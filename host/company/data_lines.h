#pragma once

#include "company/data_entry.h"
#include "host/company/transaction_record.h"

#include <map>
#include <set>

/// Reads the lines of one transaction of a data file, and keeps the orders that they deliver up to date.
class LineReader
{
public:
    /// The transaction's target 0 must be filled in.
    explicit LineReader(TransTag& trans) : m_Trans(trans) {}

    /// Adds the entry's "lines" and recalculates the transaction.
    void ReadLines(DataEntry& transaction);

private:
    /// An estimate or an order that lines come from.
    struct Source
    {
        TransTag trans;
        /// Its lines that a line of this transaction has been matched with.
        std::set<int> matched;
    };

    /// A line of this transaction and the line of a source that it delivers.
    struct Delivery
    {
        int line;
        Source* source;
        int sourceLine;
    };

    void ReadLine(DataEntry& entry, Source* source, bool inGroup);
    void ReadGroup(DataEntry& entry, Source* source);
    void ReadPrice(DataEntry& entry, TargetData& line) const;
    void ReadProgress(DataEntry& entry, TargetData& line) const;
    Source* ReadSource(DataEntry& entry);
    void Match(DataEntry& entry, Source* source);
    void Deliver(const Delivery& delivery);

    TransTag& m_Trans;
    std::map<RecNum, Source> m_Sources;
    std::vector<Delivery> m_Deliveries;
};

/// Reads the item and what tells its pieces apart, which a line and a build's target 0 both have.
void ReadItemDetails(DataEntry& entry, TargetData& target);

/// A quantity of the target's unit, in base units.
BalType ReadQuantity(DataEntry& entry, std::string_view key, const TargetData& target);

/// Reads a member that holds the number of a transaction of this view, with the same customer or vendor as `name`.
TargType ReadReference(DataEntry& entry, std::string_view key, TViewType view, const CName& name);
