/*
 * Runs ReadRegularFile over a table of paths and checks both the content and the clause that
 * explains a refusal. Links are judged by what they lead to.
 */
#include "host/base/file_reading.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

TEST(FileReading, ReadsOnlyARegularFileAndSaysWhyNotAtOnce)
{
    const TempFolder folder;
    const std::filesystem::path pipe = folder / "pipe";
    // Opening a pipe that has no writer normally blocks, so a reader that opened it carelessly
    // would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    std::filesystem::create_symlink(pipe, folder / "link to pipe");
    std::filesystem::create_symlink(folder / "short", folder / "link");
    // The three bytes of "abc" fit; the six of "abcdef" are one too many.
    constexpr std::uintmax_t kLimit = 5;
    struct Case
    {
        std::filesystem::path path;
        std::optional<std::string> content;
        std::string clause;
    };
    const Case cases[] = {
        {folder.Write("short", "abc"), "abc", "can be read"},
        {folder / "link", "abc", "can be read"},
        {folder.Write("long", "abcdef"), std::nullopt, "is too large to be read"},
        {folder / "none", std::nullopt, "is missing"},
        {pipe, std::nullopt, "is not a regular file"},
        {folder / "link to pipe", std::nullopt, "is not a regular file"},
        {folder.Path(), std::nullopt, "is not a regular file"},
        {"/dev/zero", std::nullopt, "is not a regular file"},
    };
    // A file that was read has no fault, and its clause is "can be read".
    for (const Case& each : cases) {
        const FileContent read = ReadRegularFile(each.path, kLimit);
        EXPECT_EQ(read.content, each.content) << each.path;
        EXPECT_EQ(ReadFaultClause(read.fault, read.error), each.clause) << each.path;
    }
}

} // namespace
