/*
 * Pins the arithmetic beneath the designer: page units to pixels, the grid, scrolling, selection
 * handles and the ruler, each tried without an open window. Coord keeps zoom, origin and scroll
 * offset as static state that outlives a test, so tests that depend on it begin with StartAtZoom.
 * A zoom step is worth 16 pixels to the inch, which makes 64 at zoom 4 and 80 at zoom 5. Where a
 * question has no answer, the tests expect a fallback value and one logged check.
 */
#include "designer/base_ctrl.h"
#include "designer/grid_snap.h"
#include "designer/rect_tracker.h"
#include "designer/ruler.h"
#include "designer/scroll_state.h"
#include "graphics/surface.h"
#include "host/company/preferences.h"
#include "support/company_fixture.h"
#include "support/recorders.h"

#include <cmath>
#include <gmock/gmock.h>

namespace {

/// Coord takes a zoom only for a window that it can draw on.
void InitZoom(int zoom)
{
    Surface surface{{1, 1}};
    const DeviceContext dc{surface};
    Coord::Init(&dc, zoom);
}

// Reset comes first because the zoom of an earlier test would otherwise count as the previous one,
// and Init would rescale the scroll offset by the ratio of the two.
void StartAtZoom(int zoom)
{
    Coord::Reset();
    InitZoom(zoom);
}

TEST(Coord, RoundsHalfAwayFromZeroAndCarriesTheScrollOffsetOverAZoom)
{
    // An inch has 36000 units and 64 pixels here, so a pixel is 562.5 units: -282 is just over
    // half a pixel and becomes -1, 281 is just under and becomes 0.
    StartAtZoom(4);
    EXPECT_EQ(Coord::ToPixels({36000, -1, -282, 281}), (RECT{64, 0, -1, 0}));
    EXPECT_EQ(Coord::ToUnits(POINT{1, -1}), (POINT{563, -563}));
    // Half is added before the fraction is dropped, so what lies a hair below a half goes up with it.
    EXPECT_EQ(RoundToInt(std::nextafter(0.5, 0.0)), 1);
    EXPECT_EQ(RoundToInt(-std::nextafter(0.5, 0.0)), -1);

    Coord::SetOrigin({100, 200});
    Coord::SetScrollOffset({-30, -7});
    EXPECT_EQ(Coord::ToWindow(POINT{0, 0}), (POINT{82, 205}));
    InitZoom(5);
    // The offset grows by 5/4: -30 gives -37.5 and so -38, -7 gives -8.75 and so -9.
    EXPECT_EQ(Coord::ScrollOffset(), (POINT{-38, -9}));
    EXPECT_EQ(Coord::PreviousZoom(), 4);

    // Without a window to draw on, the zoom stays, and so do the offset and the zoom before.
    LogRecorder log;
    Coord::Init(nullptr, 6);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("dc != NULL")));
    EXPECT_EQ(Coord::PixelsPerInch(), 80);
    EXPECT_EQ(Coord::ScrollOffset(), (POINT{-38, -9}));
    EXPECT_EQ(Coord::PreviousZoom(), 4);

    Coord::Reset();
    EXPECT_EQ(Coord::PreviousZoom(), 0);
    Coord::SetScrollOffset({-30, -7});
    // With no zoom before this one there is no ratio to apply, and the offset stays as set.
    InitZoom(2);
    EXPECT_EQ(Coord::ScrollOffset(), (POINT{-30, -7}));
}

using Grid = CompanyFixture;

