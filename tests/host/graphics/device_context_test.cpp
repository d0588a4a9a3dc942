/*
 * Checks regions, drawing and scrolling pixel by pixel against results worked out by hand or by a
 * simple model. Drawing tests paint through a DeviceContext on a small Surface, then turn the
 * surface into text with Picture or compare whole images. Rectangles are half-open: the left and
 * top edges belong to them, the right and bottom edges do not, and the expected rows depend on
 * this.
 */
#include "graphics/qt_image.h"
#include "graphics/surface.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// The surface as rows of text: '.' for white and '#' for anything else.
std::vector<std::string> Picture(Surface& surface)
{
    std::vector<std::string> rows;
    const DeviceContext dc(surface);
    for (int y = 0; y < surface.Bounds().bottom; ++y) {
        rows.emplace_back();
        for (int x = 0; x < surface.Bounds().right; ++x)
            rows.back() += dc.GetPixel({x, y}) == kWhite ? '.' : '#';
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(Region, AgreesWithSetsOfPixels)
{
    constexpr int kSide = 12;
    std::mt19937 random(7);
    // Values run from 0 to 12, so a rectangle can reach the far edge of the grid or be empty. The
    // fixed seed gives the same rounds on each run.
    const auto coordinate = [&] { return static_cast<int>(random() % (kSide + 1)); };
    Region region;
    bool covered[kSide][kSide] = {};

    for (int round = 0; round < 400; ++round) {
        const RECT rect = RECT{coordinate(), coordinate(), coordinate(), coordinate()}.Normalized();
        const std::size_t operation = random() % 3;
        const Region results[] = {region | rect, region & rect, region - rect};
        region = results[operation];
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool was = covered[y][x];
                const bool in = rect.Contains({x, y});
                // The order here must match that of results: 0 unites, 1 intersects, 2 subtracts.
                covered[y][x] = std::array{was || in, was && in, was && !in}[operation];
                const auto holds = [&](const RECT& piece) { return piece.Contains({x, y}); };
                // Asking for exactly one piece, not at least one, also proves that the pieces of a
                // region do not overlap.
                ASSERT_EQ(std::count_if(region.Rects().begin(), region.Rects().end(), holds), covered[y][x] ? 1 : 0);
            }
        }
    }
}

TEST(Region, AreasThatAbutDoNotOverlap)
{
    const Region region(RECT{0, 0, 10, 10});
    EXPECT_FALSE(region.Intersects({10, 0, 20, 10}));
    EXPECT_TRUE(region.Intersects({9, 9, 20, 20}));
    EXPECT_TRUE(Region(RECT{5, 5, 5, 9}).IsEmpty());
}

TEST(DeviceContext, DrawsFromItsOriginWithinItsClipAndLeavesTheFarEdgesOut)
{
    Surface surface({7, 5});
    DeviceContext dc(surface);
    DeviceContext inner = dc;
    // The copy has its own origin and clip, so dc still draws in surface coordinates. The reversed
    // corners become columns 1 to 5 and rows 1 to 3 of the surface; the clip ends after column 4
    // and takes away the right side of the frame.
    inner.SetViewportOrg({1, 1});
    inner.IntersectClipRect({0, 0, 4, 9});
    inner.FrameRect({5, 3, 0, 0}, {});
    dc.HLine(5, 7, 0, {});
    dc.FillDots({4, 2, 7, 5}, 2, kBlack);

    EXPECT_EQ(Picture(surface), (Rows{".....##", ".####..", ".#..#.#", ".####..", "....#.#"}));
}

TEST(Image, APartOfThePictureReachingBeyondItsEdgesLeavesTheRestOfTheRectangleAlone)
{
    QImage black(2, 1, QImage::Format_RGB32);
    black.fill(Qt::black);
    const Image picture(std::make_shared<const Image::Pixels>(Image::Pixels{.image = black}));
    Surface surface({8, 3});
    DeviceContext dc(surface);
    dc.FillRect({0, 0, 8, 3}, kWhite);
    // Four source columns spread over eight pixels, two for each. Columns -1 and 2 lie outside the
    // picture, so pixels 2 to 5 turn black and the others stay white.
    picture.Draw(&dc, Image::Area{.left = 0, .top = 0, .width = 8, .height = 2},
                 Image::Area{.left = -1, .top = 0, .width = 4, .height = 1});
    picture.Draw(&dc, Image::Area{.left = 0, .top = 2, .width = 0, .height = 1}, Image::Area{.width = 2, .height = 1});

    EXPECT_EQ(Picture(surface), (Rows{"..####..", "..####..", "........"}));
}

TEST(DeviceContext, ReversibleShapesShowAndThenVanishWithoutTrace)
{
    Surface surface({12, 12});
    DeviceContext dc(surface);
    dc.FillRect({2, 2, 9, 6}, MakeColor(10, 120, 250));
    // A deep copy, which later drawing on the surface cannot change.
    const QImage before = surface.Image().copy();

    for (const Pen& pen : {Pen{kWhite, PenStyle::Dotted, MixMode::Xor}, Pen{.mix = MixMode::Invert}}) {
        // In a rectangle one pixel wide or high, opposite sides share their pixels. Drawing these
        // twice in one call would cancel them out, and nothing would show.
        for (const RECT& rect : {RECT{1, 1, 10, 10}, RECT{20, 8, 4, -3}, RECT{4, 1, 5, 9}, RECT{1, 4, 9, 5}}) {
            dc.FrameRect(rect, pen);
            EXPECT_NE(surface.Image(), before);
            dc.FrameRect(rect, pen);
            EXPECT_EQ(surface.Image(), before);
        }
        dc.FrameRect({4, 4, 4, 9}, pen);
        EXPECT_EQ(surface.Image(), before);
    }
}

TEST(DeviceContext, ScrollingMovesPixelsAndWhatAwaitsPainting)
{
    Surface surface({6, 4});
    surface.TakeInvalid();
    DeviceContext dc(surface);
    dc.FillRect({0, 1, 3, 2}, kBlack);
    surface.Invalidate(RECT{2, 1, 3, 2});

    // The black pixels (1,1) and (2,1) move to (3,2) and (4,2). The uncovered strip keeps its old
    // pixels until it is painted again.
    dc.Scroll({1, 0, 6, 4}, 2, 1);

    EXPECT_EQ(Picture(surface), (Rows{"......", "###...", "...##.", "......"}));
    // The move uncovers row 0 and columns 1 and 2, and the pending pixel (2,1) becomes (4,2).
    const Region expected = Region(RECT{1, 0, 6, 1}) | RECT{1, 0, 3, 4} | RECT{4, 2, 5, 3};
    // Two empty differences prove equal areas, however each region is cut into rectangles.
    EXPECT_TRUE((surface.Invalid() - expected).IsEmpty());
    EXPECT_TRUE((expected - surface.Invalid()).IsEmpty());
}

} // namespace
