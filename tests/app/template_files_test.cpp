/*
 * Carries templates between companies as files with `export` and `import`, and checks the refusals
 * on the way. Each test creates its companies with the `new` command in a temporary folder and
 * sees them only through further commands, their output and the files left behind. A refusal must
 * say why on one line and leave the target as it was.
 */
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
    // One unknown set spoils the whole list. The next line can still create a company at the same
    // path.
    EXPECT_EQ(RunVtforms({"new", shop, "--sets", "retail,unknown"}).exitCode, 2);
    ASSERT_EQ(RunVtforms({"new", shop, "--sets", "retail"}).exitCode, 0);
    ASSERT_EQ(RunVtforms({"new", other}).exitCode, 0);

    // The output is the company file itself. That the next export still reads the template from it
    // shows that the file was not overwritten.
    EXPECT_EQ(RunVtforms({"export", shop, "Retail Estimate", "-o", shop}).exitCode, 1);
    ASSERT_EQ(RunVtforms({"export", shop, "Retail Estimate", "-o", file}).exitCode, 0);
    EXPECT_EQ(RunVtforms({"import", other, file}).output, "Retail Estimate\n");
    // The template's own name is taken in this company since the import above, so the same file
    // needs another name to come in again.
    EXPECT_EQ(RunVtforms({"import", other, file, "--name", "Ours"}).exitCode, 0);
    EXPECT_THAT(RunVtforms({"templates", other}).output, HasSubstr("estimate\tOurs\t\n"));

    const ProgramResult foreign = RunVtforms({"import", other, shop});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_THAT(foreign.errors, HasSubstr("is not a template file"));
}

TEST(TemplateFileCommands, AnImportWhosePicturesCannotBeStoredFailsAndStoresNothing)
{
    const TempFolder folder;
    const std::string shop = folder / "shop.vtc";
    const std::string other = folder / "other.vtc";
    const std::string file = folder / "form.des";
    ASSERT_EQ(RunVtforms({"new", shop}).exitCode, 0);
    ASSERT_EQ(RunVtforms({"new", other}).exitCode, 0);
    ASSERT_EQ(RunVtforms({"export", shop, "Basic Invoice", "-o", file}).exitCode, 0);
    const std::string before = RunVtforms({"templates", other}).output;
    // Puts a plain file where the company keeps its pictures, so that storing them has to fail.
    // The listing taken before is compared afterwards to show that no template was stored without
    // its pictures.
    std::filesystem::remove_all(folder / "other - Images");
    folder.Write("other - Images", "no folder");

    const ProgramResult result = RunVtforms({"import", other, file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr("could not be written: \"" + (folder / "other - Images").string() +
                                         "\" is not a folder, so nothing was imported."));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    EXPECT_EQ(RunVtforms({"templates", other}).output, before);
    EXPECT_EQ(ContentOf(folder / "other - Images"), "no folder");
}

TEST(TemplateFileCommands, NamesAndPathsAreEchoedEscapedAndOnOneLine)
{
    const TempFolder folder;
    const std::string shop = folder / "shop.vtc";
    const std::string file = folder / "form.des";
    const std::string name = "Q\"uote\\x";
    const std::string quoted = R"("Q\"uote\\x")";
    ASSERT_EQ(RunVtforms({"new", shop}).exitCode, 0);
    ASSERT_EQ(RunVtforms({"export", shop, "Basic Invoice", "-o", file}).exitCode, 0);
    // On success the name is printed as it is, without quotes or escapes. Only the error messages
    // below quote it.
    ASSERT_EQ(RunVtforms({"import", shop, file, "--name", name}).output, name + "\n");

    // The control character, the line break and the mark that reverses the direction of text must
    // appear as escapes, so that an odd name can neither split the message nor change how it is
    // displayed. Quotes and backslashes are escaped too, as the name stands between quotes.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"import", shop, file, "--name", name}, "There is a template named " + quoted + " already."},
        {{"pdf", shop, "estimate", "--template", name, "-o", folder / "out.pdf"},
         "The template " + quoted + " is of the kind invoice, not estimate."},
        {{"import", shop, folder / "no\x1b]0;such\n.des"},
         "There is no file \"" + (folder / "no\\x1b]0;such\\n.des").string() + "\"."},
        {{"import", folder / "none\u202e.vtc", file},
         "There is no company file \"" + (folder / "none\\u202e.vtc").string() + "\"."},
    };
    for (const auto& [arguments, says] : cases) {
        const ProgramResult result = RunVtforms(arguments);
        EXPECT_EQ(result.exitCode, 1) << says;
        EXPECT_EQ(result.errors, "vtforms: " + says + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out.pdf"));
}
