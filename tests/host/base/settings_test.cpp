/*
 * Writes remote.ini and data.ini into the settings folder, reloads and checks what the switch and
 * settings calls make of them. Switches have four outcomes, on, off, none and unreadable, and the
 * tests keep a missing switch apart from a damaged one. Because settings are held in memory, a
 * test calls ReloadSettings after changing a file by hand, and removes the file at its end so that
 * the next test starts without it.
 */
#include "host/base/settings.h"
#include "support/scripted_switches.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path RemoteFile()
{
    return fs::path(std::getenv("VTFORMS_SETTINGS")) / "remote.ini";
}

/// How the switch reads: "on", "off", "none" or "unreadable".
std::string ReadingOf(std::string_view feature, std::string_view key)
{
    // Read throws for damage and gives an empty value for a switch that is not there; this turns
    // both into words that a table can hold.
    try {
        const std::optional<bool> on = KillSwitchHelper::Read(feature, key);
        return on ? (*on ? "on" : "off") : "none";
    } catch (const RemoteSwitchError&) {
        return "unreadable";
    }
}

TEST(RemoteSwitches, ReadAsTheFileSaysUnlessItOrTheirEntryIsDamaged)
{
    struct Case
    {
        const char* content;
        const char* tracking;
        const char* other;
    };
    // A bad value spoils its own entry alone: with "sometimes", Other still reads as off. A line
    // that is no entry, or a section head without its bracket, makes both switches unreadable. The
    // second case also starts with a byte order mark, which must not hide the first section.
    const Case cases[] = {
        {"", "none", "none"},
        {"\xEF\xBB\xBF[Stub]\nTracking = Yes\nOther=0\n", "on", "off"},
        {"[Stub]\nTracking = sometimes\nOther = off\n", "unreadable", "off"},
        {"[Stub]\nTracking =\n", "unreadable", "none"},
        {"[Stub]\nTracking = on\ngarbage\n", "unreadable", "unreadable"},
        {"[Stub\nTracking = on\n", "unreadable", "unreadable"},
    };
    for (const Case& each : cases) {
        // The address section is added to each case to show that damage among the switches leaves
        // it readable.
        std::ofstream(RemoteFile()) << each.content << "[urls]\nHome = https://x.example/\n";
        ReloadSettings();
        EXPECT_EQ(ReadingOf("Stub", "Tracking"), each.tracking) << each.content;
        // Feature and key are found whatever their case.
        EXPECT_EQ(ReadingOf("stub", "OTHER"), each.other) << each.content;
        // Whoever does not ask for the failure meets a switch that is off, and the other settings as they are.
        const std::string tracking = each.tracking;
        EXPECT_EQ(KillSwitchHelper::IsFeatureKeyExistAndEnabled("Stub", "Tracking"), tracking == "on");
        if (tracking == "unreadable") {
            EXPECT_EQ(KillSwitchHelper::Find("Stub", "Tracking"), std::nullopt);
        }
        EXPECT_EQ(RCFAccess::GetURLAddress("home"), "https://x.example/") << each.content;
    }
    fs::remove(RemoteFile());
}

TEST(RemoteSwitches, CannotBeReadFromARemoteFileThatIsNoFile)
{
    // A folder under the file's name exists but cannot be read as a file, which must count as
    // unreadable and not as missing.
    fs::create_directory(RemoteFile());
    ReloadSettings();
    EXPECT_EQ(ReadingOf("Stub", "Tracking"), "unreadable");
    // The two calls differ on failure: this one passes the error on, the next one answers false.
    EXPECT_THROW(KillSwitchHelper::IsFeatureEnabled("Stub", "Tracking"), RemoteSwitchError);
    EXPECT_FALSE(KillSwitchHelper::IsFeatureKeyExistAndEnabled("Stub", "Tracking"));
    EXPECT_EQ(RCFAccess::GetURLAddress("home"), "");
    fs::remove(RemoteFile());
    // With nothing there at all, the switch is merely absent and no call throws.
    ReloadSettings();
    EXPECT_EQ(ReadingOf("Stub", "Tracking"), "none");
    EXPECT_FALSE(KillSwitchHelper::IsFeatureEnabled("Stub", "Tracking"));
}

