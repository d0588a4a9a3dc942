/*
 * Checks what happens to stored templates of earlier versions when they are read, and what the
 * update calls write back. A helper stores a current template and then relabels the last part of
 * its record with another version, so reading it makes the updates run on known content. Tests
 * therefore prepare a template, store it under one shared name, read it back and compare. Later
 * stores replace the record, so a test that needs the earlier bytes must copy them first.
 */
#include "core/style_storage.h"
#include "forms/sales/invoice_style.h"
#include "host/base/tagged_buffer.h"
#include "host/company/external_files.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/pictures.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr char kName[] = "Old";

class RecordUpdates : public StyleFixture
{
protected:
    /// Stores the template with another tag on the last part of its record.
    static void StoreWithLastTag(CFormStyle& style, UTag lastTag)
    {
        StoreTemplate(style, kName);
        UTagBufReader reader(StoredRecord(kName));
        UTagBufWriter writer;
        // Copies the record part by part, with tag and body taken in turn. Just the tag of the
        // style information changes; its body keeps the current layout whatever version it is
        // labelled with.
        for (UTag tag; reader.GetNextTag(tag);) {
            SerializedRecordBuffer body;
            reader.GetNextRecord(body);
            writer.AddRecord(tag.tag == STYLESTORAGE_STYLEINFO ? lastTag : tag, body);
        }
        // A fatal assertion returns from the function it stands in and needs that function to
        // return void, so a failure here ends this helper and not the calling test.
        ASSERT_TRUE(DBRecord(DBRecordType::Template, CCustomStyle::Named(kName).GetStyleRecNum()).Write(writer));
    }

    static StylePtr ReadAsVersion(CFormStyle& style, std::int16_t version)
    {
        StoreWithLastTag(style, {STYLESTORAGE_STYLEINFO, version});
        return ReadTemplate(kName);
    }

    static int StoredVersion()
    {
        UTagBufReader reader(StoredRecord(kName));
        UTag tag;
        // The loop has no body because the tags are all it needs: GetNextTag is relied on to step
        // over the content of a part that was not read.
        while (reader.GetNextTag(tag) && tag.tag != STYLESTORAGE_STYLEINFO) {
        }
        return tag.version;
    }

    static FormLogoField& PrintLogo(CFormStyle& style, const std::string& fileName)
    {
        auto& logo = dynamic_cast<FormLogoField&>(Field(style, LOGO));
        logo.SetIsPrinted(true);
        // Sets the name directly instead of going through AddLogo, so a test can store names that
        // AddLogo might turn down.
        logo.SetFileName(fileName);
        return logo;
    }

    MessageRecorder messages;
};

TEST_F(RecordUpdates, EachVersionGetsTheUpdatesSinceItsOwnAndIsWrittenAsTheCurrentOne)
{
    ChangePreferences([](Preferences& preferences) { preferences.salesTax = true; });
    // Version 2 is missing because it is refused, as the next test shows. A version gets the
    // updates numbered above it: with 5, ACCNUM, FAX and SONUM stay printed, while the title
    // becomes "Bill To", the font height -11, the format 0x2, and the tax column moves to just
    // after AMOUNT.
    for (const std::int16_t version : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(version);
        // One thing for each update to change.
        const StylePtr old = NewTemplate();
        old->SetIsPreDefinedFlag(true);
        for (const STYLE_FIELDS id : {ACCNUM, FAX, SONUM, PREVQTY})
            Field(*old, id).SetIsPrinted(true);
        Field(*old, BILLTO).SetScreenTitle("BILL TO");
        SetFont(*old, TITLE, EntrySide::Label, {{.height = 12, .faceName = "Arial"}, {}});
        Field(*old, PREVQTY).ChangeEntry(EntrySide::Data, 0, [](CPrintResInfo& entry) { entry.SetFormat(0x402); });
        Column(*old, TAX_CODE).SetOrder(0);

        const StylePtr style = ReadAsVersion(*old, version);
        EXPECT_EQ(style->IsFieldPrinted(ACCNUM), version > 1);
        EXPECT_EQ(style->m_FieldInUse(BALANCEDUE), version > 1);
        EXPECT_EQ(style->IsFieldPrinted(FAX), version > 3);
        EXPECT_EQ(style->IsFieldPrinted(SONUM), version > 4);
        EXPECT_EQ(Field(*style, BILLTO).GetScreenTitle(), version > 5 ? "BILL TO" : "Bill To");
        EXPECT_EQ(FontOf(*style, TITLE, EntrySide::Label).lfFont.height, version > 6 ? 12 : -11);
        EXPECT_EQ(Field(*style, PREVQTY).GetDataRes(0).GetFormat(), version > 7 ? 0x402u : 0x2u);
        EXPECT_EQ(Column(*style, TAX_CODE).GetOrder(), version > 8 ? 0 : Column(*style, AMOUNT).GetOrder() + 1);
        EXPECT_TRUE(FontCountsMatchEntries(*style));

        // Writing goes to the record the template was read from, and the version must now be 9
        // whichever one it started with.
        ASSERT_TRUE(style->m_Write({}));
        EXPECT_EQ(StoredVersion(), 9);
    }
    EXPECT_THAT(messages.texts, IsEmpty());
}

