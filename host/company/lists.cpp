/*
 * Finds list elements by number or full name, and ties the element classes to the current
 * company's lists. Register numbers each element, links it to its parent and enters it in the
 * index that Find searches. An element's methods go from its list type, through Lists::Of, to its
 * entry, so their answers follow the company that is open. The template list has no AnyList and is
 * served by FreshTemplates.
 */
#include "company/lists.h"

#include "company/company.h"

namespace {

// Counts the types by the last one, so CustomStyle must remain the highest value of the
// enumeration.
constexpr std::size_t kListTypes = static_cast<std::size_t>(EdListType::CustomStyle) + 1;

// Not for CustomStyle, for which Of gives null.
const ListEntry& EntryOf(EdListType list, RecNum recNum)
{
    return CurrentLists().Of(list)->Entry(recNum);
}

} // namespace

const ListEntry& AnyList::Entry(RecNum recNum) const
{
    static const ListEntry none;
    // Number 1 lies at index 0. The shared empty entry has no name and no parent, so callers need
    // not check the number first.
    return Has(recNum) ? *m_Entries[recNum - 1] : none;
}

Util::TString AnyList::FullName(RecNum recNum) const
{
    Util::TString name = Entry(recNum).name;
    // Climbs to the top level, putting each parent in front: "Bolt" under "Hardware" becomes
    // "Hardware:Bolt". The climb ends because a parent always has a lower number.
    while ((recNum = Entry(recNum).parent) != kNoRecord)
        name.insert(0, Entry(recNum).name + ':');
    return name;
}

RecNum AnyList::Find(std::string_view fullName) const
{
    // The index is keyed in uppercase, so the name must be converted the same way.
    const auto found = m_ByName.find(Util::MakeUppercase(fullName));
    return found == m_ByName.end() ? kNoRecord : found->second;
}

RecNum AnyList::Register(ListEntry& entry)
{
    // The element is not yet counted here, so a parent that is unknown, comes later or is the
    // element itself is dropped, and the element goes to the top level. This is what rules out
    // circles.
    if (!Has(entry.parent))
        entry.parent = kNoRecord;
    entry.children.clear();
    // Only the address is kept, so the entry must stay where it is; ListOf holds its data in a
    // deque, which does not move elements when one is added at the end. From here on Count() is
    // the new element's number.
    m_Entries.push_back(&entry);
    if (entry.parent != kNoRecord)
        m_Entries[entry.parent - 1]->children.push_back(Count());
    // Comes after the parent is settled, since the full name includes it. An emplace does not
    // overwrite, so of two equal full names the first is the one found.
    if (!entry.name.empty())
        m_ByName.emplace(Util::MakeUppercase(FullName(Count())), Count());
    return Count();
}

AnyList* Lists::Of(EdListType type)
{
    // clang-format off
    switch (type) {
    case EdListType::Account: return &accounts;
    case EdListType::Name: return &names;
    case EdListType::Item: return &items;
    case EdListType::Class: return &classes;
    case EdListType::Term: return &terms;
    case EdListType::Memo: return &messages;
    case EdListType::SalesRep: return &reps;
    case EdListType::Ship: return &shippingMethods;
    case EdListType::PayMeth: return &paymentMethods;
    case EdListType::PriceLevel: return &priceLevels;
    case EdListType::SalesTaxCode: return &taxCodes;
    case EdListType::Unit: return &units;
    case EdListType::InventorySite: return &sites;
    case EdListType::Currency: return &currencies;
    case EdListType::CustomStyle: break;
    }
    // clang-format on
    return nullptr;
}

std::vector<AnyList*> Lists::All()
{
    std::vector<AnyList*> all;
    for (std::size_t type = 0; type < kListTypes; ++type) {
        // Skips types without a list in memory.
        if (AnyList* list = Of(static_cast<EdListType>(type)))
            all.push_back(list);
    }
    return all;
}

Lists& CurrentLists()
{
    static Lists empty;
    Company* company = Company::Current();
    // Without a company every lookup finds nothing, and callers need no special case.
    return company ? company->lists : empty;
}

RecNum EdListTag::GetFileCount() const
{
    if (const AnyList* list = CurrentLists().Of(type))
        return list->Count();
    const TemplateList::Entries& templates = FreshTemplates().All();
    // Templates are keyed by their numbers, so this is the highest number in use, which may exceed
    // how many there are.
    return templates.empty() ? kNoRecord : templates.rbegin()->first;
}

bool EdListTag::HasView() const
{
    return Company::Current() != nullptr;
}

EdListTag* EdListTypeToList(EdListType type)
{
    // One tag for each type lasts as long as the program, so lists can be compared by address, as
    // EdListRefreshList does. A type outside the range makes at() throw.
    static std::array<EdListTag, kListTypes> lists;
    EdListTag& list = lists.at(static_cast<std::size_t>(type));
    list.type = type;
    return &list;
}

EdListTag* GetNameListPtr()
{
    return EdListTypeToList(EdListType::Name);
}

EdListTag* GetItemListPtr()
{
    return EdListTypeToList(EdListType::Item);
}

EdListTag* GetCustomStyleListPtr()
{
    return EdListTypeToList(EdListType::CustomStyle);
}

void EdListRefreshList(EdListTag* list)
{
    // Asked for whichever list is given, but only the template list has its changed mark taken.
    TemplateList& templates = FreshTemplates();
    if (list == GetCustomStyleListPtr())
        templates.TakeChangedMark();
}

bool CAbstractEdListElement::IsValid() const
{
    return CurrentLists().Of(m_List)->Has(m_RecNum);
}

const Util::TString& CAbstractEdListElement::GetName() const
{
    return EntryOf(m_List, m_RecNum).name;
}

Util::TString CAbstractEdListElement::GetFullName() const
{
    return CurrentLists().Of(m_List)->FullName(m_RecNum);
}

bool CAbstractEdListElement::GetIsHidden() const
{
    return EntryOf(m_List, m_RecNum).hidden;
}

bool CAbstractEdListElement::IsChild(const CAbstractEdListElement& ancestor) const
{
    // Steps up before the first comparison, so an element is not its own child, while a
    // grandparent does count.
    for (CAbstractEdListElement above = *this; above.UseAbstractParent();) {
        if (above == ancestor)
            return true;
    }
    return false;
}

bool CAbstractEdListElement::StringToItem(std::string_view fullName)
{
    // A name that is not found leaves the element without a number; its earlier one is lost.
    m_RecNum = CurrentLists().Of(m_List)->Find(fullName);
    return m_RecNum != kNoRecord;
}

bool CAbstractEdListElement::UseAbstractParent()
{
    const RecNum parent = EntryOf(m_List, m_RecNum).parent;
    // At the top level the element stays as it is, and the false ends loops such as the one in
    // IsChild.
    if (parent == kNoRecord)
        return false;
    m_RecNum = parent;
    return true;
}
