/*
 * Drives the setup and additional customization windows page by page and checks what each page
 * shows, enables and stores. A test sets the company's preferences or template first, because the
 * window is built from them, and then hands a script to InSetup or InAdditional. The script
 * selects a tab, works on its controls and ends with OK or Cancel. What was kept is then read back
 * with ReadTemplate or looked for on the page that PrintInvoice returns. RowOf finds a row's
 * controls by field, so the scripts don't depend on control numbers.
 */
#include "support/customize_fixture.h"

#include "core/gfx_functions.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using Pages = CustomizeFixture;
using FormButton::kCancel;
using FormButton::kOk;

// Turns the optional features on together, so that the rows which stay hidden without them, such
// as UOM, CLASS or VENDOR, are on the pages too.
constexpr const char* kEveryFeature = R"({"salesTax": true, "extendedTax": true, "classes": true, "sites": true,
    "bins": true, "serialNumbers": true, "unitsOfMeasure": "single", "enhancedPricing": true, "vendorColumn": true})";

// The tab number goes into the name given to ExpectTidy, for example "setup-all-105", so a failure
// tells the page as well as the window. Leaving with Cancel keeps the visit from changing the
// template for the next one.
void VisitEveryPage(ScriptedForm& window, const std::string& name)
{
    for (const int tab : window.Tabs()) {
        window.SelectTab(tab);
        ExpectTidy(window, name + "-" + std::to_string(tab));
    }
    window.Click(kCancel);
}

TEST_F(Pages, AreTidyWithFewFeaturesAndWithAll)
{
    // The element type is std::string so that the comparison with "all" below compares text and
    // not the addresses of two literals.
    for (const std::string features : {"few", "all"}) {
        UsePreferences(features == "all" ? kEveryFeature : R"({"progressBilling": false})");
        InSetup([&](ScriptedForm& window) {
            // Both rounds expect the same tabs in the same order. Progress billing is off in the
            // "few" round, but that alone does not remove tab 105; sales orders must be off as
            // well, as ProgColsFollowsTheTwoPreferences shows.
            EXPECT_THAT(window.Tabs(), ElementsAre(100, 101, 102, 105, 103, 106, 104, 107));
            VisitEveryPage(window, "setup-" + features);
        });
        InAdditional([&](ScriptedForm& window) {
            EXPECT_THAT(window.Tabs(), ElementsAre(109, 102, 105, 103, 112));
            VisitEveryPage(window, "additional-" + features);
        });
    }
}

// Rows are bound by position, so one that is out of step would edit its neighbour's field.
TEST_F(Pages, EveryRowEditsItsOwnField)
{
    UsePreferences(kEveryFeature);
    // A custom field without a definition has its row hidden, so every position is defined here: 0
    // to 14 for items and 0 to 11 for customers. Otherwise the count at the end could not be
    // reached.
    for (const CustomFieldRow row : {CustomFieldRow::Item, CustomFieldRow::Customer}) {
        std::vector<CustomFieldDefinition> definitions;
        for (short index = 0; index < (row == CustomFieldRow::Item ? 15 : 12); ++index)
            definitions.push_back({index, "Custom " + std::to_string(index)});
        ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(row, definitions));
    }
    const StylePtr style = ReadTemplate(kMine);
    std::map<STYLE_FIELDS, FieldRow> rows;
    for (FormField* field : style->GetFieldManager().GetFields()) {
        // Fields without a setup label have no row in the windows. The others get a title made
        // from their own id, so a row bound to its neighbour shows the wrong number.
        if (field->GetSetupLabelID() != kNoControl) {
            field->SetScreenTitle("Field " + std::to_string(field->GetID()));
            rows[field->GetID()] = RowOf(field->GetID());
        }
    }
    StoreTemplate(*style, kMine);

    // A set, because a field may have its row in both windows and must count once.
    std::set<STYLE_FIELDS> seen;
    const Script compareRows = [&](ScriptedForm& window) {
        for (const int tab : window.Tabs()) {
            window.SelectTab(tab);
            for (const auto& [id, row] : rows) {
                // A row is compared only while its own page is selected; one window may also lack
                // a control that the other has.
                if (!window.Has(row.label) || !window.IsVisible(row.label))
                    continue;
                seen.insert(id);
                EXPECT_EQ(window.Text(row.title), "Field " + std::to_string(id)) << "tab " << tab;
                EXPECT_EQ(window.IsChecked(row.print), style->IsFieldPrinted(id)) << id;
                EXPECT_NE(window.Text(row.label), "") << id;
            }
        }
        window.Click(kCancel);
    };
    InSetup(compareRows);
    InAdditional(compareRows);
    // The skip above would hide a row that never appears, so each collected field must have been
    // seen on some page of either window.
    EXPECT_EQ(seen.size(), rows.size());
}

