/*
 * Prints a sample form to a PDF and reads the file back as words, links, stored pictures or
 * pixels. Tests change the rows, fields, values or document of the shared form, call Print and
 * compare what the file holds. Print writes to the same path each time, so a check on the file
 * concerns the latest job. Positions on the form are in inches, while word positions read from a
 * page are in points, 72 to the inch. Paper settings outlive a form, so the fixture puts them back
 * after each test.
 */
#include "sample_form.h"

#include "forms/sales/sales_art_fields.h"
#include "host/base/settings.h"
#include "host/company/external_files.h"
#include "host/graphics/stamps.h"
#include "printing/entry_painter.h"
#include "printing/font_registry.h"
#include "support/company_fixture.h"
#include "support/run_program.h"

#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Counts from 1 and gives an empty list for a count of 0, which lets a form without rows be
// compared like the others.
std::vector<std::string> Numbered(const std::string& prefix, int count)
{
    std::vector<std::string> words;
    for (int number = 1; number <= count; ++number)
        words.push_back(prefix + std::to_string(number));
    return words;
}

// The digits must be parseable, since the result is dereferenced at once.
PR_VAL Number(std::string_view digits)
{
    return {*BalType::Parse(digits)};
}

class PrintEngine : public testing::Test
{
protected:
    // The paper is stored with the printer and not in the form, so without this reset a test that
    // chooses A4 would change the page breaks of later ones.
    ~PrintEngine() override { SetPaper({PaperSize::kLetter}, false); }

    static bool SetPaper(const PR_PAPER& paper, bool landscape)
    {
        return GfxSetPrinterSettings(SampleForm::kPrinter, PRINTER_KIND::Sales, paper, landscape, 0);
    }

    // A failed save is reported but does not stop the test, so the pages are then read from
    // whatever is at the path.
    PrintedPages Print()
    {
        EXPECT_TRUE(form.SaveAs(pdf));
        return ReadPages(pdf);
    }

    void AddRows(int count)
    {
        for (const std::string& word : Numbered("row", count))
            form.AddRow(word, Number("12.5"));
    }

    // The folder must be declared before pdf, whose initial value is built from it.
    TempFolder folder;
    std::filesystem::path pdf = folder / "form.pdf";
    SampleForm form;
};

TEST_F(PrintEngine, RowsFillPagesThatRepeatTitlesAndEndWithTheTotal)
{
    // Ten rows fit on a page: 10 rows need one page, 11 need two and 2000 need 200. A form without
    // rows still has one page.
    for (const auto& [rows, pageCount] : {std::pair(0, 1u), {1, 1u}, {10, 1u}, {11, 2u}, {2000, 200u}}) {
        SCOPED_TRACE(rows);
        form.rows.clear();
        AddRows(rows);
        const PrintedPages pages = Print();

        ASSERT_EQ(pages.size(), pageCount);
        EXPECT_EQ(WordsStartingWith(pages, "row"), Numbered("row", rows));
        EXPECT_EQ(PagesContaining(pages, "Sample").size(), pageCount);
        EXPECT_EQ(PagesContaining(pages, "Description Amount").size(), pageCount);
        // Page numbers count from 1, so the list holding just pageCount means that the total
        // stands on the last page and nowhere else.
        EXPECT_THAT(PagesContaining(pages, "$1,500.00"), ElementsAre(pageCount));
        EXPECT_TRUE(pages.back().Contains("Page " + std::to_string(pageCount)));
        EXPECT_THAT(LayoutProblems(pages), IsEmpty());
    }
    EXPECT_TRUE(IsSoundPdf(pdf));
}

