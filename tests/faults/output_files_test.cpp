/*
 * Checks what happens to a file that a command writes: which destinations are refused, what a
 * failed write leaves behind and how the error is worded. The first test calls the export
 * functions in a worker under a file size limit, while the others run the program itself on a
 * company made anew for each test. Where a rule holds for all the writing commands, a test loops
 * over Writers, appends the destination with Into and gives a refusal to ExpectOneSentence. Tests
 * then look at contents and folder listings too, because a correct message alone would not reveal
 * a damaged or forgotten file.
 */
#include "application/pdf_export.h"
#include "application/template_files.h"
#include "host/company/ledger.h"
#include "support/fault_fixture.h"
#include "support/other_user.h"
#include "support/run_program.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

using OutputFiles = FaultFixture;

TEST_F(OutputFiles, AFullDiskIsReportedAndLeavesTheOlderFile)
{
    const TempFolder folder;
    const std::filesystem::path file = folder / "output";
    // Exports the first transactions of a kind. The span must hold at least that many, so the
    // sample company needs two invoices and one payment receipt.
    const auto print = [&](CustomFormType kind, std::size_t count) {
        const std::vector<RecNum> forms = ListTransactions(ConvertCFTypeToTViewType(kind));
        ExportPdf({kind, std::span(forms).first(count), {}, file});
    };
    const std::map<std::string, std::function<void()>> writers = {
        {"template", [&] { ExportTemplate(CCustomStyle::Named(kSpare), file); }},
        {"one invoice", [&] { print(CustomFormType::Invoice, 1); }},
        {"two invoices", [&] { print(CustomFormType::Invoice, 2); }},
        {"receipt", [&] { print(CustomFormType::PaymentReceipt, 1); }},
    };

    for (const auto& writer : writers) {
        // The run without a limit proves that the writer works and leaves a file whose size the
        // limits below are derived from.
        ASSERT_EQ(Worker(CompanyFile(), writer.second).Wait(), Worker::End::Succeeded) << writer.first;
        // The last bytes are written only as the file is closed.
        const std::size_t nearlyAll = ContentOf(file).size() - 20;
        const int steps = Rounds(1, 10);
        for (int step = 0; step <= steps; ++step) {
            // For a file of 1020 bytes nearlyAll is 1000, so one step tries 0 and 1000 bytes, and
            // ten steps try 0, 100, 200 and so on. Even the largest room is 20 bytes short, so
            // success would be an error.
            const std::size_t room = nearlyAll * step / steps;
            SCOPED_TRACE(writer.first + " in " + std::to_string(room) + " bytes");
            folder.Write("output", "older");
            Worker worker(CompanyFile(), [&] {
                LimitFileSize(room);
                writer.second();
            });
            EXPECT_EQ(worker.Wait(), Worker::End::ReportedFailure);
            EXPECT_TRUE(ContentOf(file) == "older");
            // The one entry is the older file, so a partly written file left beside it would be
            // counted.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
        }
    }
}

/// The sample company, made as a user makes it, and each command that writes a file.
class OutputCommands : public testing::Test
{
protected:
    using Command = std::vector<std::string>;

    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
    // hence EXPECT. The member paths are already set when this body runs.
    OutputCommands() { EXPECT_EQ(RunVtforms({"new", m_Company}).exitCode, 0); }

    // The keys label the traces, and some tests also build file names from them, so a key must not
    // contain a slash.
    std::map<std::string, Command> Writers() const
    {
        const std::string company = m_Company;
        return {{"export", {"export", company, "Basic Invoice"}},
                {"pdf of one", {"pdf", company, "invoice", "1001"}},
                {"pdf of all", {"pdf", company, "invoice"}},
                {"statements", {"statements", company, "--from", "2026-01-01", "--to", "2026-12-31"}}};
    }

    // Works on its own copy, so the entry in the map stays as it was and can be used with the next
    // destination. For example, "pdf", company, "invoice" gains "-o" and the file at its end.
    static Command Into(Command command, const fs::path& file)
    {
        command.insert(command.end(), {"-o", file});
        return command;
    }

