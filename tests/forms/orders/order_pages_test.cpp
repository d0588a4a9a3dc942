/*
 * Drives the setup window and the additional window for order templates through scripted clicks,
 * then checks what was shown and what was saved. A test first stores a template called Order under
 * chosen preferences; scripts then open it by that name, and reading it again shows what was
 * saved. Scripts end with Cancel where they only look and with OK where the result matters. The
 * main questions are which rows a company's features bring, when a tracking column may have an
 * order number, and how the footer's rows depend on preferences and a remote switch.
 */
#include "support/customize_fixture.h"
#include "support/form_printing.h"
#include "support/recorders.h"
#include "support/scripted_switches.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

using enum CustomFormType;
using FormButton::kCancel;
using FormButton::kOk;

constexpr const char* kOrder = "Order";
constexpr const char* kEveryFeature = R"({"salesTax": true, "extendedTax": true, "classes": true, "sites": true,
    "bins": true, "serialNumbers": true, "unitsOfMeasure": "single", "enhancedPricing": true, "vendorColumn": true,
    "prepayments": true, "pickWorkflow": true, "linkedPurchaseOrders": true, "barcodes": true, "receiveWorkflow": true,
    "enhancedReceiving": true})";

class OrderPages : public CustomizeFixture
{
protected:
    // Call this before the other helpers, which rely on the kind and on the stored template. The
    // preferences come first because the new template is built from them. It can be called again
    // within a test to start over with other preferences.
    void UseOrderTemplate(CustomFormType kind, const std::string& preferences)
    {
        m_Kind = kind;
        UsePreferences(preferences, R"("customFields": {"items": ["Timber"], "vendors": ["Dock"]})");
        StoreTemplate(*NewTemplate(kind), kOrder);
    }

    FieldRow Row(STYLE_FIELDS id) const { return RowOf(id, m_Kind); }

    /// The fields that have a row in the setup window or the additional one. Each row must edit its own field.
    std::set<STYLE_FIELDS> FieldsWithRows(const std::string& pictureName)
    {
        // This copy supplies the expected titles. The windows open the stored template by name.
        const StylePtr style = ReadTemplate(kOrder);
        std::map<STYLE_FIELDS, FieldRow> rows;
        // Fields without a setup label have no row to look for, and the footer's long text is left
        // out as well.
        for (FormField* field : style->GetFieldManager().GetFields())
            if (field->GetSetupLabelID() != kNoControl && field->GetID() != STATICTEXTFOOTER)
                rows[field->GetID()] = Row(field->GetID());

        std::set<STYLE_FIELDS> seen;
        // The same script runs in both windows and adds to one set, so a field counts as seen
        // whichever window has its row. A label that is missing from a window is therefore no
        // failure here.
        const Script visit = [&](ScriptedForm& window) {
            for (const int tab : window.Tabs()) {
                window.SelectTab(tab);
                ExpectTidy(window, pictureName + "-" + std::to_string(tab));
                for (const auto& [id, row] : rows) {
                    if (window.Has(row.label) && window.IsVisible(row.label)) {
                        seen.insert(id);
                        // A row wired to another field's controls would show that field's title.
                        EXPECT_EQ(window.Text(row.title), Field(*style, id).GetScreenTitle()) << id;
                    }
                }
            }
            // Cancel keeps the visit from changing the template, which the second window opens
            // again.
            window.Click(kCancel);
        };
        InSetup(visit, kOrder);
        InAdditional(visit, kOrder);
        return seen;
    }

    /// Works the columns page of the setup window, and saves.
    StylePtr AfterColumnsPage(const Script& script)
    {
        InSetup(
            [&](ScriptedForm& window) {
                window.SelectTab(FieldTab::kColumns);
                script(window);
                window.Click(kOk);
            },
            kOrder);
        // Reading the template back shows what was really saved, not what the closed window held.
        return ReadTemplate(kOrder);
    }

    // Set by UseOrderTemplate and used by Row, as the same field can have different controls on
    // another kind of form.
    CustomFormType m_Kind{};
};

