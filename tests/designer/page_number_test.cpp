/*
 * Checks that the designer and the printed page turn the page number on and off with the same
 * setting and put it in the same band. The band is worked out in page units, searched for dark
 * pixels in the designer, then compared with the place of the printed word.
 */
#include "core/page_info.h"
#include "designer/designer_ids.h"
#include "designer_fixture.h"
#include "support/form_printing.h"

#include <gmock/gmock.h>

namespace {

using PageNumber = DesignerFixture;

// With 36000 units to the inch this is 500, which turns a printed word's points into page units.
constexpr std::int32_t kUnitsPerPoint = kUnitsPerInch / 72;

/// Where the page prints its number: across the printable width, between the printable area and the paper's edge.
RECT NumberBand(const CPageInfo& page)
{
    const PR_PAGEMETRIC_EX metrics = page.GetMetrics();
    const std::int32_t top = metrics.page.top + metrics.page.height;
    return {metrics.page.left, top, metrics.page.left + metrics.page.width,
            metrics.extent.cy - metrics.minimumMargins.bottom};
}

/// How many pixels of the designer's band are as dark as type.
int DarkPixelsIn(Designer& designer, const RECT& band)
{
    // The band lies at the foot of the page; the check below confirms that the paging brought it
    // into view.
    for (int step = 0; step < 8; ++step)
        designer.Scroll(EditorControl::kPane, true, ScrollMessage::PageForward);
    const RECT shown = Coord::ToWindow(Coord::ToPixels(band));
    EXPECT_GE(designer.Editor().GetClipRect().bottom, shown.bottom);
    constexpr std::uint32_t kDarkest = 0x40;
    const auto dark = [](std::uint32_t rgb) {
        return (rgb >> 16 & 0xFF) < kDarkest && (rgb >> 8 & 0xFF) < kDarkest && (rgb & 0xFF) < kDarkest;
    };
    return static_cast<int>(std::ranges::count_if(designer.Pixels(shown), dark));
}

TEST_F(PageNumber, TheDesignerShowsThePageNumberWhereThePagePrintsIt)
{
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        m_Style->GetPageInfo()->SetPrintPageNumbers(numbered);
        const RECT band = NumberBand(*m_Style->GetPageInfo());
        int dark = 0;
        Design([&](Designer& designer) { dark = DarkPixelsIn(designer, band); });
        // The turn with numbers off shows that nothing else dark lies in the band, without which
        // the first count would prove little.
        EXPECT_EQ(dark > 0, numbered);

        const PrintedPages pages = PrintToPages(*m_Style, *Invoice());
        ASSERT_THAT(pages, testing::SizeIs(1));
        EXPECT_EQ(pages[0].Contains("Page 1"), numbered);
        if (numbered) {
            const PageWord& word = pages[0].Word("Page");
            EXPECT_GE(word.top * kUnitsPerPoint, band.top);
            EXPECT_LE(word.bottom * kUnitsPerPoint, band.bottom);
        }
    }
}

} // namespace
