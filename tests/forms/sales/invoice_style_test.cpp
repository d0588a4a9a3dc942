/*
 * Checks the invoice's form style: its stored field order, the layout of a new template, its
 * answer to the company's preferences, the two ways of resetting defaults, the footer rows and the
 * stamps. Some tests construct an InvoiceStyle directly to look at it before any defaults are
 * applied, while others take a finished template from NewTemplate. Preferences are changed before
 * the style is made, because they decide which fields are in use and which rows the footer has.
 */
#include "forms/sales/invoice_style.h"

#include "core/gfx_functions.h"
#include "host/company/preferences.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using InvoiceTemplate = StyleFixture;

// The id must belong to a footer field of the style, since the result of the lookup is used
// without a check.
int RowOf(const CFormStyle& style, STYLE_FIELDS id)
{
    return style.GetFieldManager().GetFooterFieldByID(id)->GetFooterRowNumber();
}

TEST_F(InvoiceTemplate, HasItsFieldsInTheStoredOrder)
{
    const InvoiceStyle style;
    const std::vector<int> ids = FieldIds(style);
    EXPECT_THAT(ids, ElementsAreArray({0,   1,   2,  3,  67,  68,  69,  4,   5,   6,   7,   8,   9,   10,  11,  12,
                                       13,  14,  15, 16, 17,  18,  104, 105, 106, 107, 108, 19,  100, 20,  21,  22,
                                       95,  148, 23, 24, 25,  26,  27,  109, 110, 111, 112, 113, 114, 115, 116, 117,
                                       118, 28,  99, 29, 30,  130, 92,  31,  136, 135, 32,  35,  36,  129, 37,  63,
                                       65,  66,  64, 40, 51,  52,  53,  49,  42,  43,  44,  45,  46,  47,  48,  50,
                                       54,  55,  57, 58, 59,  101, 60,  61,  62,  70,  71,  72,  73,  74,  75,  76,
                                       77,  78,  79, 80, 102, 89,  90,  91,  103, 127, 133, 137}));
    EXPECT_THAT(ids, SizeIs(108));
}

TEST_F(InvoiceTemplate, ANewOneIsLaidOutOnThePageWithoutAComplaint)
{
    // The recorder has to exist before the template is made, or it would miss what the layout
    // logs.
    const LogRecorder log;
    const StylePtr style = NewTemplate();
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_TRUE(FontCountsMatchEntries(*style));
    EXPECT_EQ(FontOf(*style, BALANCEDUE, EntrySide::Label).lfFont.height,
              GfxGetStockFont(StockFont::kTotal)->lfFont.height);
    EXPECT_NE(FontOf(*style, TOTAL, EntrySide::Label), FontOf(*style, BALANCEDUE, EntrySide::Label));

    const PR_PAGEMETRIC page = style->GetPageInfo()->GetMetrics().page;
    const D_RECT printable = RectAt({page.left, page.top}, {page.width, page.height});
    // Fields that are not printed are left out, as their rectangles do not matter on the page.
    for (const FormField* field : style->GetFieldManager().GetFields()) {
        if (!field->GetIsPrinted())
            continue;
        // A field without data is judged by its label, the one part of it that prints.
        const D_RECT rect = field->GetRes(field->UsesData() ? EntrySide::Data : EntrySide::Label, 0).GetRect();
        // The intersection equals the rectangle just when the field lies wholly inside the
        // printable area. Emptiness is tested separately, because an empty rectangle says nothing
        // about where the field would print.
        EXPECT_TRUE(!rect.IsEmpty() && IntersectRect(rect, printable) == rect) << field->GetID();
    }
}

TEST_F(InvoiceTemplate, FollowsTheCompanysPreferences)
{
    for (const bool on : {false, true}) {
        ChangePreferences([&](Preferences& preferences) {
            preferences.salesTax = preferences.sites = preferences.bins = preferences.lotNumbers = on;
        });
        const InvoiceStyle bare;
        // The anchor is the tax code column when the company charges tax and the amount column
        // otherwise.
        EXPECT_EQ(bare.GetFieldManager().GetAnchorColumn(), on ? TAX_CODE : AMOUNT);
        // Subtotal and sales tax take two footer rows, so the rows after them move by two: the
        // phone from 5 to 7, and below the total from 1 to 3 and the balance due from 3 to 5.
        EXPECT_EQ(RowOf(bare, PHONE), on ? 7 : 5);

        const StylePtr style = NewTemplate();
        EXPECT_EQ(style->IsFieldPrinted(SUBTOTAL) && style->IsFieldPrinted(SALESTAX), on);
        EXPECT_EQ(RowOf(*style, TOTAL), on ? 3 : 1);
        EXPECT_EQ(RowOf(*style, BALANCEDUE), on ? 5 : 3);
        // The tracking columns are switched on for the screen alone and stay off the printed page.
        for (const STYLE_FIELDS id : {INVENTORYSITE, RSB, SERIALLOTNUMBER})
            EXPECT_EQ(Field(*style, id).GetIsOnScreen() && !style->IsFieldPrinted(id), on) << id;
    }
}

