/*
 * Exports templates through CTemplateExport and compares the XML texts it returns, one for paper
 * and one for the screen, with the attributes expected. Some tests build a bare template from
 * fields whose traits they choose, so that a written or missing part can be traced to one setting;
 * others read the default templates of a test company. The fixture keeps the picture list and the
 * picture ids that the export takes, so a second export in the same test goes on from what the
 * first one left.
 */
#include "core/fields/field_traits.h"
#include "core/fields/free_fields.h"
#include "core/fields/header_fields.h"
#include "core/form_style.h"
#include "core/style_registry.h"
#include "exchange/upload/multipart_request.h"
#include "exchange/upload/template_export.h"
#include "host/base/files.h"
#include "host/company/external_files.h"
#include "support/company_fixture.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// With usesData off, the entries of a field are not written to paper, even when they name a
// picture that exists.
constexpr FieldTraits kLogoWithoutData{.id = LOGO, .usesLabel = false, .usesData = false};
constexpr FieldTraits kPicturesWithoutData{.id = IMAGE, .usesLabel = false, .usesData = false};
constexpr FieldTraits kDataOnly{.id = TERMS, .type = CF_DATA_TYPE::Text, .usesLabel = false};
// Differs from kDataOnly just in ownDataFont: the font test gives each of its entries a font, the
// frame test gives its entries none.
constexpr FieldTraits kOwnDataFont{.id = TERMS, .type = CF_DATA_TYPE::Text, .usesLabel = false, .ownDataFont = true};

/// The whole element of the document whose name is that.
std::string ElementNamed(const std::string& document, const std::string& name)
{
    // The closing quote makes the match exact: a search for 22 does not stop at 221, which would
    // be the second entry of field 22.
    const std::size_t named = document.find(" name=\"" + name + '"');
    if (named == std::string::npos)
        return {};
    // A '<' cannot stand unescaped in an attribute value, so the nearest one before the name opens
    // the element. In <a/><b name="x"/> the name is found at 6, the start is 4 and "/>" is at 15,
    // so 15 + 2 - 4 = 13 characters are taken. The element must be one that closes itself;
    // otherwise the text would run on to the next "/>".
    const std::size_t start = document.rfind('<', named);
    return document.substr(start, document.find("/>", named) + 2 - start);
}

/// A kind of form from outside whose fields are what a test gives it.
class BareStyle : public CFormStyle
{
public:
    int m_GetTitleID() const override { return 0; }
    DOC_TYPE m_GetDocType() const override { return GetDocType(); }
};

class TemplateExport : public CompanyFixture
{
protected:
    TemplateExport() { UseCompany(SmallCompanyData()); }

    /// The print document of the template, and the pictures that it collects.
    std::string PrintDocument(CFormStyle& style)
    {
        Util::TString print;
        Util::TString screen;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        // After a failed export the test therefore goes on with whatever print holds.
        EXPECT_EQ(CTemplateExport(&style).ExportTemplate(m_ImageIds, pictures, print, screen), kOk);
        return print;
    }

    /// Gives the template a field of that class.
    template <class Field>
    static Field& Add(CFormStyle& style)
    {
        auto field = std::make_unique<Field>();
        // Taken before the move, which leaves the local pointer empty. The manager owns the field
        // from then on, so the reference must not outlive the style.
        Field& added = *field;
        style.GetFieldManager().AddField(std::move(field));
        return added;
    }

    // Grows from one export to the next within a test, in the order in which the pictures are
    // first met.
    std::vector<Util::TString> pictures;
    // Must be the same object for all templates of a run: together with the list above it lets a
    // later export name a picture without collecting it again.
    CTemplateExport::ImageIds m_ImageIds;
};

