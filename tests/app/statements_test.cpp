#include "host/company/ledger.h"
#include "support/company_fixture.h"
#include "support/form_printing.h"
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

TEST_F(StatementsCommand, FailsWhenACustomerIsLeftOutOrTheChargesStayUnbilled)
{
    UseCompany(SmallCompanyData(R"("customers": [{"name": "Ash"}, {"name": "Beech"}], "transactions": [
        {"kind": "statement-charge", "number": "A", "date": "2026-03-05", "name": "Ash", "lines": [{"amount": "1.00"}]},
        {"kind": "statement-charge", "number": "B", "date": "2026-03-05", "name": "Beech", "lines": [{"amount": "2.00"}]}])"));
    StoreTemplate(*NewTemplate(CustomFormType::Statement), "Plain");
    const std::filesystem::path file = TheCompany().Folder() / "march.pdf";
    const auto failure = [&] {
        const ProgramResult result = RunVtforms({"statements", TheCompany().Path(), "--from", "2026-03-01", "--to",
                                                 "2026-03-31", "--template", "Plain", "-o", file});
        EXPECT_EQ(result.exitCode, 1);
        return result.errors;
    };

    OtherUser pat("Pat");
    pat.LockTransaction(FindTransaction(TViewType::StatementCharge, "A"));
    {
        OtherUser kim("Kim");
        kim.LockTransaction(FindTransaction(TViewType::StatementCharge, "B"));
        EXPECT_THAT(failure(), HasSubstr("charges of Ash and 1 more could not be locked"));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    {
        const FailingWrites failing(FailingWrites::Of::Transactions);
        EXPECT_THAT(failure(), HasSubstr("was written, but its statement charges could not be marked as billed"));
    }
    EXPECT_THAT(failure(), AllOf(HasSubstr("Pat is currently editing"), HasSubstr("has no statement for Ash.")));
    const PrintedPages pages = ReadPages(file);
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_TRUE(pages[0].Contains("Beech"));
}

} // namespace
