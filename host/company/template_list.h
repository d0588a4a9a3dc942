#pragma once

#include "company/database.h"
#include "host/company/custom_style.h"

#include <map>
#include <utility>

/// The template list: its table, and a copy in memory that knows what other users have changed.
class TemplateList
{
public:
    struct Entry
    {
        CCustomStyle::Row row;
        /// Grows with every save.
        std::int32_t revision = 0;
        /// The latest revision that was seen to come from another user.
        std::int32_t othersRevision = 0;
    };
    using Entries = std::map<RecNum, Entry>;

    /// Reads the table; `byOthers` says that whatever differs from the copy is another user's doing.
    void Load(Database& database, bool byOthers);

    const Entries& All() const { return m_Entries; }
    const Entry* Find(RecNum recNum) const;
    /// The element with this name, whatever its case, or kNoRecord.
    RecNum FindName(std::string_view name) const;

    /// Stores the row under this number, or under a new one, and gives the number.
    RecNum Store(Database& database, RecNum recNum, const CCustomStyle::Row& row);
    void Remove(Database& database, RecNum recNum);

    /// Whether another user has changed the list since this was last asked.
    bool TakeChangedMark() { return std::exchange(m_Changed, false); }

private:
    Entries m_Entries;
    std::unordered_map<Util::TString, RecNum> m_ByName;
    bool m_Changed = false;
};

/// The current company's template list with the latest changes of all users; an empty one without a company.
TemplateList& FreshTemplates();
