// The customization pages of the sales receipt, the credit memo, the estimate and the build assembly.
#include "support/customize_fixture.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

using enum CustomFormType;

constexpr char kName[] = "Kind";
// Every feature that the tests below count on, switched on together. The other state they use is
// an empty set of preferences without custom fields.
constexpr char kAllFeatures[] = R"({"salesTax": true, "extendedTax": true, "classes": true, "sites": true, "bins": true,
    "lotNumbers": true, "unitsOfMeasure": "single", "enhancedPricing": true, "vendorColumn": true, "prepayments": true})";
// Two item fields but one customer field: the build assembly is expected to show two custom boxes,
// as many as there are item fields.
constexpr char kCustomFields[] = R"("customFields": {"items": ["Timber", "Finish"], "customers": ["Contact"]})";

// A field may have no row at all, and a window holds just some of the rows. The control's
// existence is therefore settled before its visibility is asked for.
bool ShowsRowOf(const ScriptedForm& window, const FormField& field)
{
    const int label = field.GetSetupLabelID();
    return label != SCREEN_FIELD_NOTUSED && window.Has(label) && window.IsVisible(label);
}

// Stores a template of one kind under a fixed name and opens the customization windows on it.
// UseTemplate comes first in a test, because it also sets the kind by which Row finds the
// controls.
class KindPages : public CustomizeFixture
{
protected:
    void UseTemplate(CustomFormType kind, bool allFeatures)
    {
        // The preferences have to be in place before the template is made, since its defaults
        // follow them.
        UsePreferences(allFeatures ? kAllFeatures : "{}", allFeatures ? kCustomFields : "");
        m_Kind = kind;
        StoreTemplate(*NewTemplate(kind), kName);
    }

    // The same field can have different controls in another kind of form, so the kind is passed
    // along.
    FieldRow Row(STYLE_FIELDS id) const { return RowOf(id, m_Kind); }

    /// The fields whose rows a tab of the additional window shows.
    std::set<STYLE_FIELDS> RowsOn(int tab)
    {
        std::set<STYLE_FIELDS> shown;
        // The style is read for its list of fields and their control ids; what is shown is decided
        // by the window.
        const StylePtr style = ReadTemplate(kName);
        InAdditional(
            [&](ScriptedForm& window) {
                window.SelectTab(tab);
                for (const FormField* field : style->GetFieldManager().GetFields()) {
                    // Two fields that share one row's controls both count as shown, as the build
                    // assembly's date and expiration date do.
                    if (field->GetSetupTabID() == tab && ShowsRowOf(window, *field))
                        shown.insert(field->GetID());
                }
                // Cancelled, so that looking at a tab leaves the stored template as it was.
                window.Click(FormButton::kCancel);
            },
            kName);
        return shown;
    }

    /// Rows are bound by position, so one that is out of step would edit its neighbour's field.
    void ExpectSoundPages(ScriptedForm& window, const CFormStyle& style, const std::string& picture) const
    {
        // Visits every tab of the window, takes each page through the tidiness check and then
        // compares the visible rows with the style's fields. The caller must have given each field
        // with a row the title "F" followed by its id.
        for (const int tab : window.Tabs()) {
            window.SelectTab(tab);
            ExpectTidy(window, picture + "-" + std::to_string(tab));
            const bool columnsPage = tab == FieldTab::kColumns;
            for (const FormField* field : style.GetFieldManager().GetFields()) {
                const STYLE_FIELDS id = field->GetID();
                // The expiration date shares its controls with the date, so its own title could
                // not be found there. Column fields are looked for on the columns page and the
                // others everywhere else; within that split, visibility decides whether a row is
                // checked.
                if (id == ASSEMBLYEXPIRATIONDATE || (id == TOTAL && m_Kind == BuildAssembly) ||
                    columnsPage != (field->GetSetupTabID() == FieldTab::kColumns) || !ShowsRowOf(window, *field))
                    continue;
                // The id in the title shows which field the row really edits: a row for field 23
                // has to read "F23", and a neighbour's number would reveal a wrong binding.
                EXPECT_EQ(window.Text(Row(id).title), "F" + std::to_string(id)) << picture << " tab " << tab;
                // A row must have a label, and it must not be one that belongs to the invoice.
                EXPECT_THAT(window.Text(Row(id).label), Not(AnyOf("", "Invoice Number", "Bill To")))
                    << picture << ' ' << id;
            }
        }
        // Closed with OK, so the window also has to accept the values that it filled in itself.
        window.Click(FormButton::kOk);
    }

    CustomFormType m_Kind{};
};

TEST_F(KindPages, AreTidyEditTheirOwnFieldsAndCanBeSaved)
{
    for (const CustomFormType kind : {CashSale, CreditMemo, Estimate, BuildAssembly}) {
        UseTemplate(kind, true);
        const StylePtr style = ReadTemplate(kName);
        // Fields without a row are left out, as no window could show their title.
        for (FormField* field : style->GetFieldManager().GetFields())
            if (field->GetSetupLabelID() != SCREEN_FIELD_NOTUSED)
                field->SetScreenTitle("F" + std::to_string(field->GetID()));
        // The windows open the stored template, so the new titles have to be stored before the
        // first one opens.
        StoreTemplate(*style, kName);

        const std::string picture = "kind" + std::to_string(static_cast<int>(kind));
        InSetup([&](ScriptedForm& window) { ExpectSoundPages(window, *style, picture + "-setup"); }, kName);
        // The result is the button that closed the window, so anything but OK means that the pages
        // could not be saved.
        EXPECT_EQ(
            InAdditional([&](ScriptedForm& window) { ExpectSoundPages(window, *style, picture + "-more"); }, kName),
            FormButton::kOk);
        InBasic(
            [&](ScriptedForm& window) {
                ExpectTidy(window, picture + "-basic");
                window.Click(FormButton::kCancel);
            },
            kName);
    }
}