    /// Every file and folder below the company's folder.
    std::set<fs::path> Listed() const
    {
        std::set<fs::path> paths;
        // The iterator lists a link to a folder but does not enter it, so pictures reached through
        // a link are not counted twice.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder.Path()))
            paths.insert(entry.path());
        return paths;
    }

    // The order of declaration counts here: the two paths are built from m_Folder, so it has to
    // come first. Output goes to a separate folder, which lets tests change its modes without
    // touching the company's.
    const TempFolder m_Folder;
    const fs::path m_Company = m_Folder / "shop.vtc";
    const fs::path m_Pictures = m_Folder / "shop - Images";
    const TempFolder m_Output;
};

constexpr int kFailure = 1;

// The pattern has to match the whole error output: the program's name, one line without a break, a
// full stop and the final line break. A second message or a stray line therefore fails, even if
// the expected words are there.
void ExpectOneSentence(const ProgramResult& result, const std::string& says)
{
    EXPECT_EQ(result.exitCode, kFailure) << result.errors;
    EXPECT_THAT(result.errors, AllOf(HasSubstr(says), MatchesRegex("vtforms: [^\n]*\\.\n")));
}

TEST_F(OutputCommands, NoneLandsOnTheCompanyFileOrWhatGoesWithIt)
{
    const std::string logo = ContentOf(m_Pictures / "Logo.png");
    // With an empty logo the comparison at the end would prove nothing.
    ASSERT_FALSE(logo.empty());
    fs::create_directory(m_Folder / "elsewhere");
    fs::create_directory_symlink(m_Pictures, m_Folder / "elsewhere/pictures");
    fs::create_symlink(m_Pictures / "Logo.png", m_Folder / "logo.link");
    // Taken after the folder and the links are made, so that they belong to the expected state.
    const std::set<fs::path> before = Listed();
    const std::string company = ContentOf(m_Company);

    const std::string inPictures = "would land in \"shop - Images\", the folder of the company's pictures.";
    // The same places are reached by plain paths, through "..", through a linked folder, through a
    // linked file and by a relative path, so comparing the spelling is not enough. As new.pdf does
    // not exist, the refusal cannot depend on a file being there. The endings -wal, -shm and
    // -journal are those SQLite gives to the files it keeps beside a database.
    const std::vector<std::pair<fs::path, std::string>> refused = {
        {m_Pictures / "Logo.png", inPictures},
        {m_Pictures / "new.pdf", inPictures},
        {m_Folder / "elsewhere/../shop - Images/Logo.png", inPictures},
        {m_Folder / "elsewhere/pictures/Logo.png", inPictures},
        {m_Folder / "logo.link", inPictures},
        {fs::relative(m_Pictures / "Logo.png"), inPictures},
        {m_Folder / "elsewhere/../shop.vtc", "would replace the company file."},
        {m_Company.string() + "-wal", "would replace \"shop.vtc-wal\", which goes with the company file."},
        {m_Company.string() + "-shm", "would replace \"shop.vtc-shm\", which goes with the company file."},
        {m_Company.string() + "-journal", "would replace \"shop.vtc-journal\", which goes with the company file."},
        {m_Folder / "elsewhere/../shop.vtc-locks",
         "would replace \"shop.vtc-locks\", which goes with the company file."},
    };
    for (const auto& [command, writing] : Writers()) {
        for (const auto& [output, says] : refused) {
            SCOPED_TRACE(command + " -o " + output.string());
            ExpectOneSentence(RunVtforms(Into(writing, output)), says);
        }
    }
    EXPECT_EQ(ContentOf(m_Pictures / "Logo.png"), logo);
    EXPECT_EQ(ContentOf(m_Company), company);
    // Catches a file that was made although the command reported a refusal.
    EXPECT_EQ(Listed(), before);
}

