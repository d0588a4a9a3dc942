/*
 * Checks that a template can be exported to a file with its pictures and imported again, and that
 * bad files, bad names and failing disks do no harm. The usual path runs from a style that names
 * pictures, through Export into the fixture's file, to ImportTemplate or Import, after which the
 * stored templates and the folders on disk are inspected. Some tests set up the company a second
 * time in between, so that the import meets a company without the exported pictures.
 */
#include "host/company/template_file.h"

#include "application/template_files.h"
#include "core/style_registry.h"
#include "host/company/external_files.h"
#include "support/invoice_fixture.h"
#include "support/pictures.h"

#include <fstream>

using testing::ElementsAre;

namespace {

class TemplateFile : public InvoiceFixture
{
protected:
    void SetUp() override { UseInvoices(InvoiceData("1")); }

    /// The default invoice with a logo and a picture of these names.
    static StylePtr WithPictures(const std::string& logoName, const std::string& imageName)
    {
        StylePtr style = ReadStyle(CCustomStyle::Named("Basic Invoice"));
        Logo(*style).SetIsPrinted(true);
        Logo(*style).SetFileName(logoName);
        Images(*style).AddImageField({}, imageName);
        return style;
    }
    static FormLogoField& Logo(CFormStyle& style) { return *style.GetFieldManager().GetFieldAs<FormLogoField>(LOGO); }
    static FormImageField& Images(CFormStyle& style)
    {
        return *style.GetFieldManager().GetFieldAs<FormImageField>(IMAGE);
    }
    // A file that yields no content reads as an empty text, so a missing picture shows up as a
    // failed comparison rather than an exception.
    static std::string Content(const std::filesystem::path& path) { return ReadWholeFile(path, 1 << 24).value_or(""); }

