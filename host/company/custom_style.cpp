/*
 * Gives out the company's templates as value objects that hold a copy of the row and its revision,
 * so edits stay private until Save stores them. Save and DeleteElement do their work inside
 * TryWriting and first ask MayWrite, which combines the revision check with the locks held by
 * others. A write lock belongs to one object and is tied to its record number. EdListViewIter
 * fixes a sorted list of record numbers and builds a new style for each step; the functions at the
 * end use it and the preferences to list styles and choose defaults, or make a stored duplicate.
 */
#include "host/company/custom_style.h"

#include "company/company.h"
#include "host/company/records.h"

#include <algorithm>

namespace {

LockKey KeyOf(RecNum recNum)
{
    return {LockKey::Kind::Template, recNum};
}

} // namespace

CCustomStyle::CCustomStyle(RecNum recNum, FeatureType /*feature*/)
{
    SetRecNum(recNum);
}

// Leaves the lock with the other object, so that a short-lived copy cannot release it.
CCustomStyle::CCustomStyle(const CCustomStyle& other)
    : m_RecNum(other.m_RecNum), m_Row(other.m_Row), m_Revision(other.m_Revision)
{}

CCustomStyle& CCustomStyle::operator=(const CCustomStyle& other)
{
    if (this == &other)
        return *this;
    // The lock held covers the old record number and would protect the wrong template after the
    // change. Assigning another copy of the same template keeps it.
    if (other.m_RecNum != m_RecNum)
        ReleaseWriteLock();
    m_RecNum = other.m_RecNum;
    m_Row = other.m_Row;
    m_Revision = other.m_Revision;
    return *this;
}

CCustomStyle CCustomStyle::Named(std::string_view name)
{
    CCustomStyle style;
    style.StringToItem(name);
    return style;
}

bool CCustomStyle::IsValid() const
{
    return IsLegalRecNum() && FreshTemplates().Find(m_RecNum);
}

// Reloads the row even when the number stays the same, which discards unsaved edits. A number that
// is not found is kept, with an empty row and revision 0, so IsValid has to be asked.
void CCustomStyle::SetRecNum(RecNum recNum)
{
    if (recNum != m_RecNum)
        ReleaseWriteLock();
    m_RecNum = recNum;
    const TemplateList::Entry* entry = IsLegalRecNum() ? FreshTemplates().Find(recNum) : nullptr;
    m_Row = entry ? entry->row : Row();
    m_Revision = entry ? entry->revision : 0;
}

bool CCustomStyle::StringToItem(std::string_view name)
{
    // Cuts the name just as SetName does, so a name too long to be stored whole still finds its
    // template. When nothing matches, the object gives up its former template.
    SetRecNum(FreshTemplates().FindName(Util::CutToBytes(name, kMaxStyleNameLength)));
    return IsLegalRecNum();
}

void CCustomStyle::SetName(std::string_view name)
{
    m_Row.name = Util::CutToBytes(name, kMaxStyleNameLength);
}

void CCustomStyle::InitializeEditForm(CustomFormType view)
{
    // A stored template keeps its view; only an element without a legal record number takes the
    // one given.
    if (!IsLegalRecNum())
        SetStyleView(view);
}

bool CCustomStyle::OnValidate() const
{
    return CheckUnchanged() != LockState::Deleted;
}

LockState CCustomStyle::CheckUnchanged() const
{
    if (!IsLegalRecNum())
        return LockState::Granted;
    const TemplateList::Entry* entry = FreshTemplates().Find(m_RecNum);
    if (!entry)
        return LockState::Deleted;
    // With a copy loaded at revision 4, an othersRevision of 6 means Changed, while 4 or less
    // leaves the copy good for writing.
    return entry->othersRevision > m_Revision ? LockState::Changed : LockState::Granted;
}

