/*
 * Runs the program from a folder where one of its libraries is absent or spoilt, and checks the
 * exit code, the error text and the files left behind. InstallWithout builds such a folder and
 * starts the copy of vtforms inside it, while the company file lives in a folder of its own and is
 * made by the intact program before a test begins. A test can therefore put the damaged and the
 * intact program to work on the same company file, one after the other, and compare what each
 * finds there.
 */
#include "support/page_reader.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <dlfcn.h>
#include <sys/stat.h>

using namespace testing;

namespace {

namespace fs = std::filesystem;

/// A copy of the built program and its libraries, which find one another and their resources beside themselves, in a
/// folder where one library is missing or damaged.
class InstallWithout
{
public:
    // CutShort keeps the first eighth of the library, NotALibrary puts a short text in its place,
    // and Pipe puts a named pipe there. Opening a pipe for reading waits for a writer, so a
    // program that opened it without looking at its type first would hang.
    enum class Damage { Missing, CutShort, NotALibrary, Pipe };

    // The whole program is copied first and the one library is spoilt afterwards, so the copy
    // differs from the build in that file alone.
    InstallWithout(const std::string& library, Damage damage) : m_Library(library)
    {
        const fs::path built = fs::path(VtformsPath()).parent_path();
        for (const fs::directory_entry& entry : fs::directory_iterator(built))
            if (entry.path().filename() == "vtforms" || entry.path().extension() == ".so")
                fs::copy_file(entry.path(), m_Folder / entry.path().filename().string());
        // The resources are linked, not copied, so a test that wrote below this link would change
        // the build's own files.
        fs::create_directory_symlink(built / "share", m_Folder / "share");

        const fs::path file = m_Folder / library;
        // The content has to be read before the file is removed, as CutShort writes a part of it
        // back.
        const std::string whole = ContentOf(file);
        // Removal is all that Missing needs. The pipe needs it too, because mkfifo fails on a path
        // that exists.
        fs::remove(file);
        // A library of 80,000 bytes is left with its first 10,000. The header at its start
        // survives, so the file still begins like a library but ends too early.
        if (damage == Damage::CutShort)
            std::ofstream(file, std::ios::binary) << whole.substr(0, whole.size() / 8);
        else if (damage == Damage::NotALibrary)
            m_Folder.Write(library, "not a library");
        else if (damage == Damage::Pipe && mkfifo(file.c_str(), S_IRUSR | S_IWUSR) != 0)
            ADD_FAILURE() << "no pipe could be made";
    }

    // Starts the copy and not the built program, since the copy looks for its libraries in its own
    // folder.
    ProgramResult Run(const std::vector<std::string>& arguments) const
    {
        return RunProgram((m_Folder / "vtforms").string(), arguments);
    }

    /// Why this machine's loader refuses the library, without the path that it puts in front; its words are its own.
    std::string LoaderRefusal() const
    {
        // The library is opened in the test's own process, so the answer comes from the same
        // loader on the same damaged file that the program met.
        const fs::path file = m_Folder / m_Library;
        // RTLD_NOW makes unresolved symbols count as a refusal at once. If the file does open, the
        // text returned is one that no refusal would give, so the comparison in the test fails
        // instead of passing by chance.
        if (void* opened = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            dlclose(opened);
            return "(opened)";
        }
        // dlerror hands out the message once and then forgets it, so it is called a single time,
        // right after the failed dlopen. That failure is also what keeps it from returning null
        // here.
        const std::string said = dlerror();
        // A message such as "/tmp/a/libvthttp.so: invalid ELF header" becomes "invalid ELF
        // header". A message without the path in front is returned whole.
        const std::string prefix = file.string() + ": ";
        return said.starts_with(prefix) ? said.substr(prefix.size()) : said;
    }

private:
    TempFolder m_Folder;
    std::string m_Library;
};

/// Stands in a sentence for the words of the loader.
constexpr std::string_view kLoaderRefusal = "{loader}";

class MissingLibrary : public testing::Test
{
protected:
    // ASSERT_EQ cannot be used in a constructor, so a failure here is recorded and the test body
    // still runs.
    MissingLibrary() { EXPECT_EQ(RunVtforms({"new", m_Company}).exitCode, 0); }