TEST_F(PrintEngine, ARowStaysWholeUnlessNoPageCanHoldIt)
{
    AddRows(8);
    // Four lines need the room of four rows, but eight of the ten are taken, so the whole row
    // moves to page 2. The two kinds of line ending both break lines.
    form.AddRow("first\r\nsecond\nthird\nfourth\n", Number("7"));
    std::string longText;
    for (const std::string& word : Numbered("w", 400))
        longText += word + ' ';
    form.AddRow(longText, Number("99"));
    form.AddRow("after");
    const PrintedPages pages = Print();

    // The long row starts straight after the short one on page 2, as no page could hold it whole
    // anyway.
    EXPECT_THAT(PagesContaining(pages, "first second third fourth 7.00 w1 "), ElementsAre(2));
    EXPECT_EQ(WordsStartingWith(pages, "w"), Numbered("w", 400));
    // The amount of a split row prints once, on the page where the row begins.
    EXPECT_THAT(PagesContaining(pages, "99.00"), ElementsAre(2));
    EXPECT_THAT(PagesContaining(pages, "after"), ElementsAre(pages.size()));
    for (const PrintedPage& page : pages) {
        // Words of the split row must stay inside the table on each page. The right limit of 288
        // points is four inches, where the amount column begins.
        for (const PageWord& word : page.words)
            EXPECT_TRUE(!word.text.starts_with('w') || (word.top > 144 && word.bottom < 292 && word.right < 288))
                << word;
    }
}

TEST_F(PrintEngine, HeadingsGoToThePageOfTheRowThatTheyHead)
{
    // A page has room for ten rows.
    for (const auto& [before, page] : {std::pair(6, 1u), {7, 1u}, {8, 2u}, {10, 2u}}) {
        SCOPED_TRACE(before);
        form.rows.clear();
        AddRows(before);
        // The size before adding is the index of the next row, so these are the indexes of the two
        // headings added below.
        form.headings = {form.rows.size(), form.rows.size() + 1};
        form.AddRow("heading");
        form.AddRow("subheading");
        form.AddRow("headed");
        // Nothing follows the last heading.
        form.headings.insert(form.rows.size());
        form.AddRow("last");
        const PrintedPages pages = Print();

        EXPECT_EQ(WordsStartingWith(pages, "row"), Numbered("row", before));
        for (const char* word : {"heading", "subheading", "headed"})
            EXPECT_THAT(PagesContaining(pages, word), ElementsAre(page)) << word;
        EXPECT_THAT(PagesContaining(pages, "last"), ElementsAre(pages.size()));
    }
}

TEST_F(PrintEngine, EntriesPrintOnThePagesTheyName)
{
    form.fields.clear();
    for (const auto& [label, pages] :
         {std::pair("opening", FieldPages::kFirst), {"between", FieldPages::kMiddle}, {"closing", FieldPages::kLast}}) {
        // The value of pages also shifts the entry down, so the three labels do not cover each
        // other.
        form.fields.push_back(SampleForm::Entry(0, 1, 5 + pages, 2, 0.3, label));
        form.fields.back().pages = pages;
    }
    // A single page is both first and last, but not a middle page.
    EXPECT_TRUE(Print().front().Contains("opening closing"));

    // Forty rows make four pages, which leaves pages 2 and 3 as the middle.
    AddRows(40);
    const PrintedPages pages = Print();
    EXPECT_THAT(PagesContaining(pages, "opening"), ElementsAre(1));
    EXPECT_THAT(PagesContaining(pages, "between"), ElementsAre(2, 3));
    EXPECT_THAT(PagesContaining(pages, "closing"), ElementsAre(4));
}

TEST_F(PrintEngine, ValuesAreWrittenByTheTypeOfTheirEntry)
{
    using enum CF_DATA_TYPE;
    const struct
    {
        CF_DATA_TYPE type;
        CF_FORMAT format;
        PrintValue value;
        std::string text;
    } cases[] = {
        {Money, 0, PR_VAL{BalType::Amount(-123450, 2), "$"}, "-$1,234.50"},
        {Money, 0, Number("0"), "0.00"},
        {Money, 0, Number("0.125"), "0.125"},
        {Money, 0, Number("-7.5%"), "-7.5%"},
        {Money, 0, PR_VAL{.value = BalType::Amount(5), .taxable = true}, "5.00 T"},
        {Money, 0, PR_VAL{.taxable = true}, ""},
        {Quantity, 0, PR_VAL{BalType::Amount(200, 2), "$"}, "2"},
        {Quantity, 3, Number("2.5"), "2.500"},
        {Quantity, 1, Number("2.125"), "2.125"},
        {Percent, 0, Number("33.33333"), "33.33%"},
        {Date, 0, DateType32(2026, 3, 2), "03/02/2026"},
        {Date, 0, DateType32(), ""},
        {Date, 0, "Due soon", "Due soon"},
        {Text, 0, "Café office Ωμέγα Привет", "Café office Ωμέγα Привет"},
        {Text, 0, " \r\n", ""},
        {Art, 0, HBITMAP(), ""},
    };
    // Without a table, the page holds just the tested entry and the page number.
    form.table = {};
    for (const auto& test : cases) {
        form.fields = {SampleForm::Entry(1, 1, 1, 4, 0.3)};
        form.fields[0].dataType = test.type;
        form.fields[0].format = test.format;
        // No field has tag 77, so its value must not appear.
        form.values = {{1, test.value}, {77, "of no entry"}};
        EXPECT_EQ(Print().front().Text(), test.text + (test.text.empty() ? "" : " ") + "Page 1");
    }
}

