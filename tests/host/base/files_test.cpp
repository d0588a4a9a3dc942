/*
 * Exercises writing, copying and naming of files against real temporary folders, and the guard
 * that keeps writes off an open company file, its side files and its pictures. Most checks come in
 * pairs: the fault that is reported, and the content or number of files left in the folder, which
 * shows that a refused write changed nothing. The last test covers the reading of settings.
 */
#include "host/base/files.h"
#include "host/base/settings.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(Files, ANameFromOutsideCannotLeaveItsFolder)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of "a\0b"; as a plain C string it would end at the zero and
    // pass for the good name "a".
    for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "/etc/passwd"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(FileInFolder("/pictures", name)) << name;
    // Two dots inside a longer name are harmless; just the name ".." as a whole leads out.
    EXPECT_EQ(FileInFolder("/pictures", "logo..png"), "/pictures/logo..png");
}

TEST(Files, AWrittenFileReplacesItsTargetOnlyWhenCommitted)
{
    const TempFolder folder;
    const fs::path target = folder.Write("out.pdf", "old");
    {
        // CommitAsNew refuses because the target exists, while the second writer is destroyed
        // without a commit. Both must leave the old content.
        FileWriter refused(target);
        ASSERT_TRUE(refused.Write("new"));
        EXPECT_EQ(refused.CommitAsNew().fault, WriteFault::Exists);
        FileWriter abandoned(target);
        ASSERT_TRUE(abandoned.Write("new"));
    }
    EXPECT_EQ(ContentOf(target), "old");
    // One entry means that neither writer left a temporary file beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    EXPECT_TRUE(WriteWholeFile(target, "new"));
    EXPECT_EQ(ContentOf(target), "new");
    EXPECT_EQ(WriteWholeFile(folder / "missing/out.pdf", "new").fault, WriteFault::Folder);
}

TEST(Files, NamesAgreeIgnoringCaseAsADiskThatFoldsCaseComparesThem)
{
    // One spelling holds a single code point, the other an A and a combining mark. They look the
    // same but differ in bytes, so folding case alone would not make them agree.
    const std::string composed = "\u00c4rger.vtc";
    const std::string decomposed = "A\u0308rger.vtc";
    for (const auto& [one, other, agree] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"co.vtc-wal", "CO.VTC-WAL", true},
             {"co.vtc-wal", "co.vtc-wal", true},
             {composed + "-shm", "\u00e4RGER.VTC-SHM", true},
             {composed, decomposed, true},
             {"co.vtc-wal", "co.vtc-wa", false},
             {"co.vtc-wal", "co.vtc_wal", false},
         })
        EXPECT_EQ(NamesAgreeIgnoringCase(one, other), agree) << one << " and " << other;
}

TEST(Files, AFolderThatHoldsTheCompanyFileUnderAnotherSpellingKeepsEverySpellingOfItsSideFilesOff)
{
    const TempFolder folder;
    const fs::path company = folder.Write("co.vtc", "company");
    // While this lives, the company file, its pictures folder and the file's name with each suffix
    // added, such as co.vtc-wal, are refused as targets.
    const GuardedCompanyFile guard(company, folder / "co - Images", {"-wal", "-locks"});
    EXPECT_EQ(WriteWholeFile(folder / "co.vtc-wal", "x").fault, WriteFault::CompanySideFile);
    EXPECT_EQ(WriteWholeFile(folder / "co.vtc", "x").fault, WriteFault::CompanyFile);
    EXPECT_EQ(WriteWholeFile(folder / "co - Images", "x").fault, WriteFault::CompanyPictures);
    // This folder tells upper from lower case, so these are other files.
    EXPECT_TRUE(WriteWholeFile(folder / "CO.VTC-WAL", "x"));
    fs::remove(folder / "CO.VTC-WAL");

    // Where the company file answers to another spelling, the folder folds case, and so do the names.
    folder.Write("CO.VTC", "company");
    // Suffixes are covered in mixed case too. The check is that some fault comes back, not which
    // one.
    for (const char* name : {"CO.VTC-WAL", "Co.Vtc-Locks", "CO.vtc"})
        EXPECT_NE(WriteWholeFile(folder / name, "x").fault, WriteFault::None) << name;
    EXPECT_EQ(ContentOf(company), "company");
}

TEST(Files, OnlyAPictureGoesIntoThePicturesFolder)
{
    const TempFolder folder;
    const fs::path company = folder.Write("co.vtc", "company");
    const fs::path pictures = folder / "co - Images";
    fs::create_directory(pictures);
    const GuardedCompanyFile guard(company, pictures, {"-wal"});
    // An existing pictures folder protects what is inside it as well as its own name; the kind
    // Picture is what opens it.
    for (const WrittenFile kind : {WrittenFile::Output, WrittenFile::Private})
        EXPECT_EQ(WriteWholeFile(pictures / "logo.png", "x", kind).fault, WriteFault::CompanyPictures);
    EXPECT_TRUE(fs::is_empty(pictures));
    EXPECT_TRUE(WriteWholeFile(pictures / "logo.png", "x", WrittenFile::Picture));
}

