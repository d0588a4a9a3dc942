/*
 * Applies small design documents to a freshly read default template and checks the fonts, borders,
 * positions, layers and pictures of the resulting fields. Each test hands XML to Apply, which
 * parses it, fetches its pictures and runs ApplyDesignToTemplates. The result stays in the
 * fixture, where Field and FontOf read it, so Apply must come first. A further Apply in the same
 * test starts from a new template, while the company and the pictures saved in it stay.
 */
#include "designer/layers.h"
#include "exchange/design/apply_design.h"
#include "exchange/design/design_download.h"
#include "exchange/design/design_status.h"
#include "exchange/design/design_xml_parser.h"
#include "support/design_service.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace FieldBorder;

namespace {

class ApplyDesign : public CompanyFixture
{
protected:
    ApplyDesign()
    {
        UseCompany(SmallCompanyData(), Templates::Defaults);
        service.AddPicture("square", 48, 48, 0x336699);
    }

    /// `prepare` changes the template before the design is applied.
    Result Apply(const std::string& document, const std::function<void(CFormStyle&)>& prepare = {})
    {
        style = ReadDefaultTemplate();
        if (prepare)
            prepare(*style);
        DesignXMLParser design(TheCompany().Folder().Write("design.xml", document));
        EXPECT_TRUE(design.Parse());
        // No result is checked here; a picture that could not be had shows in the result of
        // applying, as the logo with the imageId missing does in the last test.
        DownloadAndSaveDesignImages(design);
        const std::vector<CFormStyle*> styles{style.get()};
        return ApplyDesignToTemplates(&styles, &design);
    }

    // The ID must belong to a field of the template and Apply must have run, as both pointers are
    // followed unchecked.
    FormField& Field(STYLE_FIELDS id) const { return *style->GetFieldManager().GetFieldByID(id); }

    // Gives face, height and colour as one text, so that a single comparison covers all three. The
    // colour is printed as a COLORREF, which holds blue above green and red: a design's #0000FF
    // reads #FF0000 here, and a size of 30 gives the height -30.
    std::string FontOf(const CPrintResInfo& entry) const
    {
        VTFontTAG font;
        style->GetFontManager()->GetFontInfo(entry.GetFontRef(), font);
        return Util::Format("%s %d #%06X", font.lfFont.faceName.c_str(), font.lfFont.height,
                            GlueColorToColorRef(font.color));
    }