    TempFolder m_Folder;
    // The initializer uses m_Folder, which therefore has to be declared before this member.
    std::filesystem::path m_File = m_Folder / "form.des";
};

TEST_F(TemplateFile, TravelsWithItsPicturesAndOverwritesNothing)
{
    const std::string logo = Content(WritePicture("logo.png", 40, 40));
    WritePicture("seal.png", 20, 20);
    const StylePtr original = WithPictures("logo.png", "seal.png");
    const std::string text = PrintToPages(*original, *Invoice()).at(0).Text();
    ASSERT_TRUE(original->Export(m_File));

    // The new company lacks the exported pictures. It then gets a different logo.png of its own,
    // so the imported logo has to take another name.
    UseInvoices(InvoiceData("1"));
    const std::string own = Content(WritePicture("logo.png", 10, 30));
    // The second import finds the pictures of the first one. It reuses "logo (2).png" with its
    // equal content instead of adding a third file, while the template itself gets a numbered
    // name.
    for (const char* name : {"Copy of: Basic Invoice", "Copy 2 of: Basic Invoice"}) {
        const StylePtr copy = ReadStyle(ImportTemplate(m_File));
        EXPECT_EQ(copy->m_GetStyleName(), name);
        EXPECT_EQ(Logo(*copy).GetFileName(), "logo (2).png");
        EXPECT_EQ(Images(*copy).GetFileName(0), "seal.png");
        EXPECT_EQ(PrintToPages(*copy, *Invoice()).at(0).Text(), text);
    }
    EXPECT_EQ(Content(*PicturePath("logo.png")), own);
    EXPECT_EQ(Content(*PicturePath("logo (2).png")), logo);
    // A name that is asked for explicitly is not made unique but refused when taken, and upper and
    // lower case count as the same.
    EXPECT_THROW(ImportTemplate(m_File, "basic invoice"), CompanyError);
}

TEST_F(TemplateFile, AnImageNamedLikeAnUnprintedLogoIsStoredAndRestoredOnRequest)
{
    const auto picture = WritePicture("seal.png", 20, 20);
    const StylePtr style = WithPictures("seal.png", "seal.png");
    // The logo no longer prints, but the image field uses the same file, so the picture still has
    // to go into the export.
    Logo(*style).SetIsPrinted(false);
    ASSERT_TRUE(style->Export(m_File));
    std::filesystem::remove(picture);
    // Mode 0 must come first. Mode 1 writes the picture, and the file would then already be there
    // in a following round with mode 0.
    for (const int pictureMode : {0, 1}) {
        ASSERT_TRUE(MakeStyle(CustomFormType::Invoice, nullptr)->Import(m_File, pictureMode));
        EXPECT_EQ(GFileExists(picture), pictureMode == 1);
    }
}

TEST_F(TemplateFile, PictureNamesCannotLeaveTheirFolder)
{
    const TempFolder& folder = TheCompany().Folder();
    // The pictures folder has to exist, or "../secret" might fail to resolve and the test would
    // pass without checking anything.
    CExternalFiles::MakeDirectory();
    std::filesystem::create_directory(folder / "Graphics for Company");
    for (const char* name : {"secret", "Graphics for Company/logo.png"})
        std::ofstream(folder / name) << "private";
    const StylePtr style = WithPictures("../secret", "../planted");
    ASSERT_TRUE(style->Export(m_File));
    EXPECT_EQ(Content(m_File).find("private"), std::string::npos);

    Bytes record;
    IDBManager::Open(m_File)->Read(DBRecordType::Template, 1, record);
    // The exported record is packed into a new file together with a picture whose stored name
    // leads out of the folder.
    const auto hostile = IDBManager::Create();
    ASSERT_TRUE(hostile->Write(DBRecordType::Template, 1, record) && hostile->WritePicture("../planted", "x") &&
                hostile->WriteHeader({CustomFormType::Invoice}) && hostile->SaveAs(m_File));
    // This covers both directions: the import may not write "planted" beside the company, and the
    // removal may not delete "secret", which the logo names.
    ReadStyle(ImportTemplate(m_File))->RemoveGraphicFiles();
    EXPECT_FALSE(GFileExists(folder / "planted"));
    EXPECT_TRUE(GFileExists(folder / "secret"));

    // A plain name is removed from this folder, so the removal does work and "secret" was spared
    // because of its path.
    WithPictures("logo.png", "")->RemoveGraphicFiles();
    EXPECT_FALSE(GFileExists(folder / "Graphics for Company/logo.png"));
}

TEST_F(TemplateFile, CutAndForeignFilesAreRefusedAndDamagedOnesDoNoHarm)
{
    ASSERT_TRUE(WithPictures("", "")->Export(m_File));
    const std::string sound = Content(m_File);
    const std::size_t templates = ListCustomStyles().size();
    // The cases are an empty file, foreign text, a template file cut in half, one that lacks just
    // its last byte, and the company's own file.
    for (const std::string& content : {std::string(), std::string("text"), sound.substr(0, sound.size() / 2),
                                       sound.substr(0, sound.size() - 1), Content(TheCompany().Path())}) {
        std::ofstream(m_File) << content;
        EXPECT_THROW(ImportTemplate(m_File), CompanyError) << content.size();
    }
    EXPECT_EQ(ListCustomStyles().size(), templates);

    const MessageRecorder messages;
    int refused = 0;
    // Each round inverts one byte of a fresh copy, at 0, 97, 194 and so on. Some damage may go
    // unnoticed, so the test asks that the imports return and that at least one is refused.
    for (std::size_t place = 0; place < sound.size(); place += 97) {
        std::string damaged = sound;
        damaged[place] = static_cast<char>(~damaged[place]);
        std::ofstream(m_File) << damaged;
        refused += !MakeStyle(CustomFormType::Invoice, nullptr)->Import(m_File, 1);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(TemplateFile, ATargetThatCannotBeReplacedStaysWithAWarning)
{
    const MessageRecorder messages;
    // A folder stands where the file should go, so the finished export cannot replace it.
    std::filesystem::create_directory(m_File);
    EXPECT_FALSE(WithPictures("", "")->Export(m_File));
    EXPECT_THAT(messages.ids, ElementsAre(900));
    // The one entry left is that folder, so the failed export leaves no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_File.parent_path()), {}), 1);
}

TEST_F(TemplateFile, AFileThatCannotBeMadeOrAPictureThatCannotBeStoredFailsTheExportSilently)
{
    const MessageRecorder messages;
    EXPECT_FALSE(WithPictures("", "")->Export(m_Folder / "missing" / "form.des"));

    // A sparse file larger than a template file may be.
    const std::filesystem::path picture = WritePicture("huge.png", 4, 4);
    std::filesystem::resize_file(picture, IDBManager::kMaxFileSize + 1);
    EXPECT_FALSE(WithPictures("", "huge.png")->Export(m_File));
    EXPECT_FALSE(GFileExists(m_File));
    EXPECT_THAT(messages.ids, ElementsAre());
}

TEST_F(TemplateFile, APictureThatCannotBeStoredFailsTheImport)
{
    WritePicture("seal.png", 20, 20);
    ASSERT_TRUE(WithPictures("", "seal.png")->Export(m_File));

    UseInvoices(InvoiceData("1"));
    // The directory text ends in a slash, so parent_path() removes the slash and gives the
    // pictures folder itself, not the folder above it.
    const std::filesystem::path pictures = std::filesystem::path(CExternalFiles::GetDirectory()).parent_path();
    std::filesystem::remove_all(pictures);
    // An ordinary file takes the folder's name, so the folder cannot be created and the picture
    // has nowhere to go.
    std::ofstream(pictures) << "no folder";
    const StylePtr imported = MakeStyle(CustomFormType::Invoice, nullptr);
    EXPECT_FALSE(imported->Import(m_File, 1));
    EXPECT_EQ(Content(pictures), "no folder");
    // Mode 0 does not store pictures, so the same file imports without trouble, even into the
    // style whose import has just failed.
    EXPECT_TRUE(imported->Import(m_File, 0));
}

} // namespace