    // This folder must be declared before m_Company, whose path is built from it, as members are
    // initialised in the order of declaration.
    const TempFolder m_Work;
    const std::string m_Company = m_Work / "Alder.vtc";
};

TEST_F(MissingLibrary, EachCommandNamesTheLibraryInItsOneSentence)
{
    using enum InstallWithout::Damage;
    constexpr const char* kHttp = "libvthttp.so";
    constexpr const char* kEstimates = "libvtestimates.so";
    struct Case
    {
        const char* library;
        InstallWithout::Damage damage;
        std::vector<std::string> arguments;
        std::string sentence;
    };
    const std::string output = m_Work / "out";
    // The addresses point at this machine, so a run that got as far as connecting would still
    // reach no outside server. The cases pair a command with a kind of damage, and the start of
    // each sentence tells what the user was trying to do.
    const Case cases[] = {
        {kHttp,
         Missing,
         {"upload", m_Company, "--url", "https://127.0.0.1:1/", "--id", "7"},
         "The templates cannot be uploaded, as the library libvthttp.so is missing."},
        {kHttp,
         Missing,
         {"apply-design", m_Company, "X", "--url", "http://127.0.0.1:1/", "--yes"},
         "The design cannot be downloaded, as the library libvthttp.so is missing."},
        {kHttp,
         CutShort,
         {"apply-design", m_Company, "X", "--url", "http://127.0.0.1:1/", "--yes"},
         "The design cannot be downloaded, as the library libvthttp.so is cut short."},
        {kHttp,
         NotALibrary,
         {"apply-design", m_Company, "X", "--url", "http://127.0.0.1:1/", "--yes"},
         "The design cannot be downloaded, as the library libvthttp.so cannot be opened ({loader})."},
        {kHttp,
         Pipe,
         {"upload", m_Company, "--url", "https://127.0.0.1:1/", "--id", "7"},
         "The templates cannot be uploaded, as the library libvthttp.so is not a regular file."},
        {kEstimates,
         Missing,
         {"new", m_Work / "Other.vtc"},
         "There is no template for estimate forms: the library libvtestimates.so is missing."},
        {kEstimates,
         Missing,
         {"json", m_Company, "Basic Estimate"},
         "The template \"Basic Estimate\" cannot be read, as the library libvtestimates.so is missing."},
        {kEstimates,
         CutShort,
         {"export", m_Company, "Basic Estimate", "-o", output},
         "The template \"Basic Estimate\" cannot be read, as the library libvtestimates.so is cut short."},
        {kEstimates,
         Pipe,
         {"pdf", m_Company, "estimate", "-o", output},
         "The template \"Basic Estimate\" cannot be read, as the library libvtestimates.so is not a regular file."},
        {kEstimates,
         Missing,
         {"pdf", m_Company, "estimate", "-o", output},
         "The template \"Basic Estimate\" cannot be read, as the library libvtestimates.so is missing."},
        {kEstimates,
         Missing,
         {"pref", m_Company, "unitsOfMeasure", "multiple"},
         "The preference \"unitsOfMeasure\" cannot be changed while the template \"Basic Estimate\" cannot be read, as "
         "the library libvtestimates.so is missing; nothing was changed."},
    };
    for (const Case& each : cases) {
        // Each case gets a fresh folder, so the damage of one case cannot carry over into the
        // next.
        const InstallWithout install(each.library, each.damage);
        const ProgramResult result = install.Run(each.arguments);
        std::string sentence = each.sentence;
        // Only the NotALibrary sentence holds the placeholder, as the loader's wording differs
        // between machines. The other sentences are compared as they stand.
        if (const std::size_t at = sentence.find(kLoaderRefusal); at != std::string::npos)
            sentence.replace(at, kLoaderRefusal.size(), install.LoaderRefusal());
        EXPECT_EQ(result.exitCode, 1) << each.arguments.front();
        // Comparing the whole stream also shows that nothing else was printed beside the one
        // sentence.
        EXPECT_EQ(result.errors, "vtforms: " + sentence + '\n') << each.arguments.front();
        EXPECT_TRUE(result.output.empty()) << each.arguments.front();
    }
    // A company without its estimate template would be half made, so the refused command may leave
    // no file at all.
    EXPECT_FALSE(fs::exists(m_Work / "Other.vtc"));
    EXPECT_FALSE(fs::exists(output));
}

// One unreadable template does not stop the check of the others: the invoice template is still
// reported as ok, and the failure shows in the exit code and in the closing count.
TEST_F(MissingLibrary, VerifyTellsATemplateThatCannotBeReadFromADamagedOne)
{
    // The temporary installation lives until the end of this full expression, so its folder is
    // still there while the program runs.
    const ProgramResult result =
        InstallWithout("libvtestimates.so", InstallWithout::Damage::Missing).Run({"verify", m_Company});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output,
                HasSubstr("estimate\tBasic Estimate\tcannot be read, as the library libvtestimates.so is missing\n"));
    EXPECT_THAT(result.output, HasSubstr("invoice\tBasic Invoice\tok\n"));
    EXPECT_THAT(result.output, Not(HasSubstr("damaged")));
    EXPECT_THAT(result.errors, MatchesRegex("vtforms: 1 of [0-9]+ templates cannot be read in full\\.\n"));
}