TEST_F(OrderPages, RowsComeWithTheCompanysFeatures)
{
    // The rows in `always` must show with no feature on. Those in `withFeatures` must be missing
    // then and show with every feature on. Those in `never` are looked for only in the run with
    // every feature, where they would be most likely to turn up.
    const struct
    {
        CustomFormType kind;
        std::string name;
        std::set<STYLE_FIELDS> always;
        std::set<STYLE_FIELDS> withFeatures;
        std::set<STYLE_FIELDS> never;
    } cases[] = {
        {SalesOrder,
         "sales-order",
         {BACKORDERQTY, INVOICEDQTY, TOPICKQTY, QTYPICKED, SIGNATURE, CUSTFLD1, REP},
         {PICKEDSTATUS, PICKEDQTY, ITEMPONUMBER, PREPAYMENT, BALANCEDUE, SUBTOTAL, SALESTAX, SUMMARY, RSB, BASERATE},
         {CUSTFLDBOX1, CUSTFLD2}},
        {PurchaseOrder,
         "purchase-order",
         {BACKORDERQTY, RECEIVEDQTY, JOBCOLUMN, CUSTFLDBOX1, PONUM, OTHER1},
         {RECEIVEDSTATUS, BILLEDQTY, BARCODE, TAX_CODE, RSB},
         {INVENTORYSITE, SERIALLOTNUMBER, BASERATE, COSTPRICE}},
    };
    // The summary row needs this switch as well as the preferences, so it stays on for both runs
    // and only the preferences differ.
    ScriptedSwitches switches;
    switches.Set("UTM", "UTM_ExtendedTaxModel", SwitchReading::On);
    for (const auto& each : cases) {
        UseOrderTemplate(each.kind, "{}");
        const std::set<STYLE_FIELDS> few = FieldsWithRows(each.name + "-few");
        UseOrderTemplate(each.kind, kEveryFeature);
        const std::set<STYLE_FIELDS> all = FieldsWithRows(each.name + "-all");

        EXPECT_THAT(few, AllOf(IsSupersetOf(each.always),
                               Each(Not(AnyOfArray(each.withFeatures.begin(), each.withFeatures.end())))));
        EXPECT_THAT(
            all, AllOf(IsSupersetOf(each.withFeatures), Each(Not(AnyOfArray(each.never.begin(), each.never.end())))));
    }
}

TEST_F(OrderPages, TheBuildsSerialRowTakesThePreferencesWordingOnlyWhileItShows)
{
    for (const bool onBuilds : {false, true}) {
        SCOPED_TRACE(onBuilds);
        UseOrderTemplate(BuildAssembly, Util::Format(R"({"lotNumbers": true, "serialNumbersOnBuilds": %s})",
                                                     onBuilds ? "true" : "false"));
        const FieldRow row = Row(ASSEMBLYSERIALLOTNUMBER);
        // Counts the tabs that have the row. Without the check at the end, the test would pass
        // even if no tab had it.
        int seen = 0;
        const Script look = [&](ScriptedForm& window) {
            for (const int tab : window.Tabs()) {
                window.SelectTab(tab);
                if (!window.Has(row.label) || !window.Has(row.screen))
                    continue;
                ++seen;
                EXPECT_EQ(window.IsVisible(row.label), onBuilds);
                // Lot numbers are on in both passes, yet a hidden row keeps its plain wording.
                EXPECT_EQ(window.Text(row.label), onBuilds ? "Lot Number" : "Serial #");
            }
            window.Click(kCancel);
        };
        InSetup(look, kOrder);
        InAdditional(look, kOrder);
        EXPECT_GT(seen, 0);
    }
}

TEST_F(OrderPages, ATrackingColumnHasAnOrderOnlyWhileItPrints)
{
    for (const CustomFormType kind : {SalesOrder, PurchaseOrder}) {
        UseOrderTemplate(kind, "{}");
        const FieldRow row = Row(BACKORDERQTY);
        StylePtr style = AfterColumnsPage([&](ScriptedForm& window) {
            EXPECT_TRUE(window.IsChecked(row.screen));
            // A column that does not print has no order to edit. Its screen box looks checked but
            // cannot be changed.
            EXPECT_FALSE(window.IsEnabled(row.screen) || window.IsEnabled(row.order));
            // Printing has to be turned on first, since that enables the order box. Order 2 then
            // puts the column at index 1.
            window.Click(row.print);
            window.Type(row.order, "2");
        });
        EXPECT_EQ(ColumnOrder(*style).at(1), BACKORDERQTY);
        // The checked screen box was only for show: the saved field is not on screen.
        EXPECT_FALSE(Field(*style, BACKORDERQTY).GetIsOnScreen());

        // This opens the template saved above, so the same click now turns printing off, and the
        // order box must be disabled at once.
        style = AfterColumnsPage([&](ScriptedForm& window) {
            window.Click(row.print);
            EXPECT_FALSE(window.IsEnabled(row.order));
        });
        EXPECT_THAT(ColumnOrder(*style), Not(Contains(BACKORDERQTY)));
        // The description closes the gap and has second place again.
        EXPECT_EQ(Column(*style, DESC).GetOrder(), 2);
    }
}