TEST_F(Pages, RowsOfUnusedFeaturesAreHiddenAndFixedBoxesDisabled)
{
    // The only definition has index 4, yet it is expected in the first custom box, with the second
    // one hidden.
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Customer, {{4, "Region"}}));
    InAdditional([](ScriptedForm& window) {
        EXPECT_EQ(window.Text(RowOf(CUSTFLDBOX1).label), "Region");
        EXPECT_FALSE(window.IsVisible(RowOf(CUSTFLDBOX2).print));
        EXPECT_FALSE(window.IsEnabled(RowOf(JOB).screen));

        window.SelectTab(FieldTab::kColumns);
        // Columns of features that are off are hidden altogether, while the controls in the next
        // loop stay in view and are only disabled.
        for (const STYLE_FIELDS id : {UOM, INVENTORYSITE, RSB, SERIALLOTNUMBER, TAX_CODE, CLASS, BASERATE, VENDOR})
            EXPECT_FALSE(window.IsVisible(RowOf(id).print)) << id;
        // SERVICEDATE has no order to type because it is not printed yet; ticking its print box
        // enables the order, as ATypedOrderRenumbersTheOthersAndAmountStaysLast shows.
        for (const int id : {RowOf(ITEM).screen, RowOf(AMOUNT).screen, RowOf(AMOUNT).order, RowOf(COSTPRICE).print,
                             RowOf(SERVICEDATE).order})
            EXPECT_FALSE(window.IsEnabled(id)) << id;

        window.SelectTab(FieldTab::kFooter);
        EXPECT_FALSE(window.IsVisible(RowOf(SUBTOTAL).print));
        EXPECT_TRUE(window.IsChecked(RowOf(BALANCEDUE).screen));
        for (const STYLE_FIELDS id : {TOTAL, BALANCEDUE, PREPAYMENT, STATICTEXTFOOTER})
            EXPECT_FALSE(window.IsEnabled(RowOf(id).screen)) << id;
        window.Click(kCancel);
    });
}

TEST_F(Pages, ProgColsFollowsTheTwoPreferences)
{
    // The place of the estimate row with progress billing on is the measure for the next window.
    int estimateTop = 0;
    InAdditional([&](ScriptedForm& window) {
        window.SelectTab(FieldTab::kProgressColumns);
        estimateTop = window.Rect(RowOf(ESTQTY).print).top;
        window.Click(kCancel);
    });

    UsePreferences(R"({"progressBilling": false})");
    InAdditional([&](ScriptedForm& window) {
        window.SelectTab(FieldTab::kProgressColumns);
        EXPECT_FALSE(window.IsVisible(RowOf(ESTQTY).print));
        // With the estimate rows gone, the sales order rows move up to the very place the first of
        // them had, leaving no gap.
        EXPECT_EQ(window.Rect(RowOf(SOQTY).print).top, estimateTop);
        window.Click(kCancel);
    });

    UsePreferences(R"({"progressBilling": false, "salesOrders": false})");
    InAdditional([](ScriptedForm& window) {
        // Without either preference the page has nothing to show, and its tab 105 is left out.
        EXPECT_THAT(window.Tabs(), ElementsAre(109, 102, 103, 112));
        window.Click(kCancel);
    });
}