TEST_F(PrintEngine, WhatIsTooWideIsMadeSmallerAndNeverCut)
{
    // The amount column starts at 4 inches, so the number has to shrink until it ends by 4.4
    // inches.
    form.table.columns[0].data.width = Inches(0.4);
    form.AddRow(std::string(200, 'x'), Number("123456789.25"));
    form.fields.push_back(SampleForm::Entry(10, 1, 6, 0.6, 0.2, "Backordered"));
    const PrintedPages pages = Print();

    const PageWord& amount = pages[0].Word("123,456,789.25");
    EXPECT_GE(amount.left, 4 * 72);
    EXPECT_LE(amount.right, 4.4 * 72);
    EXPECT_LE(pages[0].Word("Backordered").right, 1.6 * 72);
    // No other text on the page contains an x, so this count shows that not one letter of the
    // overlong word was lost.
    EXPECT_EQ(std::ranges::count(pages[0].Text(), 'x'), 200);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
}

TEST_F(PrintEngine, BorderSidesJoinWhereverTheyMeetOnPaperAndOnScreen)
{
    using namespace FieldBorder;
    constexpr int kPixelsPerInch = 144;
    constexpr int kSize = kPixelsPerInch;
    // Outside the corner of the box, by half of a line three points thick.
    constexpr int kOut = 2;
    const CF_BORDER borders[] = {kAllSides, kLeft | kTop, kTop | kRight, kLeft | kTop | kBottom, kBottom, kLeft};
    form.fields.clear();
    for (std::size_t index = 0; index < std::size(borders); ++index) {
        // Boxes one inch wide stand 1.25 inches apart, so the border of one cannot reach the test
        // points of the next.
        form.fields.push_back(SampleForm::Entry(0, 0.5 + 1.25 * static_cast<double>(index), 6.5, 1, 1));
        form.fields.back().border = borders[index] | kThreePoints;
        form.fields.back().borderColor = MakeColor(0, 0, 255);
    }
    Print();

    QImage screen(RenderFirstPage(pdf, kPixelsPerInch).size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels of the image are read.
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(qreal(kPixelsPerInch) / kDotsPerInch, qreal(kPixelsPerInch) / kDotsPerInch);
        TextShaper shaper;
        EntryPainter entries(painter, shaper, {});
        for (const CF_FIELD& entry : form.fields)
            entries.DrawBorder(BoxOf(entry), entry.border, entry.borderColor);
    }

    for (const auto& drawn : {std::pair("paper", RenderFirstPage(pdf, kPixelsPerInch)), {"screen", screen}}) {
        const QImage& image = drawn.second;
        for (std::size_t index = 0; index < std::size(borders); ++index) {
            SCOPED_TRACE(testing::Message() << drawn.first << " " << index);
            const QPoint corner = BoxOf(form.fields[index]).topLeft().toPoint() * kPixelsPerInch / kDotsPerInch;
            const auto inked = [&](CF_BORDER sides, QPoint offset) {
                // Blue ink has no red and white paper has full red, so a low red value means ink.
                // A corner needs both of its sides: a left side alone must leave the point beyond
                // the top corner white.
                EXPECT_EQ(qRed(image.pixel(corner + offset)) < 128, (borders[index] & sides) == sides)
                    << offset.x() << ", " << offset.y();
            };
            inked(kTop, {kSize / 2, 0});
            inked(kRight, {kSize, kSize / 2});
            inked(kBottom, {kSize / 2, kSize});
            inked(kLeft, {0, kSize / 2});
            inked(kLeft | kTop, {-kOut, -kOut});
            // The far edges take one pixel less because pixels count from 0: offset 145 is the
            // second pixel beyond the edge at 144.
            inked(kTop | kRight, {kSize + kOut - 1, -kOut});
            inked(kRight | kBottom, {kSize + kOut - 1, kSize + kOut - 1});
            inked(kBottom | kLeft, {-kOut, kSize + kOut - 1});
        }
    }
}