TEST_F(KindPages, ShowTheRowsOfTheirKindAndOfTheCompanysFeatures)
{
    struct Case
    {
        CustomFormType kind;
        int tab;
        // Expected with the features off as well as on; the second set is added when they are on.
        std::set<STYLE_FIELDS> always;
        std::set<STYLE_FIELDS> withFeatures;
    };
    const Case cases[] = {{CashSale, FieldTab::kFooter, {MSG, TOTAL, STATICTEXTFOOTER}, {SUBTOTAL, SALESTAX, SUMMARY}},
                          {CreditMemo,
                           FieldTab::kFooter,
                           {MSG, TOTAL, PREPAYMENT, BALANCEDUE, STATICTEXTFOOTER},
                           {SUBTOTAL, SALESTAX, SUMMARY}},
                          {CreditMemo,
                           FieldTab::kColumns,
                           {SERVICEDATE, ITEM, DESC, QTY, RATE, AMOUNT, OTHER2, OTHER3},
                           {CLASS, TAX_CODE, UOM, INVENTORYSITE, RSB, SERIALLOTNUMBER, CUSTFLD1, CUSTFLD2}},
                          {Estimate,
                           FieldTab::kFooter,
                           {MSG, TOTAL, STATICTEXTFOOTER},
                           {SUBTOTAL, SALESTAX, SUMMARY, PREPAYMENT, BALANCEDUE}},
                          // The expiration date has the ids of the date's row.
                          {BuildAssembly,
                           FieldTab::kAdvancedHeader,
                           {BILLTO, DATE, ASSEMBLYEXPIRATIONDATE, INVNUM, BUILDQTY},
                           {ASSEMBLYSITE, ASSEMBLYRSB, ASSEMBLYSERIALLOTNUMBER, CUSTFLDBOX1, CUSTFLDBOX2}},
                          {BuildAssembly,
                           FieldTab::kColumns,
                           {ITEM, DESC, ITEMTYPE, PERITEMQTY, QTY},
                           {UOM, INVENTORYSITE, RSB, SERIALLOTNUMBER, CUSTFLD1, CUSTFLD2}}};
    // The pass without features comes first, because the expected set starts with the rows that
    // are always there and grows after that pass. The credit memo's footer, for example, goes from
    // five rows to eight.
    for (const Case& each : cases) {
        std::set<STYLE_FIELDS> expected = each.always;
        for (const bool features : {false, true}) {
            UseTemplate(each.kind, features);
            EXPECT_EQ(RowsOn(each.tab), expected) << "kind " << static_cast<int>(each.kind) << " tab " << each.tab;
            expected.insert(each.withFeatures.begin(), each.withFeatures.end());
        }
    }
}

TEST_F(KindPages, WhatIsNotTheUsersToChooseIsForcedAndGreyed)
{
    struct Case
    {
        CustomFormType kind;
        int tab;
        // For each field, the screen setting that the window has to show whatever the template
        // holds.
        std::map<STYLE_FIELDS, bool> onScreen;
    };
    const Case cases[] = {
        {CashSale, FieldTab::kFooter, {{SUBTOTAL, false}, {SALESTAX, true}}},
        {CreditMemo, FieldTab::kFooter, {{SUBTOTAL, false}, {SALESTAX, true}, {PREPAYMENT, false}, {BALANCEDUE, true}}},
        {BuildAssembly,
         FieldTab::kAdvancedHeader,
         {{BUILDQTY, true}, {BILLTO, false}, {ASSEMBLYSITE, true}, {ASSEMBLYRSB, true}}},
        {BuildAssembly, FieldTab::kColumns, {{ITEM, true}, {QTY, true}}},
        {BuildAssembly, FieldTab::kFooter, {{MEMO, false}, {SIGNATURE, false}}}};
    for (const Case& each : cases) {
        UseTemplate(each.kind, true);
        const StylePtr style = ReadTemplate(kName);
        // The opposite of the expected setting is stored, so a match in the window can only come
        // from forcing. A credit memo's balance due is stored as off and must appear as on.
        for (const auto& [id, onScreen] : each.onScreen)
            Field(*style, id).SetIsOnScreen(!onScreen);
        StoreTemplate(*style, kName);
        InAdditional(
            [&](ScriptedForm& window) {
                window.SelectTab(each.tab);
                for (const auto& [id, onScreen] : each.onScreen) {
                    EXPECT_EQ(window.IsChecked(Row(id).screen), onScreen) << id;
                    // A forced setting must also be out of the user's reach.
                    EXPECT_FALSE(window.IsEnabled(Row(id).screen)) << id;
                }
                window.Click(FormButton::kCancel);
            },
            kName);
    }
}

TEST_F(KindPages, ABuildsNeededQuantityStaysTheLastColumn)
{
    UseTemplate(BuildAssembly, false);
    InAdditional(
        [&](ScriptedForm& window) {
            window.SelectTab(FieldTab::kColumns);
            // The quantity's own order cannot be edited, and the next steps try to pass it with
            // another column.
            EXPECT_FALSE(window.IsEnabled(Row(QTY).order));
            window.Type(Row(ITEMTYPE).order, "1");
            // The order 9 is beyond the five columns in use, yet the item goes no further than
            // fourth place, just in front of the quantity.
            window.Type(Row(ITEM).order, "9");
            window.Click(FormButton::kOk);
        },
        kName);
    EXPECT_THAT(ColumnOrder(*ReadTemplate(kName)), ElementsAre(ITEMTYPE, DESC, PERITEMQTY, ITEM, QTY));
}

} // namespace
