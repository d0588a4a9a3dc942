/*
 * Checks that a template's field entries and its font manager stay in step. Entries refer to fonts
 * by index and the manager counts the users of each, so changes of scheme, font or printing,
 * copies and reads must all move the counts along with the references. FontCountsMatchEntries
 * compares the two after such changes, and a log line with pFontInfo betrays a reference to a font
 * that is not there. Indexes may change between storing and reading, so fonts are compared by
 * look, found through their entries.
 */
#include "core/gfx_functions.h"
#include "forms/sales/invoice_style.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>
#include <utility>

using namespace testing;

namespace {

using StyleFonts = StyleFixture;

// The height is the negated size, which in a Windows logical font means character height and not
// cell height; Font(30) is found again below as -30.
VTFontTAG Font(int points, COLORREF color = kBlack)
{
    return {{.height = -points, .faceName = "Times New Roman"}, GlueColorRefToColor(color)};
}

TEST_F(StyleFonts, ASchemeColoursTextBorderAndFillAndLeavesWhiteTextOnADarkFill)
{
    const StylePtr style = NewTemplate();
    SetFont(*style, BILLTO, EntrySide::Label, Font(9, kWhite));
    Field(*style, FOB).SetIsPrinted(true);
    Field(*style, REP).SetIsPrinted(true);
    // An index the printer does not have leaves REP without a font to recolour, so below it takes
    // the border and fill but still has no font.
    Field(*style, REP).ChangeEntries(EntrySide::Data, [](CPrintResInfo& entry) { entry.SetFontPrinterIndex(9999); });

    const LogRecorder log;
    const CPrintResInfo before = Field(*style, DESC).GetDataRes(0);
    style->ChangeColorScheme(ColorScheme::None);
    EXPECT_EQ(Field(*style, DESC).GetDataRes(0), before);

    style->ChangeColorScheme(ColorScheme::Blue);
    const GlueColorTag navy = GlueColorRefToColor(MakeColor(0, 0, 128));
    for (const STYLE_FIELDS id : {DESC, FOB, REP}) {
        const CPrintResInfo entry = Field(*style, id).GetDataRes(0);
        EXPECT_EQ(GlueColorToColorRef(entry.GetBorderColor()), MakeColor(141, 141, 192));
        EXPECT_EQ(GlueColorToColorRef(entry.GetFillColor()), MakeColor(201, 201, 224));
    }
    EXPECT_EQ(FontOf(*style, DESC, EntrySide::Data).color, navy);
    EXPECT_EQ(FontOf(*style, FOB, EntrySide::Data).color, navy);
    EXPECT_FALSE(Field(*style, REP).GetDataRes(0).HasFont()) << "the printer has no such font";
    // White text stays white, since navy text on the navy fill that this label gets could not be
    // read.
    EXPECT_EQ(FontOf(*style, BILLTO, EntrySide::Label).color, GlueColorRefToColor(kWhite));
    EXPECT_EQ(Field(*style, BILLTO).GetLabelRes(0).GetFillColor(), navy);

    // A number that is no scheme turns the text black again.
    style->ChangeColorScheme(static_cast<ColorScheme>(9));
    EXPECT_EQ(FontOf(*style, DESC, EntrySide::Data).color, GlueColorRefToColor(kBlack));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("pFontInfo"))));
}

