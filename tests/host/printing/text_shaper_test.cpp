/*
 * Compares two ways of shaping the same text: alone, and as the first paragraph of a longer text.
 * For each font and sample it measures the natural width, then shapes both forms in rooms around
 * that width, with and without wrapping. The added last line is removed before the lines, glyphs,
 * font and scale are compared. The samples mix kerning, ligatures, combining marks, special
 * blanks, other scripts and line breaks.
 */
#include "printing/font_registry.h"
#include "printing/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

CF_FONT Registered(bool italic, bool underline)
{
    // The negative height asks for a character height rather than a cell height, as is usual for a
    // LOGFONT.
    return FontRegistry::Instance().Register({{.height = -11,
                                               .weight = LOGFONTA::kNormalWeight,
                                               .italic = italic,
                                               .underline = underline,
                                               .faceName = "Arial"},
                                              GlueColorRefToColor(kBlack)});
}

qreal WidestOf(const ShapedText& text)
{
    // The text must have at least one line, because the maximum of an empty range is undefined.
    return std::ranges::max(text.lines, {}, &ShapedLine::width).width;
}

void ExpectSameLines(const ShapedText& text, const ShapedText& laidOut)
{
    EXPECT_EQ(text.font, laidOut.font);
    EXPECT_EQ(text.scale, laidOut.scale);
    // The loop indexes both lists with one counter, so a different count has to end the comparison
    // here. Only this helper returns; the calling test goes on with its next case.
    ASSERT_EQ(text.lines.size(), laidOut.lines.size());
    for (std::size_t index = 0; index < text.lines.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(text.lines[index].text, laidOut.lines[index].text);
        // Widths are compared exactly, without a tolerance, since both forms should come from the
        // same measurements.
        EXPECT_EQ(text.lines[index].width, laidOut.lines[index].width);
        EXPECT_EQ(text.lines[index].glyphs, laidOut.lines[index].glyphs);
    }
}

// A text of two paragraphs is always laid out, and a narrow second one changes nothing of the first. A text alone,
// however it is set, must come out as that first paragraph: the same glyphs in the same places, wrapped and made
// smaller alike.
TEST(TextShaper, ALineComesOutAsALayoutSetsIt)
{
    const char* const texts[] = {"Oak board, planed and oiled, lot 10023",
                                 "AVATAR To Wa",
                                 "office ffi",
                                 "  two leading spaces",
                                 "a\u00a0b",
                                 "soft\u00adhyphen",
                                 "Caf\u00e9 na\u00efve",
                                 "e\u0301t\u00e9",
                                 "\u20ac 1,234.50 \u2014 \u201cquoted\u201d",
                                 "\u03a9\u03bc\u03ad\u03b3\u03b1 and \u041f\u0440\u0438\u0432\u0435\u0442",
                                 "1,234.50",
                                 "x",
                                 "12 Mill Lane\nAshby, OR 97321",
                                 "first\n\nthird",
                                 "spaces after \nthe first"};
    const CF_FONT fonts[] = {StockFont::kData, StockFont::kTitle, Registered(true, false), Registered(false, true)};
    TextShaper shaper;
    for (const CF_FONT font : fonts) {
        const CF_FIELD entry{.dataType = CF_DATA_TYPE::Text, .font = font};
        for (const std::string text : texts) {
            const std::string laidOutText = text + "\n\u03b9";
            // The huge room keeps lines from wrapping or shrinking, which gives the natural width
            // that the rooms below are built from.
            const qreal width = WidestOf(*shaper.Shape(laidOutText, entry, {.width = 1e6}));
            ASSERT_GT(width, 0);
            // With room to spare, only line breaks make lines: "first\n\nthird" gives three, the
            // empty one included.
            EXPECT_EQ(shaper.Shape(text, entry, {.width = width + 20})->lines.size(),
                      std::ranges::count(text, '\n') + 1)
                << text;
            // Half a unit on either side of the exact width catches a form that decides
            // differently whether a line still fits. Half the width forces wrapping, or a smaller
            // scale where wrapping is off.
            for (const qreal room : {width + 20, width + 0.5, width, width - 0.5, width / 2}) {
                for (const bool wraps : {true, false}) {
                    SCOPED_TRACE(testing::Message() << font << " " << text << " " << room << " " << wraps);
                    const TextRoom across{.width = room, .wraps = wraps};
                    // This is a copy, so taking a line off does not alter what the shaper
                    // returned. The added paragraph is a single letter, cannot wrap and is thus
                    // exactly one line.
                    ShapedText laidOut = *shaper.Shape(laidOutText, entry, across);
                    laidOut.lines.pop_back();
                    ExpectSameLines(*shaper.Shape(text, entry, across), laidOut);
                }
            }
        }
    }
}

} // namespace
