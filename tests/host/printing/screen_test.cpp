/*
 * Checks what ends up as pixels or as loaded data: thumbnails, the designer's drawing, pictures
 * and fonts. The drawing tests paint on a surface filled with green, so a green pixel was never
 * touched, a white one is paper and the other colors belong to fields. The picture and font tests
 * need no surface and check sizes, resolutions and stored names.
 */
#include "sample_form.h"

#include "graphics/surface.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = MakeColor(255, 0, 0);
constexpr COLORREF kGreen = MakeColor(0, 255, 0);
constexpr COLORREF kBlue = MakeColor(0, 0, 255);

CF_FIELD Filled(double x, double y, COLORREF color)
{
    CF_FIELD entry = SampleForm::Entry(0, x, y, 1, 1);
    entry.fillBackground = true;
    entry.fillColor = color;
    return entry;
}

class PrintingOnScreen : public testing::Test
{
protected:
    PrintingOnScreen() { dc.FillRect(surface.Bounds(), kGreen); }

    Surface surface{{400, 400}};
    DeviceContext dc{surface};
};

TEST_F(PrintingOnScreen, AThumbnailIsTheFirstPageWithItsLayersInOrder)
{
    SampleForm form;
    form.fields = {Filled(1, 8, kRed), Filled(1.5, 8, kBlue), Filled(6, 8, kRed)};
    form.fields[1].layer = 1;
    form.fields[2].pages = FieldPages::kLast;
    // The table holds ten rows a page, so thirty need more than one page. The first page is then
    // not the last, and the third field must stay away.
    for (int row = 0; row < 30; ++row)
        form.AddRow("row");

    const ThumbNailParams thumbnail{&dc, {10, 10, 180, 230}};
    ASSERT_EQ(form.Run(true, &thumbnail), JOB_END_TYPE::Printed);
    // The thumbnail has 20 pixels an inch, so the red field spans 30 to 50 across and the blue one
    // 40 to 60. Pixel 45 lies in both and is red: layer 0 covers layer 1, although the blue field
    // comes later in the list.
    EXPECT_EQ(dc.GetPixel({45, 180}), kRed);
    EXPECT_EQ(dc.GetPixel({55, 180}), kBlue);
    EXPECT_EQ(dc.GetPixel({140, 180}), kWhite);
    // The target ends at 180, so this pixel lies outside it and keeps the background.
    EXPECT_EQ(dc.GetPixel({185, 180}), kGreen);
}

TEST_F(PrintingOnScreen, TheDesignersEntriesFollowZoomAndScrollingAndStayInTheView)
{
    const PrintJobNumber job = GfxOpenDrawJob(2, {.metrics = GfxGetPrinterSettings(2, PRINTER_KIND::Sales)});
    ASSERT_TRUE(IsRunningJob(job) && GfxInitDrawJob(job));
    EXPECT_FALSE(GfxSetZoomLevel(job, 0));
    ASSERT_TRUE(GfxSetZoomLevel(job, 4));
    GfxSetScrollOrigin(job, -Inches(0.5), 0);

    CF_FIELD ruled = Filled(2, 1, kRed);
    ruled.border = FieldBorder::kLeft | FieldBorder::kTop;
    ruled.borderColor = kBlue;
    GfxBeginEditorPaint(job, &dc, {20, 20, 300, 300});
    GfxEditorPaintStep(job);
    GfxDrawField(job, ruled, "");
    GfxDrawField(job, Filled(0, 3, kRed), "");
    GfxEndEditorPaint(job);

    // At 64 pixels an inch the paper's corner is 12 pixels into the view, and scrolled 32 to the left.
    EXPECT_EQ(dc.GetPixel({127, 120}), kWhite);
    // The paper's left edge is at 20 + 12 - 32 = 0, so 2 inches across is pixel 128. Down the page
    // nothing is scrolled, and 1 inch is 32 + 64 = 96.
    EXPECT_EQ(dc.GetPixel({128, 120}), kBlue);
    EXPECT_EQ(dc.GetPixel({150, 96}), kBlue);
    EXPECT_EQ(dc.GetPixel({190, 158}), kRed);
    // This field begins at pixel 0 but is cut at the view's left edge, 20. The right edge, 300, no
    // longer belongs to the view.
    EXPECT_EQ(dc.GetPixel({20, 250}), kRed);
    EXPECT_EQ(dc.GetPixel({19, 250}), kGreen);
    EXPECT_EQ(dc.GetPixel({300, 250}), kGreen);

    EXPECT_TRUE(GfxResetDrawJob(job));
    // The job is gone after the reset, so a zoom level that was accepted before is refused.
    EXPECT_FALSE(GfxSetZoomLevel(job, 4));
}

TEST(Pictures, TellTheirSizeAndResolution)
{
    const TempFolder folder;
    QImage pixels(30, 20, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    // PNG stores dots per meter: 11811 x 0.0254 is 299.9994 and must be rounded to 300, not cut to
    // 299. PPM has no place for a resolution, so that picture reports 96.
    pixels.setDotsPerMeterX(11811);
    pixels.setDotsPerMeterY(5906);
    ASSERT_TRUE(pixels.save((folder / "stated").c_str(), "PNG") && pixels.save((folder / "unstated").c_str(), "PPM"));

    const std::unique_ptr<Image> stated = Image::Load(folder / "stated");
    ASSERT_TRUE(stated);
    EXPECT_EQ(
        std::tuple(stated->Width(), stated->Height(), stated->HorizontalResolution(), stated->VerticalResolution()),
        std::tuple(30, 20, 300, 150));
    EXPECT_EQ(Image::Load(folder / "unstated")->HorizontalResolution(), 96);
    EXPECT_FALSE(Image::Load(folder.Write("text.png", "no picture")));
}

TEST(Fonts, SurviveTheirStoredFormWithALongNameCutAtACharacter)
{
    VTFontTAG font{{-12, 1, 2, 3, 700, true, false, true, 4, 5, 6, 7, 8, "Georgia"}, {0x1234, 0xFFFF, 7}};
    EXPECT_EQ(FontFromDisk(FontToDisk(font)), font);
    // The last letter takes two bytes in UTF-8, which makes 32 in all. It does not fit whole, and
    // keeping its first byte would leave broken text, so 30 letters remain.
    font.lfFont.faceName = std::string(30, 'a') + "é";
    EXPECT_EQ(FontFromDisk(FontToDisk(font)).lfFont.faceName, std::string(30, 'a'));

    EXPECT_TRUE(IsFontFamilyInstalled("Arial"));
    EXPECT_FALSE(IsFontFamilyInstalled("liberation sans"));
}

} // namespace
