/*
 * Stores, reads and deletes blobs in the records table, each addressed by a type and a number.
 * Reads go through ReadValue, which tells a missing row from a failed query, while writes and
 * deletes go through TryRunning and answer only whether they succeeded.
 */
#include "host/company/records.h"

#include "company/company.h"
#include "host/base/tagged_buffer.h"

namespace {

/// Reads the one value that a query gives.
DBStatus ReadValue(auto& value, const std::string& sql, const auto&... parameters)
{
    // NoRecord stands until a row has been read, so the early return below needs no status of its
    // own. When TryReading answers false, Error takes its place.
    DBStatus status = DBStatus::NoRecord;
    const bool asked = TryReading([&](Company& company) {
        Statement row = company.database.Query(sql, parameters...);
        if (!row.Step())
            return;
        row.Read(value);
        status = DBStatus::Found;
    });
    return asked ? status : DBStatus::Error;
}

} // namespace

DBStatus DBRecord::Read(Bytes& content) const
{
    return ReadValue(content, "SELECT content FROM records WHERE type = ? AND number = ?", m_Type, m_Number);
}

DBStatus DBRecord::Read(UTagBufReader& reader) const
{
    Bytes content;
    const DBStatus status = Read(content);
    // The reader is assigned whatever the status is. A missing record gives it empty content, so
    // callers must look at the status to tell that from a record stored empty.
    reader.Assign(content);
    return status;
}

bool DBRecord::Write(ByteView content) const
{
    return TryRunning("REPLACE INTO records VALUES (?, ?, ?)", m_Type, m_Number, content);
}

bool DBRecord::Write(const UTagBufWriter& writer) const
{
    return Write(writer.Content());
}

bool DBRecord::Delete() const
{
    return TryRunning("DELETE FROM records WHERE type = ? AND number = ?", m_Type, m_Number);
}

DBStatus DBKey::Last(RecNum& number) const
{
    // Sorting downwards and taking one row gives the highest number in use. A type without records
    // gives NoRecord and leaves number as it was.
    return ReadValue(number, "SELECT number FROM records WHERE type = ? ORDER BY number DESC LIMIT 1", m_Type);
}