/// A FAT disk in a file, which folds case and keeps no modes, mounted in user space while this lives.
class FatDisk
{
public:
    // Each step runs only if the one before it succeeded, so m_Mounted is true just when the whole
    // chain did. The mount point has to exist before fusefat is given it.
    FatDisk()
    {
        const fs::path image = m_Folder / "disk.img";
        fs::create_directory(Path());
        // fusefat may end well and still mount nothing, as where the administrator may not mount: the folder tells.
        m_Mounted = geteuid() == 0 && RunProgram("truncate", {"-s", "8M", image}).exitCode == 0 &&
                    RunProgram("mkfs.vfat", {image}).exitCode == 0 &&
                    RunProgram("fusefat", {"-o", "rw+", image, Path()}).exitCode == 0 &&
                    RunProgram("mountpoint", {"-q", Path()}).exitCode == 0;
    }
    // A copy would unmount the same disk a second time.
    FatDisk(const FatDisk&) = delete;
    FatDisk& operator=(const FatDisk&) = delete;
    // The body runs before m_Folder is destroyed, so the disk is unmounted before its folder goes.
    ~FatDisk()
    {
        if (m_Mounted)
            RunProgram("umount", {Path()});
    }

    bool IsMounted() const { return m_Mounted; }
    fs::path Path() const { return m_Folder / "disk"; }

private:
    TempFolder m_Folder;
    bool m_Mounted = false;
};

TEST(Files, OnADiskThatFoldsCaseAndKeepsNoModesEverySpellingIsKeptOffAndFilesAreStillReplaced)
{
    const FatDisk disk;
    if (!disk.IsMounted())
        GTEST_SKIP() << "No FAT disk could be mounted here: that takes the administrator, fusefat and mkfs.vfat.";
    const fs::path company = disk.Path() / "co.vtc";
    // The company file is written before the guard exists; afterwards the same call would be
    // refused with CompanyFile.
    ASSERT_TRUE(WriteWholeFile(company, "company"));
    const GuardedCompanyFile guard(company, disk.Path() / "co - Images", {"-wal", "-journal"});
    const std::vector<std::pair<std::string, WriteFault>> refused = {
        {"CO.VTC", WriteFault::CompanyFile},
        {"Co.Vtc-Wal", WriteFault::CompanySideFile},
        {"CO.VTC-JOURNAL", WriteFault::CompanySideFile},
        {"CO - IMAGES", WriteFault::CompanyPictures},
    };
    for (const auto& [name, fault] : refused)
        EXPECT_EQ(WriteWholeFile(disk.Path() / name, "x").fault, fault) << name;
    EXPECT_EQ(ContentOf(company), "company");

    // The mode of the file that is replaced cannot be kept here, which does not keep the file from being replaced.
    ASSERT_TRUE(WriteWholeFile(disk.Path() / "out.pdf", "older"));
    // Confirms the premise: if chmod worked here, the replacement below would prove nothing about
    // disks without modes.
    ASSERT_NE(chmod((disk.Path() / "out.pdf").c_str(), S_IRUSR | S_IWUSR), 0);
    const WriteOutcome replaced = WriteWholeFile(disk.Path() / "out.pdf", "newer");
    EXPECT_TRUE(replaced) << WhyNotWritten(replaced);
    EXPECT_EQ(ContentOf(disk.Path() / "out.pdf"), "newer");
}

// The read fault travels inside the write outcome: fault says that the source was unreadable, read
// says why, and WhyNotWritten ends with that reason.
TEST(Files, ACopyOfWhatCannotBeReadSaysWhyAndLeavesTheTargetAlone)
{
    const TempFolder folder;
    const fs::path target = folder.Write("copy.png", "older");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    for (const auto& [source, read, says] : std::vector<std::tuple<fs::path, ReadFault, std::string>>{
             {folder / "missing.png", ReadFault::Missing, "missing.png\" is missing."},
             {folder / "pipe", ReadFault::NotRegular, "pipe\" is not a regular file."}}) {
        const WriteOutcome copied = Util::VTCopyFile(source, target);
        EXPECT_EQ(copied.fault, WriteFault::SourceUnreadable) << source;
        EXPECT_EQ(copied.read, read) << source;
        EXPECT_TRUE(WhyNotWritten(copied).ends_with(says)) << WhyNotWritten(copied);
    }
    EXPECT_EQ(ContentOf(target), "older");
    // The target and the pipe are all there is, so a failed copy leaves no partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST(Files, ATemporaryFolderThatOthersCanEnterIsRefused)
{
    const fs::path folder = GetTempPathA();
    ASSERT_FALSE(folder.empty());
    // Write permission for others is enough for the folder to be refused, which shows as an empty
    // path.
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
    EXPECT_EQ(GetTempPathA(), "");
    // The folder serves the whole process, so its permissions are put back for the tests that
    // follow.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST(Settings, AreReadFromTheSettingsFolder)
{
    const fs::path file = fs::path(std::getenv("VTFORMS_SETTINGS")) / "remote.ini";
    // Covers a carriage return, a comment line, spaces around the equals sign and a second equals
    // sign, which belongs to the value. The key is then looked up in another case.
    std::ofstream(file) << "[URLs]\r\n; a = b\nHome = https://x.example/?a=b \r\n[Stub]\nTracking=off\n";
    EXPECT_EQ(RCFAccess::GetURLAddress("home"), "https://x.example/?a=b");
    EXPECT_EQ(KillSwitchHelper::Find("Stub", "Tracking"), false);
    EXPECT_EQ(KillSwitchHelper::Find("Stub", "Other"), std::nullopt);
    // Left in place, the file would change what other tests read from the settings folder.
    fs::remove(file);
}

} // namespace