TEST_F(InvoiceTemplate, ADefaultsResetBeforeAnAssignmentSetsTheFooterAmountsButNoFont)
{
    InvoiceStyle style;
    style.m_GetDefaults(StyleGetDefaultOption::ForAssignment);
    // The pair holds the screen setting first and the print setting second, so the prepayment
    // below is printed without being on screen.
    const auto use = [&](STYLE_FIELDS id) {
        return std::pair(Field(style, id).GetIsOnScreen(), style.IsFieldPrinted(id));
    };
    EXPECT_EQ(use(BALANCEDUE), std::pair(true, true));
    EXPECT_EQ(use(PREPAYMENT), std::pair(false, true));
    EXPECT_EQ(use(CUSTOMERTOTAL_BALANCE), std::pair(false, false));
    EXPECT_EQ(use(JOBTOTAL_BALANCE), std::pair(false, false));
    // A reset before an assignment creates no font; the complete reset that follows on the same
    // style creates three.
    EXPECT_THAT(style.GetFontManager()->GetFontIndexes(), IsEmpty());

    style.m_GetDefaults(StyleGetDefaultOption::Complete);
    EXPECT_THAT(style.GetFontManager()->GetFontIndexes(), SizeIs(3));
}

TEST_F(InvoiceTemplate, FooterRowsCloseUpAndOnlyLabelsAndTheMessageRepeatOnEveryPage)
{
    ChangePreferences([](Preferences& preferences) { preferences.salesTax = preferences.extendedTax = true; });
    const StylePtr style = NewTemplate();
    // Without the sales tax row the total moves up from row 3 to row 2.
    Field(*style, SALESTAX).SetIsPrinted(false);
    const auto pages = [&](STYLE_FIELDS id, EntrySide side) {
        // The mask keeps the page bits alone, so that other flags in the value cannot upset the
        // comparison.
        return Field(*style, id).GetRes(side, 0).GetPagesPrintedOn() & FieldPages::kAll;
    };

    for (const bool lastPageOnly : {false, true}) {
        style->GetPageInfo()->SetShowTotalOnLastPageOnly(lastPageOnly);
        // Run again after the page setting has changed, since this call brings the rows and the
        // page flags into line with it.
        style->FixupFooterFieldRows();
        EXPECT_EQ(RowOf(*style, TOTAL), 2);
        EXPECT_EQ(RowOf(*style, MSG), 4) << "below the three rows of the tax summary";
        // By default the total's label and the message appear on every page, and with the setting
        // on they join the last one. The total's amount belongs to the last page either way.
        const CF_PAGES repeated = lastPageOnly ? FieldPages::kLast : FieldPages::kAll;
        EXPECT_EQ(pages(TOTAL, EntrySide::Label), repeated);
        EXPECT_EQ(pages(MSG, EntrySide::Data), repeated);
        EXPECT_EQ(pages(TOTAL, EntrySide::Data), FieldPages::kLast);
    }
}

TEST_F(InvoiceTemplate, StampsAreSwitchedAndThePastDueStampIsTracked)
{
    const StylePtr style = NewTemplate();
    EXPECT_TRUE(style->GetPrintStatusStamp());
    // One switch governs both the paid and the pending stamp.
    style->SetPrintStatusStamp(false, {});
    EXPECT_FALSE(style->GetPrintStatusStamp() || style->IsFieldPrinted(PAIDART) || style->IsFieldPrinted(PENDINGART));

    // Created after the template, so that the one line expected below can come from the past due
    // stamp alone.
    const LogRecorder log;
    style->SetPastDueStamp(true, {});
    EXPECT_TRUE(style->GetPastDueStampTemplateSetting());
    EXPECT_THAT(log.lines, ElementsAre("Usage 230: TemplateLevelSettingsTurnedOn"));
}

} // namespace
