// What vtforms does when its input, its output or the company file is not as it should be: one sentence, the right exit
// code, and the templates as they were.
#include "application/template_files.h"
#include "company/database.h"
#include "host/base/files.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/design_service.h"
#include "support/mount.h"
#include "support/other_user.h"
#include "support/pictures.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// The tests expect 1 where a well-formed command could not be carried out, and 2 where the command
// line itself is refused, as with an empty --name.
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr const char* kNoReader = "The administrator may not run a program as another user here.";

/// A company with an invoice and a charge to bill.
class CommandFaults : public CompanyFixture
{
protected:
    CommandFaults()
    {
        // Both dates lie in March 2026, the span that Statements() asks for, so a run over that
        // month has a charge and an invoice to work on. The default templates supply the "Basic
        // Invoice" that the tests export and import.
        UseCompany(SmallCompanyData(R"("customers": [{"name": "Ash"}], "transactions": [
            {"kind": "statement-charge", "number": "A", "date": "2026-03-05", "name": "Ash",
             "lines": [{"amount": "1.00"}]},
            {"kind": "invoice", "number": "1001", "date": "2026-03-06", "name": "Ash",
             "lines": [{"item": "Shelf", "quantity": "1", "rate": "5.00"}]}])"),
                   Templates::Defaults);
    }

    std::string Company() { return TheCompany().Path(); }

    std::map<std::string, Bytes> StoredTemplates()
    {
        // Each run of vtforms is a process of its own that may have changed the file, so the
        // company is opened again before its templates are listed.
        TheCompany().Reopen();
        std::map<std::string, Bytes> templates;
        // The stored bytes are kept by name, so comparing two of these maps finds a template that
        // was added, removed or renamed as well as one whose record differs in a single byte.
        for (const CCustomStyle& element : ListCustomStyles())
            templates[element.GetName()] = StoredRecord(element.GetName());
        return templates;
    }

    ProgramResult Statements(const std::filesystem::path& output)
    {
        // Fails or succeeds like any other run: the result is handed back unchecked, so that a
        // test can use it for outputs that must work and for ones that must be refused.
        return RunVtforms({"statements", Company(), "--from", "2026-03-01", "--to", "2026-03-31", "-o", output});
    }
};