TEST_F(PrintEngine, TextsKeepTheirColoursAndLayersOnPaper)
{
    constexpr int kPixelsPerInch = 144;
    const auto big = [](COLORREF color) {
        return FontRegistry::Instance().Register(
            {{.height = -36, .weight = LOGFONTA::kBoldWeight, .faceName = "Arial"}, GlueColorRefToColor(color)});
    };
    // The fill comes last, and covers the left of the second text.
    form.fields = {SampleForm::Entry(0, 1, 7, 3, 0.8, "MMMMMM"), SampleForm::Entry(0, 1, 8, 3, 0.8, "MMMMMM"),
                   SampleForm::Entry(0, 1, 8, 1.5, 0.8)};
    form.fields[0].font = big(MakeColor(0, 0, 255));
    form.fields[1].font = big(kBlack);
    form.fields[2].fillBackground = true;
    form.fields[2].fillColor = MakeColor(255, 0, 0);
    Print();

    const QImage page = RenderFirstPage(pdf, kPixelsPerInch);
    // Takes inches, and counts pixels from the left and top edges up to, but not including, the
    // right and bottom ones.
    const auto count = [&](double left, double top, double right, double bottom, auto isOfColour) {
        int pixels = 0;
        for (int y = int(top * kPixelsPerInch); y < int(bottom * kPixelsPerInch); ++y) {
            for (int x = int(left * kPixelsPerInch); x < int(right * kPixelsPerInch); ++x)
                pixels += isOfColour(page.pixel(x, y)) ? 1 : 0;
        }
        return pixels;
    };
    // Blue and black allow some tolerance because the edges of letters are blended with the paper,
    // while the fill must be pure red.
    const auto blue = [](QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60; };
    const auto black = [](QRgb pixel) { return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    const auto red = [](QRgb pixel) { return (pixel & RGB_MASK) == 0xFF0000; };
    EXPECT_GT(count(1, 7, 4, 7.8, blue), 500);
    EXPECT_EQ(count(1, 7, 4, 7.8, black), 0);
    EXPECT_GT(count(2.6, 8, 4, 8.8, black), 500);
    // The area is a little smaller than the fill, which keeps blended edge pixels out. Not one
    // pixel of the covered text may show through.
    EXPECT_EQ(count(1.05, 8.05, 2.45, 8.75, [&](QRgb pixel) { return !red(pixel); }), 0);
}

TEST_F(PrintEngine, DigitsLineUpWithAndWithoutTheTaxableMark)
{
    form.AddRow("a", PR_VAL{.value = BalType::Amount(11), .taxable = true});
    form.AddRow("b", Number("2222"));
    const PrintedPage page = Print().front();
    // The mark follows the amount, as in "11.00 T", so amounts without one must leave the same
    // room to their right.
    EXPECT_NEAR(page.Word("11.00").right, page.Word("2,222.00").right, 0.1);
}

TEST_F(PrintEngine, CopiesRepeatThePagesWithoutAskingForThemAgain)
{
    AddRows(11);
    form.document.copies = 3;
    // Eleven rows make two pages, and row11 is on the second. Finding it on pages 2, 4 and 6 shows
    // that whole copies follow each other.
    EXPECT_THAT(PagesContaining(Print(), "row11"), ElementsAre(2, 4, 6));
    EXPECT_EQ(form.tablesPrinted, 1);
}

TEST_F(PrintEngine, OnlyWebAddressesBecomeLinksAndNoneCanLeaveItsString)
{
    form.AddRow("Pay here");
    // Parentheses delimit a string in a PDF and a backslash escapes within it, so these characters
    // must reach the file percent-encoded: "(" as %28 and the backslash as %5C.
    form.link = "https://pay.example/a(b)\\)>>/JS?x=1";
    form.fields.push_back(SampleForm::Entry(11, 1, 6, 4, 0.3));
    form.values.push_back({11, "Pay online: https://pay.example/footer"});
    EXPECT_TRUE(Print().front().Contains("Pay here"));
    EXPECT_THAT(ReadLinks(pdf),
                ElementsAre("https://pay.example/footer", "https://pay.example/a%28b%29%5C%29%3E%3E/JS?x=1"));
    EXPECT_TRUE(IsSoundPdf(pdf));

    // An address that is not for the web gives no link, while the footer keeps its own.
    form.link = "file:///etc/passwd";
    Print();
    EXPECT_THAT(ReadLinks(pdf), ElementsAre("https://pay.example/footer"));
}

TEST_F(PrintEngine, APictureIsStoredOnceAndOnlyTakenFromThePicturesFolder)
{
    const TempCompany company;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString(CExternalFiles::MakeDirectory() + "logo.png")));
    // This picture exists and can be read, so the zero expected for it below must come from its
    // place outside the folder.
    ASSERT_TRUE(logo.save(QString::fromStdString(CExternalFiles::GetDirectory() + "../outside.png")));
    AddRows(50);
    form.fields.push_back(SampleForm::Entry(11, 6, 1, 1, 1));
    form.fields.back().dataType = CF_DATA_TYPE::Image;

    // Fifty rows make five pages that share one stored picture. A name that gives no picture must
    // not be printed as text instead.
    for (const auto& [name, stored] : {std::pair("logo.png", 1), {"../outside.png", 0}, {"missing.png", 0}}) {
        form.values = {{11, name}};
        EXPECT_THAT(PagesContaining(Print(), ".png"), IsEmpty());
        EXPECT_EQ(CountStoredPictures(pdf), stored) << name;
    }
}