TEST_F(OutputCommands, AFileNamedFromWithinThePicturesFolderIsRefusedThere)
{
    const fs::path inner = m_Pictures / "inner";
    fs::create_directory(inner);
    const std::set<fs::path> before = Listed();
    // Pairs of a working folder and an output named relative to it. From "inner", the path
    // "../new.pdf" lands in the pictures folder itself, although the path does not mention that
    // folder.
    const std::vector<std::pair<fs::path, fs::path>> refused = {
        {m_Pictures, "new.pdf"}, {inner, "new.pdf"}, {inner, "../new.pdf"}, {m_Folder.Path(), "./shop - Images/x.pdf"}};
    for (const auto& [command, writing] : Writers()) {
        for (const auto& [working, output] : refused) {
            SCOPED_TRACE(command + " -o " + output.string() + " in " + working.string());
            const Command line = Into(writing, output);
            // The callback sets the working folder for this run. Assigning to std::ignore drops
            // chdir's result without a compiler warning.
            ExpectOneSentence(RunProgram(VtformsPath(), line, [&] { std::ignore = chdir(working.c_str()); }),
                              "would land in \"shop - Images\", the folder of the company's pictures.");
        }
    }
    EXPECT_EQ(Listed(), before);
}

// Linux can be set to follow a link in a sticky folder open to all only if the link belongs to the
// one who follows it or to the folder's owner. The same link is tried twice here, first as the
// user's own and then as another user's.
TEST_F(OutputCommands, ALinkInASharedFolderIsFollowedOnlyWhenTheSystemWouldFollowIt)
{
    const fs::path shared = m_Output / "shared";
    fs::create_directory(shared);
    // Everyone may add files, but the sticky bit lets only an owner remove or rename them, as in
    // /tmp.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path target = m_Output / "target.out";
    const fs::path link = shared / "x.pdf";
    fs::create_symlink(target, link);

    for (const auto& [command, writing] : Writers()) {
        SCOPED_TRACE(command);
        m_Output.Write("target.out", "older");
        const ProgramResult own = RunVtforms(Into(writing, link));
        EXPECT_EQ(own.exitCode, 0) << own.errors;
        // Content longer than the five bytes of "older" shows that the output went through the
        // link to its target.
        EXPECT_GT(ContentOf(target).size(), std::string("older").size());
    }

    // This has to come after the first loop, which needs the link to be the user's own. If the
    // link cannot be given away, the checks above have still been made.
    if (!GiveToAnotherUser(link))
        GTEST_SKIP() << "This process may not give a link to another user here.";
    for (const auto& [command, writing] : Writers()) {
        SCOPED_TRACE(command);
        m_Output.Write("target.out", "older");
        ExpectOneSentence(RunVtforms(Into(writing, link)),
                          "x.pdf\" is a link that another user put in a shared folder, so it is not followed.");
        EXPECT_EQ(ContentOf(target), "older");
        EXPECT_TRUE(fs::is_symlink(link));
        // Only the link may be there, so a temporary file left in the shared folder fails the
        // test.
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1);
    }
}

TEST_F(OutputCommands, AReplacedFileKeepsItsModeAndANewOneHasTheUsualOne)
{
    // This is mode 0640. Under the common mask 022 a new file gets 0644, so a replacement that
    // lost the older mode would show.
    constexpr auto kKept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // The mask can be read only by setting another, so it is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    // A mask of 022 turns 0666 into 0644.
    const auto usual = static_cast<fs::perms>(0666 & ~mask);
    for (const auto& [command, writing] : Writers()) {
        SCOPED_TRACE(command);
        const fs::path older = m_Output.Write(command + ".older", "older");
        fs::permissions(older, kKept);
        const ProgramResult replaced = RunVtforms(Into(writing, older));
        EXPECT_EQ(replaced.exitCode, 0) << replaced.errors;
        EXPECT_NE(ContentOf(older), "older");
        EXPECT_EQ(fs::status(older).permissions(), kKept);

        const fs::path fresh = m_Output / (command + ".new");
        EXPECT_EQ(RunVtforms(Into(writing, fresh)).exitCode, 0);
        EXPECT_EQ(fs::status(fresh).permissions(), usual);
    }
}

