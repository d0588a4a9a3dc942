/*
 * Checks the table in which the entries of a form's fields share their fonts by index. Adding a
 * font that looks like one in the table raises its use count, and a font leaves when its count
 * falls to zero, unless fonts are being kept. Reading numbers the fonts anew, so the references
 * held by the fields must be remapped along with them. The other tests cover height conversion and
 * the numbers under which a printer knows the fonts.
 */
#include "host/base/settings.h"
#include "small_template.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;

namespace {

/// The form's field part followed by a font part that holds the given faces under the given indexes.
Bytes WithStoredFonts(SmallTemplate& form, std::initializer_list<std::pair<std::int16_t, const char*>> faces)
{
    // The font part is built by hand instead of from the form's own table, so it can lack fonts
    // that the fields refer to, or hold one face twice.
    UTagBufWriter fonts;
    for (const auto& [index, face] : faces) {
        const DiskFont stored = FontToDisk(Font(face));
        SerializedRecordBuffer body;
        (body << std::uint16_t{99}).WriteBytes(std::as_bytes(std::span(stored)));
        fonts.AddRecord({index, 1}, body);
    }
    UTagBufWriter record;
    // The field part still holds the form's own references, which the read has to match with the
    // indexes given here.
    form.fields.Write(record);
    record.AddRecord({2, 1}, fonts);
    return BytesOf(record);
}

// Width does not tell fonts apart, so the wide one shares index 0. The case of the face name and
// the colour do, and a font without a face is not added.
TEST(FontTable, SharesFontsThatLookAlike)
{
    FontManager fonts;
    VTFontTAG wide = Font("Sans");
    wide.lfFont.width = 9;
    VTFontTAG red = Font("Sans");
    red.color.red = 1;

    EXPECT_EQ(fonts.AddFont(Font("Sans")), 0u);
    EXPECT_EQ(fonts.AddFont(wide), 0u);
    EXPECT_EQ(fonts.AddFont(Font("sans")), 1u);
    EXPECT_EQ(fonts.AddFont(red), 2u);
    EXPECT_EQ(fonts.AddFont(Font("")), FONTMGR_NIL);
    EXPECT_EQ(fonts.GetUseCount(0), 2);
}

TEST(FontTable, AFontKeepsItsIndexWhenAnEarlierOneGoesUntilTheTableIsReadAgain)
{
    SmallTemplate form;
    form.SetDataFont(TERMS, Font("First"));
    form.SetDataFont(ITEM, Font("Second"));
    form.SetDataFont(QTY, Font("Third"));
    // Switching the field off destroys its entry, the one user of font 0. The others stay at 1 and
    // 2, since moving them would break the references in the fields.
    form[TERMS].SetIsPrinted(false);
    EXPECT_THAT(form.fonts.GetFontIndexes(), ElementsAre(1, 2));

    SmallTemplate copy;
    // Assigning the fields copies their references but no fonts, so the table has to be assigned
    // as well.
    copy.fields = form.fields;
    copy.fonts = form.fonts;
    EXPECT_EQ(copy.Write(), form.Write());
    SmallTemplate read;
    ASSERT_TRUE(read.Read(form.Write()));
    // Reading closes the gap: 1 and 2 become 0 and 1, and the references follow.
    EXPECT_THAT(read.fonts.GetFontIndexes(), ElementsAre(0, 1));
    SmallTemplate again;
    ASSERT_TRUE(again.Read(read.Write()));
    EXPECT_EQ(again.Write(), read.Write());
    for (SmallTemplate* each : {&form, &copy, &read, &again}) {
        EXPECT_EQ(each->DataFace(ITEM), "Second");
        EXPECT_EQ(each->DataFace(QTY), "Third");
    }
}

TEST(FontTable, KeptFontsSurviveUntilTheCountsAreSettled)
{
    FontManager fonts;
    const FontIndex old = fonts.AddFont(Font("Old"));
    // Saves a count of 1 for "Old", to be restored after the trial below.
    fonts.SaveUseCounts();
    fonts.SetKeepFonts(true);
    fonts.RemoveFont(old);
    // A second removal must not take the count below zero.
    fonts.RemoveFont(old);
    const FontIndex tried = fonts.AddFont(Font("Tried"));
    EXPECT_THAT(fonts.GetFontIndexes(), ElementsAre(old, tried));
    EXPECT_EQ(fonts.GetUseCount(old), 0);

    // "Old" gets its count of 1 back, and "Tried", which was not there when the counts were saved,
    // is left without one. That is why just "Tried" is removed.
    fonts.RestoreUseCounts();
    fonts.RemoveUnusedFonts();
    EXPECT_THAT(fonts.GetFontIndexes(), ElementsAre(old));
}

TEST(FontTable, CountsMatchTheEntriesAfterAnyMixOfChanges)
{
    SmallTemplate form;
    // The fixed seed gives the same sequence on each run, so a failing step can be repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const auto pick = [&] { return form.fields.GetFields()[random() % form.fields.GetFields().size()]; };
        FormField& field = *pick();
        // Built anew for each step, as the changes capture the step and the field picked for it.
        // Four font sizes make sharing frequent, and one step in three switches a field off rather
        // than on.
        const std::array<std::function<void()>, 7> changes{
            [&] { form.SetDataFont(field.GetID(), Font("Sans", 8 + step % 4)); },
            [&] { field.SetIsPrinted(step % 3 != 0); },
            [&] { field.AddDataField(field.GetDataRes(0)); },
            [&] { field.RemoveDataField(0); },
            [&] { field.SetDataRes(pick()->GetDataRes(0), 0); },
            [&] { field.ResetDefaults(false); },
            [&] { ASSERT_TRUE(form.Read(form.Write())); }};
        changes[random() % changes.size()]();
        // Checked after each change, so that the failure names the step that broke the counts.
        ASSERT_TRUE(form.FontCountsAreRight()) << "step " << step;
    }
}

