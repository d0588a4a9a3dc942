#pragma once

#include "company/list_data.h"

#include <deque>
#include <unordered_map>

/// A list in memory, whatever its elements hold. Elements are numbered from 1 and never move.
class AnyList
{
public:
    explicit AnyList(const char* table) : m_Table(table) {}
    AnyList(const AnyList&) = delete;
    AnyList& operator=(const AnyList&) = delete;
    virtual ~AnyList() = default;

    RecNum Count() const { return static_cast<RecNum>(m_Entries.size()); }
    bool Has(RecNum recNum) const { return recNum >= 1 && recNum <= Count(); }
    /// An empty one when there is no such element.
    const ListEntry& Entry(RecNum recNum) const;
    Util::TString FullName(RecNum recNum) const;
    /// The element with this full name, whatever its case, or kNoRecord.
    RecNum Find(std::string_view fullName) const;

    virtual void CreateTable(Database& database) const = 0;
    virtual void Load(Database& database) = 0;
    /// Stores every element in a table that is empty.
    virtual void Store(Database& database) const = 0;

protected:
    /// Numbers the element; its parent must have come before it.
    RecNum Register(ListEntry& entry);

    const std::string m_Table;

private:
    std::vector<ListEntry*> m_Entries;
    std::unordered_map<Util::TString, RecNum> m_ByName;
};

template <typename Data>
class ListOf final : public AnyList
{
public:
    using AnyList::AnyList;

    /// A default one when there is no such element.
    const Data& operator[](const CAbstractEdListElement& element) const
    {
        static const Data none;
        return Has(element.GetRecNum()) ? m_Data[element.GetRecNum() - 1] : none;
    }

    RecNum Add(Data data) { return Register(m_Data.emplace_back(std::move(data))); }

    void CreateTable(Database& database) const override
    {
        database.Execute("CREATE TABLE " + m_Table + " (id INTEGER PRIMARY KEY, name, parent, " + ColumnsOf<Data>() +
                         ")");
    }

    void Load(Database& database) override
    {
        Statement rows =
            database.Query("SELECT name, parent, " + ColumnsOf<Data>() + " FROM " + m_Table + " ORDER BY id");
        while (rows.Step()) {
            Data data;
            rows.Read(data.name);
            rows.Read(data.parent);
            ReadMembers(rows, data);
            Add(std::move(data));
        }
    }

    void Store(Database& database) const override
    {
        const std::string sql = "INSERT INTO " + m_Table + " VALUES (NULL, ?, ?, " + ParametersOf<Data>() + ")";
        for (const Data& data : m_Data) {
            Statement insert = database.Query(sql, data.name, data.parent);
            BindMembers(insert, data);
            insert.Step();
        }
    }

private:
    std::deque<Data> m_Data;
};

/// The lists that are fixed when a company file is made.
struct Lists
{
    ListOf<NameData> names{"names"};
    ListOf<ItemData> items{"items"};
    ListOf<TermData> terms{"terms"};
    ListOf<SalesRepData> reps{"sales_reps"};
    ListOf<PayMethData> paymentMethods{"payment_methods"};
    ListOf<AccountData> accounts{"accounts"};
    ListOf<CurrencyData> currencies{"currencies"};
    ListOf<TaxCodeData> taxCodes{"tax_codes"};
    ListOf<UnitData> units{"units"};
    ListOf<ListEntry> sites{"sites"};
    ListOf<ListEntry> classes{"classes"};
    ListOf<ListEntry> messages{"customer_messages"};
    ListOf<ListEntry> shippingMethods{"shipping_methods"};
    ListOf<ListEntry> priceLevels{"price_levels"};

    /// Null for the template list, which is kept apart.
    AnyList* Of(EdListType type);
    std::vector<AnyList*> All();
};

/// The current company's lists; empty ones without a company.
Lists& CurrentLists();
