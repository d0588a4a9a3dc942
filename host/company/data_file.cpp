/*
 * Fills the current company from one JSON data file. LoadDataFile reads the bytes and hands them
 * to LoadCompanyData, which parses them and then reads lists, preferences and transactions, in
 * that order, within a single database transaction. The order matters because preferences look at
 * the lists just read, and the lists are stored only after the transactions have added to them.
 * Faults found on the way are thrown as CompanyError, so the commit is reached only when the whole
 * file has been read.
 */
#include "host/company/data_file.h"

#include "company/company.h"
#include "company/data_entry.h"
#include "company/preference_keys.h"
#include "host/base/file_reading.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr std::uintmax_t kMaxDataFileSize = 1'000'000'000;

std::ptrdiff_t LineAt(std::string_view json, std::size_t offset)
{
    return std::count(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
}

/// The parser keeps the last of two members with one name, so the first would be lost without a word. Runs on text that
/// has been parsed, so every string ends and every bracket is closed.
void RefuseRepeatedMembers(std::string_view json)
{
    std::vector<std::optional<std::set<std::string_view>>> open; // the names of each open object; none for a list
    // True where the next string is a member's name: after an opening brace, and after a comma
    // directly within an object. In {"a": 1, "b": ["a"], "a": 2} the "a" in the list is skipped,
    // while the last one is found to be a repeat.
    bool nameNext = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        switch (json[at]) {
        case '{':
            open.emplace_back(std::in_place);
            nameNext = true;
            break;
        case '[':
            open.emplace_back();
            nameNext = false;
            break;
        case '}':
        case ']':
            open.pop_back();
            nameNext = false;
            break;
        case ',':
            nameNext = open.back().has_value();
            break;
        case '"': {
            const std::size_t start = at;
            // Steps over the character after a backslash, so that an escaped quote does not end
            // the string.
            for (++at; json[at] != '"'; ++at)
                at += json[at] == '\\' ? 1 : 0;
            const std::string_view name = json.substr(start + 1, at - start - 1);
            if (std::exchange(nameNext, false) && !open.back()->insert(name).second)
                throw CompanyError(
                    Util::Format("In the data file, the member %s is given twice in one object, at line %td.",
                                 Util::Quoted(name).c_str(), LineAt(json, start)));
            break;
        }
        default:
            break;
        }
    }
}

QJsonObject Parse(std::string_view json)
{
    QJsonParseError error;
    // The byte array only refers to the text and copies nothing, so the text must last until
    // parsing is done.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), std::ssize(json)), &error);
    if (error.error != QJsonParseError::NoError) {
        throw CompanyError(Util::Format("The data file is not valid JSON: %s at line %td.",
                                        qPrintable(error.errorString()), LineAt(json, std::max(error.offset - 1, 0))));
    }
    if (!document.isObject())
        throw CompanyError("The data file must be one JSON object in braces.");
    RefuseRepeatedMembers(json);
    return document.object();
}

void ReadCompany(DataEntry& entry, const std::filesystem::path& folder, CompanyInfo& company)
{
    company.name = entry.Require<Util::TString>("name");
    // Passes no name, so the company's name is not put in front of its address lines.
    entry.ReadAddress("address", company.address);
    entry.Read("phone", company.phone);
    entry.Read("fax", company.fax);
    entry.Read("email", company.email);
    entry.Read("webSite", company.webSite);
    entry.Read("taxId", company.taxId);
    company.logo = ReadLogo(entry, folder);
}

Preferences ReadPreferences(DataEntry& file, const std::filesystem::path& folder)
{
    Preferences preferences;
    if (!file.WithObject("company", [&](DataEntry& entry) { ReadCompany(entry, folder, preferences.company); }))
        file.Reject("\"company\" is missing");
    // The presence of "taxes" is enough, even with an empty list.
    preferences.salesTax = file.Has("taxes");
    // Needs the lists to have been read already, as it counts the currencies in them.
    preferences.multiCurrency = CurrentLists().currencies.Count() > 1;
    // Applied last, on top of the values derived above. Each key is read and so marked, which
    // leaves the judgement of unknown keys to ApplyPreference.
    file.WithObject("preferences", [&](DataEntry& entry) {
        for (const Util::TString& key : entry.Keys()) {
            Util::TString value;
            entry.Read(key, value);
            ApplyPreference(preferences, key, value);
        }
    });
    return preferences;
}

} // namespace

void LoadDataFile(const GlueFSSpecTag& file)
{
    const FileContent json = ReadRegularFile(file, kMaxDataFileSize);
    if (!json.content)
        throw CompanyError("The data file " + Util::QuotedPath(file) + ' ' + ReadFaultClause(json.fault, json.error) +
                           '.');
    LoadCompanyData(*json.content, file.parent_path());
}

void LoadCompanyData(std::string_view json, const std::filesystem::path& folder)
{
    const CompanyError notWritten("The company file could not be written.");
    Company& company = Company::Require();
    // Parsed before the transaction opens, so text that is not valid JSON never gets as far as the
    // database.
    DataEntry file(Parse(json), "the data file");
    DatabaseTransaction transaction;
    if (!transaction.IsOpen())
        throw notWritten;

    ReadLists(file);
    const Preferences preferences = ReadPreferences(file, folder);
    // Must come before the assignment below, since it is given the former values beside the new
    // ones.
    StorePreferences(company.database, company.preferences.Values(), preferences);
    company.preferences = PrefsTag(preferences);
    ReadTransactions(file);
    // Waits until every reader has had its turn, as a member not taken by now is rejected.
    file.Finish();

    // Only now, since transactions add their classes, messages and shipping methods.
    for (const AnyList* list : company.lists.All())
        list->Store(company.database);
    if (!transaction.Commit())
        throw notWritten;
}