TEST_F(OutputCommands, AFileThatCannotBeReplacedIsNamedWithTheCause)
{
    if (!CanRunAsReader())
        GTEST_SKIP() << "The administrator may not run a program as another user here.";
    // Only one whom the modes hold back can meet a file of another user that it may not replace.
    const bool asNobody = !ModesHoldBackThisUser();
    // The reader has to pass through both folders to reach the company file and the output, so
    // they are opened before the first run.
    const OpenToOthers company(m_Folder.Path());
    const OpenToOthers output(m_Output.Path());
    // The option "add" keeps the present rights. By default the call would replace them, and the
    // owner could no longer use the file.
    fs::permissions(m_Company, fs::perms::others_read, fs::perm_options::add);
    const fs::path shared = m_Output / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);

    std::vector<std::pair<fs::path, std::string>> cases = {
        {shared / "locked.pdf", "locked.pdf\" cannot be replaced: you may not write to it."}};
    m_Output.Write("shared/locked.pdf", "older");
    // Nobody may write to this file. Its owner could still rename another file over it, so the
    // refusal has to come from looking at the mode.
    fs::permissions(shared / "locked.pdf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (asNobody) {
        cases.emplace_back(shared / "theirs.pdf", "theirs.pdf\" cannot be replaced: it belongs to another user, and "
                                                  "only its owner may replace it in that folder.");
        m_Output.Write("shared/theirs.pdf", "older");
        // This leaves 0666, so the mode lets the reader write to the file. What stands in the way
        // is the folder's sticky bit, which keeps others from replacing it, and the message must
        // name that cause.
        fs::permissions(shared / "theirs.pdf",
                        fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    }
    for (const auto& [command, writing] : Writers()) {
        for (const auto& [file, says] : cases) {
            SCOPED_TRACE(command + " -o " + file.string());
            ExpectOneSentence(RunVtformsAsReader(Into(writing, file)), says);
            EXPECT_EQ(ContentOf(file), "older");
        }
    }
    // One file for each case, so no attempt left anything beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), static_cast<std::ptrdiff_t>(cases.size()));
    // Skipping at the end marks the run as partial, after the locked file has been checked.
    if (!asNobody)
        GTEST_SKIP() << "Only the administrator can leave a file of another user in a shared folder.";
}

} // namespace