TEST_F(StyleFonts, AFontThatIsNotThereIsAFailedCheckAndChangesNothing)
{
    const StylePtr style = NewTemplate();
    FontManager& fonts = *style->GetFontManager();
    const std::vector<FontIndex> before = fonts.GetFontIndexes();
    ASSERT_THAT(before, Not(IsEmpty()));
    // One past the last index is unused, provided the indexes come in ascending order.
    const FontIndex missing = before.back() + 1;
    const VTFontTAG untouched = Font(13);
    VTFontTAG font = untouched;
    // Calls whose result is not tested are followed by true, so only the log and the unchanged
    // state speak for them. The others must also report the failure, by false or a count of 0.
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"GetFontInfo", [&] { return !fonts.GetFontInfo(missing, font); }},
        {"GetFont", [&] { return GetFont(font, fonts, missing), true; }},
        {"IncrementFontUseCount", [&] { return fonts.IncrementFontUseCount(missing) == 0; }},
        {"DecrementFontUseCount", [&] { return fonts.DecrementFontUseCount(missing) == 0; }},
        {"RegisterSingleFont", [&] { return fonts.RegisterSingleFont(missing, 0) == 0; }},
        {"RemoveFont", [&] { return fonts.RemoveFont(missing), true; }},
    };
    for (const auto& [name, call] : calls) {
        const LogRecorder log;
        EXPECT_TRUE(call()) << name;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("pFontInfo"))) << name;
        EXPECT_EQ(font, untouched) << name;
        EXPECT_EQ(fonts.GetFontIndexes(), before) << name;
    }
    // Choosing from it only gives no choice.
    const LogRecorder log;
    EXPECT_FALSE(fonts.ChooseFont(missing, font, style->GetPrinterType(), style->GetPrinterKind()));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(StyleFonts, UseCountsFollowTheEntriesThroughAnyMixOfChanges)
{
    const StylePtr styles[] = {NewTemplate(), NewTemplate()};
    const LogRecorder log;
    // A fixed seed repeats the same steps on each run of a build, so the step and action in a
    // failure message can be reached again.
    std::mt19937 random(7);
    const auto pick = [&](std::size_t count) { return static_cast<int>(random() % count); };
    for (int step = 0; step < 300; ++step) {
        CFormStyle& style = *styles[pick(2)];
        FormField& field = *style.GetFieldManager().GetFields()[pick(style.GetFieldManager().GetFields().size())];
        // Of the twelve numbers, 0 and 1 change the scheme, 2 to 5 set a font, 6 and 7 switch
        // printing, 8 and 9 copy, 10 sets up the fonts and 11 stores the style.
        const int action = pick(12);
        if (action < 2) {
            style.ChangeColorScheme(static_cast<ColorScheme>(pick(7)));
        } else if (action < 6) {
            field.SetIsPrinted(true);
            SetFont(style, field.GetID(), kEntrySides[pick(2)], Font(8 + pick(4), pick(4) == 0 ? kWhite : kBlack));
        } else if (action < 8) {
            field.SetIsPrinted(!field.GetIsPrinted());
        } else if (action < 10) {
            // Both picks can fall on the same style, so this covers assignment to itself as well.
            style = *styles[pick(2)];
        } else if (action < 11) {
            style.SetupFontData(CFormStyle::SETUPFONT_TYPE::Quiet);
        } else {
            StoreTemplate(style, "Stored");
            ASSERT_TRUE(FontCountsMatchEntries(*ReadTemplate("Stored")));
        }
        ASSERT_TRUE(FontCountsMatchEntries(style)) << "step " << step << ", action " << action;
    }
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("pFontInfo"))));
}

TEST_F(StyleFonts, AReadTableTakesItsFontsInStoredOrderWithoutTheGapsThatDroppedFontsLeft)
{
    const StylePtr style = NewTemplate();
    SetFont(*style, TITLE, EntrySide::Label, Font(30));
    SetFont(*style, DESC, EntrySide::Data, Font(7));
    SetFont(*style, BILLTO, EntrySide::Data, Font(11));
    const FontIndex dropped = Field(*style, DESC).GetDataRes(0).GetFontRef();
    // BILLTO already has this font, so DESC joins it and the 7 point font loses its last user.
    SetFont(*style, DESC, EntrySide::Data, Font(11));
    ASSERT_EQ(style->GetFontManager()->GetUseCount(dropped), 0);
    const std::vector<FontIndex> kept = style->GetFontManager()->GetFontIndexes();
    ASSERT_THAT(kept, Not(Contains(dropped)));

    StoreTemplate(*style, "Stored");
    const StylePtr read = ReadTemplate("Stored");
    // The table read back is numbered from 0 without gaps: kept indexes 0, 1 and 3, say, would
    // come back as 0, 1 and 2.
    std::vector<FontIndex> inOrder(kept.size());
    std::iota(inOrder.begin(), inOrder.end(), FontIndex{0});
    EXPECT_EQ(read->GetFontManager()->GetFontIndexes(), inOrder);
    EXPECT_TRUE(FontCountsMatchEntries(*read));
    for (const auto& [id, side] :
         {std::pair{TITLE, EntrySide::Label}, {DESC, EntrySide::Data}, {BILLTO, EntrySide::Data}})
        EXPECT_EQ(FontOf(*read, id, side), FontOf(*style, id, side));
}