TEST_F(TemplateExport, AFieldThatPrintsNoDataWritesNoPictureOfItsEntries)
{
    BareStyle style;
    for (const char* name : {"logo.png", "photo.png"})
        WriteWholeFile(CExternalFiles::MakeDirectory() + name, "picture", WrittenFile::Picture);
    // Add returns the derived field, but the tests need just the interface of its base class, so
    // the traits matter only at this call.
    FormLogoField& logo = Add<FieldOf<FormLogoField, kLogoWithoutData>>(style);
    logo.SetFileName("logo.png");
    logo.AddDataField(CPrintResInfo());
    FormImageField& images = Add<FieldOf<FormImageField, kPicturesWithoutData>>(style);
    images.AddImageField(CPrintResInfo(), "photo.png");
    // Without this check the test could pass for the wrong reason, since a field that is not
    // printed would write no picture either.
    ASSERT_TRUE(logo.GetIsPrinted() && images.GetIsPrinted());

    // The logo still has its element, empty.
    const std::string print = PrintDocument(style);
    EXPECT_THAT(print, HasSubstr("<logo/>"));
    // The open end of the text catches an image element with or without attributes.
    EXPECT_THAT(print, Not(HasSubstr("<image")));
    EXPECT_THAT(pictures, testing::IsEmpty());
}

