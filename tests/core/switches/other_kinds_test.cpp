// The switches on the kinds whose fields the invoice does not have.
#include "core/switches/all_templates.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using enum CustomFormType;

constexpr auto kIfChanged = StyleFormSaveType::IfChanged;

/// One template of each kind, named after its number.
class KindSwitches : public StyleFixture
{
protected:
    // Stores ten templates, which the tests find again through NameOf. The message recorder is a
    // member and so already exists, which means that a message raised while storing counts as
    // well.
    KindSwitches()
    {
        for (const CustomFormType kind : kKinds)
            StoreTemplate(*NewTemplate(kind), NameOf(kind));
    }

    // Fails any test that leaves a message behind. A test that expects messages has to clear the
    // texts or put its own presenter in place for that time.
    ~KindSwitches() override { EXPECT_THAT(messages.texts, IsEmpty()); }

    static std::string NameOf(CustomFormType kind) { return "Kind " + std::to_string(static_cast<int>(kind)); }
    // Reads the stored template again on each call, so the checks see what a switch has written
    // and not an object from before it.
    static StylePtr Stored(CustomFormType kind) { return ReadTemplate(NameOf(kind)); }
    static std::vector<STYLE_FIELDS> Columns(CustomFormType kind) { return ColumnOrder(*Stored(kind)); }

    /// The kinds that have the field on screen.
    static std::vector<CustomFormType> Showing(STYLE_FIELDS id)
    {
        // Filled in the order of kKinds, which is the order that the ElementsAre lists below rely
        // on.
        std::vector<CustomFormType> kinds;
        for (const CustomFormType kind : kKinds) {
            const StylePtr style = Stored(kind);
            // A kind without the field gives null here and is left out, just like one that has the
            // field but hides it.
            if (const FormField* field = style->GetFieldManager().GetFieldByID(id); field && field->GetIsOnScreen())
                kinds.push_back(kind);
        }
        return kinds;
    }

    /// How many places after `first` the column `second` stands.
    static auto Distance(CustomFormType kind, STYLE_FIELDS first, STYLE_FIELDS second)
    {
        // A result of 1 means that `second` comes directly after `first`. A column that is not
        // there counts as standing one past the last, so the answer means something only when both
        // are in the table.
        const std::vector<STYLE_FIELDS> columns = Columns(kind);
        return std::ranges::find(columns, second) - std::ranges::find(columns, first);
    }

    static constexpr CustomFormType kKinds[] = {Invoice,  CreditMemo, CashSale,      PurchaseOrder,  Statement,
                                                Estimate, SalesOrder, BuildAssembly, PaymentReceipt, BillPayment};
    MessageRecorder messages;
};

TEST_F(KindSwitches, APurchaseOrderHasBinsButNoSitesAndABuildHasBothInItsHeaderToo)
{
    const auto before = Columns(BuildAssembly);
    SetInventorySiteForAllTemplates(true, kIfChanged);
    SetRSBForAllTemplates(true, kIfChanged);
    // The purchase order is missing from this list, yet the check on its bin below shows that the
    // second switch did reach it.
    EXPECT_THAT(Showing(INVENTORYSITE),
                ElementsAre(Invoice, CreditMemo, CashSale, Estimate, SalesOrder, BuildAssembly));
    EXPECT_THAT(Showing(ASSEMBLYSITE), ElementsAre(BuildAssembly));
    EXPECT_THAT(Showing(ASSEMBLYRSB), ElementsAre(BuildAssembly));
    EXPECT_EQ(Distance(PurchaseOrder, RSB, QTY), 1);
    EXPECT_EQ(Distance(SalesOrder, INVENTORYSITE, RSB), 1);

    SetInventorySiteForAllTemplates(false, kIfChanged);
    SetRSBForAllTemplates(false, kIfChanged);
    for (const STYLE_FIELDS id : {INVENTORYSITE, RSB, ASSEMBLYSITE, ASSEMBLYRSB})
        EXPECT_THAT(Showing(id), IsEmpty()) << id;
    // Switching off has to restore the exact order, not merely hide the four fields.
    EXPECT_EQ(Columns(BuildAssembly), before);
}

TEST_F(KindSwitches, SerialNumbersAreSwitchedForSalesAndBuildsApartAndNeverForPurchases)
{
    ChangePreferences([](Preferences& preferences) { preferences.serialNumbers = true; });
    // The second argument is for the sales forms and the third for builds; the next call swaps
    // them, which also has to take the column off the sales forms again.
    SetSerialLotNumberForAllTemplates(kIfChanged, true, false, true);
    EXPECT_THAT(Showing(SERIALLOTNUMBER), ElementsAre(Invoice, CreditMemo, CashSale, SalesOrder));
    EXPECT_THAT(Showing(ASSEMBLYSERIALLOTNUMBER), IsEmpty());

    SetSerialLotNumberForAllTemplates(kIfChanged, false, true, true);
    EXPECT_THAT(Showing(SERIALLOTNUMBER), ElementsAre(BuildAssembly));
    EXPECT_THAT(Showing(ASSEMBLYSERIALLOTNUMBER), ElementsAre(BuildAssembly));
}

