#pragma once

#include "host/base/text.h"

#include <array>
#include <cstdint>

/// The number of a list element, a record or a transaction. Numbers start at 1.
using RecNum = std::int32_t;

constexpr RecNum kNoRecord = 0;
/// The number of an element that is not in its list yet.
constexpr RecNum kNewRecord = 0x7ffffffe;
/// Stands for a line that has no item of its own.
constexpr RecNum kEmptyItemMark = 0x7ffffc18;

/// An address, name included; lines that are not used are empty.
using Address = std::array<Util::TString, 5>;

/// The company's lists whose elements transactions refer to.
enum class EdListType : std::uint8_t {
    Account = 1,
    Name = 2,
    Item = 3,
    Class,
    Term,
    Memo,
    SalesRep,
    Ship,
    PayMeth,
    PriceLevel,
    SalesTaxCode,
    Unit,
    InventorySite,
    Currency,
    CustomStyle = 17
};

/// One of the current company's lists. There is one object for each, so lists compare by address.
struct EdListTag
{
    EdListType type;

    /// The highest record number in use.
    RecNum GetFileCount() const;
    /// Whether the list can be looked into, with the positions of its custom fields: while a company is open.
    bool HasView() const;
};

/// The list of this type.
EdListTag* EdListTypeToList(EdListType type);
/// The customers, jobs and vendors.
EdListTag* GetNameListPtr();
/// The items.
EdListTag* GetItemListPtr();
/// The templates.
EdListTag* GetCustomStyleListPtr();

/// Takes in what other users have changed in the list; costs next to nothing when they have not.
void EdListRefreshList(EdListTag* list);

/// A cheap handle on an element of one of the current company's lists. One that is not valid answers with empty texts,
/// zeros and handles that are not valid. Texts live as long as the company is open.
class CAbstractEdListElement
{
public:
    /// The element's record number, and its list.
    RecNum GetRecNum() const { return m_RecNum; }
    void SetRecNum(RecNum recNum) { m_RecNum = recNum; }
    EdListTag* GetList() const { return EdListTypeToList(m_List); }
    /// Whether the list has this element.
    bool IsValid() const;

    /// The element's own name, without its parents'.
    const Util::TString& GetName() const;
    /// The name after those of its parents, such as "Birch Cafe:Terrace".
    Util::TString GetFullName() const;
    /// Whether the element is inactive.
    bool GetIsHidden() const;
    /// Whether this element lies anywhere below `ancestor`.
    bool IsChild(const CAbstractEdListElement& ancestor) const;

    /// Becomes the element with this full name, whatever its case; false, and not valid, when there is none.
    bool StringToItem(std::string_view fullName);
    /// Becomes its parent; false, and unchanged, when it has none.
    bool UseAbstractParent();

    bool operator==(const CAbstractEdListElement&) const = default;

protected:
    CAbstractEdListElement(EdListType list, RecNum recNum) : m_RecNum(recNum), m_List(list) {}

private:
    RecNum m_RecNum;
    EdListType m_List;
};

/// An element of the list `List`.
template <EdListType List>
class EdListElement : public CAbstractEdListElement
{
public:
    EdListElement() : CAbstractEdListElement(List, kNoRecord) {}
    explicit EdListElement(RecNum recNum) : CAbstractEdListElement(List, recNum) {}
};
