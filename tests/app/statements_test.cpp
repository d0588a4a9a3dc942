#include "support/company_fixture.h"
#include "support/page_reader.h"
#include "support/run_program.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using StatementsCommand = CompanyFixture;

TEST_F(StatementsCommand, PrintsEveryCustomerIntoOneFileOrSaysWhyNot)
{
    UseSampleCompany();
    const std::filesystem::path file = TheCompany().Folder() / "march.pdf";
    const auto run = [&](const std::string& to, const std::filesystem::path& output) {
        return RunVtforms({"statements", TheCompany().Path(), "--from", "2026-03-01", "--to", to, "-o", output});
    };

    EXPECT_EQ(run("2026-02-30", file).exitCode, 2);
    EXPECT_EQ(run("2026-03-31", file / "x.pdf").exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(file));

    const ProgramResult result = run("2026-03-31", file);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    const PrintedPages pages = ReadPages(file);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    EXPECT_THAT(PagesContaining(pages, "Birch Cafe:Terrace-"), ElementsAre(1));
    EXPECT_THAT(PagesContaining(pages, "Larkfield School"), SizeIs(1));
}

} // namespace
