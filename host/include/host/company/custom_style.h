#pragma once

#include "host/company/form_types.h"
#include "host/company/list_element.h"
#include "host/company/locks.h"
#include "host/company/views.h"

#include <memory>
#include <vector>

/// The most bytes that a template's name can have.
constexpr std::size_t kMaxStyleNameLength = 31;

/// An element of the template list: a working copy of its row, which Save stores. The template itself is the record
/// DBRecord(DBRecordType::Template, GetStyleRecNum()); write both within one DatabaseTransaction.
class CCustomStyle
{
public:
    /// What the list keeps of a template.
    struct Row
    {
        Util::TString name;
        CustomFormType view = CustomFormType::None;
        bool predefined = false;
        bool hidden = false;
        RecNum styleRecNum = kNoRecord;
    };

    /// No element; saving it adds one.
    CCustomStyle() = default;
    /// Loads the element with this number; kNewRecord makes a new one. This host keeps one template list for every
    /// feature, so the feature is not kept.
    explicit CCustomStyle(RecNum recNum, FeatureType feature = kDefaultFeature);
    /// A copy is the same element, without its lock.
    CCustomStyle(const CCustomStyle& other);
    CCustomStyle& operator=(const CCustomStyle& other);

    /// The element with this name; not valid when there is none.
    static CCustomStyle Named(std::string_view name);

    /// Its number in the template list, and the list.
    RecNum GetRecNum() const { return m_RecNum; }
    EdListTag* GetList() const { return GetCustomStyleListPtr(); }
    /// Whether the list has this element.
    bool IsValid() const;
    /// Whether the number is one that an element of the list can have.
    bool IsLegalRecNum() const { return m_RecNum > 0 && m_RecNum != kNewRecord; }
    /// The same: whether the element is one that the list can hold.
    bool IsNotNew() const { return IsLegalRecNum(); }

    /// Loads the element with this number afresh. The lock is kept only when it is the same element.
    void SetRecNum(RecNum recNum);
    /// Loads the element with this name, whatever its case, in the same way; false, and no element, without one.
    bool StringToItem(std::string_view name);

    /// The template's name, form kind, and whether it is predefined or hidden, as the list has them.
    const Util::TString& GetName() const { return m_Row.name; }
    CustomFormType GetStyleView() const { return m_Row.view; }
    bool GetIsPredefined() const { return m_Row.predefined; }
    bool GetIsHidden() const { return m_Row.hidden; }
    /// The number of the template's record.
    RecNum GetStyleRecNum() const { return m_Row.styleRecNum; }

    /// How often the element had been saved when it was loaded.
    std::int32_t GetRevision() const { return m_Revision; }

    /// Takes as much of the name as fits.
    void SetName(std::string_view name);
    void SetStyleView(CustomFormType view) { m_Row.view = view; }
    void SetIsPredefined(bool predefined) { m_Row.predefined = predefined; }
    void SetIsHidden(bool hidden) { m_Row.hidden = hidden; }
    void SetStyleRecNum(RecNum number) { m_Row.styleRecNum = number; }

    /// Prepares for a window that edits templates of this view: an element that is not in the list takes the view.
    void InitializeEditForm(CustomFormType view);
    /// Whether the element can still be saved; false when it has been deleted.
    bool OnValidate() const;

    /// Stores the row, adding it when it is new; no lock is needed. Refused for an empty or duplicate name, while
    /// another user has the element or the list locked, and when one has changed or deleted it since it was loaded.
    bool Save();
    /// Removes the element with its record, and any default that names it; refused as Save is.
    bool DeleteElement();

    /// Locks the element against other users until it is released or this object goes; a new one can be locked too.
    /// The answer, which may be null, is Changed until the element is loaded afresh.
    bool AcquireWriteLock(LockReturnInfoType* answer = nullptr);
    /// Harmless without the lock.
    void ReleaseWriteLock();
    /// Whether this object has the lock.
    bool IsWriteLocked() const { return m_Locked; }
    /// Whether this user has the lock, through any object.
    bool IsInternalLocked() const;

    /// Two elements are the same when they name the same record.
    bool operator==(const CCustomStyle& other) const { return m_RecNum == other.m_RecNum; }

private:
    LockState CheckUnchanged() const;
    bool MayWrite() const;

    RecNum m_RecNum = kNoRecord;
    Row m_Row;
    std::int32_t m_Revision = 0;
    bool m_Locked = false;
    RecordLock m_Lock;
};

/// Walks the templates that were in the list when it was made, sorted by name.
class EdListViewIter
{
public:
    enum class Hidden { Include, Skip };

    /// Walks the templates of these kinds; without any, of all.
    explicit EdListViewIter(const std::vector<CustomFormType>& kinds = {}, Hidden hidden = Hidden::Include);

    /// The first template; not valid when there is none.
    CCustomStyle First();
    /// The next template that is still there; not valid after the last.
    CCustomStyle Next();

private:
    std::vector<RecNum> m_RecNums;
    std::size_t m_Next = 0;
};

/// The elements that such an iterator gives.
std::vector<CCustomStyle> ListCustomStyles(const std::vector<CustomFormType>& kinds = {},
                                           EdListViewIter::Hidden hidden = EdListViewIter::Hidden::Include);

/// The default template of a view: the one chosen, or else the first of its kind; not valid when there is none.
CCustomStyle ELStyleGetDefaultForView(TViewType view);

/// Chooses the default template of a view; an element that is not valid is ignored.
bool ELStyleSetDefaultForView(TViewType view, const CCustomStyle& style);

/// Turns the name into that of a copy, "Copy of: Name" or "Copy 2 of: Name", which no template has.
bool CreateDuplicateName(Util::TString& name, std::size_t maxLength = kMaxStyleNameLength);

/// Adds a copy of a template, with a record and a name of its own and not predefined, and gives it write-locked;
/// null when that fails.
std::unique_ptr<CCustomStyle> DuplicateStyleReturnStyle(const CCustomStyle* source, CustomFormType view);
