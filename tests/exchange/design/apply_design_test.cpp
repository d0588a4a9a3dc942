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

    Result Apply(const std::string& document)
    {
        style = ReadDefaultTemplate();
        DesignXMLParser design(TheCompany().Folder().Write("design.xml", document));
        EXPECT_TRUE(design.Parse());
        DownloadAndSaveDesignImages(design);
        const std::vector<CFormStyle*> styles{style.get()};
        return ApplyDesignToTemplates(&styles, &design);
    }

    FormField& Field(STYLE_FIELDS id) const { return *style->GetFieldManager().GetFieldByID(id); }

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
    for (const FontIndex font : style->GetFontManager()->GetFontIndexes())
        EXPECT_GT(style->GetFontManager()->GetUseCount(font), 0);
}

TEST_F(ApplyDesign, ARuledTableIsOpenAtBothSides)
{
    ASSERT_EQ(Apply(DesignWith("", DesignStyle::kRuled)), kOk);
    style->GetFieldManager().SortColumnsByOrder();
    std::vector<CF_BORDER> sides;
    for (const FormColumnField* column : style->GetFieldManager().GetColumns())
        if (column->GetIsPrinted())
            sides.push_back(column->GetDataRes(0).GetBorder() & (kLeft | kRight));
    ASSERT_GT(sides.size(), 2U);
    EXPECT_EQ(std::tuple(sides.front(), sides[1], sides.back()), std::tuple(kRight, kLeft | kRight, kLeft));
    EXPECT_EQ(Field(DESC).GetLabelRes(0).GetBorder(), kBottom | kTwoPoints);
}

TEST_F(ApplyDesign, NamedFieldsAreAddedAndDeleted)
{
    ASSERT_EQ(
        Apply(DesignWith(R"(<dataField fieldName="fax" operation="add" left="100" top="200" width="30" height="40"/>
        <label labelFor="company_name" operation="delete"/><dataField fieldName="company_name" operation="delete"/>)")),
        kOk);
    EXPECT_EQ(Field(FAX).GetDataRes(0).GetRect(), (D_RECT{100, 200, 130, 240}));
    EXPECT_FALSE(Field(CONAME).GetIsPrinted());
}

TEST_F(ApplyDesign, TheCompanyNameMovesBesideALogoOnTheLeftAndStaysForOneOnTheRight)
{
    ASSERT_EQ(Apply(DesignWith()), kOk);
    const D_RECT name = Field(CONAME).GetDataRes(0).GetRect();
    EXPECT_FALSE(Field(LOGO).GetIsPrinted());

    ASSERT_EQ(Apply(DesignWith("<logo name='L' imageId='square' left='260000' top='18000' width='9' height='9'/>")),
              kOk);
    EXPECT_EQ(Field(LOGO).GetScreenTitle(), "D - L.jpg");
    EXPECT_EQ(Field(CONAME).GetDataRes(0).GetRect(), name);

    ASSERT_EQ(Apply(DesignWith("<logo name='L' imageId='square' left='18000' top='18000' width='9' height='9'/>")),
              kOk);
    EXPECT_EQ(Field(LOGO).GetScreenTitle(), "D02 - L.jpg");
    EXPECT_GE(Field(CONAME).GetDataRes(0).GetRect().left, Field(LOGO).GetDataRes(0).GetRect().right);
}

TEST_F(ApplyDesign, ADesignThatCannotBeCarriedOutFailsTheTemplate)
{
    std::string tooManyPictures;
    for (int count = 0; count <= FormField::kMaxEntries; ++count)
        tooManyPictures += "<image imageId='square' left='0' top='0' width='9' height='9'/>";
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
