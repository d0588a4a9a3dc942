#include "host/company/ledger.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

namespace {

TEST(NewCommand, MakesTheSampleCompanyOnce)
{
    const TempFolder folder;
    const std::string path = folder / "Alder.vtc";
    ASSERT_EQ(RunVtforms({"new", path}).exitCode, 0);
    const std::string made = ContentOf(path);

    const ProgramResult again = RunVtforms({"new", path});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.errors, "vtforms: " + path + " already exists.\n");
    EXPECT_EQ(ContentOf(path), made);

    const VTCompanyFile company(path);
    EXPECT_NE(FindTransaction(TViewType::Invoice, "1001"), kNoRecord);
    EXPECT_TRUE(ELStyleGetDefaultForView(TViewType::Invoice).IsValid());
}

TEST(NewCommand, TheColumnsOfACompanyWithUnitsAndTaxCodesEndWithAmountAndTax)
{
    const TempFolder folder;
    const auto data = folder.Write("data.json", SmallCompanyData(R"("preferences": {"salesTax": true,
        "extendedTax": true, "unitsOfMeasure": "single"})"));
    ASSERT_EQ(RunVtforms({"new", folder / "Alder.vtc", "--data", data}).exitCode, 0);

    const VTCompanyFile company(folder / "Alder.vtc");
    for (const char* name : {"Basic Invoice", "Basic Sales Receipt", "Basic Credit Memo"})
        EXPECT_THAT(ColumnOrder(*ReadTemplate(name)),
                    testing::ElementsAre(ITEM, DESC, QTY, RATE, UOM, AMOUNT, TAX_CODE))
            << name;
}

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

} // namespace
