/*
 * Builds throwaway company files from JSON text and disturbs them the way a second user or a
 * failing database would. SmallCompanyData merges a test's members into a ready-made company, and
 * TempCompany loads the result into a new file and opens it. OtherUser and FailingWrites act on
 * whichever company is current, so one must be open before either is made. The current company is
 * shared state, which OtherUser switches and puts back.
 */
#include "support/company_fixture.h"

#include "app/default_templates.h"
#include "app/sample_company.h"
#include "company/database.h"
#include "host/base/scope.h"
#include "host/company/data_file.h"
#include "host/company/ledger.h"

#include <QJsonDocument>
#include <QJsonObject>

std::string SmallCompanyData(std::string_view members)
{
    std::string small = R"({"company":   {"name": "Alder Joinery", "address": ["12 Mill Lane", "Ashby"]},
                            "customers": [{"name": "Birch Cafe", "address": ["4 Quay Street"]}],
                            "vendors":   [{"name": "Cole Timber", "address": ["Yard 9"]}],
                            "items":     [{"name": "Shelf", "type": "inventory"}, {"name": "Fitting", "type": "service"}]})";
    if (members.empty())
        return small;
    // Of two members with one name the later counts, here only: a data file must name each once.
    const std::string written = "{" + std::string(members) + "}";
    QJsonParseError error;
    const QJsonDocument given = QJsonDocument::fromJson(QByteArray::fromStdString(written), &error);
    // Text that is not valid JSON is put in unparsed before the closing brace, so a test can hand
    // the loader broken data.
    if (error.error != QJsonParseError::NoError)
        return small.insert(small.size() - 1, "," + std::string(members));
    QJsonObject merged = QJsonDocument::fromJson(QByteArray::fromStdString(small)).object();
    const QJsonObject replacing = given.object();
    // Members are replaced whole, not merged in depth: a given "company" with only a name loses
    // the ready-made address.
    for (auto member = replacing.begin(); member != replacing.end(); ++member)
        merged.insert(member.key(), member.value());
    return QJsonDocument(merged).toJson().toStdString();
}

std::string SampleCompanyData()
{
    return ContentOf(SampleDataFile());
}

TempCompany::TempCompany(std::string_view json, Templates templates) : m_Path(m_Folder / "Company.vtc")
{
    VTCompanyFile::Create(m_Path, [&] {
        LoadCompanyData(json);
        if (templates == Templates::Defaults)
            CreateDefaultTemplates();
    });
    Reopen();
}

void TempCompany::Reopen()
{
    // emplace destroys the old file object before it makes the new one, so the two are never open
    // together.
    m_File.emplace(m_Path);
}

std::unique_ptr<CTransaction> OpenTransaction(TViewType view, std::string_view number)
{
    std::unique_ptr<CTransaction> transaction = CTransaction::Create(FindTransaction(view, number));
    if (!transaction)
        throw std::runtime_error("The company has no transaction " + std::string(number) + " of that kind.");
    return transaction;
}

OtherUser::OtherUser(std::string_view name)
{
    // Noted before the second connection opens, so that the test's own user can be made current
    // again.
    VTCompanyFile* first = VTCompanyFile::Current();
    m_File.emplace(GetVTCurDataFSSpec(), name);
    first->MakeCurrent();
}

void OtherUser::Does(const std::function<void()>& action)
{
    // Set up before the switch, so the previous user comes back even when the action throws.
    const ScopeExit back([first = VTCompanyFile::Current()] { first->MakeCurrent(); });
    m_File->MakeCurrent();
    action();
}

void OtherUser::LockTemplate(std::string_view name)
{
    Does([&] {
        const auto style = std::make_shared<CCustomStyle>(CCustomStyle::Named(name));
        // A failed ASSERT returns from this lambda only; the test that called goes on.
        ASSERT_TRUE(style->IsValid() && style->AcquireWriteLock()) << name;
        m_Held.push_back(style);
    });
}

void OtherUser::LockTemplateList()
{
    Does([] { ASSERT_TRUE(EdListLockList(nullptr, GetCustomStyleListPtr())); });
}

void OtherUser::LockTransaction(RecNum transaction)
{
    // The global function needs the "::", since this method hides it. emplace_back returns the new
    // element, so a null lock fails the check.
    Does([&] { ASSERT_TRUE(m_Held.emplace_back(::LockTransaction(transaction, nullptr))); });
}

FailingWrites::FailingWrites(Of what, int allowed) : m_File(GetVTCurDataFSSpec())
{
    // The order must match the enum Of, whose value is the index: Of::Transactions is 3 and picks
    // "targets".
    constexpr std::array kTables{"records", "templates", "preferences", "targets", "stored_values"};
    m_Table = kTables.at(static_cast<std::size_t>(what));

    Database database(m_File, Database::Mode::Open);
    database.Execute(
        Util::Substitute("CREATE TABLE %s_allowed AS SELECT %d AS rows_left", {m_Table, std::to_string(allowed)}));
    // The three triggers share one counter and run before each row. With 2 allowed it goes 2, 1, 0
    // and the third row is refused. They are stored in the file, so connections opened earlier
    // meet them too.
    for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
        database.Execute(
            Util::Substitute("CREATE TRIGGER %s_%s BEFORE %s ON %s BEGIN "
                             "SELECT RAISE(ABORT, 'the write is refused') FROM %s_allowed WHERE rows_left <= 0; "
                             "UPDATE %s_allowed SET rows_left = rows_left - 1; END",
                             {m_Table, change, change, m_Table, m_Table, m_Table}));
    }
}

FailingWrites::~FailingWrites()
{
    // The triggers go before the table they read. The path was kept at construction, so another
    // company may be current by now.
    Database(m_File, Database::Mode::Open)
        .Execute(Util::Substitute(
            "DROP TRIGGER %s_INSERT; DROP TRIGGER %s_UPDATE; DROP TRIGGER %s_DELETE; DROP TABLE %s_allowed",
            {m_Table, m_Table, m_Table, m_Table}));
}