TEST_F(PrintEngine, DatedStampsShareOnePictureAndShowTheirOwnDates)
{
    const auto stamp = [](std::string_view date) {
        return TxnUtilWriteDateInPAIDBitmap(FormFixedArtField::GetArt(StampArt::kPaidAlternate), date);
    };
    for (const int tag : {11, 13}) {
        // Tags 11 and 13 also give the left edges, at 1 and 3 inches, so the stamps stand side by
        // side.
        form.fields.push_back(SampleForm::Entry(tag, tag - 10, 6, 2, 1));
        form.fields.back().dataType = CF_DATA_TYPE::Art;
    }
    const auto look = [&](std::string_view secondDate) {
        form.values = {{11, stamp("03/20/2026")}, {13, stamp(secondDate)}};
        Print();
        return RunProgram("pdftoppm", {"-r", "40", pdf}).output;
    };
    // A plain truth check avoids printing two binary images when it fails.
    EXPECT_TRUE(look("03/20/2026") != look("11/14/2027"));
    // The two calls above may run in either order, so the file may hold equal or different dates.
    // One stored picture is expected for both, with the dates drawn apart from it.
    EXPECT_EQ(CountStoredPictures(pdf), 1);
}

TEST_F(PrintEngine, AFailedJobLeavesTheOlderFile)
{
    folder.Write("form.pdf", "older");
    // A row this low cannot hold its text.
    form.table.columns[1].data.height = Inches(0.1);
    EXPECT_FALSE(form.SaveAs(pdf));
    EXPECT_EQ(form.error, PR_REG_ERR_TYPE::DoesNotFit);

    // Starting from a new form leaves the position of the total as the sole cause of the second
    // failure. Letter paper is 11 inches high.
    form = {};
    form.fields.back().y = Inches(11.5);
    EXPECT_FALSE(form.SaveAs(pdf)) << "the total lies below the paper";

    EXPECT_EQ(ContentOf(pdf), "older");
    // The older file must be the only entry, so a failed job leaves no partial file behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_FALSE(SampleForm().SaveAs(folder / "no folder/form.pdf"));
}