TEST_F(MissingLibrary, AChangeThatATemplateCouldNotTakeWaitsUntilItCanAndThenReachesIt)
{
    // Asks the intact program, which can read the estimate template even while the damaged
    // installation exists.
    const auto stored = [&] { return RunVtforms({"json", m_Company, "Basic Estimate"}).output; };
    const std::string before = stored();
    {
        const InstallWithout install("libvtestimates.so", InstallWithout::Damage::Missing);
        // The second run would succeed if the first had stored the preference in spite of its
        // refusal and the program then saw nothing left to change.
        for (int run = 0; run < 2; ++run) {
            const ProgramResult refused = install.Run({"pref", m_Company, "unitsOfMeasure", "multiple"});
            EXPECT_EQ(refused.exitCode, 1) << run;
            EXPECT_THAT(refused.errors, HasSubstr("nothing was changed")) << run;
        }
    }
    EXPECT_EQ(RunVtforms({"pref", m_Company, "unitsOfMeasure"}).output, "off\n");
    EXPECT_EQ(stored(), before);

    const ProgramResult repaired = RunVtforms({"pref", m_Company, "unitsOfMeasure", "multiple"});
    EXPECT_EQ(repaired.exitCode, 0) << repaired.errors;
    const std::string pdf = m_Work / "estimates.pdf";
    // Reading the pages needs the file, so the test stops here if none was made.
    ASSERT_EQ(RunVtforms({"pdf", m_Company, "estimate", "-o", pdf}).exitCode, 0);
    // The heading on the printed estimate shows that the change reached the template itself and
    // not just the stored preference.
    EXPECT_TRUE(ReadPages(pdf).front().Contains("U/M"));
}

TEST_F(MissingLibrary, AChangeThatPassesEstimatesByNeedsNoLibraryForThem)
{
    const InstallWithout install("libvtestimates.so", InstallWithout::Damage::Missing);
    // Both changes have to succeed with an empty error stream, so not even a warning about the
    // absent library is allowed.
    for (const auto& [key, value] : {std::pair{"pickWorkflow", "on"}, {"prepayments", "off"}}) {
        const ProgramResult result = install.Run({"pref", m_Company, key, value});
        EXPECT_EQ(result.exitCode, 0) << key;
        EXPECT_EQ(result.errors, "") << key;
    }
}

} // namespace
