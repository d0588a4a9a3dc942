#pragma once

#include "company/value_texts.h"
#include "host/company/custom_fields.h"

#include <QJsonValue>

#include <filesystem>
#include <functional>

/// One object of a data file. What is wrong with it is thrown as a CompanyError that says where it is.
class DataEntry
{
public:
    /// A bare text stands for an object with just that name.
    DataEntry(const QJsonValue& value, Util::TString label, const DataEntry* parent = nullptr);

    /// What messages call it from now on.
    void SetLabel(Util::TString label) { m_Label = std::move(label); }
    [[noreturn]] void Reject(std::string_view reason) const;
    /// Rejects a member that nobody has read, so that a misspelled one is not lost unnoticed.
    void Finish() const;

    bool Has(std::string_view key) const;
    std::vector<Util::TString> Keys() const;
    /// The member as it stands, or null when it is missing.
    const QJsonValue* Take(std::string_view key);

    /// Reads a member, and answers whether it is there; the value stays as it is when not.
    template <typename T>
    requires(!std::derived_from<T, CAbstractEdListElement>) bool Read(std::string_view key, T& value)
    {
        const std::optional<Util::TString> text = TakeText(key);
        if (text && !FromText(*text, value))
            RejectValue(key, Expected(value), *text);
        return text.has_value();
    }

    /// An element by its full name. One of a list that holds nothing but names is added when it is first used.
    bool Read(std::string_view key, CAbstractEdListElement& element);
    /// A list of texts, or one text.
    bool Read(std::string_view key, std::vector<Util::TString>& texts);
    /// An address, with `name` as its first line unless it starts so; lines too many are joined to the last.
    bool ReadAddress(std::string_view key, std::span<Util::TString> address, std::string_view name = {});
    /// A sum of money, which is no percentage and has no more than the currency's decimals.
    bool ReadMoney(std::string_view key, BalType& amount, const CCurrency& currency);
    /// The member "fields": the texts of custom fields by their labels.
    void ReadCustomFields(CustomFieldRow row, CustomFieldValues& values);

    /// Reads a member that must be there.
    template <typename T>
    T Require(std::string_view key, T value = {})
    {
        if (!Read(key, value) || value == T{})
            Reject(Util::Quoted(key) + " is missing");
        return value;
    }

    /// Reads a member that is an object.
    bool WithObject(std::string_view key, const std::function<void(DataEntry&)>& read);
    /// Reads each element of a member that is a list; messages call them "<noun> 1", "<noun> 2" ...
    void ForEach(std::string_view key, std::string_view noun, const std::function<void(DataEntry&)>& read);
    /// The elements of a member that is a list.
    QJsonArray TakeList(std::string_view key);
    /// The text of a member's value, which holds no NUL: stored names and printed lines end at one.
    Util::TString TextOf(std::string_view key, const QJsonValue& value) const;

private:
    struct Member
    {
        Util::TString key;
        QJsonValue value;
        bool taken = false;
    };

    std::optional<Util::TString> TakeText(std::string_view key);
    [[noreturn]] void RejectValue(std::string_view key, std::string_view expected, std::string_view value) const;
    Util::TString Where() const;

    std::vector<Member> m_Members;
    Util::TString m_Label;
    const DataEntry* m_Parent;
};

/// Reads the lists of a data file into the current company's lists, and its custom fields.
void ReadLists(DataEntry& file);

/// Reads and stores the transactions of a data file.
void ReadTransactions(DataEntry& file);

/// Puts the logo that the company's entry names or describes into the pictures directory and gives its name there.
Util::TString ReadLogo(DataEntry& company, const std::filesystem::path& folder);