TEST_F(PrintEngine, PagesTakeThePrintersPaper)
{
    EXPECT_EQ(GfxGetPrinterSettings(SampleForm::kPrinter, PRINTER_KIND::Sales).page,
              (PR_PAGEMETRIC{270000, 360000, 18000, 18000}));
    ASSERT_TRUE(SetPaper({PaperSize::kA4}, true));
    EXPECT_FALSE(SetPaper({2}, false));
    // Custom sizes count 254 units to the inch, so this asks for paper one inch square, which is
    // refused.
    EXPECT_FALSE(SetPaper({PaperSize::kCustom, 254, 254}, false));
    EXPECT_EQ(GfxGetPrinterSettings(SampleForm::kPrinter, PRINTER_KIND::Sales).subSubDoc,
              SubSubDoc::kBlankPaperWithLines);
    PrintedPage page = Print().front();
    // These are the points of A4 on its side, so the two refused papers did not replace it.
    EXPECT_EQ(std::pair(page.width, page.height), std::pair(842.0, 595.0));
    EXPECT_NEAR(page.Word("Sample").left, 75.6, 0.1);

    // The length comes before the width: 9 and 6 inches give a page 432 points wide and 648 high.
    ASSERT_TRUE(SetPaper({PaperSize::kCustom, 9 * 254, 6 * 254}, false));
    page = Print().front();
    EXPECT_EQ(std::pair(page.width, page.height), std::pair(432.0, 648.0));
}

TEST_F(PrintEngine, AnAlignmentSampleGoesToThePrinterWithLabelsOnly)
{
    // The setting sends output meant for the printer to the file that is read below.
    OverrideSetting(IniFile::Data, "Printing", "PrintToFile", pdf.string());
    // Reloads the settings however the test ends, so that the override does not reach later jobs.
    const ScopeExit forget(ReloadSettings);
    AddRows(3);
    GfxAlignFields(SampleForm::kPrinter, PRINTER_KIND::Sales, form);
    // The three rows and the total are missing; the title, the column titles and the page number
    // remain.
    EXPECT_EQ(ReadPages(pdf).at(0).Text(), "Sample Description Amount Page 1");
}

TEST(OldLogos, AreWrittenAgainWhenTheyAreBitmapsAndRefusedWhenTheyAreNoPictures)
{
    const TempCompany company;
    const std::string pictures = CExternalFiles::MakeDirectory();
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString(pictures + "old.bmp")) &&
                WriteWholeFile(pictures + "broken.bmp", "?", WrittenFile::Picture));

    Util::TString name = "old.bmp";
    // The name is passed by reference and updated to the new file, so the next conversion finds a
    // PNG and keeps it.
    EXPECT_EQ(GfxConvertLogoFile(name), LogoConversion::Rewritten);
    EXPECT_EQ(name, "old.png");
    EXPECT_EQ(GfxConvertLogoFile(name), LogoConversion::Kept);
    EXPECT_EQ(GfxConvertLogoFile(name = "broken.bmp"), LogoConversion::Failed);
    // A name that leads out of the pictures folder is left alone and is not reported as a failure.
    EXPECT_EQ(GfxConvertLogoFile(name = "../old.bmp"), LogoConversion::Unchanged);
}

TEST_F(PrintEngine, RegisteredFontsKeepTheirNumberAndEmphasisYieldsToTheUsersChoice)
{
    const VTFontTAG serif{{.height = -14, .italic = true, .faceName = "Times New Roman"}};
    const CF_FONT number = GfxRegisterFont(1, serif);
    EXPECT_GT(number, StockFont::kLast);
    // The same font gets the same number although the first argument differs.
    EXPECT_EQ(GfxRegisterFont(2, serif), number);
    EXPECT_FALSE(GfxGetStockFont(number));

    form.fields[0].font = number;
    // Both fields ask for emphasis. The first has a font chosen by the user and stays as it is,
    // italic and not bold; the second has a stock font and turns bold.
    form.fields[0].format = form.fields[1].format = FieldFormat::kEmphasized;
    const PrintedPage page = Print().front();
    EXPECT_EQ(page.Word("Sample").font, "LiberationSerif-Italic");
    EXPECT_NEAR(page.Word("Sample").fontSize, 14, 0.01);
    EXPECT_EQ(page.Word("$1,500.00").font, "LiberationSans-Bold");
}

} // namespace