/// A failure says one sentence of its own, and nothing else.
void ExpectOneSentence(const ProgramResult& result, int exitCode, const std::string& says)
{
    // These are expectations and not assertions, so a caller that loops over many cases goes on to
    // the next one after a mismatch.
    EXPECT_EQ(result.exitCode, exitCode) << result.errors;
    EXPECT_THAT(result.errors, StartsWith("vtforms: "));
    EXPECT_THAT(result.errors, HasSubstr(says));
    // Exactly one line break is wanted: none would mean an unfinished line, and two would mean
    // that a second message followed the sentence.
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

// Cuts the stored record of a template to half its length, so 1001 bytes become 500, and writes it
// back under the same record number. The template must already be stored under that name.
void Damage(std::string_view name)
{
    Bytes record = StoredRecord(name);
    record.resize(record.size() / 2);
    // The record number is looked up by name while the record is still whole; the shortened bytes
    // are written only after that.
    DBRecord(DBRecordType::Template, CCustomStyle::Named(name).GetStyleRecNum()).Write(record);
}

TEST_F(CommandFaults, EveryOutputIsWrittenThroughALinkAndNeverThroughOneThatLeadsNowhere)
{
    const TempFolder folder;
    const TempFolder linkedFolder;
    std::filesystem::create_directory_symlink(linkedFolder.Path(), folder / "folder.link");
    // Each writer runs one command with the given path as its output, so the loop below can put
    // all three through the same links.
    const std::map<std::string, std::function<ProgramResult(const std::filesystem::path&)>> writers = {
        {"export",
         [&](const auto& file) {
             return RunVtforms({"export", Company(), "Basic Invoice", "-o", file});
         }},
        {"pdf",
         [&](const auto& file) {
             return RunVtforms({"pdf", Company(), "invoice", "-o", file});
         }},
        {"statements", [&](const auto& file) { return Statements(file); }},
    };
    for (const auto& [command, write] : writers) {
        SCOPED_TRACE(command);
        // The target starts with the five bytes of "older". A result longer than that, checked
        // below, shows that the output went through the link and into this file.
        const std::filesystem::path target = folder.Write(command + ".out", "older");
        const std::filesystem::path link = folder / (command + ".link");
        std::filesystem::create_symlink(target, link);
        const ProgramResult result = write(link);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        // A command that wrote a new file and renamed it over the output path would leave a plain
        // file here in place of the link.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_GT(ContentOf(target).size(), std::string("older").size());

        // A new file in a folder that is reached through a link is no link to nothing.
        const ProgramResult throughFolder = write(folder / "folder.link" / (command + ".new"));
        EXPECT_EQ(throughFolder.exitCode, 0) << throughFolder.errors;
        EXPECT_FALSE(ContentOf(linkedFolder / (command + ".new")).empty());

        const std::filesystem::path dangling = folder / (command + ".dangling");
        std::filesystem::create_symlink(folder / (command + ".missing"), dangling);
        ExpectOneSentence(write(dangling), kFailure, "is a link to a file that does not exist");
        // The refusal must neither replace the link nor create the file that it points to, which
        // the next line checks.
        EXPECT_TRUE(std::filesystem::is_symlink(dangling));
        EXPECT_FALSE(std::filesystem::exists(folder / (command + ".missing")));
    }
    // Each of the three commands leaves an .out, a .link and a .dangling here, which makes nine,
    // and folder.link is the tenth. The other folder gets one .new from each command. A temporary
    // file left behind in either would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3 * 3 + 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(linkedFolder.Path()), {}), 3);
}

TEST_F(CommandFaults, APreferenceTakesOnlyTheValuesOfItsRange)
{
    const std::string spacing = "must be a whole number from 1 to 6";
    const std::string logo = "must be the bare name of a file in the pictures folder";
    // For the spacing, 0 and 7 lie just outside the range, and the others are too large, negative,
    // a fraction and a word. For the logo, the cases are paths that lead out of the folder and
    // names too long for a file.
    const std::vector<std::tuple<std::string, std::string, std::string>> wrong{
        {"layoutGridSpacing", "0", spacing},
        {"layoutGridSpacing", "7", spacing},
        {"layoutGridSpacing", "99", spacing},
        {"layoutGridSpacing", "-1", spacing},
        {"layoutGridSpacing", "2.5", spacing},
        {"layoutGridSpacing", "six", spacing},
        {"company.name", "Ash\nand Elm", "must be one line of text"},
        {"company.logo", "/etc/passwd", logo},
        {"company.logo", "../logo.png", logo},
        {"company.logo", std::string(256, 'a'), logo},
        {"company.logo", std::string(5000, 'a') + ".png", logo},
    };
    for (const auto& [key, value, says] : wrong) {
        SCOPED_TRACE(key + " " + value);
        ExpectOneSentence(RunVtforms({"pref", Company(), key, value}), kFailure, says);
    }
    // Both ends of the range are accepted. The value is set in one run and read back in another,
    // so it has to have reached the company file.
    for (const char* right : {"1", "6"}) {
        ASSERT_EQ(RunVtforms({"pref", Company(), "layoutGridSpacing", right}).exitCode, 0);
        EXPECT_EQ(RunVtforms({"pref", Company(), "layoutGridSpacing"}).output, right + std::string("\n"));
    }
    EXPECT_EQ(RunVtforms({"pref", Company(), "company.logo", "logo.png"}).exitCode, 0);
    // 255 bytes is the longest name that Linux file systems commonly take for a file; with one
    // more, the same name is refused above.
    EXPECT_EQ(RunVtforms({"pref", Company(), "company.logo", std::string(255, 'a')}).exitCode, 0);
}

TEST_F(CommandFaults, ADamagedTemplateIsNamedAndNeverBecomesADefault)
{
    StoreTemplate(*NewTemplate(), "Broken");
    Damage("Broken");
    // Taken after the damage, so the comparisons below also demand that the broken record stays
    // exactly as it is and is not repaired, replaced or dropped.
    const std::map<std::string, Bytes> before = StoredTemplates();
    const std::string usual = ELStyleGetDefaultForView(TViewType::Invoice).GetName();

    ExpectOneSentence(RunVtforms({"pref", Company(), "invoiceTemplate", "Broken"}), kFailure,
                      "The template \"Broken\" is damaged, so it cannot be chosen for invoiceTemplate");
    EXPECT_EQ(StoredTemplates(), before);
    // StoredTemplates() has just opened the company again, so this asks for the default as the
    // file now has it, after the refused command.
    EXPECT_EQ(ELStyleGetDefaultForView(TViewType::Invoice).GetName(), usual);

    // Nor does any template take a change that would pass it over.
    const std::string salesTax = GetPreference("salesTax");
    // The command asks for the opposite of the present value, "off" when it is "on" and "on"
    // otherwise. Asking for the value already set would be no change and would prove nothing.
    ExpectOneSentence(
        RunVtforms({"pref", Company(), "salesTax", salesTax == "on" ? "off" : "on"}), kFailure,
        "\"salesTax\" cannot be changed while the template \"Broken\" cannot be read; nothing was changed.");
    EXPECT_EQ(StoredTemplates(), before);
    EXPECT_EQ(GetPreference("salesTax"), salesTax);
}

TEST_F(CommandFaults, ImportRefusesAPipeAndAnEmptyName)
{
    const std::filesystem::path file = TheCompany().Folder() / "form.vtt";
    ExportTemplate(CCustomStyle::Named("Basic Invoice"), file);
    const std::filesystem::path pipe = TheCompany().Folder() / "pipe.vtt";
    // Nobody writes to this pipe, and opening a pipe to read waits for a writer, so an import that
    // did not look at the kind of file first would hang here instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    const std::map<std::string, Bytes> before = StoredTemplates();

    ExpectOneSentence(RunVtforms({"import", Company(), pipe}), kFailure, "pipe.vtt\" is not a regular file");
    // The file is a sound export, so the empty name is all that can be refused, and as a fault of
    // the command line it gives the other exit code.
    ExpectOneSentence(RunVtforms({"import", Company(), file, "--name", ""}), kBadUsage, "--name cannot be empty.");
    EXPECT_EQ(StoredTemplates(), before);
}

TEST_F(CommandFaults, AFullDiskIsOneSentenceThatBlamesNobody)
{
    const std::filesystem::path file = TheCompany().Folder() / "form.vtt";
    ExportTemplate(CCustomStyle::Named("Basic Invoice"), file);
    const std::filesystem::path pdf = TheCompany().Folder() / "march.pdf";
    const std::map<std::string, Bytes> before = StoredTemplates();

    // A reader keeps the company open, so that the files beside it need no room of their own, and its log of changes
    // only grows. Then the room that is left is what lies beyond the log's end.
    Database reader(Company(), Database::Mode::Open);
    // BEGIN alone reads nothing; it is the SELECT that starts the read and holds the log at its
    // present state. While that lasts, SQLite may not start the log again from its beginning, so
    // later writes are added at its end.
    reader.Execute("BEGIN; SELECT count(*) FROM templates");
    // The limit is worked out anew for each run, because an earlier run may have lengthened the
    // log. With a log of 32,000 bytes and a room of 2,000, the run gets 34,000.
    const auto roomLeft = [&](std::size_t bytes) { return std::filesystem::file_size(Company() + "-wal") + bytes; };
    constexpr std::size_t kStep = 2'000;
    int failures = 0;
    // The room grows by 2,000 bytes a time until the import succeeds, so the write is cut short at
    // many different points, and each time the templates must be as they were.
    for (std::size_t room = 0;; room += kStep) {
        SCOPED_TRACE(room);
        const ProgramResult result =
            RunVtformsWithRoom(roomLeft(room), {"import", Company(), file, "--name", "Imported"});
        if (result.exitCode == 0)
            break;
        ++failures;
        ExpectOneSentence(result, kFailure,
                          "The company file could not be written: disk I/O error, so the template was not stored.");
        EXPECT_THAT(result.errors, Not(HasSubstr("user")));
        ASSERT_EQ(StoredTemplates(), before);
        // Ends the test instead of looping for ever when the import never succeeds: a failure with
        // a room of 1,000,000 bytes, the 501st run, is the last one allowed.
        ASSERT_LT(room, 1'000'000u);
    }
    for (std::size_t room = 0;; room += kStep) {
        SCOPED_TRACE(room);
        const ProgramResult result = RunVtformsWithRoom(
            roomLeft(room), {"statements", Company(), "--from", "2026-03-01", "--to", "2026-03-31", "-o", pdf});
        if (result.exitCode == 0)
            break;
        ++failures;
        // Only the exit code and the single line are checked for statements, not the wording or
        // the templates.
        EXPECT_EQ(result.exitCode, kFailure);
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
        ASSERT_LT(room, 1'000'000u);
    }
    // Guards against a limit that has no effect: if both commands succeeded at the first try, the
    // loops would end without having tested anything.
    EXPECT_GT(failures, 1);
}

TEST(ReadOnlyCompany, IsReadAsAnyOtherAndRefusesEveryChangeInASentence)
{
    if (!CanRunAsReader())
        GTEST_SKIP() << kNoReader;
    const TempFolder folder;
    const TempFolder output;
    const std::filesystem::path company = folder / "shop.vtc";
    ASSERT_EQ(RunVtforms({"new", company}).exitCode, 0);
    const std::filesystem::path file = output / "form.vtt";
    ASSERT_EQ(RunVtforms({"export", company, "Basic Invoice", "-o", file}).exitCode, 0);
    const std::string content = ContentOf(company);
    const OpenToOthers open(folder.Path());
    // The reader has to write its exports and PDFs somewhere, so this folder is open to all while
    // the company's own folder changes its mode below.
    chmod(output.Path().c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    chmod(company.c_str(), S_IRUSR | S_IRGRP | S_IROTH);
    // A folder that the reader may not write, as on a read-only disk, and one that anybody may.
    constexpr std::array<mode_t, 2> kFolderModes{S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH,
                                                 S_IRWXU | S_IRWXG | S_IRWXO};
    for (const mode_t folderMode : kFolderModes) {
        // The trace shows the mode as a decimal number: 365 is the folder that may not be written
        // (octal 555), and 511 is the one open to all (octal 777).
        SCOPED_TRACE(folderMode);
        chmod(folder.Path().c_str(), folderMode);
        const ProgramResult listed = RunVtformsAsReader({"templates", company});
        EXPECT_EQ(listed.exitCode, 0) << listed.errors;
        EXPECT_THAT(listed.output, HasSubstr("invoice\tBasic Invoice\t"));
        // These commands only read the company, though some write their output elsewhere. They
        // must succeed without a word on the error stream, so not even a warning about the
        // read-only file is allowed.
        for (const std::vector<std::string>& reading :
             std::vector<std::vector<std::string>>{{"verify", company},
                                                   {"pref", company, "salesTax"},
                                                   {"json", company, "Basic Invoice"},
                                                   {"export", company, "Basic Invoice", "-o", output / "copy.vtt"},
                                                   {"pdf", company, "invoice", "-o", output / "invoices.pdf"},
                                                   {"pdf", company, "payment", "-o", output / "receipts.pdf"}}) {
            const ProgramResult result = RunVtformsAsReader(reading);
            EXPECT_EQ(result.exitCode, 0) << reading.front() << ": " << result.errors;
            EXPECT_EQ(result.errors, "");
        }
        // No design service is started for apply-design, yet the sentence wanted from it is the
        // one about the read-only company. The refusal therefore has to come before any failure to
        // reach the service.
        for (const std::vector<std::string>& change : std::vector<std::vector<std::string>>{
                 {"pref", company, "salesTax", "on"},
                 {"import", company, file},
                 {"apply-design", company, "x", "--url", "http://127.0.0.1:9/designs", "--yes"}}) {
            SCOPED_TRACE(change.front());
            ExpectOneSentence(RunVtformsAsReader(change), kFailure, "is read-only, so nothing was changed.");
        }
        const std::filesystem::path statements = output / "march.pdf";
        // Here the command fails and still leaves its PDF: the statements are written, but the
        // charges cannot be marked in the company file, and the sentence has to say so.
        ExpectOneSentence(
            RunVtformsAsReader({"statements", company, "--from", "2026-03-01", "--to", "2026-03-31", "-o", statements}),
            kFailure, "could not be marked as billed, as the company file is read-only.");
        EXPECT_FALSE(ContentOf(statements).empty());

        EXPECT_EQ(ContentOf(company), content);
        // Nothing was left beside it that would keep its owner from writing.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    }
    chmod(folder.Path().c_str(), S_IRWXU);
}

std::set<std::string> NamesIn(const std::filesystem::path& folder)
{
    // The set puts the names in order, whatever order the folder gives them in, so tests can list
    // them with ElementsAre. "shop - Images" comes before "shop.vtc" because a space sorts before
    // a full stop. Folders inside are named but not entered.
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

TEST(ReadOnlyCompany, IsReadInAFolderThatMayNotBeWrittenToAndRefusesEveryChange)
{
    if (!CanRunAsReader())
        GTEST_SKIP() << kNoReader;
    const TempFolder folder;
    const TempFolder output;
    const std::filesystem::path company = folder / "shop.vtc";
    ASSERT_EQ(RunVtforms({"new", company}).exitCode, 0);
    const std::string content = ContentOf(company);
    const OpenToOthers open(folder.Path());
    chmod(output.Path().c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    // Unlike in the test above, the file itself may be written by anybody, so what stands in the
    // way of a change is the folder alone, where SQLite would have to make its log and shared
    // memory.
    chmod(company.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    // Whoever the reader is, the folder takes no file from it.
    chmod(folder.Path().c_str(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);

    const ProgramResult listed = RunVtformsAsReader({"templates", company});
    EXPECT_EQ(listed.exitCode, 0) << listed.errors;
    EXPECT_THAT(listed.output, HasSubstr("invoice\tBasic Invoice\t"));
    const ProgramResult printed = RunVtformsAsReader({"pdf", company, "invoice", "-o", output / "invoices.pdf"});
    EXPECT_EQ(printed.exitCode, 0) << printed.errors;
    EXPECT_EQ(printed.errors, "");
    ExpectOneSentence(RunVtformsAsReader({"pref", company, "salesTax", "on"}), kFailure,
                      "is read-only, so nothing was changed.");
    // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of two whole databases.
    EXPECT_TRUE(ContentOf(company) == content);
    EXPECT_THAT(NamesIn(folder.Path()), testing::ElementsAre("shop - Images", "shop.vtc"));
    // Nothing can be removed from a folder that its owner may not write, so the right is given
    // back before the folder is cleared away.
    chmod(folder.Path().c_str(), S_IRWXU);
}

/// A company on a read-only disk whose latest change stays in its log, as when the disk was made read-only while the
/// company was open: SQLite cannot read the log without the shared memory that it may not make there.
class CompanyOnReadOnlyDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path company = m_Folder / "shop.vtc";
        ASSERT_EQ(RunVtforms({"new", company}).exitCode, 0);
        {
            // The writer has to stay open while the files are copied: when the last connection
            // closes, SQLite moves the log into the main file and deletes it.
            Database writer(company, Database::Mode::Open);
            // With automatic checkpoints off, the new value stays in the log and does not reach
            // the main file.
            writer.Execute("PRAGMA wal_autocheckpoint = 0; REPLACE INTO preferences VALUES ('salesTax', 'off')");
            // Only the company file and its log are copied. The shared memory file is left out on
            // purpose, since its absence is what these tests are about.
            for (const char* name : {"shop.vtc", "shop.vtc-wal"})
                std::filesystem::copy_file(m_Folder / name, m_Disk / name);
        }
        // Shows m_Disk a second time at m_View, where it cannot be written. File modes would not
        // do for this, as they do not hold back an administrator.
        m_ReadOnly =
            std::make_unique<Mount>(std::vector<std::string>{"--bind", "-o", "ro", m_Disk.Path()}, m_View.Path());
        // A skip or a failed assertion in SetUp() keeps the test body from running, so the tests
        // need not check the mount themselves.
        if (!m_ReadOnly->IsMounted())
            GTEST_SKIP() << "No read-only view of a folder can be made here: " << m_ReadOnly->WhyNot();
    }

    // The path leads through the read-only view; the same file reached through m_Disk could still
    // be written.
    std::filesystem::path OnDisk() const { return m_View / "shop.vtc"; }

    const TempFolder m_Folder;
    const TempFolder m_Disk;
    const TempFolder m_View;
    // Declared after the folders, so it is destroyed before them and the view is gone by the time
    // they are removed.
    std::unique_ptr<Mount> m_ReadOnly;
};

TEST_F(CompanyOnReadOnlyDisk, IsReadWithItsLatestChangesFromALogWithoutItsSharedMemory)
{
    const ProgramResult read = RunVtforms({"pref", OnDisk(), "salesTax"});
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    // The change that set this lies in the copied log and not in the main file.
    EXPECT_EQ(read.output, "off\n");
    EXPECT_EQ(RunVtforms({"templates", OnDisk()}).exitCode, 0);
    ExpectOneSentence(RunVtforms({"pref", OnDisk(), "salesTax", "on"}), kFailure,
                      "is read-only, so nothing was changed.");
    // Neither the reads nor the refused change may leave a shared memory file beside the company.
    EXPECT_THAT(NamesIn(m_View.Path()), testing::ElementsAre("shop.vtc", "shop.vtc-wal"));
}

/// The copies of company files that runs of vtforms read from.
std::set<std::filesystem::path> CompanyCopies()
{
    std::set<std::filesystem::path> copies;
    // Looks through the temporary folder that other processes use as well, so a test that expects
    // no copies relies on no other run of this kind being under way.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(GetTempPathA()))
        if (entry.path().filename().string().starts_with("snapshot-"))
            copies.insert(entry.path());
    return copies;
}

/// A vtforms that shows a company's desktop, off screen, until a signal ends it.
class ShownDesktop
{
public:
    explicit ShownDesktop(const std::filesystem::path& company)
    {
        // env sets the variable for this one program and then becomes vtforms in the same process,
        // so the process number that is kept belongs to vtforms and signals reach it directly.
        std::vector<std::string> arguments = {"env", "QT_QPA_PLATFORM=offscreen", VtformsPath(), "open", company};
        std::vector<char*> line;
        for (std::string& argument : arguments)
            line.push_back(argument.data());
        // The pointers lead into the strings of arguments, which must stay unchanged until the
        // spawn, and a null pointer has to end the list.
        line.push_back(nullptr);
        // A program that the tests start in the background may be told to pass interrupts by.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t interrupts;
        sigemptyset(&interrupts);
        sigaddset(&interrupts, SIGINT);
        sigaddset(&interrupts, SIGTERM);
        // An ignored signal stays ignored in a program that is started from here, so SIGINT and
        // SIGTERM are set back to their default action. The set counts only with the flag on the
        // next line.
        posix_spawnattr_setsigdefault(&attributes, &interrupts);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        EXPECT_EQ(posix_spawnp(&m_Process, "env", nullptr, &attributes, line.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);
    }
    ShownDesktop(const ShownDesktop&) = delete;
    ShownDesktop& operator=(const ShownDesktop&) = delete;
    ~ShownDesktop()
    {
        // End() sets the number to 0, and the check keeps that from being used again: kill() with
        // 0 would signal the whole process group, the tests included.
        if (m_Process > 0)
            End(SIGKILL);
    }

    /// Waits until the company is open, as the copy that it reads from shows, and gives the copy; nothing when the
    /// program ended first.
    std::optional<std::filesystem::path> CopyWhenOpen() const
    {
        constexpr int kPatience = 6000;
        constexpr useconds_t kPause = 10'000;
        // waitpid() with WNOHANG gives 0 as long as the program runs, which keeps the loop going.
        // 6000 looks with pauses of 10 milliseconds make about a minute, after which the answer is
        // also nothing.
        for (int look = 0; look < kPatience && waitpid(m_Process, nullptr, WNOHANG) == 0; ++look) {
            for (const std::filesystem::path& copy : CompanyCopies())
                if (!m_Before.contains(copy))
                    return copy;
            usleep(kPause);
        }
        return std::nullopt;
    }

    /// Sends the signal and gives the one that ended the program; 0 when it ended by itself.
    int End(int signal)
    {
        kill(m_Process, signal);
        int status = 0;
        // Waits until the program has really ended, so a caller can look at the files it left
        // straight away. The exchange clears m_Process, so the destructor sends no second signal.
        waitpid(std::exchange(m_Process, 0), &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private:
    // Member initializers run before the body of the constructor, so this list is made before the
    // program starts. Made later, it could already hold the new copy, and CopyWhenOpen() would
    // pass it over.
    const std::set<std::filesystem::path> m_Before = CompanyCopies();
    pid_t m_Process = 0;
};

TEST_F(CompanyOnReadOnlyDisk, ACopyThatAKilledReadLeftIsRemovedByTheNextRead)
{
    ShownDesktop desktop(OnDisk());
    const std::optional<std::filesystem::path> copy = desktop.CopyWhenOpen();
    ASSERT_TRUE(copy);
    // SIGKILL cannot be caught, so the program has no chance to clean up, and the copy has to be
    // there still for the next read to find.
    EXPECT_EQ(desktop.End(SIGKILL), SIGKILL);
    EXPECT_TRUE(std::filesystem::exists(*copy));

    const ProgramResult read = RunVtforms({"pref", OnDisk(), "salesTax"});
    EXPECT_EQ(read.output, "off\n") << read.errors;
    // No copies at all may remain, so the read has to remove its own as well as the one left by
    // the killed program.
    EXPECT_THAT(CompanyCopies(), testing::IsEmpty());
}

TEST_F(CompanyOnReadOnlyDisk, ARunEndedByAnInterruptLeavesNoCopy)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        ShownDesktop desktop(OnDisk());
        ASSERT_TRUE(desktop.CopyWhenOpen());
        // The program has to clean up and then still end by the signal itself; if it caught the
        // signal and exited normally, End() would give 0.
        EXPECT_EQ(desktop.End(signal), signal);
        EXPECT_THAT(CompanyCopies(), testing::IsEmpty());
    }
}

/// A company that vtforms made, and its invoice template in a file beside it, to be copied onto a small disk.
class FullDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunVtforms({"new", company}).exitCode, 0);
        ASSERT_EQ(RunVtforms({"export", company, "Basic Invoice", "-o", file}).exitCode, 0);
    }

    const TempFolder folder;
    // This path and the next are built from folder, so folder has to be declared before them.
    const std::filesystem::path company = folder / "shop.vtc";
    const std::filesystem::path file = folder / "form.vtt";
};

TEST_F(FullDisk, ACommandThatFailsLeavesNoFileThatItMadeBesideTheCompany)
{
    // The company's path is missing here and is put in after the command's name for each disk. The
    // statements go to the ordinary folder, so it is only the company that is short of room.
    const std::vector<std::vector<std::string>> commands{
        {"templates"},
        {"pref", "salesTax", "off"},
        {"import", file},
        {"statements", "--from", "2026-01-01", "--to", "2026-12-31", "-o", folder / "march.pdf"}};

    constexpr std::size_t kKilobyte = 1024;
    const std::size_t companySize = std::filesystem::file_size(company) / kKilobyte;
    int failures = 0;
    // The rooms are 4, 16, 28, 40, 52 and 64 kB, which makes 24 runs with the four commands. Some
    // may succeed, and those are passed over.
    for (std::size_t room = 4; room <= 64; room += 12) {
        for (std::vector<std::string> command : commands) {
            SCOPED_TRACE(command.front() + " with " + std::to_string(room) + " kB");
            const TempFolder at;
            // The disk is made just large enough for the company and the room: a company of 100 kB
            // with a room of 4 gives "size=104k".
            const Mount disk({"-t", "tmpfs", "-o", "size=" + std::to_string(companySize + room) + "k", "tmpfs"},
                             at.Path());
            if (!disk.IsMounted())
                GTEST_SKIP() << "No disk of a few kilobytes can be made here: " << disk.WhyNot();
            std::filesystem::copy_file(company, at / "shop.vtc");
            // {"pref", "salesTax", "off"} becomes {"pref", the company, "salesTax", "off"}. The
            // loop works on a copy of each command, so the list stays as it is for the next room.
            command.insert(command.begin() + 1, at / "shop.vtc");
            const ProgramResult result = RunVtforms(command);
            if (result.exitCode == 0)
                continue;
            ++failures;
            ExpectOneSentence(result, kFailure, ".");
            // The database says no more than that; the sentence says how little room is left.
            if (result.errors.find("disk I/O error") != std::string::npos) {
                // The pattern has to match the whole text, line break included, so the remark
                // about the disk must be the end of the sentence, as in "; its disk has only 12 kB
                // free."
                EXPECT_THAT(result.errors,
                            testing::MatchesRegex(".*; its disk (is full|has only [0-9]+ kB free)\\.\n"));
            }
            // A write that the company file refused says why, as the database gave it.
            if (result.errors.find("could not be written") != std::string::npos) {
                // No semicolon may come before "full", so the word has to stand in the reason that
                // the database gave and not in an added "; its disk is full".
                EXPECT_THAT(result.errors, testing::MatchesRegex(".*could not be written: [^;]*full.*\\.\n"));
            }
            // A log, shared memory file or pictures folder made by the failed command would show
            // up here.
            EXPECT_THAT(NamesIn(at.Path()), testing::ElementsAre("shop.vtc"));
        }
    }
    EXPECT_GT(failures, 4);
}

/// Each file of a folder by name, with its content.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const std::string& name : NamesIn(folder))
        files[name] = ContentOf(folder / name);
    return files;
}

TEST_F(FullDisk, AnImportThatFailsTakesOutThePicturesItStoredAndNoneThatWereThere)
{
    const std::string logo = ContentOf(folder / "shop - Images/Logo.png");
    // The same logo is used again; another picture of its name makes the import store it as "Logo (2).png".
    const std::vector<std::map<std::string, std::string>> picturesBefore{
        {{"Logo.png", logo}}, {{"Logo.png", "another picture"}, {"Seal.png", logo}}};

    constexpr std::size_t kKilobyte = 1024;
    // Besides the company there is space for two logos. In the second case one is taken by
    // Seal.png and the other by the copy that the import stores, so the room that varies is about
    // what the database needs.
    const std::size_t size = (std::filesystem::file_size(company) + 2 * logo.size()) / kKilobyte;
    int failures = 0;
    for (const std::map<std::string, std::string>& before : picturesBefore) {
        for (std::size_t room = 4; room <= 64; room += 12) {
            SCOPED_TRACE(std::to_string(before.size()) + " pictures and " + std::to_string(room) + " kB");
            const TempFolder at;
            const Mount disk({"-t", "tmpfs", "-o", "size=" + std::to_string(size + room) + "k", "tmpfs"}, at.Path());
            if (!disk.IsMounted())
                GTEST_SKIP() << "No disk of a few kilobytes can be made here: " << disk.WhyNot();
            std::filesystem::copy_file(company, at / "shop.vtc");
            for (const auto& [name, content] : before)
                at.Write("shop - Images/" + name, content);
            const ProgramResult result = RunVtforms({"import", at / "shop.vtc", file});
            if (result.exitCode == 0)
                continue;
            ++failures;
            ExpectOneSentence(result, kFailure, ".");
            // Running out of room must not be reported as a fault in the template or the company.
            EXPECT_THAT(result.errors, Not(HasSubstr("damaged")));
            EXPECT_THAT(NamesIn(at.Path()), testing::ElementsAre("shop - Images", "shop.vtc"));
            // Names and contents are compared together: a picture that the import added has to be
            // gone, and one that was there before has to remain with its old bytes, even if the
            // import used it.
            EXPECT_EQ(FilesIn(at / "shop - Images"), before);
        }
    }
    EXPECT_GT(failures, 2);
}

TEST(UnwritablePictures, ADesignWhoseLogoCannotBeStoredSaysWhereAndWhyAndKeepsThePlainCopies)
{
    DesignService service;
    service.AddPicture("seal", 40, 40, 0x000080);
    service.AddDesign("sealed", DesignWith("<logo name='Seal' imageId='seal' left='100' top='100' width='9000' "
                                           "height='9000'/>"));
    const TempFolder folder;
    const std::filesystem::path company = folder / "shop.vtc";
    const std::filesystem::path pictures = folder / "shop - Images";
    const std::vector<std::string> applyDesign{"apply-design", company, "sealed", "--url", service.Url(), "--yes"};
    ASSERT_EQ(RunVtforms({"new", company}).exitCode, 0);

    // Checks a failed apply-design against the list of templates from before it: the sentence must
    // give the reason, each copy that it names must have been added, and each earlier template
    // must still be listed.
    const auto expectPlainCopies = [&](const std::string& before, const ProgramResult& result, const std::string& why) {
        // The text ends inside the quoted name, since more may follow "MyDesign" before the
        // closing quote.
        ExpectOneSentence(result, kFailure,
                          why + ", so the design could not be applied to the templates; their plain copies were kept "
                                "as \"MyDesign");
        EXPECT_THAT(result.errors, Not(HasSubstr("downloaded")));
        const std::string after = RunVtforms({"templates", company}).output;
        std::size_t copies = 0;
        // Each match is counted once, because ++at moves past the quote just found before the next
        // search. If the sentence names two copies and there were six templates, eight lines are
        // wanted below.
        for (std::size_t at = 0; (at = result.errors.find("\"MyDesign", at)) != std::string::npos; ++at)
            ++copies;
        EXPECT_EQ(std::ranges::count(after, '\n'), std::ranges::count(before, '\n') + copies) << after;
        std::istringstream lines(before);
        // The last column is cut off before the comparison, so "invoice", a tab and "Basic
        // Invoice" must still be there, whatever now stands after the second tab.
        for (std::string line; std::getline(lines, line);)
            EXPECT_THAT(after, HasSubstr(line.substr(0, line.rfind('\t'))));
    };

    {
        SCOPED_TRACE("a file in the folder's place");
        std::filesystem::remove_all(pictures);
        folder.Write("shop - Images", "no folder");
        const std::string before = RunVtforms({"templates", company}).output;
        expectPlainCopies(before, RunVtforms(applyDesign),
                          "The folder \"" + pictures.string() + "\" could not be made: a file has its name");
        // The file in the way belongs to somebody else as far as vtforms knows, so it must be left
        // with its content.
        EXPECT_EQ(ContentOf(pictures), "no folder");
        std::filesystem::remove(pictures);
    }
    // The first half needs no other user and has already run by now, so only the second half is
    // skipped.
    if (!CanRunAsReader())
        GTEST_SKIP() << kNoReader;
    SCOPED_TRACE("a folder that may not be written");
    const TempFolder temporary;
    const OpenToOthers open(folder.Path());
    std::filesystem::create_directory(pictures);
    // The sticky bit makes this like the usual temporary folder: anybody may add files, but only
    // remove their own.
    chmod(temporary.Path().c_str(), S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX);
    chmod(folder.Path().c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    chmod(company.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    // The company and its folder may be written by anybody, so the pictures folder is the one
    // place that refuses the reader. The copies of the templates can therefore be stored while the
    // logo cannot.
    chmod(pictures.c_str(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
    const std::string before = RunVtforms({"templates", company}).output;
    expectPlainCopies(before, RunVtformsAsReader(applyDesign, temporary.Path()),
                      "/D - Seal.jpg\" could not be written: you may not write to its folder");
    // Not even an empty or partly written logo may stay behind.
    EXPECT_TRUE(std::filesystem::is_empty(pictures));
    chmod(folder.Path().c_str(), S_IRWXU);
}

TEST_F(FullDisk, ADesignWhoseLogoDoesNotFitOnTheDiskSaysSoAndKeepsThePlainCopies)
{
    DesignService service;
    // Some hundreds of kilobytes, whatever packs pixels here: room for the copies of the templates can leave none for
    // it.
    constexpr std::size_t kLogoSize = 300'000;
    service.AddDesign("seal", PaddedPng(kLogoSize, 0x000080));
    service.AddDesign("sealed", DesignWith("<logo name='Seal' imageId='seal' left='100' top='100' width='9000' "
                                           "height='9000'/>"));
    const std::filesystem::path pictures = folder / "shop - Images";
    constexpr std::size_t kKilobyte = 1024;
    std::size_t used = std::filesystem::file_size(company);
    // The pictures are copied onto the small disk along with the company, so their sizes count
    // towards what it must hold before any room is added.
    for (const auto& picture : std::filesystem::directory_iterator(pictures))
        used += std::filesystem::file_size(picture);

    int toldFull = 0;
    // Tries up to 31 sizes, from 128 to 2048 kB in steps of 64, and stops at the first one where
    // the copies fit and the logo does not.
    for (std::size_t room = 128; room <= 2048 && toldFull == 0; room += 64) {
        SCOPED_TRACE(std::to_string(room) + " kB");
        const TempFolder at;
        // With 250,000 bytes in use, the first disk gets 244 + 128 = 372 kB.
        const Mount disk({"-t", "tmpfs", "-o", "size=" + std::to_string(used / kKilobyte + room) + "k", "tmpfs"},
                         at.Path());
        if (!disk.IsMounted())
            GTEST_SKIP() << "No disk of a few kilobytes can be made here: " << disk.WhyNot();
        std::filesystem::copy_file(company, at / "shop.vtc");
        std::filesystem::copy(pictures, at / "shop - Images");
        const ProgramResult result =
            RunVtforms({"apply-design", at / "shop.vtc", "sealed", "--url", service.Url(), "--yes"});
        // Once the whole design fits there is no point in trying a larger disk.
        if (result.exitCode == 0)
            break;
        ExpectOneSentence(result, kFailure, ".");
        // On the smallest disks the room can run out before the logo is reached, and then one
        // sentence of any wording will do. The exact words are demanded only when the failure
        // concerns the design.
        if (result.errors.find("of the design could not be") != std::string::npos ||
            result.errors.find("so the design could not be applied") != std::string::npos) {
            EXPECT_THAT(result.errors, HasSubstr((at / "shop - Images").string() +
                                                 "/D - Seal.jpg\" could not be written: the disk is full, so "
                                                 "the design could not be applied to the templates; their plain "
                                                 "copies were kept as"));
            ++toldFull;
        }
    }
    // If the steps went from too little room for the copies straight to enough for everything, the
    // case in question would never have come up, and the test has to fail.
    EXPECT_GT(toldFull, 0);
}

} // namespace
