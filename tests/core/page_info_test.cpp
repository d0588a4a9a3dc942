/*
 * Tests the page set-up of a template: the limits on its values, the settings that reset one
 * another, the loan of its settings to the printer and its stored record. The fixture picks the
 * printer kind and loads defaults before each test, and ReadOld builds records of chosen versions
 * by hand to feed the reader. Printer settings live outside the page object, so the tests compare
 * them before and after to see what a save or restore did.
 */
#include "core/gfx_functions.h"
#include "core/page_info.h"
#include "host/base/tagged_buffer.h"
#include "support/recorders.h"

#include <gtest/gtest.h>

namespace {

constexpr VTPrinterType kPrinter = 2;

class PageSetUp : public testing::Test
{
protected:
    PageSetUp()
    {
        // The kind of printer is chosen first, so that the defaults are loaded with it already
        // set.
        page.SetWhichPrinter(PRINTER_KIND::Sales);
        page.SetDefaults(kPrinter, true);
    }

    static PR_PAGEMETRIC_EX Printer() { return GfxGetPrinterSettings(kPrinter, PRINTER_KIND::Sales); }

    bool Read(ByteView stored)
    {
        UTagBufReader reader(stored);
        UTag tag;
        return reader.GetNextTag(tag) && page.Read(reader, tag);
    }

    /// Reads the given option words, and metrics of the first version (or of `metricsVersion`).
    bool ReadOld(std::int16_t version, std::initializer_list<std::int16_t> words, std::int16_t paperSize = 1,
                 std::int16_t metricsVersion = 0)
    {
        // The width of each value is part of the format: options are 16-bit words, while the
        // metrics are eleven 32-bit integers followed by three 16-bit values. Both records are
        // then nested in one outer record with tag 3, whose tag Read takes off before handing over
        // to the page.
        SerializedRecordBuffer options;
        for (const std::int16_t word : words)
            options << word;
        SerializedRecordBuffer metrics;
        metrics << 1 << 2 << 3 << 4 << 0 << 11 << 12 << 13 << 14 << 5 << 6 << paperSize << short{2794} << short{2159};
        UTagBufWriter records;
        records.AddRecord({0, version}, options);
        records.AddRecord({1, metricsVersion}, metrics);
        UTagBufWriter part;
        part.AddRecord({3, 0}, records);
        return Read(part.Content());
    }