TEST_F(RecordUpdates, UnknownVersionsAreRefusedButAnUnknownLastPartIsNot)
{
    for (const std::int16_t version : {-1, 2, 10}) {
        StoreWithLastTag(*NewTemplate(), {STYLESTORAGE_STYLEINFO, version});
        // Taken before the failed read, so the comparison shows that neither the read nor a later
        // UpdateOplFooter writes over a record that could not be understood.
        const Bytes stored = StoredRecord(kName);
        InvoiceStyle style;
        EXPECT_FALSE(style.m_Read(kName, true, true));
        style.UpdateOplFooter(true);
        EXPECT_EQ(StoredRecord(kName), stored);
    }
    EXPECT_THAT(messages.ids, AllOf(Not(IsEmpty()), Each(388)));

    // Here the tag itself is replaced, not just its version, so the reader meets a part it does
    // not know and finds no style information, and must still finish without throwing.
    StoreWithLastTag(*NewTemplate(), {44, 2});
    EXPECT_NO_THROW(ReadTemplate(kName));
}

TEST_F(RecordUpdates, APredefinedTemplateGetsItsClassColumnAndKeepsItsFileNamesAndTexts)
{
    ChangePreferences([](Preferences& preferences) { preferences.classes = true; });
    const StylePtr old = NewTemplate();
    old->SetIsPreDefinedFlag(true);
    PrintLogo(*old, "OUR LOGO.png");
    dynamic_cast<FormTextField&>(Field(*old, TEXT)).AddTextField({}, "PAY BY BACS");
    dynamic_cast<FormImageField&>(Field(*old, IMAGE)).AddImageField({}, "SEAL.png");

    // Version 5 is the latest that still gets the update turning "BILL TO" into "Bill To". The
    // file names and texts above are in capitals to show that this change of case passes them by.
    const StylePtr style = ReadAsVersion(*old, 5);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(ITEM, DESC, QTY, RATE, CLASS, AMOUNT));
    EXPECT_EQ(Field(*style, LOGO).GetScreenTitle(), "OUR LOGO.png");
    EXPECT_EQ(Field(*style, TEXT).GetTitle(0), "PAY BY BACS");
    EXPECT_EQ(Field(*style, IMAGE).GetTitle(0), "SEAL.png");
}

TEST_F(RecordUpdates, AnOldLogoMovesIntoThePicturesFolderUnlessItsNameLeadsElsewhere)
{
    const TempFolder& folder = TheCompany().Folder();
    folder.Write("logo.png", "picture");
    std::filesystem::create_directory(folder / "private");
    folder.Write("private/key", "secret");

    const StylePtr old = NewTemplate();
    // The last two names lead to the same existing file, once plainly and once by a detour. Since
    // the file is there, its absence from the pictures folder can only be due to the form of the
    // name.
    for (const char* name : {"logo.png", "private/key", "./private/../private/key"}) {
        PrintLogo(*old, name);
        ReadAsVersion(*old, 5);
    }
    const std::filesystem::path copy = *PicturePath("logo.png");
    EXPECT_EQ(ContentOf(copy), "picture");
    // Counts the entries in the folder, so a copy of the other file under any name would also fail
    // the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(copy.parent_path()), {}), 1);
}

TEST_F(RecordUpdates, ConvertingALogoReportsItAndStoresTheTemplate)
{
    WritePicture("logo.png", 40, 40);
    const StylePtr style = NewTemplate();
    // The fonts go before the template is stored, so the font looked for at the end is one that
    // the first stored copy did not have.
    style->RemoveAllFonts();
    PrintLogo(*style, "logo.png");
    StoreTemplate(*style, kName);

    UpdateInfoTag info;
    EXPECT_TRUE(style->UpdateLogoFrom82(info));
    EXPECT_EQ(info.flags, UpdateInfoTag::kHasLogo | UpdateInfoTag::kLogoKept);
    EXPECT_TRUE(Field(*ReadTemplate(kName), CONAME).GetDataRes(0).HasFont());
}

TEST_F(RecordUpdates, ThePaymentLinkIsSwitchedInTheStoredTemplate)
{
    const StylePtr style = NewTemplate();
    StoreTemplate(*style, kName);
    // Printing is switched on and then off, so the second pass starts from a stored template that
    // has the field on. Reading it again each time checks the record and not the object in memory.
    for (const bool print : {true, false}) {
        style->UpdateOplFooter(print);
        EXPECT_EQ(ReadTemplate(kName)->IsFieldPrinted(FOOTERURL), print);
    }
}

} // namespace
