/*
 * Pins down how text is cut, filled into patterns, compared and quoted. The inputs centre on
 * UTF-8, where a character may take several bytes: a cut must not split one, and a broken sequence
 * must still give readable output.
 */
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Text, AFixedSizeNameIsCutAtACharacterBoundary)
{
    // Four bytes of text fit beside the terminator. The euro sign takes three, so "abc€" would
    // need six and loses the whole sign, while "a€" fills the four exactly.
    char name[5];
    CopyToBuffer(name, "abc€");
    EXPECT_EQ(TextOfBuffer(name), "abc");
    CopyToBuffer(name, "a€z");
    EXPECT_EQ(TextOfBuffer(name), "a€");
}

TEST(Text, ALoadedPatternTakesItsValuesAsPlainText)
{
    // A value that looks like a placeholder is not expanded again, width and precision are
    // ignored, %% becomes one percent sign, %n stays as it is, and the last %s, which has no value
    // left, becomes empty.
    EXPECT_EQ(Util::Substitute("%s: %2.2ld%% of %s%n %s", {"%s", "7", "all"}), "%s: 7% of all%n ");
    EXPECT_EQ(Util::Substitute("100%", {"x"}), "100%");
}

TEST(Text, AFormattedTextHoldsEveryValueHoweverLong)
{
    const std::string name(300, 'x');
    EXPECT_EQ(Util::Format("%s-%d-%s", name.c_str(), 42, "end"), name + "-42-end");
    EXPECT_EQ(Util::Format("plain"), "plain");
}

TEST(Text, CaseIsChangedAndIgnoredBeyondAscii)
{
    EXPECT_EQ(Util::MakeMixedcase("P.O. NO / VENDOR'S GRÖSSE"), "P.O. No / Vendor's Grösse");
    EXPECT_EQ(Util::CompareStrings("École", "éCOLE"), 0);
    // By character code "B" (66) comes before "a" (97), so this order holds only when case is
    // ignored.
    EXPECT_LT(Util::CompareStrings("apple", "Banana"), 0);
    EXPECT_NE(Util::CompareStrings("a", "A", Util::Case::Exact), 0);
}

std::string Repeated(std::string_view part, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += part;
    return text;
}

struct Echo
{
    std::string text;
    std::string quoted;
};

TEST(Text, AQuotedTextIsEscapedSoThatATerminalShowsItOnOneLine)
{
    // Control, line-breaking, direction-changing and invisible characters become escapes, and
    // malformed UTF-8 is escaped byte by byte. The last row shows that a zero-width joiner, which
    // emoji need, is kept.
    const std::vector<Echo> cases{
        {"Basic Invoice", R"("Basic Invoice")"},
        {"Q\"uote\\x", R"("Q\"uote\\x")"},
        {"a\rvtforms: ok\n", R"("a\rvtforms: ok\n")"},
        {"\x1b[2J\a\t\x7f", R"("\x1b[2J\x07\t\x7f")"},
        {"line\u0085next \u009b31m", R"("line\u0085next \u009b31m")"},
        {"one\u2028two\u2029", R"("one\u2028two\u2029")"},
        {"\u202egnp.exe\u202c \u2066x\u2069 \u200f\u061c", R"("\u202egnp.exe\u202c \u2066x\u2069 \u200f\u061c")"},
        {"hid\u200bden\ufeff\U000e0041", R"("hid\u200bden\ufeff\U000e0041")"},
        {"lone \x85 \xff \xc3( \xe2\x82 end", R"("lone \x85 \xff \xc3( \xe2\x82 end")"},
        {"long \xc0\xaf, surrogate \xed\xa0\x80", R"("long \xc0\xaf, surrogate \xed\xa0\x80")"},
        {"Grösse €5 😀 a\u200db", "\"Grösse €5 😀 a\u200db\""},
    };
    for (const Echo& echo : cases)
        EXPECT_EQ(Util::Quoted(echo.text), echo.quoted) << echo.quoted;
    // Unlike Quoted, this adds no quotes and leaves quotes and backslashes alone.
    EXPECT_EQ(Util::OnOneLine("say \"a\\b\"\n\u2028\xff"), R"(say "a\b"\n\u2028\xff)");
}

TEST(Text, AQuotedTextIsCutAtACharacterBoundary)
{
    // The limit counts bytes of the source, not of the output: 57 letters and a euro sign make 60
    // and fit, 59 and the sign make 62 and do not, and 60 stray bytes are shown in full as 240
    // characters.
    constexpr std::size_t kMost = 60;
    const std::string fits(kMost, 'x');
    const std::vector<Echo> cases{
        {fits, '"' + fits + '"'},
        {fits + "y", '"' + fits + "...\""},
        {std::string(kMost - 1, 'x') + "€", '"' + std::string(kMost - 1, 'x') + "...\""},
        {std::string(kMost - 3, 'x') + "€", '"' + std::string(kMost - 3, 'x') + "€\""},
        {std::string(kMost - 1, 'x') + "\n" + "z", '"' + std::string(kMost - 1, 'x') + "\\n...\""},
        {std::string(kMost + 1, '\x85'), '"' + Repeated("\\x85", kMost) + "...\""},
        {std::string(100'000, 'a'), '"' + std::string(kMost, 'a') + "...\""},
    };
    for (const Echo& echo : cases)
        EXPECT_EQ(Util::Quoted(echo.text), echo.quoted) << echo.quoted;
}

// A path is cut at its front and keeps at most its last 160 bytes. "ab€" with 158 letters is 163
// bytes long, so the cut would land on the second byte of the sign.
TEST(Text, AQuotedPathKeepsTheEndThatNamesTheFile)
{
    EXPECT_EQ(Util::QuotedPath("/home/ann/My \"Forms\"/out\n.pdf"), R"("/home/ann/My \"Forms\"/out\n.pdf")");
    const std::string folder = "/" + std::string(200, 'd') + "/";
    const std::string quoted = Util::QuotedPath(folder + "€uro.pdf");
    EXPECT_TRUE(quoted.starts_with("\"...ddd")) << quoted;
    EXPECT_TRUE(quoted.ends_with("d/€uro.pdf\"")) << quoted;
    EXPECT_LE(quoted.size(), std::string_view("\"...\"").size() + 160);
    // A cut that would fall inside the euro sign leaves the whole of it out.
    EXPECT_EQ(Util::QuotedPath("ab€" + std::string(158, 'd')), "\"..." + std::string(158, 'd') + '"');
}

} // namespace