bool CCustomStyle::MayWrite() const
{
    LockFile& locks = *Company::Require().locks;
    // A lock that another holds on the whole list blocks every write, also that of a new element,
    // which has no record of its own to check.
    return CheckUnchanged() == LockState::Granted && !locks.OtherHolder(LockKey::Of(GetList())) &&
           !(IsLegalRecNum() && locks.OtherHolder(KeyOf(m_RecNum)));
}

// The new record number is kept in a local until the write has succeeded, so a failed save leaves
// a new element new. Afterwards m_Locked must be cleared before AcquireWriteLock, which takes no
// lock while it is set.
bool CCustomStyle::Save()
{
    RecNum saved = kNoRecord;
    const bool written = TryWriting([&](Company& company) {
        // Finding the template itself under its name is no clash. A new element has no stored
        // number yet, so for it any namesake is one.
        const RecNum namesake = company.templates.FindName(m_Row.name);
        if (m_Row.name.empty() || (namesake != kNoRecord && namesake != m_RecNum) || !MayWrite())
            return false;
        saved = company.templates.Store(company.database, m_RecNum, m_Row);
        return true;
    });
    if (!written)
        return false;

    // A new element's lock becomes a real one now that others can see it.
    if (std::exchange(m_RecNum, saved) != saved && std::exchange(m_Locked, false))
        AcquireWriteLock();
    return true;
}

bool CCustomStyle::DeleteElement()
{
    const bool deleted =
        IsLegalRecNum() && TryWriting([&](Company& company) {
            if (!MayWrite())
                return false;
            // Built before Remove, because styleRecNum comes from the entry that Remove takes
            // away. MayWrite has already refused a template that is gone, so there is an entry to
            // read.
            const DBRecord record(DBRecordType::Template, company.templates.Find(m_RecNum)->row.styleRecNum);
            company.templates.Remove(company.database, m_RecNum);
            // Clears each preference that names the template; ELStyleGetDefaultForView then falls
            // back to the first visible style of that kind.
            return record.Delete() && ChangePreferences([&](Preferences& preferences) {
                       std::replace(preferences.templates.begin(), preferences.templates.end(), m_RecNum, kNoRecord);
                   });
        });
    if (deleted)
        SetRecNum(kNoRecord);
    return deleted;
}

bool CCustomStyle::AcquireWriteLock(LockReturnInfoType* answer)
{
    // An element that is not stored, or is already locked, is granted without asking the lock
    // file. For a new one only m_Locked is set.
    LockReturnInfoType result{LockState::Granted};
    if (!m_Locked && IsLegalRecNum()) {
        result = {LockState::Failed};
        Company* company = Company::Current();
        RecordLock lock = company ? company->locks->Take(KeyOf(m_RecNum), result) : nullptr;
        // Checked once the lock is held, since before that another could still change the
        // template. On any answer but Granted the local lock is not moved to m_Lock and ends with
        // this call.
        if (lock)
            result.state = CheckUnchanged();
        if (result.state == LockState::Granted)
            m_Lock = std::move(lock);
    }
    m_Locked = result.state == LockState::Granted;
    if (answer)
        *answer = result;
    return m_Locked;
}

void CCustomStyle::ReleaseWriteLock()
{
    m_Locked = false;
    m_Lock.reset();
}

bool CCustomStyle::IsInternalLocked() const
{
    const Company* company = Company::Current();
    // The lock file is asked too, as a copy of a locked style does not take over m_Locked.
    return m_Locked || (company && company->locks->Holds(KeyOf(m_RecNum)));
}

EdListViewIter::EdListViewIter(const std::vector<CustomFormType>& kinds, Hidden hidden)
{
    TemplateList& templates = FreshTemplates();
    templates.TakeChangedMark();
    for (const auto& [recNum, entry] : templates.All()) {
        const bool wanted = kinds.empty() || std::find(kinds.begin(), kinds.end(), entry.row.view) != kinds.end();
        if (wanted && !(entry.row.hidden && hidden == Hidden::Skip))
            m_RecNums.push_back(recNum);
    }
    std::sort(m_RecNums.begin(), m_RecNums.end(), [&](RecNum a, RecNum b) {
        return Util::CompareStrings(templates.Find(a)->row.name, templates.Find(b)->row.name) < 0;
    });
}