TEST_F(Pages, ATypedOrderRenumbersTheOthersAndAmountStaysLast)
{
    InAdditional([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kColumns);
        // RATE takes place 1 and pushes ITEM from 1 to 2.
        window.Type(RowOf(RATE).order, "1");
        EXPECT_EQ(window.Text(RowOf(ITEM).order), "2");
        window.Click(RowOf(SERVICEDATE).print);
        EXPECT_TRUE(window.IsEnabled(RowOf(SERVICEDATE).order));
        // 40 is far beyond the number of columns. DESC goes behind all the others that can be
        // moved, but AMOUNT still follows it.
        window.Type(RowOf(DESC).order, "40");
        window.Click(kOk);
    });

    EXPECT_THAT(ColumnOrder(*ReadTemplate(kMine)), ElementsAre(RATE, ITEM, QTY, SERVICEDATE, DESC, AMOUNT));
    // Rate, quantity, description and amount print in the new order, 2 at 12.50 making 25.00. ITEM
    // and SERVICEDATE hold places in the order but add nothing to this line.
    EXPECT_EQ(PrintInvoice().LineOf("Oak"), "12.50 2 Oak 25.00");
}

TEST_F(Pages, TaxCodeEndsTheTableExceptOnTheUntaxedTemplate)
{
    UsePreferences(R"({"salesTax": true})");
    StoreTemplate(*NewTemplate(), "Finance Charge");
    for (const auto& [name, last] : {std::pair{kMine, TAX_CODE}, {"Finance Charge", AMOUNT}}) {
        InAdditional(
            [](ScriptedForm& window) {
                // Nothing is edited: pressing OK is enough to store the order with its proper last
                // column.
                window.SelectTab(FieldTab::kColumns);
                window.Click(kOk);
            },
            name);
        EXPECT_EQ(ColumnOrder(*ReadTemplate(name)).back(), last) << name;
    }
}

TEST_F(Pages, OwnPaperAndOrientationPrintAndNoCopiesAreRefused)
{
    using namespace PrinterControl;
    m_User.OnEveryMessage("");
    InAdditional([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kAdvancedPrint);
        EXPECT_EQ(window.Text(kUsePrinterSetup), "Use invoice printer settings from Printer Setup");
        // The orientation can be chosen only after the form's own settings replace those of
        // Printer Setup, and the width only after the paper is "Custom".
        EXPECT_FALSE(window.IsEnabled(kLandscape));
        window.Click(kUseSpecified);
        window.Click(kLandscape);
        EXPECT_FALSE(window.IsVisible(kWidth));
        window.Choose(kPaperSize, "Custom");
        window.Type(kWidth, "9");
        window.Type(kHeight, "12");
        window.Type(kCopies, "0");
        EXPECT_EQ(window.Text(kCopies), "1");
        ExpectTidy(window, "additional-landscape");
        window.Click(kOk);
    });

    const PrintedPage page = PrintInvoice();
    // Landscape turns the 9 by 12 paper, so the page is 12 * 72 = 864 points wide and 648 high.
    EXPECT_NEAR(page.width, 12 * 72, 1);
    EXPECT_NEAR(page.height, 9 * 72, 1);
    EXPECT_THAT(LayoutProblems({page}), testing::IsEmpty());

    InSetup([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kPrinter);
        window.Click(kUsePrinterSetup);
        // Going back to Printer Setup also drops the landscape choice and the custom size; the
        // page is 8.5 * 72 = 612 points wide again.
        EXPECT_TRUE(window.IsChecked(kPortrait));
        EXPECT_FALSE(window.IsVisible(kWidth));
        window.Click(kOk);
    });
    EXPECT_NEAR(PrintInvoice().width, 8.5 * 72, 1);
}

TEST_F(Pages, LookingAtThePrintPageKeepsTheMargins)
{
    // Four different values, so that sides which change places are noticed too.
    constexpr D_RECT kMargins{30000, 31000, 32000, 33000};
    const StylePtr style = ReadTemplate(kMine);
    style->GetPageInfo()->SetMargins(kMargins);
    StoreTemplate(*style, kMine);

    InAdditional([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kAdvancedPrint);
        window.Click(kOk);
    });
    EXPECT_EQ(ReadTemplate(kMine)->GetPageInfo()->GetMargins(), kMargins);
}