TEST_F(StyleFonts, ACopyLooksLikeItsSourceAndCopyingOntoItselfChangesNothing)
{
    InvoiceStyle source;
    ASSERT_TRUE(source.m_Read({}, true, true));
    source.m_SetStyleName("Source");
    source.m_SetTitleID(77);
    SetFont(source, TITLE, EntrySide::Label, Font(30));
    SetFont(source, DESC, EntrySide::Data, Font(7));
    Column(source, QTY).SetWidth(BalType::Quantity(33));
    Field(source, STATICTEXTFOOTER).SetScreenTitle("Terms apply.");

    InvoiceStyle copy;
    // The first pass copies the source, the second assigns the copy to itself; the same checks
    // must hold after both.
    for (const InvoiceStyle* from : {&source, &copy}) {
        copy = *from;
        EXPECT_EQ(copy.m_GetStyleName(), "Source");
        EXPECT_EQ(copy.m_GetTitleID(), 77);
        EXPECT_EQ(FontOf(copy, TITLE, EntrySide::Label).lfFont.height, -30);
        EXPECT_EQ(FontOf(copy, DESC, EntrySide::Data).lfFont.height, -7);
        EXPECT_EQ(Column(copy, QTY).GetWidth(), BalType::Quantity(33));
        EXPECT_EQ(Field(copy, STATICTEXTFOOTER).GetScreenTitle(), "Terms apply.");
        EXPECT_EQ(ColumnOrder(copy), ColumnOrder(source));
    }
}

TEST_F(StyleFonts, RemovingAllFontsClearsEveryEntryEvenWithoutDefaultRecords)
{
    // Gives no default record for DESC alone, which is the one failed check that the log must
    // show.
    struct Unplaced : InvoiceStyle
    {
        std::optional<PrintResource> ReadPrintResourceForField(STYLE_FIELDS id) const override
        {
            return id == DESC ? std::nullopt : InvoiceStyle::ReadPrintResourceForField(id);
        }
    } style;
    ASSERT_TRUE(style.m_Read({}, true, true));
    style.SetFontPrinterIndexes(kNoJob);

    const LogRecorder log;
    style.RemoveAllFonts();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("hRes != NULL")));
    EXPECT_THAT(style.GetFontManager()->GetFontIndexes(), IsEmpty());
    // With no font left in the manager, the counts can match only if DESC let go of its font too.
    EXPECT_TRUE(FontCountsMatchEntries(style));
    EXPECT_EQ(Field(style, TITLE).GetLabelRes(0).GetFontPrinterIndex(), StockFont::kTitle);
}

TEST_F(StyleFonts, ABalanceDueThatPrintsAgainGetsTheTotalFontBack)
{
    const StylePtr style = NewTemplate();
    const VTFontTAG totalFont = FontOf(*style, BALANCEDUE, EntrySide::Label);
    FormField& balance = Field(*style, BALANCEDUE);
    // SetupOthersFieldDataChanged is called after each switch, off and then on, so that the style
    // can react to the new state. The total font must end on BALANCEDUE and not on TOTAL.
    for (const bool printed : {false, true}) {
        balance.SetIsPrinted(printed);
        style->SetupOthersFieldDataChanged(nullptr, nullptr, static_cast<short>(balance.GetSetupPrintID()));
    }
    EXPECT_EQ(FontOf(*style, BALANCEDUE, EntrySide::Label), totalFont);
    EXPECT_NE(FontOf(*style, TOTAL, EntrySide::Label), totalFont);
    EXPECT_TRUE(FontCountsMatchEntries(*style));
}

} // namespace