CCustomStyle EdListViewIter::First()
{
    m_Next = 0;
    return Next();
}

CCustomStyle EdListViewIter::Next()
{
    // Passes over templates that have gone since the list was made. The end is told by a style
    // without a legal record number, which is what ListCustomStyles stops at.
    while (m_Next < m_RecNums.size()) {
        CCustomStyle style(m_RecNums[m_Next++]);
        if (style.IsValid())
            return style;
    }
    return {};
}

std::vector<CCustomStyle> ListCustomStyles(const std::vector<CustomFormType>& kinds, EdListViewIter::Hidden hidden)
{
    std::vector<CCustomStyle> styles;
    EdListViewIter iterator(kinds, hidden);
    for (CCustomStyle style = iterator.First(); style.IsLegalRecNum(); style = iterator.Next())
        styles.push_back(style);
    return styles;
}

CCustomStyle ELStyleGetDefaultForView(TViewType view)
{
    const CustomFormType kind = ConvertTViewTypeToCFType(view);
    if (kind == CustomFormType::None)
        return {};
    // The cast relies on TemplateUse and CustomFormType giving the same numbers to the same kinds,
    // as does the one in ELStyleSetDefaultForView.
    const CCustomStyle chosen = PrefGetPrefHandle()->GetStyle(static_cast<TemplateUse>(kind));
    return chosen.IsLegalRecNum() ? chosen : EdListViewIter({kind}, EdListViewIter::Hidden::Skip).First();
}

bool ELStyleSetDefaultForView(TViewType view, const CCustomStyle& style)
{
    const CustomFormType kind = ConvertTViewTypeToCFType(view);
    return kind != CustomFormType::None && PrefsTag::SetStyle(static_cast<TemplateUse>(kind), style);
}

bool CreateDuplicateName(Util::TString& name, std::size_t maxLength)
{
    const TemplateList& templates = FreshTemplates();
    for (int copy = 1;; ++copy) {
        const Util::TString prefix = copy == 1 ? "Copy of: " : Util::Format("Copy %d of: ", copy);
        // Ends the search, as the prefix grows with the number of copies and must leave room for
        // some of the name. "Copy of: " has 9 characters, so a limit of 9 fails at once, while a
        // limit of 12 turns "Invoice" into "Copy of: Inv".
        if (prefix.size() >= maxLength)
            return false;
        const Util::TString candidate(Util::Trim(Util::CutToBytes(prefix + name, maxLength)));
        if (templates.FindName(candidate) == kNoRecord) {
            name = candidate;
            return true;
        }
    }
}

std::unique_ptr<CCustomStyle> DuplicateStyleReturnStyle(const CCustomStyle* source, CustomFormType view)
{
    auto copy = std::make_unique<CCustomStyle>(kNewRecord);
    // Sets only the flag while the element is new; Save turns it into a real lock on the stored
    // record.
    copy->AcquireWriteLock();
    const bool made =
        source && TryWriting([&](Company&) {
            // Starts from the template as stored, so unsaved edits in the source do not reach the
            // duplicate.
            const CCustomStyle stored(source->GetRecNum());
            Util::TString name = stored.GetName();
            Bytes content;
            RecNum last = kNoRecord;
            if (DBRecord(DBRecordType::Template, stored.GetStyleRecNum()).Read(content) != DBStatus::Found ||
                DBKey(DBRecordType::Template).Last(last) != DBStatus::Found || !CreateDuplicateName(name))
                return false;
            copy->SetName(name);
            copy->SetStyleView(view);
            // The content gets a record of its own after the last one in use, so that editing or
            // deleting one style leaves the other's content alone.
            copy->SetStyleRecNum(last + 1);
            return DBRecord(DBRecordType::Template, last + 1).Write(content) && copy->Save();
        });
    return made ? std::move(copy) : nullptr;
}
