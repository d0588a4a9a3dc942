#include "support/run_program.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(TemplateFileCommands, CarryATemplateOfASetToAnotherCompanyAndRefuseWhatIsWrong)
{
    const TempFolder folder;
    const std::string shop = folder / "shop.vtc";
    const std::string other = folder / "other.vtc";
    const std::string file = folder / "form.des";
    EXPECT_EQ(RunVtforms({"new", shop, "--sets", "retail,unknown"}).exitCode, 2);
    ASSERT_EQ(RunVtforms({"new", shop, "--sets", "retail"}).exitCode, 0);
    ASSERT_EQ(RunVtforms({"new", other}).exitCode, 0);

    EXPECT_EQ(RunVtforms({"export", shop, "Retail Estimate", "-o", shop}).exitCode, 1);
    ASSERT_EQ(RunVtforms({"export", shop, "Retail Estimate", "-o", file}).exitCode, 0);
    EXPECT_EQ(RunVtforms({"import", other, file}).output, "Retail Estimate\n");
    EXPECT_EQ(RunVtforms({"import", other, file, "--name", "Ours"}).exitCode, 0);
    EXPECT_THAT(RunVtforms({"templates", other}).output, HasSubstr("estimate\tOurs\t\n"));

    const ProgramResult foreign = RunVtforms({"import", other, shop});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_THAT(foreign.errors, HasSubstr("is not a template file"));
}