    CPageInfo page;
};

TEST_F(PageSetUp, RefusesValuesOutOfRange)
{
    EXPECT_EQ(page.SetNumberOfCopies(9999), kOk);
    EXPECT_EQ(page.SetNumberOfCopies(0), kInvalidArgument);
    EXPECT_EQ(page.SetNumberOfCopies(10000), kInvalidArgument);
    EXPECT_EQ(page.GetNumberOfCopies(), 9999);

    EXPECT_EQ(page.SetPaperLength(BalType::Quantity(129)), kOk);
    // Lengths are given in inches and kept as 254 to the inch. 129 gives 32766, which fits a
    // signed 16-bit value, but 129.004 gives just over 32767 and must be refused.
    const BalType tooLong = BalType::Quantity(129004, 3);
    EXPECT_EQ(page.PaperLengthBinder()->Validate(&tooLong), kInvalidArgument);
    EXPECT_EQ(page.SetPaperWidth({}), kInvalidArgument);
    EXPECT_EQ(page.GetMetrics().paper.length, 32766);
    EXPECT_EQ(page.GetPaperWidth(), BalType::Quantity(85, 1));

    EXPECT_EQ(page.SetMinTrailingZeros(6), kOk);
    EXPECT_EQ(page.GetMinTrailingZeros(), 0);
}

TEST_F(PageSetUp, AnotherPaperOrOrientationClearsTheMargins)
{
    const D_RECT margins{1, 2, 3, 4};
    page.SetMargins(margins);
    // Setting the orientation and paper that are already in force must leave the margins alone;
    // only a real change clears them.
    page.SetIsLandscape(false);
    page.SetPaperSize(PaperSize::kLetter);
    EXPECT_EQ(page.GetMargins(), margins);
    page.SetIsLandscape(true);
    EXPECT_EQ(page.GetMargins(), D_RECT{});

    // The orientation change has just cleared the margins, so they are set again to give the paper
    // change something to clear.
    page.SetMargins(margins);
    page.SetPaperSize(2);
    EXPECT_EQ(page.GetMargins(), D_RECT{});
    EXPECT_EQ(page.GetPaperSize(), PaperSize::kCustom);
    EXPECT_EQ(page.GetRealPaperSize(), 2);
}

TEST_F(PageSetUp, PaperTypeAndLinesShareOneCode)
{
    EXPECT_EQ(page.SetDrawLines(false), kUnexpected);
    EXPECT_EQ(page.SetPaperType(3), kInvalidArgument);
    page.SetPaperType(4);
    // Lines add one to the code of the paper type: type 4 becomes 5, and type 2 becomes 3 because
    // the lines stay on when the type changes. That is why 3 is refused as a type of its own. Type
    // 1 has no form with lines, so its code stays 1.
    page.SetDrawLines(true);
    EXPECT_EQ(page.GetSubSubDoc(), 5);
    page.SetPaperType(2);
    EXPECT_EQ(page.GetSubSubDoc(), 3);
    page.SetPaperType(1);
    EXPECT_EQ(page.SetDrawLines(true), kInvalidArgument);
    EXPECT_EQ(page.GetSubSubDoc(), 1);
}

TEST_F(PageSetUp, OnlyTheOutermostSaveAndRestoreTouchThePrinter)
{
    const PR_PAGEMETRIC_EX before = Printer();
    page.SetPaperSize(PaperSize::kA4);
    page.SetIsLandscape(true);
    EXPECT_TRUE(page.SavePrinterSettings(kPrinter));
    EXPECT_EQ(Printer(), before) << "the template does not ask for its own settings yet";
    page.RestorePrinterSettings(kPrinter);

    page.SetUseSpecifiedPrinterSettings(true);
    // Margins come after the paper and orientation, which would clear them, and must then survive
    // RefreshMetrics.
    page.SetMargins({1, 2, 3, 4});
    EXPECT_TRUE(page.SavePrinterSettings(kPrinter));
    page.RefreshMetrics(kPrinter);
    EXPECT_EQ(Printer().paper.size, PaperSize::kA4);
    EXPECT_GT(page.GetMetrics().page.width, page.GetMetrics().page.height);
    EXPECT_EQ(page.GetMargins(), (D_RECT{1, 2, 3, 4}));
    page.RestorePrinterSettings(kPrinter);
    EXPECT_EQ(Printer(), before);

    page.SetPaperSize(77);
    // A save that fails still gets its matching restore, and the printer must end up as it was
    // before.
    EXPECT_FALSE(page.SavePrinterSettings(kPrinter));
    page.RestorePrinterSettings(kPrinter);
    EXPECT_EQ(Printer(), before);
}

TEST_F(PageSetUp, ComesBackFromItsRecordKeepingWhatWasReadBeforeAFailure)
{
    // Orientation has to be set before the margins, or the change to landscape would wipe them
    // out.
    page.SetIsLandscape(true);
    page.SetMargins({1, 2, 3, 4});
    page.SetNumberOfCopies(3);
    page.SetPrintTrailingZeros(true);
    page.SetMinTrailingZeros(2);
    page.SetShowTotalOnLastPageOnly(true);
    const PR_PAGEMETRIC_EX metrics = page.GetMetrics();
    page.SetSubSubDoc(3);
    UTagBufWriter writer;
    ASSERT_TRUE(page.Write(writer));
    // Three record headers of 10 bytes, for the outer record and the two inside it, then 16 bytes
    // of options as eight 16-bit words and 51 bytes of metrics.
    EXPECT_EQ(writer.Content().size(), 3 * 10 + 16 + 51);

    page.SetDefaults(kPrinter, true);
    const PR_PAGEMETRIC_EX defaults = page.GetMetrics();
    const MessageRecorder messages;
    // An unknown options version is turned down before any word is used, so the 7 in third place
    // does not reach the number of copies.
    EXPECT_FALSE(ReadOld(4, {1, 0, 7, 1, 1, 1, 1, 1}));
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(page.GetNumberOfCopies(), 1);
    // This version is known but its words run out after the third. The 7 was already taken by then
    // and stays, although the read as a whole fails.
    EXPECT_FALSE(ReadOld(3, {1, 0, 7}));
    EXPECT_EQ(page.GetNumberOfCopies(), 7);
    EXPECT_FALSE(ReadOld(3, {0, 0, 8, 1, 0, 0, 0, 0}, 1, 2));
    EXPECT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(page.GetNumberOfCopies(), 8) << "the options stay when the metrics are refused";
    EXPECT_EQ(page.GetMetrics(), defaults) << "the metrics were not read";
    EXPECT_FALSE(ReadOld(3, {0, 0, 8, 1, 0, 0, 0, 0}, 0, 1));
    EXPECT_EQ(page.GetRealPaperSize(), 0)
        << "a cut record's paper size is kept as it was read, not made a standard one";

    ASSERT_TRUE(Read(writer.Content()));
    EXPECT_EQ(page.GetMetrics(), metrics);
    EXPECT_EQ(page.GetNumberOfCopies(), 3);
    EXPECT_EQ(page.GetMinTrailingZeros(), 2);
    EXPECT_TRUE(page.GetShowTotalOnLastPageOnly());
}

TEST(PageSetUpWithoutPrinter, ReportsAndCopiesNoMetrics)
{
    const CPageInfo page;
    PR_PAGEMETRIC_EX metrics;
    // Marks the caller's struct with a value that differs from an empty one, so that an overwrite
    // by the page without metrics would show.
    metrics.paper.size = PaperSize::kA4;
    const LogRecorder log;
    page.GetMetrics(metrics);
    EXPECT_EQ(metrics.paper.size, PaperSize::kA4);
    EXPECT_EQ(page.GetMetrics(), PR_PAGEMETRIC_EX{});
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(PageSetUp, ReadsOlderRecords)
{
    page.SetPrintTaxableMark(true);
    page.SetIsLandscape(true);
    // Version 0 holds a single word, the paper code. The number of copies then reads as 0, a value
    // that SetNumberOfCopies itself would refuse.
    ASSERT_TRUE(ReadOld(0, {5}));
    EXPECT_EQ(page.GetSubSubDoc(), 5);
    EXPECT_EQ(page.GetNumberOfCopies(), 0);
    // The record stores 11, 12, 13, 14 as left, right, top, bottom, whereas D_RECT lists left,
    // top, right, bottom.
    EXPECT_EQ(page.GetMargins(), (D_RECT{11, 13, 12, 14}));
    EXPECT_FALSE(page.GetIsLandscape());

    ASSERT_TRUE(ReadOld(1, {1, 5, 2, 0}));
    EXPECT_TRUE(page.GetUseSpecifiedPrinterSettings() && page.GetPrintTaxableMark() && !page.GetPrintPageNumbers());
    ASSERT_TRUE(ReadOld(2, {0, 0, 1, 1, 0, 0, 4}));
    EXPECT_EQ(page.GetMinTrailingZeros(), 0) << "the minimum counts only while trailing zeros print";

    // After a complete read, a paper size of 0 or 119 becomes 1, while 118 and 256 on either side
    // of the gap are kept.
    for (const auto& [stored, read] : {std::pair<short, int>{0, 1}, {118, 118}, {119, 1}, {256, 256}}) {
        ASSERT_TRUE(ReadOld(0, {0}, stored));
        EXPECT_EQ(page.GetRealPaperSize(), read);
    }
}

} // namespace
