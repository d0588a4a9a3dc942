#include "support/invoice_fixture.h"

using namespace testing;

namespace {

std::vector<std::string> Numbered(const std::string& word, int count)
{
    std::vector<std::string> words;
    for (int number = 1; number <= count; ++number)
        words.push_back(word + std::to_string(number));
    return words;
}

/// Letter paper with the default fields, or A4 across with ten header boxes.
class InvoicePages : public InvoiceFixture, public WithParamInterface<bool>
{
protected:
    PrintedPages Print(const std::string& lines)
    {
        UseInvoices(InvoiceData("1", R"("poNumber": "PO-88231", "shipVia": "Own van", "fob": "Ashby", )" + lines));
        const StylePtr style = ReadDefaultTemplate();
        if (GetParam()) {
            UsePaper(*style, PaperSize::kA4, true);
            PrintFields(*style, {PONUM, TERMS, DUEDATE, REP, SHIPDATE, SHIPVIA, FOB, JOB, OTHER1, ACCNUM});
        }
        return PrintToPages(*style, *Invoice());
    }

    static void ExpectWellPaged(const PrintedPages& pages, const std::string& total)
    {
        ASSERT_THAT(pages, Not(IsEmpty()));
        EXPECT_THAT(LayoutProblems(pages), IsEmpty());
        EXPECT_THAT(PagesContaining(pages, "Description"), SizeIs(pages.size()));
        EXPECT_THAT(PagesContaining(pages, total), ElementsAre(pages.size()));
        EXPECT_EQ(pages.front().width > pages.front().height, GetParam());
    }
};

TEST_P(InvoicePages, EveryLineAppearsOnceAndTheTotalOnTheLastPageOnly)
{
    const int perPage = static_cast<int>(WordsStartingWith({Print(NumberedLines(100)).at(0)}, "Line").size());
    ASSERT_GT(perPage, 3);

    for (const int count : {0, 1, perPage, perPage + 1, 2000}) {
        SCOPED_TRACE(count);
        const PrintedPages pages = Print(NumberedLines(count));
        EXPECT_THAT(pages, SizeIs(std::max(1, (count + perPage - 1) / perPage)));
        EXPECT_EQ(WordsStartingWith(pages, "Line"), Numbered("Line", count));
        ExpectWellPaged(pages, '$' + Money2Str(BalType::Amount(1250 * count, 2)));
    }
}

TEST_P(InvoicePages, AGroupsOpeningLineStartsThePageOfItsLines)
{
    const int perPage = static_cast<int>(WordsStartingWith({Print(NumberedLines(100)).at(0)}, "Line").size());
    for (int before = perPage - 3; before <= perPage; ++before) {
        SCOPED_TRACE(before);
        std::string lines = NumberedLines(before);
        lines.insert(lines.size() - 1, R"(, {"item": "Kit", "lines": [{"item": "Fitting", "description": "Member",
                                                                      "quantity": "1", "rate": "1.00"}]})");
        UseInvoices(InvoiceData("1", lines), R"("items": [{"name": "Shelf", "type": "inventory"},
            {"name": "Fitting", "type": "service"}, {"name": "Kit", "type": "group", "description": "Bundled"}])");
        const StylePtr style = ReadDefaultTemplate();
        if (GetParam())
            UsePaper(*style, PaperSize::kA4, true);
        const PrintedPages pages = PrintToPages(*style, *Invoice());
        EXPECT_EQ(WordsStartingWith(pages, "Line"), Numbered("Line", before));
        EXPECT_EQ(PagesContaining(pages, "Bundled"), PagesContaining(pages, "Member"));
        EXPECT_THAT(PagesContaining(pages, "Member"), SizeIs(1));
    }
}

TEST_P(InvoicePages, ADescriptionLongerThanAPageGoesOnWordForWord)
{
    // More than 64 KB in all.
    const std::vector<std::string> words = Numbered("word", 9000);
    const PrintedPages pages =
        Print(R"("lines": [{"item": "Fitting", "amount": "70.00", "description": ")" + CatStrings(words, ' ') + "\"}]");
    EXPECT_GT(pages.size(), 2U);
    EXPECT_EQ(WordsStartingWith(pages, "word"), words);
    ExpectWellPaged(pages, "$70.00");
}

using InvoiceTexts = InvoiceFixture;

TEST_F(InvoiceTexts, TheCompanysNameHeadsThePageUntilTheUserChoosesItsFont)
{
    UseInvoices(InvoiceData("1"));
    const StylePtr style = ReadDefaultTemplate();
    const PrintedPage page = PrintToPages(*style, *Invoice()).at(0);
    EXPECT_GT(page.Word("Alder").fontSize, 1.5 * page.Word("Mill").fontSize);

    SetFont(*style, CONAME, EntrySide::Data, {{.height = -12, .faceName = "Arial"}});
    EXPECT_NEAR(PrintToPages(*style, *Invoice()).at(0).Word("Alder").fontSize, 12, 0.01);
}

TEST_F(InvoiceTexts, TheLongestDisclaimerLosesNoWordAndStaysAboveTheContacts)
{
    UseInvoices(InvoiceData("1"));
    const StylePtr style = ReadDefaultTemplate();
    const std::vector<std::string> words = Numbered("word", 138);
    PrintFields(*style, {STATICTEXTFOOTER, PHONE, EMAIL});
    ASSERT_EQ(Field(*style, STATICTEXTFOOTER).SetScreenTitle(CatStrings(words, ' ')), kOk);
    const PrintedPages pages = PrintToPages(*style, *Invoice());
    EXPECT_EQ(WordsStartingWith(pages, "word"), words);
    EXPECT_THAT(LayoutProblems(pages), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, InvoicePages, Bool(),
                         [](const auto& info) { return info.param ? "A4Landscape" : "Letter"; });

} // namespace