TEST_F(KindSwitches, ASalesOrderGetsPickingLastAndTheLinkedOrderBeforeTheAmount)
{
    // Switched off first so that `before` is the order without the column, whatever a new template
    // starts with.
    SetItemPONumberForAllTemplates(false);
    const auto before = Columns(SalesOrder);
    EXPECT_THAT(before, Not(Contains(ITEMPONUMBER)));

    SetItemPONumberForAllTemplates(true);
    SetPickedStatusAndPickedQuantityForSOTemplates(true, kIfChanged);
    const auto with = Columns(SalesOrder);
    EXPECT_THAT(std::vector(with.end() - 4, with.end()), ElementsAre(ITEMPONUMBER, AMOUNT, PICKEDSTATUS, PICKEDQTY));

    // Only 1 turns a switch on.
    SetPickedStatusAndPickedQuantityForSOTemplates(2, kIfChanged);
    SetItemPONumberForAllTemplates(false);
    // Both picking columns were in `with`, so getting the old order back shows that the value 2
    // removed them.
    EXPECT_EQ(Columns(SalesOrder), before);
}

TEST_F(KindSwitches, PrepaymentsShowOnOrdersButDoNotPrint)
{
    // Whole records are compared, so even a rewrite that changes no visible field but alters a
    // byte would be noticed.
    const Bytes invoice = StoredRecord(NameOf(Invoice));
    const Bytes estimate = StoredRecord(NameOf(Estimate));
    for (const bool on : {true, false}) {
        SetPrePaymentForAllTemplates(on);
        for (const STYLE_FIELDS id : {PREPAYMENT, BALANCEDUE}) {
            EXPECT_EQ(Field(*Stored(SalesOrder), id).GetIsOnScreen(), on);
            EXPECT_FALSE(Stored(SalesOrder)->IsFieldPrinted(id));
            EXPECT_FALSE(Field(*Stored(Estimate), id).GetIsOnScreen());
        }
        // The walk is given the orders and the builds; the builds have no prepayments of their own.
        EXPECT_EQ(StoredRecord(NameOf(Invoice)), invoice);
        EXPECT_EQ(StoredRecord(NameOf(Estimate)), estimate);
    }
}

TEST_F(KindSwitches, AnOrderThatCannotBeReadIsLoggedThenReportedAndLeftAsItIs)
{
    // Three bytes from which no template can be read. They are written straight into the record,
    // while the template stays in the list under its name and is still visited.
    const Bytes damaged(3, std::byte{1});
    DBRecord(DBRecordType::Template, CCustomStyle::Named(NameOf(SalesOrder)).GetStyleRecNum()).Write(damaged);
    const LogRecorder log;
    std::vector<std::pair<int, std::size_t>> reports;
    // Stands in for the fixture's recorder, so the expected message does not reach the check in
    // the destructor. Each report keeps the number of log lines at that moment, which gives the
    // order of the two events.
    const auto before = SetMessagePresenter([&](const ::Message& message) {
        reports.emplace_back(message.id, log.lines.size());
        return message.safeAnswer;
    });
    SetPrePaymentForAllTemplates(true);
    // Put back before the first ASSERT, because a failed one leaves the test at once and the
    // presenter refers to local variables.
    SetMessagePresenter(before);

    const auto line = std::ranges::find(log.lines, "PRPAY_ERROR: Failed to read style template in "
                                                   "CFormStyle::m_TurnPrePayments");
    ASSERT_NE(line, log.lines.end());
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].first, 387);
    // With the line at index 0, a report made after it has seen at least 1 line and passes; one
    // made before it has seen 0 and fails.
    EXPECT_GT(reports[0].second, static_cast<std::size_t>(line - log.lines.begin()));
    EXPECT_EQ(StoredRecord(NameOf(SalesOrder)), damaged);
}

TEST_F(KindSwitches, TheBarcodeLeavesAPurchaseOrder)
{
    const auto before = Columns(PurchaseOrder);
    const StylePtr order = Stored(PurchaseOrder);
    Field(*order, BARCODE).SetIsPrinted(true);
    // Gives the newly printed barcode a place and a width before the template is stored.
    order->m_SetOrderAndWidthDefaults();
    StoreTemplate(*order, NameOf(PurchaseOrder));

    // Called on a single style, this leaves the stored purchase order with its barcode even under
    // Always; it takes the walk over all templates to remove it.
    order->m_TurnOffBarcode(StyleFormSaveType::Always);
    EXPECT_THAT(Columns(PurchaseOrder), Contains(BARCODE));
    TurnOffBarcodeForAllTemplates();
    EXPECT_EQ(Columns(PurchaseOrder), before);
}

