/*
 * Keeps a copy of the templates table in memory and notices what other users change. Load rebuilds
 * the copy and compares each revision with the one known before. Store and Remove change the table
 * and the copy together, so a later Load does not take the user's own saves for someone else's.
 * FreshTemplates refreshes the current company before it hands out its list.
 */
#include "company/template_list.h"

#include "company/company.h"

void TemplateList::Load(Database& database, bool byOthers)
{
    Entries stored;
    bool changed = false;
    // The reads below take the columns in this order, so both must change together.
    Statement rows = database.Query("SELECT id, name, kind, predefined, hidden, record, revision FROM templates");
    while (rows.Step()) {
        const auto recNum = rows.Get<RecNum>();
        Entry& entry = stored[recNum];
        rows.Read(entry.row.name);
        rows.Read(entry.row.view);
        rows.Read(entry.row.predefined);
        rows.Read(entry.row.hidden);
        rows.Read(entry.row.styleRecNum);
        rows.Read(entry.revision);

        const Entry* known = Find(recNum);
        // With revision 3 in the copy and 5 in the table, othersRevision becomes 5. If nothing is
        // newer, the earlier mark is carried over, as the whole entry is about to be replaced.
        if (known)
            entry.othersRevision = entry.revision > known->revision ? entry.revision : known->othersRevision;
        changed = changed || !known || entry.revision != known->revision;
    }
    // Comparing the sizes catches removed rows, which the loop does not meet.
    if (byOthers && (changed || stored.size() != m_Entries.size()))
        m_Changed = true;

    // The old entries are replaced only after the loop, which needs them for its comparison. If a
    // read throws, the copy stays as it was.
    m_Entries = std::move(stored);
    m_ByName.clear();
    for (const auto& [recNum, entry] : m_Entries)
        m_ByName[Util::MakeUppercase(entry.row.name)] = recNum;
}

const TemplateList::Entry* TemplateList::Find(RecNum recNum) const
{
    const auto found = m_Entries.find(recNum);
    return found == m_Entries.end() ? nullptr : &found->second;
}

RecNum TemplateList::FindName(std::string_view name) const
{
    const auto found = m_ByName.find(Util::MakeUppercase(name));
    return found == m_ByName.end() ? kNoRecord : found->second;
}

RecNum TemplateList::Store(Database& database, RecNum recNum, const CCustomStyle::Row& row)
{
    if (const Entry* known = Find(recNum)) {
        database.Run("UPDATE templates SET name = ?, kind = ?, predefined = ?, hidden = ?, record = ?, "
                     "revision = revision + 1 WHERE id = ?",
                     row.name, row.view, row.predefined, row.hidden, row.styleRecNum, recNum);
        // The old name must go before the row is overwritten below, since known points into that
        // same entry. Otherwise a renamed template could still be found under its former name.
        m_ByName.erase(Util::MakeUppercase(known->row.name));
    } else {
        database.Run(
            "INSERT INTO templates (name, kind, predefined, hidden, record, revision) VALUES (?, ?, ?, ?, ?, 1)",
            row.name, row.view, row.predefined, row.hidden, row.styleRecNum);
        recNum = database.LastRowNumber();
    }
    Entry& entry = m_Entries[recNum];
    entry.row = row;
    // This mirrors the revision in the table: a new entry goes from 0 to the inserted 1, and a
    // known one grows by one as in the UPDATE.
    ++entry.revision;
    m_ByName[Util::MakeUppercase(row.name)] = recNum;
    return recNum;
}

void TemplateList::Remove(Database& database, RecNum recNum)
{
    database.Run("DELETE FROM templates WHERE id = ?", recNum);
    // The name is taken from the entry, so this has to come before the entry is erased. The number
    // must be in the list, as at throws otherwise.
    m_ByName.erase(Util::MakeUppercase(m_Entries.at(recNum).row.name));
    m_Entries.erase(recNum);
}

TemplateList& FreshTemplates()
{
    static TemplateList empty;
    TryReading([](Company& company) { company.Refresh(); });
    Company* company = Company::Current();
    return company ? company->templates : empty;
}