namespace {

/// Whether the company file is still a sound database that holds its templates as before. Its bytes may change, as
/// the database takes in its log of changes when the last user closes it.
void ExpectIntact(const fs::path& company, const std::string& templates)
{
    // SQLite begins a database file with this text, so a document written over the company would
    // show at once.
    EXPECT_TRUE(ContentOf(company).starts_with("SQLite format 3")) << "the company file is no database";
    const ProgramResult verified = RunVtforms({"verify", company});
    EXPECT_EQ(verified.exitCode, 0) << verified.errors;
    EXPECT_EQ(RunVtforms({"templates", company}).output, templates);
}

TEST_F(OutputCommands, ALinkSwappedWhileTheFileIsWrittenNeverLeadsItOntoTheCompanyFile)
{
    const fs::path link = m_Output / "out.link";
    const fs::path harmless = m_Output.Write("harmless", "older");
    const std::string templates = RunVtforms({"templates", m_Company}).output;
    std::atomic<bool> stop = false;
    // Another process turns the link to and fro between a harmless file and the company file, as fast as it can.
    std::thread swapper([&] {
        const fs::path next = m_Output / "next.link";
        // Each turn makes a new link under another name and renames it over the old one, which
        // swaps them in a single step. Errors go into a variable, because an exception leaving the
        // thread would end the whole test program.
        for (bool toCompany = false; !stop; toCompany = !toCompany) {
            std::error_code error;
            fs::create_symlink(toCompany ? m_Company : harmless, next, error);
            fs::rename(next, link, error);
        }
    });
    int written = 0;
    for (int run = 0; run < Rounds(40, 300); ++run) {
        for (const auto& [command, writing] : Writers()) {
            const ProgramResult result = RunVtforms(Into(writing, link));
            // Adds one for a success. Either exit code is accepted, since the moment of the swap
            // decides whether a run is refused.
            written += result.exitCode == 0;
            // An ASSERT would return while the thread is still running, and destroying a thread
            // that was not joined ends the program.
            EXPECT_THAT(result.exitCode, testing::AnyOf(0, kFailure)) << result.errors;
        }
    }
    // The flag must be set before the join, or the thread would go on turning the link and the
    // join would never return.
    stop = true;
    swapper.join();
    // If every run had been refused, the intact company would say nothing about writing through a
    // changing link.
    EXPECT_GT(written, 0);
    ExpectIntact(m_Company, templates);
}

TEST_F(OutputCommands, APlantedLinkIsRefusedInEveryPartOfThePath)
{
    const fs::path shared = m_Output / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path target = m_Output / "target";
    fs::create_directory(target);
    fs::create_directory_symlink(target, shared / "planteddir");
    if (!GiveToAnotherUser(shared / "planteddir"))
        GTEST_SKIP() << "This process may not give a link to another user here.";
    // This link is the user's own and lies outside the shared folder, so it may be followed. The
    // planted link behind it must still be noticed.
    fs::create_directory_symlink(shared, m_Output / "via");

    for (const auto& [command, writing] : Writers()) {
        // The second path goes on through "deeper", which does not exist in the target, yet the
        // message must name the planted link and not the missing folder.
        for (const fs::path& output : {shared / "planteddir/x.pdf", m_Output / "via/planteddir/deeper/../x.pdf"}) {
            SCOPED_TRACE(command + " -o " + output.string());
            ExpectOneSentence(
                RunVtforms(Into(writing, output)),
                "planteddir\" is a link that another user put in a shared folder, so it is not followed.");
        }
    }
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(OutputCommands, ANewCompanyPutsNoPictureThroughALinkPlantedAsItsPicturesFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only the administrator can give a link to another user.";
    const fs::path shared = m_Output / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path target = m_Output / "target";
    fs::create_directory(target);
    // The pictures folder takes its name from the company, so making other.vtc would use "other -
    // Images", which is already taken by the link.
    const fs::path planted = shared / "other - Images";
    fs::create_directory_symlink(target, planted);
    constexpr uid_t kOther = 65534;
    // Changes the owner of the link itself, whereas chown would follow it and change the target.
    ASSERT_EQ(lchown(planted.c_str(), kOther, kOther), 0);

    ExpectOneSentence(RunVtforms({"new", shared / "other.vtc"}),
                      "other - Images\" is a link that another user put in a shared folder, so it is not followed.");
    EXPECT_TRUE(fs::is_empty(target));
    // The refusal must come before a company file is left behind without its pictures.
    EXPECT_FALSE(fs::exists(shared / "other.vtc"));
}

TEST_F(OutputCommands, AFolderThatMayNotBeLookedIntoIsTheOneNamed)
{
    // The administrator may look into any folder, so another user tries.
    if (!CanRunAsReader())
        GTEST_SKIP() << "No user whom the modes hold back can run the program here.";
    const OpenToOthers company(m_Folder.Path());
    const OpenToOthers output(m_Output.Path());
    fs::permissions(m_Company, fs::perms::others_read, fs::perm_options::add);
    const fs::path closed = m_Output / "closed";
    // The inner folder has to be made before the outer one is closed.
    fs::create_directories(closed / "inner");
    fs::permissions(closed, fs::perms::none);
    for (const auto& [command, writing] : Writers()) {
        // For both files the message names the closed folder, not "inner", which the reader cannot
        // even see.
        for (const fs::path& file : {closed / "x.pdf", closed / "inner/x.pdf"}) {
            SCOPED_TRACE(command + " -o " + file.string());
            const Command line = Into(writing, file);
            ExpectOneSentence(RunVtformsAsReader(line),
                              "could not be written: you may not look into the folder \"" + closed.string() + "\".");
        }
    }
    // Opened again because an ordinary owner could otherwise neither look inside nor clear the
    // folder away.
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(closed / "inner"));
}

TEST_F(OutputCommands, AFailedWriteNamesItsRealCause)
{
    const fs::path existing = m_Output.Write("existing.pdf", "older");
    fs::create_directory(m_Output / "folder");
    const std::string output = m_Output.Path().string();
    // A slash at the end asks for a folder, so "existing.pdf/" fails because a file stands there,
    // and the message names it without the slash. A missing folder is named itself, not the file
    // that was to go into it.
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {existing.string() + "/", "could not be written: \"" + existing.string() + "\" is not a folder."},
        {existing / "x.pdf", "could not be written: \"" + existing.string() + "\" is not a folder."},
        {m_Output / "folder/", "could not be written: it is a folder."},
        {m_Output / "folder", "could not be written: it is a folder."},
        {m_Output / "missing/x.pdf", "could not be written: its folder \"" + output + "/missing\" does not exist."},
        {"/dev/null", "could not be written: it is not a regular file."},
    };
    for (const auto& [command, writing] : Writers()) {
        for (const auto& [file, says] : cases) {
            SCOPED_TRACE(command + " -o " + file.string());
            ExpectOneSentence(RunVtforms(Into(writing, file)), says);
        }
    }
    EXPECT_EQ(ContentOf(existing), "older");
}