TEST_F(Pages, TrailingZerosPrintAndNeedAQuantityColumn)
{
    using namespace FormatControl;
    InSetup([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kFormat);
        EXPECT_FALSE(window.IsEnabled(kDecimalPlaces));
        window.Click(kPrintZeros);
        window.Choose(kDecimalPlaces, "Three");
        window.Click(kOk);
    });
    EXPECT_TRUE(PrintInvoice().Contains("2.000"));

    InAdditional([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kColumns);
        // The quantity is switched off on one page and the option on another page must follow at
        // once, before anything is stored.
        window.SetChecked(RowOf(QTY).print, false);
        window.SelectTab(FieldTab::kAdvancedPrint);
        EXPECT_FALSE(window.IsEnabled(kPrintZeros));
        window.Click(kCancel);
    });
}

TEST_F(Pages, WithoutATaxableMarkTheFormatPageMovesUpWhatLiesBelowItTogether)
{
    using namespace FormatControl;
    // Opens the setup window under the given preferences and returns the tops of four controls,
    // the taxable mark first and then those below it.
    const auto places = [this](const std::string& preferences) {
        UsePreferences(preferences);
        std::vector<int> tops;
        InSetup([&tops](ScriptedForm& window) {
            window.SelectTab(FieldTab::kFormat);
            for (const short id : {kTaxableMark, kPageNumbers, kPrintOptionsLine, kStatusStampGroup})
                tops.push_back(window.Rect(id).top);
            window.Click(kCancel);
        });
        return tops;
    };
    const std::vector<int> marked = places(R"({"salesTax": true, "extendedTax": true})");
    const std::vector<int> unmarked = places("{}");
    // The vectors are indexed below, so a script that did not run to its end must stop the test
    // here.
    ASSERT_EQ(marked.size(), 4u);
    ASSERT_EQ(unmarked.size(), 4u);
    // The page numbers give the distance. If they move up by 20, the print options line and the
    // status stamp group must move by 20 as well, while the mark's own place stays.
    const int moved = marked[1] - unmarked[1];
    EXPECT_GT(moved, 0);
    EXPECT_EQ(unmarked[0], marked[0]);
    for (std::size_t below = 1; below < marked.size(); ++below)
        EXPECT_EQ(marked[below] - unmarked[below], moved) << below;
}

TEST_F(Pages, ABalanceDueThatPrintsAgainGetsTheTotalFont)
{
    // Off and on again: its label comes back without a font of its own.
    InAdditional([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kFooter);
        window.Click(RowOf(BALANCEDUE).print);
        window.Click(RowOf(BALANCEDUE).print);
        window.Click(kOk);
    });
    const StylePtr style = ReadTemplate(kMine);
    ASSERT_TRUE(style->IsFieldPrinted(BALANCEDUE));
    EXPECT_TRUE(Field(*style, BALANCEDUE).GetLabelRes(0).HasFont());
    // Only the height is compared with the stock font. The label must still differ from TOTAL's
    // label, so taking over that field's font would not pass.
    EXPECT_EQ(FontOf(*style, BALANCEDUE, EntrySide::Label).lfFont.height,
              GfxGetStockFont(StockFont::kTotal)->lfFont.height);
    EXPECT_NE(FontOf(*style, TOTAL, EntrySide::Label), FontOf(*style, BALANCEDUE, EntrySide::Label));
}

TEST_F(Pages, TheLongTextIsNotCutToATitlesLength)
{
    // The text has 75 characters and must be found whole on the printed page.
    const std::string text = "Goods remain our property until they have been paid for in full. Thank you.";
    InAdditional([&](ScriptedForm& window) {
        window.SelectTab(FieldTab::kFooter);
        window.Click(RowOf(STATICTEXTFOOTER).print);
        window.Type(RowOf(STATICTEXTFOOTER).title, text);
        window.Click(kOk);
    });
    EXPECT_TRUE(PrintInvoice().Contains(text));
}

} // namespace
