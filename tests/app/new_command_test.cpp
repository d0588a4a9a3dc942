/*
 * Runs the new command and then looks at what it left on disk. After a success the tests open the
 * company file in their own process and read its records and templates. After a failure they
 * expect exit code 1, a single sentence on the error stream and no file at the target path. Data
 * for a run is the small company with one more JSON member spliced in, so each test spells out
 * just the part that matters to it.
 */
#include "host/company/ledger.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

TEST(NewCommand, MakesTheSampleCompanyOnce)
{
    const TempFolder folder;
    const std::string path = folder / "Alder.vtc";
    ASSERT_EQ(RunVtforms({"new", path}).exitCode, 0);
    // The bytes are kept so that the second run can be shown to have left the file as it was, and
    // not to have made an equal company anew with other content.
    const std::string made = ContentOf(path);

    const ProgramResult again = RunVtforms({"new", path});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.errors, "vtforms: \"" + path + "\" already exists.\n");
    EXPECT_EQ(ContentOf(path), made);

    // The lookups below are not told which company to use, so the file is opened before them and
    // stays open until the test ends.
    const VTCompanyFile company(path);
    EXPECT_NE(FindTransaction(TViewType::Invoice, "1001"), kNoRecord);
    EXPECT_TRUE(ELStyleGetDefaultForView(TViewType::Invoice).IsValid());
}

TEST(NewCommand, TheColumnsOfACompanyWithUnitsAndTaxCodesEndWithAmountAndTax)
{
    const TempFolder folder;
    // Units and tax codes both add a column, so this is the case in which their places relative to
    // the amount can go wrong.
    const auto data = folder.Write("data.json", SmallCompanyData(R"("preferences": {"salesTax": true,
        "extendedTax": true, "unitsOfMeasure": "single"})"));
    ASSERT_EQ(RunVtforms({"new", folder / "Alder.vtc", "--data", data}).exitCode, 0);

    const VTCompanyFile company(folder / "Alder.vtc");
    // ElementsAre compares the complete list, so an extra column fails the test as much as a wrong
    // order does.
    for (const char* name : {"Basic Invoice", "Basic Sales Receipt", "Basic Credit Memo"})
        EXPECT_THAT(ColumnOrder(*ReadTemplate(name)),
                    testing::ElementsAre(ITEM, DESC, QTY, RATE, UOM, AMOUNT, TAX_CODE))
            << name;
}

// The transaction has a kind and a number but no date, and the message uses the first two to say
// which entry is at fault.
TEST(NewCommand, BadDataEndsInOneSentenceAndNoFile)
{
    const TempFolder folder;
    const auto data =
        folder.Write("data.json", SmallCompanyData(R"("transactions": [{"kind": "invoice", "number": "7"}])"));
    const ProgramResult result = RunVtforms({"new", folder / "Alder.vtc", "--data", data});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "vtforms: In invoice \"7\", \"date\" is missing.\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "Alder.vtc"));
}

TEST(NewCommand, ADataFileThatCannotBeReadIsNamedWithWhyAndNoFile)
{
    const TempFolder folder;
    const std::filesystem::path pipe = folder / "pipe.json";
    // The owner may read and write the pipe, so its type is the only reason to refuse it. A
    // program that simply opened it would wait for a writer.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    for (const auto& [data, why] : {std::pair{pipe, "is not a regular file"}, {folder / "none.json", "is missing"}}) {
        const ProgramResult result = RunVtforms({"new", folder / "Alder.vtc", "--data", data});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, "vtforms: The data file " + Util::QuotedPath(data) + ' ' + why + ".\n");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "Alder.vtc"));
}

// Stored names and printed lines would end at the NUL, so the file is refused, whether the NUL is raw or escaped.
TEST(NewCommand, ATextThatHoldsANulIsRefusedByItsEntry)
{
    // The raw NUL is built by count, because a string made from the literal "\0" would be empty.
    // The other spelling is six plain characters in the file, which JSON turns into the same NUL.
    for (const std::string& nul : {std::string(1, '\0'), std::string("\\u0000")}) {
        const TempFolder folder;
        const auto data =
            folder.Write("data.json", SmallCompanyData(R"("customers": [{"name": "Birch)" + nul + R"( Cafe"}])"));
        const ProgramResult result = RunVtforms({"new", folder / "Alder.vtc", "--data", data});
        EXPECT_EQ(result.exitCode, 1);
        // The customer is named by its place, counted from 1, and not by the name that holds the
        // NUL.
        EXPECT_EQ(result.errors, "vtforms: In customer 1, \"name\" holds a NUL character, which no text may hold.\n");
        EXPECT_FALSE(std::filesystem::exists(folder / "Alder.vtc"));
    }
}

// A tax group, and transactions that the company file keeps no kind of, cannot be written; such a file makes nothing.
TEST(NewCommand, WhatTheDataFileCannotExpressIsRefusedByName)
{
    // Each expected text is only the beginning of the message, as a list of the permitted values
    // follows it.
    const std::pair<std::string, std::string> cases[]{
        {R"("items": [{"name": "Levy", "type": "tax-group"}])", R"(In item "Levy", "type" must be one of)"},
        {R"("transactions": [{"kind": "journal-entry", "number": "4", "date": "2026-03-02", "name": "Birch Cafe"}])",
         R"(In transaction 1, "kind" must be one of)"},
    };
    for (const auto& [members, error] : cases) {
        const TempFolder folder;
        const ProgramResult result =
            RunVtforms({"new", folder / "Alder.vtc", "--data", folder.Write("data.json", SmallCompanyData(members))});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors, testing::StartsWith("vtforms: " + error));
        // The prefix check leaves the rest of the message open, so the line breaks are counted to
        // make sure that it stays one line.
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        EXPECT_FALSE(std::filesystem::exists(folder / "Alder.vtc"));
    }
}

} // namespace