TEST_F(TemplateExport, EachEntryIsWrittenWithItsPlaceAndItsFrameInWords)
{
    struct Case
    {
        CF_BORDER border;
        HJUST horizontal;
        VJUST vertical;
        bool fill;
        // The end of the expected element, from the thickness of the border onwards.
        std::string frame;
    };
    using namespace FieldBorder;
    // The rows mix known and unknown values. Four sides together become "full" and none becomes
    // "none". Justifications of 32000 leave out both halign and valign, while the vertical value 7
    // is still written as "bottom". A fill colour appears only in the row that turns filling on,
    // though the test sets one on each entry.
    const Case cases[] = {
        {kLeft | kBottom, HJUST::Indent, VJUST::Top, false,
         R"(borderThickness="1" halign="indented" valign="top" border="left,bottom" borderColor="#000000")"},
        {kThin, HJUST::Decimal, VJUST::Center, true,
         R"(borderThickness="0" halign="decimal" valign="center" border="none" borderColor="#000000" )"
         R"(fillColor="#FFFFFF")"},
        {kAllSides | kDashed | kMediumCorners | kThreePoints, static_cast<HJUST>(5), VJUST::Bottom, false,
         R"(borderThickness="3" borderPattern="dash" borderRoundedCorner="9000" halign="checkamount" )"
         R"(valign="bottom" border="full" borderColor="#000000")"},
        {kTop | kRight | 0x1800 | 0x0300 | 0x30000, static_cast<HJUST>(32000), static_cast<VJUST>(32000), false,
         R"(borderThickness="1" borderPattern="normal" border="right,top" borderColor="#000000")"},
        {kTop | kDotted | kTwoPoints, HJUST::Center, static_cast<VJUST>(7), false,
         R"(borderThickness="2" borderPattern="dot" halign="center" valign="bottom" border="top" borderColor="#000000")"},
    };
    BareStyle style;
    FormField& terms = Add<FieldOf<FormHeaderField, kDataOnly>>(style);
    for (const Case& test : cases) {
        CPrintResInfo entry;
        // The rectangle is given as left, top, right and bottom but written as a position and a
        // size: 400 - 100 = 300 wide and 600 - 200 = 400 high.
        entry.SetRect({100, 200, 400, 600});
        entry.SetBorder(test.border);
        entry.SetHJust(test.horizontal);
        entry.SetVJust(test.vertical);
        entry.SetBorderColor(GlueColorRefToColor(MakeColor(0, 0, 0)));
        entry.SetFillBackground(test.fill);
        entry.SetFillColor(GlueColorRefToColor(MakeColor(0xFF, 0xFF, 0xFF)));
        // Without a font the element ends right after its frame, which lets the test compare it as
        // a whole.
        entry.SetFontRef(FONTMGR_NIL);
        terms.AddDataField(entry);
    }

    const std::string print = PrintDocument(style);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Texts are joined here, not numbers added: entry 1 of a field with id 22 is named 221.
        const std::string name = std::to_string(TERMS) + std::to_string(index);
        EXPECT_EQ(ElementNamed(print, name), "<dataField name=\"" + name + "\" fieldName=\"" + std::to_string(TERMS) +
                                                 "\" left=\"100\" top=\"200\" width=\"300\" height=\"400\" " +
                                                 cases[index].frame + "/>");
    }
}

TEST_F(TemplateExport, AFontIsWrittenAsItIsStoredAndAPrinterFontLentForADefaultIsGivenBack)
{
    struct Case
    {
        std::int32_t weight;
        bool italic, underline, strikeOut;
        std::string words;
    };
    // The first digit of textDecoration is the underline and the second the strike-out, so an
    // underline alone gives "10". Weight and italic share one word, and weight 600, which is
    // neither 400 nor 700, writes no fontWeight at all.
    const Case cases[] = {
        {400, false, false, true, R"(fontWeight="regular" textDecoration="01")"},
        {400, true, true, false, R"(fontWeight="italic" textDecoration="10")"},
        {700, false, true, true, R"(fontWeight="bold" textDecoration="11")"},
        {700, true, false, false, R"(fontWeight="boldItalic" textDecoration="00")"},
        {600, false, false, false, R"(textDecoration="00")"},
    };
    BareStyle style;
    FontManager& fonts = *style.GetFontManager();
    FormField& terms = Add<FieldOf<FormHeaderField, kOwnDataFont>>(style);
    for (const Case& test : cases) {
        VTFontTAG font;
        font.lfFont.height = -11;
        font.lfFont.weight = test.weight;
        font.lfFont.italic = test.italic;
        font.lfFont.underline = test.underline;
        font.lfFont.strikeOut = test.strikeOut;
        font.lfFont.faceName = "Liberation Serif";
        font.color = GlueColorRefToColor(MakeColor(0x12, 0xAB, 0x0F));
        CPrintResInfo entry;
        entry.SetFontRef(fonts.AddFont(font));
        terms.AddDataField(entry);
    }
    // Counted after the entries have taken their fonts, so that any difference later comes from
    // the export alone.
    std::map<FontIndex, int> uses;
    for (const FontIndex font : fonts.GetFontIndexes())
        uses[font] = fonts.GetUseCount(font);

    // Neither default comes from a field: the label's is printer font 2, the data's printer font 0.
    const std::string print = PrintDocument(style);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // EndsWith also fixes the place of the font attributes: they are the last ones of the
        // element.
        EXPECT_THAT(ElementNamed(print, std::to_string(TERMS) + std::to_string(index)),
                    testing::EndsWith(R"(fontColor="#12AB0F" fontFamily="Liberation Serif" )" + cases[index].words +
                                      R"( fontSize="-11"/>)"));
    }
    EXPECT_THAT(print, HasSubstr(R"(<defaultLabelStyle fontColor="#1F3A5F" fontFamily="Arial" fontWeight="bold")"));
    EXPECT_THAT(print, HasSubstr(R"(<defaultDataFieldStyle fontColor="#000000" fontFamily="Arial" )"));
    std::map<FontIndex, int> after;
    for (const FontIndex font : fonts.GetFontIndexes())
        after[font] = fonts.GetUseCount(font);
    // Comparing whole maps finds a changed count as well as a font that the export added and left
    // in the manager.
    EXPECT_EQ(after, uses);
}

TEST_F(TemplateExport, PrintedEntriesGoToPaperOnceEachAndFieldsToTheScreenOnceAndEachPictureIsCollectedOnce)
{
    // Replaces the company of the constructor by one with default templates, which ReadStyle needs
    // here.
    UseCompany(SmallCompanyData(), Templates::Defaults);
    const StylePtr invoice = ReadStyle(ELStyleGetDefaultForView(TViewType::Invoice));
    FormField& terms = *invoice->GetFieldManager().GetFieldByID(TERMS);
    // Repeats the first label and the first data entry, so the field has two of each on paper but
    // still one of each on the screen.
    terms.AddLabelField(terms.GetLabelRes(0), "Terms");
    terms.AddDataField(terms.GetDataRes(0));
    auto& logo = *invoice->GetFieldManager().GetFieldAs<FormLogoField>(LOGO);
    auto& images = *invoice->GetFieldManager().GetFieldAs<FormImageField>(IMAGE);
    for (const char* name : {"logo.png", "photo.png"})
        WriteWholeFile(CExternalFiles::MakeDirectory() + name, "picture", WrittenFile::Picture);
    logo.SetFileName("logo.png");
    ASSERT_EQ(logo.SetIsPrinted(true), kOk);
    // Has no file on disk and takes index 0, which is why the picture after it is looked up with
    // index 1.
    images.AddImageField(CPrintResInfo(), "missing.png");
    images.AddImageField(CPrintResInfo(), "photo.png");

    Util::TString print;
    Util::TString screen;
    ASSERT_EQ(CTemplateExport(invoice.get()).ExportTemplate(m_ImageIds, pictures, print, screen), kOk);
    const std::string labelFor = "labelFor=\"" + std::to_string(TERMS) + '"';
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t found = 0;
        // Goes on one character after each hit, so the loop moves forward and ends at npos.
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count(print, labelFor), 2U);
    EXPECT_EQ(count(screen, labelFor), 1U);
    const std::string id = std::to_string(TERMS);
    EXPECT_NE(ElementNamed(print, id + "0"), "");
    EXPECT_NE(ElementNamed(print, id + "1"), "");
    EXPECT_THAT(screen, HasSubstr(R"(<dataField name=")" + id + R"(" fieldName=")" + id + R"("/>)"));
    // The missing picture is written nowhere; the second picture keeps its index.
    EXPECT_EQ(count(print, "<image "), 1U);
    EXPECT_THAT(ElementNamed(print, std::to_string(IMAGE) + "1"), testing::StartsWith("<image id=\"cGhvdG8ucG5n\""));
    EXPECT_THAT(print, HasSubstr("<logo "));
    EXPECT_EQ(pictures, (std::vector<Util::TString>{"logo.png", "photo.png"}));

    // Another template of the same run with the same logo names it and brings nothing new.
    const StylePtr another = ReadStyle(ELStyleGetDefaultForView(TViewType::CashSale));
    auto& itsLogo = *another->GetFieldManager().GetFieldAs<FormLogoField>(LOGO);
    itsLogo.SetFileName("logo.png");
    ASSERT_EQ(itsLogo.SetIsPrinted(true), kOk);
    // Gets the same ids and the same list as the invoice; with fresh ones the logo would count as
    // new.
    ASSERT_EQ(CTemplateExport(another.get()).ExportTemplate(m_ImageIds, pictures, print, screen), kOk);
    EXPECT_THAT(print, HasSubstr("id=\"bG9nby5wbmc\""));
    EXPECT_EQ(pictures.size(), 2U);
}

TEST_F(TemplateExport, ATextThatXmlCannotHoldFailsTheExportWithItsLogLineAndLeavesTheTexts)
{
    UseCompany(SmallCompanyData(), Templates::Defaults);
    const StylePtr invoice = ReadStyle(ELStyleGetDefaultForView(TViewType::Invoice));
    // XML 1.0 has no way to write the character 1, not even as a reference, so escaping cannot
    // save this title. The change stays in memory and is not written to the company.
    ASSERT_EQ(invoice->GetFieldManager().GetFieldByID(TERMS)->SetTitle("Terms\x01", 0), kOk);

    const LogRecorder log;
    // The marks show that a failed export does not touch its output texts, not even to empty them.
    Util::TString print = "before";
    Util::TString screen = "before";
    EXPECT_EQ(CTemplateExport(invoice.get()).ExportTemplate(m_ImageIds, pictures, print, screen), kFailure);
    EXPECT_THAT(log.lines, testing::Contains("ExportTemplate: A text of the template cannot be written as XML"));
    EXPECT_EQ(print, "before");
    EXPECT_EQ(screen, "before");
}

} // namespace