    DesignService service;
    StylePtr style;
};

TEST_F(ApplyDesign, EveryEntryKeepsTheFontItWasGivenAndNoOtherFontStays)
{
    ASSERT_EQ(Apply(DesignWith(R"(<label labelFor="Title" operation="update" fontFamily="Nowhere Sans" fontSize="30"
                                         fontColor="#0000FF" width="18000"/>)")),
              kOk);

    EXPECT_EQ(FontOf(Field(DESC).GetLabelRes(0)), "Arial -7 #FFFFFF");
    EXPECT_EQ(FontOf(Field(CONAME).GetDataRes(0)), "Times New Roman -11 #605040");
    EXPECT_EQ(FontOf(Field(TITLE).GetLabelRes(0)), "Courier New -30 #FF0000");
    EXPECT_EQ(Field(TITLE).GetLabelRes(0).GetRect().Width(), 18000);
    EXPECT_EQ(Field(DESC).GetLabelRes(0).GetBorder(), kAllSides | kTwoPoints);
    EXPECT_TRUE(Field(DESC).GetLabelRes(0).GetFillBackground());
    EXPECT_TRUE(Field(DESC).GetLockedState() && Field(BILLTO).GetLockedState() && style->GetHasBeenToLayoutEditor());
    EXPECT_TRUE(FontCountsMatchEntries(*style));
    // The counts could agree with the entries and still leave a font at zero, so unused fonts are
    // looked for separately.
    for (const FontIndex font : style->GetFontManager()->GetFontIndexes())
        EXPECT_GT(style->GetFontManager()->GetUseCount(font), 0);
}

TEST_F(ApplyDesign, ARuledTableIsOpenAtBothSides)
{
    ASSERT_EQ(Apply(DesignWith("", DesignStyle::kRuled)), kOk);
    // The front and back of the list must be the outermost columns for the check of the sides to
    // mean anything.
    style->GetFieldManager().SortColumnsByOrder();
    std::vector<CF_BORDER> sides;
    for (const FormColumnField* column : style->GetFieldManager().GetColumns())
        if (column->GetIsPrinted())
            sides.push_back(column->GetDataRes(0).GetBorder() & (kLeft | kRight));
    ASSERT_GT(sides.size(), 2U);
    EXPECT_EQ(std::tuple(sides.front(), sides[1], sides.back()), std::tuple(kRight, kLeft | kRight, kLeft));
    EXPECT_EQ(Field(DESC).GetLabelRes(0).GetBorder(), kBottom | kTwoPoints);
}

TEST_F(ApplyDesign, TheTableStylesOnlyTheFirstTitleAndEntryOfAColumn)
{
    std::string font;
    ASSERT_EQ(Apply(DesignWith(),
                    [this, &font](CFormStyle& form) {
                        // A stored record may give a column more entries than the designer lets it have.
                        FormField& column = *form.GetFieldManager().GetFieldByID(DESC);
                        CPrintResInfo entry = column.GetDataRes(0);
                        entry.SetBorder(kNone);
                        entry.SetRect(entry.GetRect().Moved(0, kUnitsPerInch));
                        font = FontOf(entry);
                        // The qualified call runs FormField's own version even where the column's
                        // class overrides it. The label added next is built from the same entry,
                        // so both second entries have no border and the same font.
                        column.FormField::AddDataField(entry);
                        column.FormField::AddLabelField(entry, "Second");
                    }),
              kOk);
    const FormField& column = Field(DESC);
    ASSERT_EQ(std::pair(column.GetNumberOfLabelFields(), column.GetNumberOfDataFields()), std::pair(2, 2));
    EXPECT_EQ(column.GetDataRes(0).GetBorder(), kAllSides | kTwoPoints);
    for (const CPrintResInfo& second : {column.GetLabelRes(1), column.GetDataRes(1)}) {
        EXPECT_EQ(second.GetBorder(), kNone);
        EXPECT_EQ(FontOf(second), font);
    }
}

TEST_F(ApplyDesign, NamedFieldsAreAddedAndDeleted)
{
    ASSERT_EQ(
        Apply(DesignWith(R"(<dataField fieldName="fax" operation="add" left="100" top="200" width="30" height="40"/>
        <label labelFor="company_name" operation="delete"/><dataField fieldName="company_name" operation="delete"/>)")),
        kOk);
    // Right and bottom are sums of the design's numbers: 100 + 30 = 130 and 200 + 40 = 240.
    EXPECT_EQ(Field(FAX).GetDataRes(0).GetRect(), (D_RECT{100, 200, 130, 240}));
    EXPECT_FALSE(Field(CONAME).GetIsPrinted());
}

TEST_F(ApplyDesign, TheCompanyNameMovesBesideALogoOnTheLeftAndStaysForOneOnTheRight)
{
    ASSERT_EQ(Apply(DesignWith()), kOk);
    // Taken from a design without a logo, this is the place that the name must keep or leave in
    // the two rounds below.
    const D_RECT name = Field(CONAME).GetDataRes(0).GetRect();
    EXPECT_FALSE(Field(LOGO).GetIsPrinted());

    ASSERT_EQ(Apply(DesignWith("<logo name='L' imageId='square' left='260000' top='18000' width='9' height='9'/>")),
              kOk);
    EXPECT_EQ(Field(LOGO).GetScreenTitle(), "D - L.jpg");
    EXPECT_EQ(Field(CONAME).GetDataRes(0).GetRect(), name);

    ASSERT_EQ(Apply(DesignWith("<logo name='L' imageId='square' left='18000' top='18000' width='9' height='9'/>")),
              kOk);
    // The picture of the round before still holds the plain name in the company, so this one is
    // saved with a number.
    EXPECT_EQ(Field(LOGO).GetScreenTitle(), "D02 - L.jpg");
    EXPECT_GE(Field(CONAME).GetDataRes(0).GetRect().left, Field(LOGO).GetDataRes(0).GetRect().right);
}

TEST_F(ApplyDesign, APictureLiesInTheLayerThatItsOrderNamesAndAnyOtherWordIsTheMiddle)
{
    // The capital in Bottom shows that case does not matter.
    const std::pair<std::string, CF_LAYER> cases[] = {
        {"top", Layer::kFront}, {"Bottom", Layer::kBack}, {"middle", Layer::kMiddle}, {"above", Layer::kMiddle}};
    for (const auto& [zorder, layer] : cases) {
        ASSERT_EQ(Apply(DesignWith("<image imageId='square' zorder='" + zorder +
                                   "' left='0' top='0' width='9' height='9'/>")),
                  kOk);
        EXPECT_EQ(Field(style->GetImageFieldID()).GetDataRes(0).GetLayer(), layer) << zorder;
    }
}

TEST_F(ApplyDesign, ALogoOfTheDesignIsPrintedEvenWhereTheTemplateHidItsOwn)
{
    ASSERT_EQ(Apply(DesignWith("<logo name='L' imageId='square' left='7200' top='7200' width='36000' height='18000'/>"),
                    [](CFormStyle& form) { form.GetFieldManager().GetFieldByID(LOGO)->SetIsPrinted(false); }),
              kOk);
    EXPECT_TRUE(Field(LOGO).GetIsPrinted());
    ASSERT_EQ(Field(LOGO).GetNumberOfDataFields(), 1);
    const CPrintResInfo logo = Field(LOGO).GetDataRes(0);
    EXPECT_EQ(std::tuple(logo.GetHJust(), logo.GetVJust(), logo.GetBorder()),
              std::tuple(HJUST::Center, VJUST::Center, kNone));
}

TEST_F(ApplyDesign, AFontSizeOfTheDesignIsTakenAsItStandsUnlessItIsNotGiven)
{
    // Without the attribute the height is that of size 8, while an explicit 0 is kept as 0 and not
    // replaced by that default.
    const std::pair<std::string, int> cases[] = {{"", -8}, {" fontSize='0'", 0}, {" fontSize='14'", -14}};
    for (const auto& [size, height] : cases) {
        ASSERT_EQ(Apply(DesignWith("<label labelFor='title' operation='update' fontFamily='Arial'" + size + "/>")),
                  kOk);
        VTFontTAG font;
        style->GetFontManager()->GetFontInfo(Field(TITLE).GetLabelRes(0).GetFontRef(), font);
        EXPECT_EQ(font.lfFont.height, height) << size;
    }
}

TEST_F(ApplyDesign, ADesignThatCannotBeCarriedOutFailsTheTemplate)
{
    std::string tooManyPictures;
    // The loop runs to kMaxEntries inclusive, which gives one image more than that limit.
    for (int count = 0; count <= FormField::kMaxEntries; ++count)
        tooManyPictures += "<image imageId='square' left='0' top='0' width='9' height='9'/>";
    // 2147483647 is the largest 32-bit int, so left plus width cannot be represented, even with a
    // width of 1. The other elements have an unknown field, no field at all, a colour that is not
    // in the # form, a picture the service lacks and a name that climbs out of its folder.
    const std::string elements[] = {"<dataField fieldName='e-mail'/>",
                                    "<label/>",
                                    "<label labelFor='title' fontColor='red'/>",
                                    "<label labelFor='title' left='2147483647' width='2147483647'/>",
                                    "<image imageId='square' left='2147483647' width='1'/>",
                                    "<logo imageId='missing'/>",
                                    "<logo imageId='square' name='/../../outside'/>",
                                    tooManyPictures};
    for (const std::string& element : elements)
        EXPECT_EQ(Apply(DesignWith(element)), DesignStatus::kNotApplicable) << element.substr(0, 70);
}

} // namespace
