#pragma once

#include "host/base/memory.h"
#include "host/company/list_element.h"

class UTagBufReader;
class UTagBufWriter;

enum class DBRecordType : std::int16_t { Template = 31 };

enum class DBStatus { Error = 0, Found = 100, NoRecord = 101 };

/// A numbered block of bytes in the current company file.
class DBRecord
{
public:
    DBRecord(DBRecordType type, RecNum number) : m_Type(type), m_Number(number) {}

    /// Reads the record as it is stored now.
    DBStatus Read(Bytes& content) const;
    DBStatus Read(UTagBufReader& reader) const;
    /// Makes or replaces the record.
    bool Write(ByteView content) const;
    bool Write(const UTagBufWriter& writer) const;
    /// Removes the record; true also when there was none.
    bool Delete() const;

private:
    DBRecordType m_Type;
    RecNum m_Number;
};

/// Finds records of one type by their numbers.
class DBKey
{
public:
    explicit DBKey(DBRecordType type) : m_Type(type) {}

    /// Gives the highest number in use. The next one stays free only within a DatabaseTransaction.
    DBStatus Last(RecNum& number) const;

private:
    DBRecordType m_Type;
};