TEST(FontTable, ReadingMergesEqualFontsAndForgetsMissingOnes)
{
    SmallTemplate form;
    form.SetDataFont(TERMS, Font("Sans", 8));
    form.SetDataFont(ITEM, Font("Missing"));
    form.SetDataFont(QTY, Font("Sans", 9));
    SmallTemplate read;
    // The fields refer to 0, 1 and 2. Both stored fonts are "Serif" and merge into index 0 with
    // two users, while 1 was not stored and leaves ITEM without a font.
    ASSERT_TRUE(read.Read(WithStoredFonts(form, {{0, "Serif"}, {2, "Serif"}})));
    EXPECT_THAT(read.fonts.GetFontIndexes(), ElementsAre(0));
    EXPECT_EQ(read.fonts.GetUseCount(0), 2);
    EXPECT_EQ(read.DataFace(QTY), "Serif");
    EXPECT_FALSE(read[ITEM].GetDataRes(0).HasFont());
}

TEST(FontTable, AReferenceThatWasNotStoredNamesNoFontOnceTheTableIsRead)
{
    // The fonts stored as 0 and 2 are read into 0 and 1, so a reference to 1 that the record does not hold would name
    // the font stored as 2, uncounted.
    SmallTemplate form;
    form.SetDataFont(TERMS, Font("Serif"));
    form.SetDataFont(ITEM, Font("Missing"));
    form.SetDataFont(QTY, Font("Mono"));
    SmallTemplate read;
    ASSERT_TRUE(read.Read(WithStoredFonts(form, {{0, "Serif"}, {2, "Mono"}})));
    EXPECT_THAT(read.fonts.GetFontIndexes(), ElementsAre(0, 1));
    EXPECT_EQ(read.DataFace(QTY), "Mono");
    EXPECT_EQ(read[ITEM].GetDataRes(0).GetFontRef(), FONTMGR_NIL);
    // QTY is the single user. A second one would mean that ITEM's stale reference had been
    // counted.
    EXPECT_EQ(read.fonts.GetUseCount(1), 1);
    EXPECT_TRUE(read.FontCountsAreRight());
}

TEST(FontTable, ConvertsOldLineHeightsToPoints)
{
    // Each call uses a table of its own, so the font is at index 0 and is read back from there
    // after the conversion.
    const auto converted = [](int height) {
        FontManager fonts;
        VTFontTAG font = Font("Sans", -height);
        fonts.AddFont(font);
        fonts.ConvertFontHeights();
        fonts.GetFontInfo(0, font);
        return font.lfFont.height;
    };
    // 10 and 12 lose one and turn negative, while -8 is left as it is.
    EXPECT_THAT((std::array{converted(10), converted(12), converted(-8)}), ElementsAre(-9, -11, -8));
    OverrideSetting(IniFile::Data, "Fonts", "SimpleFontConversion", "y");
    // With the setting on, just the sign changes.
    EXPECT_EQ(converted(10), -10);
}

TEST(FontTable, EntriesLearnThePrintersNumberForTheirFont)
{
    SmallTemplate form;
    const FontIndex title = AddPrinterFont(form.fonts, 2, PRINTER_KIND::Sales, StockFont::kTitle, true);
    ASSERT_NE(title, FONTMGR_NIL);
    // A number that the printer does not know gives no font.
    EXPECT_EQ(AddPrinterFont(form.fonts, 2, PRINTER_KIND::Sales, 9999, true), FONTMGR_NIL);
    form.SetDataFont(TERMS, Font("Serif"));

    // The fonts must be registered before the entries ask for their numbers.
    form.fonts.RegisterAllFonts(2);
    form[TERMS].SetFontPrinterIndexes();
    const CF_FONT number = form[TERMS].GetDataRes(0).GetFontPrinterIndex();
    EXPECT_GT(number, StockFont::kLast);
    EXPECT_NE(number, form.fonts.RegisterSingleFont(title, 2));
    // The way back: the registered number leads to the index that the entry refers to.
    EXPECT_EQ(AddPrinterFont(form.fonts, 2, PRINTER_KIND::Sales, number, false),
              form[TERMS].GetDataRes(0).GetFontRef());

    // A side that the field does not use keeps whatever number its entries hold.
    CPrintResInfo caption;
    caption.SetFontRef(form[TERMS].GetDataRes(0).GetFontRef());
    ASSERT_EQ(form[LOGO].AddLabelField(caption, "Logo"), 0);
    form.SetDataFont(LOGO, Font("Serif"));
    form[LOGO].SetFontPrinterIndexes();
    // The same font was registered once, so the data entry gets the same number as TERMS. The
    // label refers to that font too, but the logo does not use its labels, so its number stays 0.
    EXPECT_EQ(form[LOGO].GetDataRes(0).GetFontPrinterIndex(), number);
    EXPECT_EQ(form[LOGO].GetLabelRes(0).GetFontPrinterIndex(), 0u);
}

} // namespace