TEST_F(Grid, SnapsToTheNearestLineWithinTheBoundAndDownwardsFromHalfWay)
{
    StartAtZoom(4);
    GridSnap grid;
    grid.SetSettings({.snap = true, .spacing = 1});
    const RECT bound{1, 0, 99, 99};
    // Grid lines lie 4 pixels apart here. 6 is half way between 4 and 8 and goes down, while 7
    // goes up. -5 ends on 4 because the line at 0 is outside the bound, and 400 on 96, the last
    // line before 99.
    for (auto [point, expected] :
         {std::pair<POINT, POINT>{{6, 10}, {4, 8}}, {{7, 11}, {8, 12}}, {{-5, 400}, {4, 96}}}) {
        grid.Snap(point, bound, false);
        EXPECT_EQ(point, expected);
    }
    // The line nearest to 95 is 96, but the right edge would then stand at 100, beyond the bound,
    // so the rectangle goes back to 92 with its size kept.
    RECT atTheEdge{95, 8, 99, 12};
    grid.Snap(atTheEdge, bound, false);
    EXPECT_EQ(atTheEdge, (RECT{92, 8, 96, 12}));

    grid.SetSettings({.snap = false, .spacing = 3});
    POINT point{7, 7};
    grid.Snap(point, bound, false);
    EXPECT_EQ(point, (POINT{7, 7}));
    grid.Snap(point, bound, true);
    EXPECT_EQ(point, (POINT{12, 12}));
}

TEST_F(Grid, TakesASpacingThatIsNotOfferedForTheFinest)
{
    for (const std::int16_t spacing : {0, 7}) {
        PrefsTag::SetLayoutGridSpacing(spacing);
        EXPECT_EQ(GridSnap().GetSettings().spacing, 1);
    }
}

TEST(ScrollState, StepsStopAtTheEndsAndANewRangeKeepsTheRelativePosition)
{
    ScrollState state;
    state.Fit(195, 100);
    EXPECT_EQ(state.PositionAfter(ScrollMessage::LineForward, 0), 9);
    EXPECT_EQ(state.PositionAfter(ScrollMessage::PageBack, 0), 0);
    state.position = 92;
    EXPECT_EQ(state.PositionAfter(ScrollMessage::LineForward, 0), 95);

    // The last position moves from 95 to 190, so 92 becomes 184.
    state.Fit(290, 100);
    EXPECT_EQ(state.position, 184);
    state.Fit(107, 100);
    EXPECT_EQ(state.lineStep, 7);
    state.Fit(50, 100);
    EXPECT_EQ(state.PositionAfter(ScrollMessage::PageForward, 0), 0);
}

TEST(RectTracker, ShortSidesHaveNoHandleOfTheirOwn)
{
    constexpr unsigned kStyle = RectTracker::kHatchedBorder | RectTracker::kResizeOutside;
    const RectTracker wide({100, 100, 123, 120}, kStyle, nullptr);
    EXPECT_EQ(wide.GetHandleRect(TrackerHit::TopLeft), (RECT{95, 95, 100, 100}));
    EXPECT_EQ(wide.HitTest({125, 122}), TrackerHit::BottomRight);
    EXPECT_EQ(wide.HitTest({111, 97}), TrackerHit::Top);
    // A side of 20 pixels is too short for a handle at its middle, though 23 suffice. The point
    // therefore counts as frame, which HitTest reports as Middle and SetCursor as Border.
    EXPECT_EQ(wide.HitTest({125, 110}), TrackerHit::Middle);
    EXPECT_EQ(wide.SetCursor({125, 110}), TrackerHit::Border);
    EXPECT_EQ(wide.HitTest({129, 110}), TrackerHit::Nothing);

    EXPECT_EQ(RectTracker({100, 100, 123, 123}, kStyle, nullptr).HitTest({125, 111}), TrackerHit::Right);
    EXPECT_EQ(RectTracker({150, 100, 100, 150}, kStyle, nullptr).NormalizeHit(TrackerHit::TopLeft),
              TrackerHit::TopRight);
}