TEST_F(OutputCommands, AnImportThatMayNotWriteThePicturesFolderSaysSo)
{
    if (!CanRunAsReader())
        GTEST_SKIP() << "The administrator may not run a program as another user here.";
    const fs::path file = m_Output / "form.des";
    // The template is exported before any rights are taken away, so that only the import can fail.
    ASSERT_EQ(RunVtforms({"export", m_Company, "Basic Invoice", "-o", file}).exitCode, 0);
    const fs::path other = m_Folder / "other.vtc";
    ASSERT_EQ(RunVtforms({"new", other}).exitCode, 0);
    const fs::path pictures = m_Folder / "other - Images";
    // Emptying the folder makes the import need to write Logo.png, which is the step that has to
    // fail.
    fs::remove_all(pictures);
    fs::create_directory(pictures);
    const OpenToOthers company(m_Folder.Path());
    const OpenToOthers output(m_Output.Path());
    // The reader may change the company file, and what the database keeps beside it, but not its pictures.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    fs::permissions(other, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    // This is mode 0555: the reader may look into the folder but not add to it.
    fs::permissions(pictures, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Read before the attempt, so that a template stored ahead of the failed picture would show as
    // a difference.
    const std::string templates = RunVtforms({"templates", other}).output;
    ExpectOneSentence(RunVtformsAsReader({"import", other, file}),
                      "Logo.png\" could not be written: you may not write to its folder, so nothing was imported.");
    EXPECT_EQ(RunVtforms({"templates", other}).output, templates);
    EXPECT_TRUE(fs::is_empty(pictures));
}

} // namespace

namespace {

TEST_F(OutputCommands, WhatCannotBeWrittenToStandardOutputIsToldWithItsCause)
{
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"json", m_Company, "Basic Invoice"}, {"templates", m_Company}}) {
        SCOPED_TRACE(command.front());
        // The shell takes the first word after its script as $0 and the rest as "$@", so the
        // program's path and its arguments go in separately and "Basic Invoice" stays one
        // argument. With exec the program takes the shell's place, and its exit code is the one
        // returned. Each write to /dev/full fails as on a full disk. The "--" fills the place of
        // the third word that "templates" lacks.
        const ProgramResult full = RunProgram("sh", {"-c", "exec \"$0\" \"$@\" >/dev/full", VtformsPath(), command[0],
                                                     command[1], command.size() > 2 ? command[2] : "--"});
        ExpectOneSentence(full, "The output could not be written: the disk is full.");
    }
}

} // namespace

namespace {

TEST_F(OutputCommands, APathThatGoesThroughThePicturesFolderAndOutAgainIsWritten)
{
    for (const auto& [command, writing] : Writers()) {
        SCOPED_TRACE(command);
        // For "export" this is "shop - Images/../export.out", which lands beside shop.vtc. A
        // refusal based on the folder's name appearing in the path would be wrong here.
        const fs::path output = m_Pictures / ".." / (command + ".out");
        const ProgramResult result = RunVtforms(Into(writing, output));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(GFileExists(m_Folder / (command + ".out")));
    }
}

} // namespace
