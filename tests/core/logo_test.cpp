/*
 * Checks how a template takes a picture as its logo: AddLogo sizes the logo's first data entry
 * from the file and reports trouble as messages, and AdjustNameAndAddress then places the company
 * text in relation to that entry. The tests act through the template and read the outcome from the
 * logo field inside it. Messages pile up in the recorder until a test empties it.
 */
#include "support/pictures.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class Logo : public StyleFixture
{
protected:
    Logo() { logo.SetIsPrinted(true); }

    SIZE Size() const
    {
        const D_RECT rect = logo.GetDataRes(0).GetRect();
        return {rect.Width(), rect.Height()};
    }

    MessageRecorder messages;
    StylePtr style = NewTemplate();
    // Refers to a field inside style, so it has to be declared after style, and giving style
    // another template would leave it dangling.
    FormLogoField& logo = dynamic_cast<FormLogoField&>(Field(*style, LOGO));
};

TEST_F(Logo, IsSizedFromItsPicture)
{
    struct Case
    {
        int width, height, dpi;
        bool predefined;
        SIZE size;
        std::size_t warnings;
    };
    // Sizes count 36000 to the inch, so 127 pixels at 254 dpi make 18000. At 127 dpi, 300 pixels
    // would need about 85039, so the width is held to 36000 and the height shrinks in proportion
    // to about 12000, while the predefined template gets a 27000 square. One pixel at 127000 dpi
    // comes to less than one unit, yet the size stays 1.
    for (const Case& each :
         {Case{300, 100, 127, false, {36000, 11999}, 1}, Case{127, 127, 254, false, {18000, 18000}, 0},
          Case{300, 100, 127, true, {27000, 27000}, 1}, Case{30000, 1, 127, false, {36000, 1}, 1},
          Case{1, 1, 127000, false, {1, 1}, 0}}) {
        WritePicture("logo.png", each.width, each.height, each.dpi);
        style->SetIsPreDefinedFlag(each.predefined);
        messages.texts.clear();
        EXPECT_TRUE(style->AddLogo("logo.png", logo, true));
        // The tolerance is a thousandth of the size in integer division, so an expected size of 1
        // must match exactly.
        EXPECT_NEAR(Size().cx, each.size.cx, each.size.cx / 1000);
        EXPECT_NEAR(Size().cy, each.size.cy, each.size.cy / 1000);
        EXPECT_THAT(messages.texts, SizeIs(each.warnings));
    }
}

TEST_F(Logo, IsSizedAsTheEnginesRecordOfItsEntry)
{
    // A printer number without a font of the entry's own is not carried into the engine's record, so the sized entry
    // takes the record's.
    CPrintResInfo entry = logo.GetDataRes(0);
    entry.SetRect({4500, 9000, 4600, 9100});
    entry.SetFontPrinterIndex(20);
    logo.SetDataRes(entry, 0);
    WritePicture("logo.png", 127, 127, 254);
    ASSERT_TRUE(style->AddLogo("logo.png", logo, false));
    EXPECT_EQ(logo.GetDataRes(0).GetRect(), (D_RECT{4500, 9000, 4500 + 18000, 9000 + 18000}));
    EXPECT_EQ(logo.GetDataRes(0).GetFontPrinterIndex(), CF_FIELD{}.font);
}

TEST_F(Logo, ALargeFileIsAcceptedAfterAWarning)
{
    constexpr std::uintmax_t kTwoMegabytes = 2097152;
    const std::filesystem::path path = WritePicture("logo.png", 50, 50);
    // Growing the file pads it after the end of the picture, which still loads. Both sizes
    // together may give one message, so the warning has to begin between 2097151 and 2097152
    // bytes.
    for (const std::uintmax_t size : {kTwoMegabytes - 1, kTwoMegabytes}) {
        std::filesystem::resize_file(path, size);
        EXPECT_TRUE(style->AddLogo("logo.png", logo, false));
    }
    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("2 MB")));
}

TEST_F(Logo, APictureThatIsMissingOrOutsideTheFolderClearsTheLogo)
{
    const std::filesystem::path inside = WritePicture("logo.png", 50, 50);
    std::filesystem::copy(inside, TheCompany().Folder() / "outside.png");
    for (const std::string& name : {std::string("missing.png"), std::string("../outside.png"), inside.string()}) {
        // A good logo is put back before each bad name, so the empty file name below can only come
        // from the failed call.
        ASSERT_TRUE(style->AddLogo("logo.png", logo, true));
        EXPECT_FALSE(style->AddLogo(name, logo, true));
        EXPECT_EQ(logo.GetFileName(), "");
        EXPECT_THAT(std::exchange(messages.texts, {}), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Logo, NameAndAddressStartBesideItOrAtTheMargin)
{
    WritePicture("logo.png", 50, 50);
    style->AddLogo("logo.png", logo, false);
    style->SetAttributesDefaults(true);
    style->AdjustNameAndAddress(logo);
    EXPECT_EQ(Field(*style, CONAME).GetDataRes(0).GetRect().left, logo.GetDataRes(0).GetRect().right + 1);

    logo.SetIsPrinted(false);
    style->AdjustNameAndAddress(logo);
    EXPECT_EQ(Field(*style, COADDRESS).GetDataRes(0).GetRect().left,
              Field(*style, BILLTO).GetDataRes(0).GetRect().left);
}

} // namespace