TEST_F(KindSwitches, SalesTaxReachesTheSalesFormsAndTheExtendedModelAddsTheTaxCode)
{
    ChangePreferences([](Preferences& preferences) { preferences.salesTax = true; });
    SetSalesTaxForAllTemplates(true);
    EXPECT_THAT(Showing(SALESTAX), ElementsAre(Invoice, CreditMemo, CashSale, Estimate, SalesOrder));

    ChangePreferences([](Preferences& preferences) { preferences.extendedTax = true; });
    SetSalesTaxForAllTemplates(true);
    // The tax code goes behind every other column of the sales order, the amount included.
    EXPECT_EQ(Columns(SalesOrder).back(), TAX_CODE);

    // The fields are now visible, so the next switch makes them print.
    SetSalesTaxForAllTemplates(true);
    EXPECT_TRUE(Stored(SalesOrder)->IsFieldPrinted(TAX_CODE));
    // A column that prints also needs room on the page, so the flag alone would not be enough.
    EXPECT_TRUE(Column(*Stored(SalesOrder), TAX_CODE).GetWidth().IsPositive());
}

TEST_F(KindSwitches, ATemplateThatCannotBeReadIsReportedByEachReadOfTheSalesTaxSwitch)
{
    // The finance charge is kept untaxed: it is read to be turned on, and once more to be turned off instead.
    const std::string financeCharge = HostString(9550, 3);
    StoreTemplate(*NewTemplate(Invoice), financeCharge);
    const Bytes damaged(3, std::byte{1});
    for (const std::string& name : {financeCharge, NameOf(Invoice)})
        DBRecord(DBRecordType::Template, CCustomStyle::Named(name).GetStyleRecNum()).Write(damaged);
    ChangePreferences([](Preferences& preferences) { preferences.salesTax = true; });

    SetSalesTaxForAllTemplates(true);
    // Two of the reports come from the two reads of the finance charge and the third from the
    // invoice template.
    EXPECT_THAT(messages.ids, ElementsAre(387, 387, 387));
    for (const std::string& name : {financeCharge, NameOf(Invoice)})
        EXPECT_EQ(StoredRecord(name), damaged);
    // The messages were expected and have been checked by their ids, so they must not fail the
    // destructor's check.
    messages.texts.clear();
}

TEST_F(KindSwitches, UnitsComeAndGoAndThePaymentFormsAreLeftAlone)
{
    const auto payments = [] {
        return std::pair(StoredRecord(NameOf(PaymentReceipt)), StoredRecord(NameOf(BillPayment)));
    };
    const auto before = payments();
    // No switch is called here: changing the preference is enough to update the templates.
    ChangePreferences([](Preferences& preferences) { preferences.unitsOfMeasure = UoMFeature::Single; });
    // A superset leaves open whether kinds not named here show the unit as well.
    EXPECT_THAT(Showing(UOM), IsSupersetOf({Invoice, CreditMemo, CashSale, PurchaseOrder, Estimate, SalesOrder}));
    ChangePreferences([](Preferences& preferences) { preferences.unitsOfMeasure = UoMFeature::Off; });
    EXPECT_THAT(Showing(UOM), IsEmpty());
    EXPECT_EQ(payments(), before);
}

TEST_F(KindSwitches, EveryKindIsWrittenAgainAsItWasRead)
{
    // Without enhanced pricing a base rate column that was in use moves in front of the rate column on every write.
    ChangePreferences([](Preferences& preferences) { preferences.enhancedPricing = true; });
    for (const CustomFormType kind : kKinds) {
        const Bytes written = StoredRecord(NameOf(kind));
        ASSERT_TRUE(Stored(kind)->m_Write({}));
        // Compared inside EXPECT_TRUE, so a failure names the template instead of printing two
        // whole records.
        EXPECT_TRUE(StoredRecord(NameOf(kind)) == written) << NameOf(kind);
    }
}

TEST_F(KindSwitches, ACopyIntoAnotherKindKeepsTheFontCountsRight)
{
    for (const CustomFormType from : kKinds) {
        const StylePtr source = Stored(from);
        // The new colours and the designed mark make the source differ from the templates it is
        // copied over.
        source->ChangeColorScheme(ColorScheme::Green);
        MarkAsDesigned(*source);
        for (const CustomFormType to : kKinds) {
            // Read again for each of the 100 pairs, so nothing is left from the copy before. Where
            // both kinds are the same, these are still two objects and not one assigned to itself.
            const StylePtr copy = Stored(to);
            *copy = *source;
            EXPECT_TRUE(FontCountsMatchEntries(*copy)) << NameOf(from) << " to " << NameOf(to);
        }
    }
}

} // namespace
