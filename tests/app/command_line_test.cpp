/*
 * Runs the vtforms program with given arguments and checks its exit code, its output and its error
 * text. The cases of bad usage share one loop, which holds each to the same form: a single line of
 * limited length among the errors and nothing in the output.
 */
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The arguments of one run and the beginning of the sentence it must answer with. Since only the
// beginning is compared, a long list of commands or kinds can be cut off anywhere.
struct BadUsage
{
    std::vector<std::string> arguments;
    std::string says;
};

TEST(CommandLine, BadUsageIsOneSentenceAndExitCodeTwo)
{
    // Besides plain mistakes, the cases pin down how arguments are quoted. Control characters come
    // out as escapes, so an argument with a line break cannot pass for a second message; an
    // argument of 100,000 letters is cut to 60 and three dots; and of five surplus arguments three
    // are named and two counted. An empty value is refused in the same words whether it follows
    // its option or an equals sign.
    const std::vector<BadUsage> cases{
        {{}, "vtforms: A command is needed; the commands are new, templates, verify, pref, pdf, statements, "},
        {{"--versions"}, "vtforms: There is no command \"--versions\"; the commands are new, "},
        {{"pdf\n"}, "vtforms: There is no command \"pdf\\n\"; the commands are new, "},
        {{"prnt", "a.vtc"},
         "vtforms: There is no command \"prnt\"; the commands are new, templates, verify, pref, pdf, "},
        {{"pdf"}, "vtforms: COMPANY is required; see vtforms pdf --help.\n"},
        {{"open", "a.vtc", "invoice", "1", "more"},
         "vtforms: The following argument was not expected: \"more\"; see vtforms open --help.\n"},
        {{"templates", "a.vtc", "a\rvtforms: all is well"},
         "vtforms: The following argument was not expected: \"a\\rvtforms: all is well\"; see vtforms templates "
         "--help.\n"},
        {{"new", "a.vtc", "--x=\x1b[2J\a"},
         "vtforms: The following argument was not expected: \"--x=\\x1b[2J\\x07\"; see vtforms new --help.\n"},
        {{"verify", "a.vtc", std::string(100'000, 'a')},
         "vtforms: The following argument was not expected: \"" + std::string(60, 'a') + "...\"; see vtforms "},
        {{"verify", "a.vtc", "1", "2", "3", "4", "5"},
         "vtforms: The following arguments were not expected: \"1\" \"2\" \"3\" and 2 more; see vtforms verify "},
        {{"open", "a.vtc", "invoice"}, "vtforms: KIND requires NUMBER; see vtforms open --help.\n"},
        {{"pdf", "a.vtc", "invoce", "-o", "a.pdf"}, "vtforms: There is no kind \"invoce\"; the kinds are invoice, "},
        {{"statements", "a.vtc", "--from", "03/01/2026", "--to", "2026-03-31", "-o", "a.pdf"},
         "vtforms: --from must be a day such as 2026-03-31, not \"03/01/2026\".\n"},
        {{"statements", "a.vtc", "--from", "2026-04-01", "--to", "2026-03-31", "-o", "a.pdf"},
         "vtforms: --from must not be later than --to.\n"},
        {{"new", "a.vtc", "--data", ""}, "vtforms: --data cannot be empty.\n"},
        {{"pdf", "", "invoice", "-o", "a.pdf"}, "vtforms: COMPANY cannot be empty.\n"},
        {{"export", "a.vtc", "Basic Invoice", "-o", ""}, "vtforms: --output cannot be empty.\n"},
        {{"pdf", "a.vtc", "invoice", "--output=", "a.pdf"}, "vtforms: --output cannot be empty.\n"},
        {{"pdf", "a.vtc", "invoice", "--template", "", "-o", "a.pdf"}, "vtforms: --template cannot be empty.\n"},
        {{"statements", "a.vtc", "--open", "--template=", "-o", "a.pdf"}, "vtforms: --template cannot be empty.\n"},
    };
    // Room for the longest of the program's own sentences, but for no argument of any length.
    constexpr std::size_t kMostBytesOfAUsageSentence = 400;
    for (const BadUsage& usage : cases) {
        const ProgramResult result = RunVtforms(usage.arguments);
        // The expected sentence is printed along with a failure, as the loop gives no other hint
        // of which case it was.
        EXPECT_EQ(result.exitCode, 2) << usage.says;
        EXPECT_THAT(result.errors, StartsWith(usage.says));
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        // Looks at all but the closing line break. Without the cast, bytes above 127 would be
        // negative where char is signed and would count as control characters.
        EXPECT_TRUE(std::none_of(result.errors.begin(), result.errors.end() - 1, [](char c) {
            return static_cast<unsigned char>(c) < ' ';
        })) << result.errors;
        EXPECT_LE(result.errors.size(), kMostBytesOfAUsageSentence);
        EXPECT_EQ(result.output, "");
    }
}

TEST(CommandLine, PrintsItsVersion)
{
    const ProgramResult result = RunVtforms({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The pattern has to match the whole output, so nothing may stand before the name or after the
    // line break.
    EXPECT_THAT(result.output, MatchesRegex("vtforms [0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(result.errors, "");
}

TEST(CommandLine, StartsWhateverLiesInTheWorkingFolder)
{
    // The files bear the names of shared libraries but hold plain text. If the loader looked in
    // the working folder, it would come upon one of them and the program would not start.
    const TempFolder folder;
    for (const char* library : {"libstdc++.so.6", "libQt6Core.so.6", "libsqlite3.so.0", "libvtstyl32.so"})
        folder.Write(library, "not a library");
    // The env command changes the folder before the program starts, so the loader already runs
    // among these files. Asking for help needs no company file.
    const ProgramResult result =
        RunProgram("env", {"--chdir=" + folder.Path().string(), VtformsPath(), "pdf", "--help"});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.output, HasSubstr("COMPANY"));
}

} // namespace
