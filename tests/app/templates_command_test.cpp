/*
 * Checks the listing of `templates` and the verdicts of `verify`, each one line per template with
 * tabs between the columns, and that a template is written back to the same bytes. The tests store
 * templates directly in the fixture's company and then run the command on its path; the last one
 * goes the other way and opens a company that the program created.
 */
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using TemplateCommands = StyleFixture;

TEST_F(TemplateCommands, TemplatesListsKindNameAndFlags)
{
    const StylePtr standard = NewTemplate();
    standard->SetIsPreDefinedFlag(true);
    StoreTemplate(*standard, "Archive");
    CCustomStyle archive = CCustomStyle::Named("Archive");
    archive.SetIsHidden(true);
    ASSERT_TRUE(archive.Save());
    StoreTemplate(*NewTemplate(), "Plain");
    StoreTemplate(*NewTemplate(), "Usual");
    // Makes Usual the default for invoices, so the list shows a template with two flags, one with
    // none and one with a single flag.
    PrefsTag::SetStyle(TemplateUse::Invoice, CCustomStyle::Named("Usual"));

    const ProgramResult result = RunVtforms({"templates", TheCompany().Path()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "invoice\tArchive\tpredefined,inactive\ninvoice\tPlain\t\ninvoice\tUsual\tdefault\n");
}

TEST_F(TemplateCommands, VerifyNamesADamagedTemplateAndLeavesItAlone)
{
    StoreTemplate(*NewTemplate(), "Broken");
    StoreTemplate(*NewTemplate(), "Sound");
    EXPECT_EQ(RunVtforms({"verify", TheCompany().Path()}).exitCode, 0);

    Bytes record = StoredRecord("Broken");
    record.resize(record.size() / 2);
    // Writes the halved record straight to its number. Going through the template's own save would
    // store a sound record again.
    DBRecord(DBRecordType::Template, CCustomStyle::Named("Broken").GetStyleRecNum()).Write(record);

    const ProgramResult result = RunVtforms({"verify", TheCompany().Path()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "invoice\tBroken\tdamaged\ninvoice\tSound\tok\n");
    EXPECT_THAT(result.errors, HasSubstr("1 of 2"));
    // The damaged bytes must still be there: `verify` reports and does not repair or remove.
    EXPECT_EQ(StoredRecord("Broken"), record);
}

TEST_F(TemplateCommands, AStoredNameIsListedAndVerifiedOnOneLine)
{
    // Holds four characters that could break or reorder a line: a line feed, a carriage return,
    // the Unicode line separator and the right-to-left override. The company's only template is
    // also its default, as the list below shows.
    StoreTemplate(*NewTemplate(), "Two\nLines\r\u2028\u202eevil");
    const std::string shown = "invoice\tTwo\\nLines\\r\\u2028\\u202eevil\t";

    const ProgramResult listed = RunVtforms({"templates", TheCompany().Path()});
    EXPECT_EQ(listed.exitCode, 0) << listed.errors;
    EXPECT_EQ(listed.output, shown + "default\n");
    const ProgramResult verified = RunVtforms({"verify", TheCompany().Path()});
    EXPECT_EQ(verified.exitCode, 0) << verified.errors;
    EXPECT_EQ(verified.output, shown + "ok\n");
}

TEST_F(TemplateCommands, TheDefaultInvoiceOfAnotherProcessIsWrittenAgainToTheSameBytes)
{
    const std::filesystem::path file = TheCompany().Folder() / "new.vt";
    ASSERT_EQ(RunVtforms({"new", file}).exitCode, 0);
    // Without enhanced pricing the invoice's base rate column moves in front of the rate column on every write.
    ASSERT_EQ(RunVtforms({"pref", file, "enhancedPricing", "on"}).exitCode, 0);

    const VTCompanyFile company(file);
    const StylePtr style = ReadDefaultTemplate();
    // Taken before the template is written again, as m_Write replaces the record that it is
    // compared with.
    const Bytes written = StoredRecord(style->m_GetStyleName());
    ASSERT_TRUE(style->m_Write({}));
    EXPECT_EQ(StoredRecord(style->m_GetStyleName()), written);
}

} // namespace