TEST(RectTracker, ReportsWhatItCannotAnswer)
{
    struct Case
    {
        // Answers of other kinds, such as an empty rectangle, are turned into Nothing so that one
        // table can hold all cases.
        std::function<TrackerHit()> ask;
        TrackerHit expected;
        const char* check;
    };
    // A tracker on a rectangle without width has a frame that is turned inside out.
    const RectTracker flat({100, 100, 100, 150}, RectTracker::kHatchedBorder, nullptr);
    const RectTracker tracker({100, 100, 150, 150}, SelectionStyle::kControl, nullptr);
    const Case cases[] = {
        {[&] {
             return flat.HitTest({100, 120});
         },
         TrackerHit::Nothing, "rectTrue.left <= rectTrue.right"},
        {[&] { return tracker.NormalizeHit(TrackerHit::Border); }, TrackerHit::Nothing, "handle <= 8 && handle >= -1"},
        {[&] { return tracker.NormalizeHit(TrackerHit::ColumnBoundary); }, TrackerHit::Nothing,
         "handle <= 8 && handle >= -1"},
        {[] { return RectTracker::GetModifyPointers(TrackerHit::Nothing).y ? TrackerHit::Top : TrackerHit::Nothing; },
         TrackerHit::Nothing, "handle >= 0"},
        {[] { return RectTracker::GetModifyPointers(TrackerHit::Border).x ? TrackerHit::Left : TrackerHit::Nothing; },
         TrackerHit::Nothing, "handle <= 8"},
        {[&] { return tracker.GetHandleRect(TrackerHit::Middle).IsEmpty() ? TrackerHit::Nothing : TrackerHit::Middle; },
         TrackerHit::Nothing, "handle < 8"},
        {[&] {
             return tracker.GetHandleRect(TrackerHit::Nothing).IsEmpty() ? TrackerHit::Nothing : TrackerHit::Middle;
         },
         TrackerHit::Nothing, "handle >= 0"},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        EXPECT_EQ(c.ask(), c.expected) << c.check;
        EXPECT_THAT(log.lines, testing::ElementsAre(std::string("Check failed: ") + c.check));
    }
}

class RulerTest : public testing::Test
{
protected:
    void DrawAtZoom(int zoom)
    {
        StartAtZoom(zoom);
        Coord::SetOrigin({Ruler::kThickness, Ruler::kThickness});
        m_Ruler.Create(m_Surface.Bounds(), Ruler::rulerHorz);
        m_Ruler.Draw(m_Dc, m_Surface.Bounds());
    }

    /// The distances below `limit` from the paper's edge at which a row of the ruler has this colour.
    std::vector<int> Columns(int row, COLORREF color, int limit)
    {
        std::vector<int> found;
        for (int x = 0; x < limit; ++x) {
            if (m_Dc.GetPixel({Coord::PaperCorner().x + x, row}) == color)
                found.push_back(x);
        }
        return found;
    }

    Surface m_Surface{{200, 20}};
    DeviceContext m_Dc{m_Surface};
    Ruler m_Ruler;
};

TEST_F(RulerTest, ShowsSixteenthsOnlyWhereTheyAreThreePixelsApart)
{
    // Sixteenths would be 1 pixel apart at zoom 1, so the marks found are the eighths, 2 pixels
    // apart. At zoom 3 an inch has 48 pixels and the sixteenths get their 3.
    DrawAtZoom(1);
    EXPECT_THAT(Columns(14, kBlack, 9), testing::ElementsAre(0, 2, 4, 6, 8));
    DrawAtZoom(3);
    EXPECT_THAT(Columns(14, kBlack, 13), testing::ElementsAre(0, 3, 6, 9, 12));
}

TEST_F(RulerTest, MarkersMoveAndGoWithoutTrace)
{
    DrawAtZoom(3);
    // A deep copy, since the markers drawn later must not show up in the picture they are compared
    // with.
    const QImage plain = m_Surface.Image().copy();
    for (const RECT& rect : {RECT{5, 0, 53, 9}, RECT{48, 0, 100, 9}}) {
        m_Ruler.UpdateMarkers(m_Dc, &rect, false);
        EXPECT_THAT(Columns(2, MakeColor(255, 0, 0), 150), testing::ElementsAre(rect.left, rect.right));
    }
    m_Ruler.UpdateMarkers(m_Dc, nullptr, false);
    EXPECT_EQ(m_Surface.Image(), plain);
}

} // namespace