TEST_F(OrderPages, ATrackingColumnThatPrintsNeedsAnOrderOfItsOwn)
{
    UseOrderTemplate(SalesOrder, "{}");
    const StylePtr style = ReadTemplate(kOrder);
    FormColumnField& invoiced = Column(*style, INVOICEDQTY);
    invoiced.SetIsPrinted(true);
    invoiced.SetOrder(Column(*style, ITEMPONUMBER).GetOrder());
    // The same kind of clash is judged differently: sharing a number with ITEMPONUMBER gives false
    // here, sharing one with RATE gives true.
    EXPECT_FALSE(style->CompareColumns(invoiced, Column(*style, ITEMPONUMBER)));
    invoiced.SetOrder(Column(*style, RATE).GetOrder());
    EXPECT_TRUE(style->CompareColumns(invoiced, Column(*style, RATE)));

    // The answers are set up beforehand because the window opens, and the script runs, inside the
    // call to m_Setup below.
    m_User.OnMessage("needs an order number");
    m_User.OnWindow(CustomizeWindow::kSetup, [&](ScriptedForm& window) {
        window.SelectTab(FieldTab::kColumns);
        window.SetChecked(Row(INVOICEDQTY).print);
        // `invoiced` belongs to the style that the window edits, so this takes the order number
        // away after the column was set to print. OK must then complain and leave the window open,
        // and Cancel closes it.
        invoiced.SetOrder(0);
        window.Click(kOk);
        ASSERT_TRUE(window.IsOpen());
        window.Click(kCancel);
    });
    style->m_Setup(nullptr);
}

TEST_F(OrderPages, TheReceiptStatusIsSavedOnScreenOnlyWithTheReceiveWorkflow)
{
    for (const bool workflow : {false, true}) {
        UseOrderTemplate(PurchaseOrder, workflow ? kEveryFeature : "{}");
        const LogRecorder log;
        const StylePtr style = AfterColumnsPage([&](ScriptedForm& window) {
            window.Type(Row(RATE).title, "Cost");
            window.Click(Row(RECEIVEDQTY).print);
            // The barcode row comes only with the features, so without them there is nothing to
            // click.
            if (workflow)
                window.Click(Row(BARCODE).screen);
        });
        EXPECT_EQ(Field(*style, RATE).GetScreenTitle(), "Cost");
        EXPECT_TRUE(style->IsFieldPrinted(RECEIVEDQTY));
        // The script never touches this field. Its saved state follows from the workflow alone.
        EXPECT_EQ(Field(*style, RECEIVEDSTATUS).GetIsOnScreen(), workflow);
        // One log entry with the workflow and none without it.
        EXPECT_THAT(log.lines, Contains(HasSubstr("OnScreen=1;OnPrint=0;")).Times(workflow ? 1 : 0));
    }
}

TEST_F(OrderPages, TheSalesOrdersFooterRowsFollowPrepaymentsAndTheRemoteTaxSummarySwitch)
{
    for (const bool remote : {false, true}) {
        ScriptedSwitches switches;
        // The preferences are the same in both passes, so a change in the summary row can come
        // only from the switch.
        switches.Set("UTM", "UTM_ExtendedTaxModel", remote ? SwitchReading::On : SwitchReading::Off);
        UseOrderTemplate(SalesOrder, R"({"salesTax": true, "extendedTax": true})");
        InSetup(
            [&](ScriptedForm& window) {
                window.SelectTab(FieldTab::kFooter);
                EXPECT_TRUE(window.IsVisible(Row(SALESTAX).label));
                EXPECT_EQ(window.IsVisible(Row(SUMMARY).label), remote);
                // Without prepayments their rows are hidden, but their screen boxes are left as they were.
                EXPECT_FALSE(window.IsVisible(Row(PREPAYMENT).label));
                EXPECT_TRUE(window.IsEnabled(Row(PREPAYMENT).screen) && window.IsEnabled(Row(BALANCEDUE).screen));
                window.Click(kCancel);
            },
            kOrder);
    }
}

TEST_F(OrderPages, TheSalesOrdersFooterKeepsALongTextAndReportsItsPrepaymentSettings)
{
    UseOrderTemplate(SalesOrder, R"({"prepayments": true})");
    // Long enough to show whether the window cuts the text while loading or saving it.
    const std::string terms(900, 'x');
    const StylePtr style = ReadTemplate(kOrder);
    Field(*style, STATICTEXTFOOTER).SetScreenTitle(terms);
    StoreTemplate(*style, kOrder);

    const LogRecorder log;
    InSetup(
        [&](ScriptedForm& window) {
            window.SelectTab(FieldTab::kFooter);
            // With prepayments on, these screen boxes are disabled; without them, the first two
            // stay enabled, as the test above shows.
            for (const STYLE_FIELDS id : {PREPAYMENT, BALANCEDUE, SIGNATURE})
                EXPECT_FALSE(window.IsEnabled(Row(id).screen)) << id;
            // The new text is built from what the window shows, so a cut made while loading would
            // also show up in the saved text.
            window.Type(Row(STATICTEXTFOOTER).title, window.Text(Row(STATICTEXTFOOTER).title) + "!");
            window.Click(Row(PREPAYMENT).print);
            window.Click(kOk);
        },
        kOrder);
    EXPECT_EQ(Field(*ReadTemplate(kOrder), STATICTEXTFOOTER).GetScreenTitle(), terms + "!");
    // Only the prepayment was clicked, so the balance is reported as 0, and saving once must
    // report once.
    EXPECT_THAT(log.lines, Contains(HasSubstr("PrePaymentsEnabled=1;BalanceDueEnabled=0;")).Times(1));
}

} // namespace