TEST(RemoteSwitches, ReadAsATestChoosesOverTheFile)
{
    std::ofstream(RemoteFile()) << "[Stub]\nTracking = on\nOther = on\n";
    ReloadSettings();
    {
        ScriptedSwitches switches;
        for (const auto& [reading, read] : {std::pair(SwitchReading::Off, "off"),
                                            {SwitchReading::Absent, "none"},
                                            {SwitchReading::Unreadable, "unreadable"},
                                            {SwitchReading::On, "on"}}) {
            // Each round replaces the choice of the round before, though the file says on
            // throughout.
            switches.Set("Stub", "Tracking", reading);
            EXPECT_EQ(ReadingOf("Stub", "Tracking"), read);
        }
        EXPECT_EQ(ReadingOf("Stub", "Other"), "on");
        // One read for each of the four rounds; the read of Other is not counted here.
        EXPECT_EQ(switches.ReadsOf("Stub", "Tracking"), 4);
        // The loop ended on On, which is also what the file says. Choosing Off first means that
        // the check after the scope can pass only if the script's choice is gone.
        switches.Set("Stub", "Tracking", SwitchReading::Off);
    }
    EXPECT_EQ(ReadingOf("Stub", "Tracking"), "on");
    fs::remove(RemoteFile());
}

} // namespace

TEST(Settings, AWrittenSettingKeepsTheFilesOtherLinesAndIsReadAgain)
{
    struct Case
    {
        const char* before;
        const char* after;
    };
    // An existing key is replaced where it stands, under the new spelling of its name, while the
    // section head keeps its own. A new key goes after the section's last entry, before the blank
    // line, and a missing section is added at the end.
    const Case cases[] = {
        {"", "[Files]\nSaveFolder = /a b\n"},
        {"; mine\n[files]\nsavefolder=/old\nOther = 1\n[Printing]\nPrinter = P\n",
         "; mine\n[files]\nSaveFolder = /a b\nOther = 1\n[Printing]\nPrinter = P\n"},
        {"[Files]\nOther = 1\n\n[Printing]\nPrinter = P\n",
         "[Files]\nOther = 1\nSaveFolder = /a b\n\n[Printing]\nPrinter = P\n"},
        {"[Printing]\nPrinter = P\n", "[Printing]\nPrinter = P\n[Files]\nSaveFolder = /a b\n"},
    };
    const fs::path data = fs::path(std::getenv("VTFORMS_SETTINGS")) / "data.ini";
    for (const Case& each : cases) {
        std::ofstream(data) << each.before;
        ReloadSettings();
        EXPECT_TRUE(WritePrivateProfileString(IniFile::Data, "Files", "SaveFolder", "/a b"));
        EXPECT_EQ(ContentOf(data), each.after) << each.before;
        // Without this, the value below could come from memory and say nothing about the file.
        ReloadSettings();
        EXPECT_EQ(GetPrivateProfileString(IniFile::Data, "Files", "SaveFolder"), "/a b");
    }

    // A value of two lines, or a file that cannot be read whole, is not written; the value holds until the end.
    const Case refused[] = {{"[Files]\nSaveFolder = /old\n", "/x\n[Other]"}, {"[Files]\ngarbage\n", "/new"}};
    // Here the second member is the value to write, not the content expected afterwards. Written
    // as it is, "/x\n[Other]" would begin a section of its own.
    for (const auto& [before, value] : refused) {
        std::ofstream(data) << before;
        ReloadSettings();
        EXPECT_FALSE(WritePrivateProfileString(IniFile::Data, "Files", "SaveFolder", value));
        // There is no reload before this check, so it sees the value that is held in memory
        // although the file was left alone.
        EXPECT_EQ(GetPrivateProfileString(IniFile::Data, "Files", "SaveFolder"), value);
        EXPECT_EQ(ContentOf(data), before);
    }
    fs::remove(data);
}
