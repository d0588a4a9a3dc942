#include "host/base/files.h"
#include "host/base/settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(Files, ANameFromOutsideCannotLeaveItsFolder)
{
    using namespace std::string_view_literals;
    for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "/etc/passwd"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(FileInFolder("/pictures", name)) << name;
    EXPECT_EQ(FileInFolder("/pictures", "logo..png"), "/pictures/logo..png");
}

TEST(Files, AWrittenFileReplacesItsTargetOnlyWhenCommitted)
{
    const TempFolder folder;
    const fs::path target = folder.Write("out.pdf", "old");
    {
        FileWriter refused(target);
        ASSERT_TRUE(refused.Write("new"));
        EXPECT_EQ(refused.CommitAsNew().fault, WriteFault::Exists);
        FileWriter abandoned(target);
        ASSERT_TRUE(abandoned.Write("new"));
    }
    EXPECT_EQ(ContentOf(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    EXPECT_TRUE(WriteWholeFile(target, "new"));
    EXPECT_EQ(ContentOf(target), "new");
    EXPECT_EQ(WriteWholeFile(folder / "missing/out.pdf", "new").fault, WriteFault::Folder);
}

TEST(Files, ATemporaryFolderThatOthersCanEnterIsRefused)
{
    const fs::path folder = GetTempPathA();
    ASSERT_FALSE(folder.empty());
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
    EXPECT_EQ(GetTempPathA(), "");
    fs::permissions(folder, fs::perms::owner_all);
}

TEST(Settings, AreReadFromTheSettingsFolder)
{
    const fs::path file = fs::path(std::getenv("VTFORMS_SETTINGS")) / "remote.ini";
    std::ofstream(file) << "[URLs]\r\n; a = b\nHome = https://x.example/?a=b \r\n[Stub]\nTracking=off\n";
    EXPECT_EQ(RCFAccess::GetURLAddress("home"), "https://x.example/?a=b");
    EXPECT_EQ(KillSwitchHelper::Find("Stub", "Tracking"), false);
    EXPECT_EQ(KillSwitchHelper::Find("Stub", "Other"), std::nullopt);
    fs::remove(file);
}

} // namespace
