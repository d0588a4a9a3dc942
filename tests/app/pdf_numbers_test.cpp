/*
 * Runs the pdf command with form numbers and other text from the command line, and checks which
 * pages come out or how a refusal is worded. The first test reads the printed pages back to see
 * that they follow the order of the arguments. The second feeds control characters and quotes to
 * several commands and checks that the error line shows them escaped.
 */
#include "support/company_fixture.h"
#include "support/page_reader.h"
#include "support/run_program.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using PdfNumbers = CompanyFixture;

TEST_F(PdfNumbers, PrintsTheChosenFormsInTheirOrder)
{
    UseSampleCompany();
    const std::filesystem::path file = TheCompany().Folder() / "chosen.pdf";
    // The arguments are taken by value, so the additions touch a copy: payment, 80, 77 becomes
    // pdf, the company path, payment, 80, 77, -o and the file.
    const auto pdf = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"pdf", TheCompany().Path()});
        arguments.insert(arguments.end(), {"-o", file});
        return RunVtforms(arguments);
    };

    // The numbers are given in falling order, so pages sorted by number would fail the checks
    // below.
    const ProgramResult two = pdf({"payment", "80", "77"});
    EXPECT_EQ(two.exitCode, 0) << two.errors;
    const PrintedPages pages = ReadPages(file);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(pages[0].Text(), AllOf(HasSubstr("Received From Harbor Books"), HasSubstr("Check/Ref. No. 80")));
    EXPECT_THAT(pages[1].Text(), AllOf(HasSubstr("Received From Birch Cafe"), HasSubstr("Check/Ref. No. 77")));

    // The file of the first run has to go, or the last check could not tell whether a refused run
    // had written one.
    std::filesystem::remove(file);
    // Naming a form twice is a usage error with exit code 2, while a number that does not exist
    // gives 1.
    const ProgramResult twice = pdf({"invoice", "1002", "1001", "1002"});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_EQ(twice.errors, "vtforms: The invoice 1002 is named twice.\n");
    // Invoice 1001 exists and 999 does not. No file may hold just the one that was found.
    const ProgramResult missing = pdf({"invoice", "1001", "999", "--template", "Basic Invoice"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.errors, "vtforms: There is no invoice with the number \"999\".\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

struct EchoedArgument
{
    std::vector<std::string> arguments;
    std::string says;
};

TEST_F(PdfNumbers, WhatIsEchoedBackIsQuotedOnOneLine)
{
    UseSampleCompany();
    const std::string company = TheCompany().Path().string();
    const std::string file = (TheCompany().Folder() / "echoed.pdf").string();
    // A raw line break in a message would split it in two, so it appears as a backslash and an n,
    // and the escape character as \x1b. Even an empty number is shown, as a pair of quotes.
    const std::vector<EchoedArgument> cases{
        {{"pdf", company, "invoice", "", "-o", file}, "There is no invoice with the number \"\"."},
        {{"pdf", company, "invoice", "10\n01", "-o", file}, "There is no invoice with the number \"10\\n01\"."},
        {{"pdf", company, "invoice", "--template", "A\r\nB\x1b", "-o", file},
         "There is no template named \"A\\r\\nB\\x1b\"."},
        {{"statements", company, "--open", "--customer", "Birch\tCafe \"2\"", "-o", file},
         "The company has no customer or job \"Birch\\tCafe \\\"2\\\"\"."},
        {{"pref", company, "sales\nTax"}, "There is no preference \"sales\\nTax\"; the preferences are "},
    };
    for (const EchoedArgument& echoed : cases) {
        const ProgramResult result = RunVtforms(echoed.arguments);
        EXPECT_EQ(result.exitCode, 1) << echoed.says;
        // Only the start is compared, because the sentence about preferences goes on with their
        // names.
        EXPECT_THAT(result.errors, StartsWith("vtforms: " + echoed.says));
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

} // namespace
