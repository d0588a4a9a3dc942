/*
 * Checks which standard templates a company receives and which of them becomes the default for a
 * use. The tests call the creating functions under chosen preferences, settings or failing writes,
 * then look the results up by template name and through the preferences. Stored templates and
 * defaults carry over from one call to the next within a test, so a repeated call shows what a
 * rerun adds, replaces or leaves alone. Some tests go on to print the templates and examine the
 * pages.
 */
#include "exchange/files/standard_sets.h"

#include "application/pdf_export.h"
#include "application/template_sets.h"
#include "core/switches/all_templates.h"
#include "host/company/ledger.h"
#include "host/company/records.h"
#include "support/invoice_fixture.h"
#include "support/recorders.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Shipping = VTStyle::ShippingTemplatePrefSetResult;

namespace {

using StandardSets = InvoiceFixture;

// Names are compared rather than record numbers, because overwriting a template can give it a new
// record under the same name.
std::string DefaultOf(TemplateUse use)
{
    return PrefGetPrefHandle()->GetStyle(use).GetName();
}

TEST_F(StandardSets, TheInvoiceTypeChoosesTheDefaultAndARerunAddsNothing)
{
    ChangePreferences([](Preferences& preferences) { preferences.invoiceType = InvoiceType::Service; });
    // The second false meets templates that already exist and the true replaces them. The count
    // has to stay at 10 in both cases.
    for (const bool overwrite : {false, false, true}) {
        StyleCreateStandard(overwrite);
        EXPECT_EQ(ListCustomStyles().size(), 10u);
        EXPECT_EQ(DefaultOf(TemplateUse::Invoice), "Service Invoice");
        EXPECT_EQ(DefaultOf(TemplateUse::SalesOrder), "Basic Sales Order");
        EXPECT_EQ(DefaultOf(TemplateUse::SOPickList), "Sales Order Pick List");
    }
    EXPECT_TRUE(CCustomStyle::Named("Service Invoice").GetIsPredefined());
    EXPECT_FALSE(CCustomStyle::Named("Packing Slip").GetIsPredefined());
}

TEST_F(StandardSets, TheLaterIndustrySetWinsTheDefaultsAndKeepsItsFonts)
{
    // With both settings on, the professional set supplies the invoice and estimate defaults. The
    // wholesale set is still added, as its flag and its quote show, and the sales order default
    // stays with the basic template.
    for (const char* name : {"STY_WholesaleTemplates", "STY_ProfessionalTemplates"})
        OverrideSetting(IniFile::Remote, "StandardTemplates", name, "on");
    StyleCreateStandard(false);
    EXPECT_EQ(DefaultOf(TemplateUse::Invoice), "Time & Expense Invoice");
    EXPECT_EQ(DefaultOf(TemplateUse::Estimate), "Proposal");
    EXPECT_EQ(DefaultOf(TemplateUse::SalesOrder), "Basic Sales Order");
    EXPECT_TRUE(PrefGetPrefHandle()->Values().wholesaleTemplatesAdded);
    EXPECT_FALSE(ReadStyle(CCustomStyle::Named("Proposal"))->GetFontManager()->GetFontIndexes().empty());
    EXPECT_THAT(ReadStyle(CCustomStyle::Named("Wholesale Quote"))->GetFontManager()->GetFontIndexes(), IsEmpty());
}

TEST_F(StandardSets, ASetTakesTheDefaultsOnlyWhenItIsAskedTo)
{
    StyleCreateStandard(false);
    for (const bool makeDefaults : {false, true}) {
        CreateStandardNonprofitTemplates(false, makeDefaults);
        // In the first round the default is still "Product Invoice", so the comparison gives
        // false, like makeDefaults. In the second the nonprofit set has replaced it and both sides
        // are true.
        EXPECT_EQ(DefaultOf(TemplateUse::Invoice) != "Product Invoice", makeDefaults);
    }
    CreateStandardRetailTemplates(false, true);
    EXPECT_EQ(DefaultOf(TemplateUse::Invoice), "Product Invoice");
    EXPECT_EQ(DefaultOf(TemplateUse::Estimate), "Retail Estimate");
    CreateDefaultBuildStyle();
    EXPECT_EQ(DefaultOf(TemplateUse::BuildAssembly), "Basic Build Assembly");
}

TEST_F(StandardSets, AShippingTemplateCountsWhenItIsImportedOrStoredAndOfItsKind)
{
    // The template name is the same in all calls, so the result depends on the file, the kind and
    // what is already stored as "Slip".
    const auto create = [](const char* file, VTStyle::FormType kind) {
        return CreateStandardShippingTemplates("Slip", file, kind, false);
    };
    EXPECT_EQ(create("Missing.DES", VTStyle::FormType::Invoice), Shipping::DoNotSet);
    {
        const FailingWrites failing;
        // The file can be read but its record cannot be stored. The import alone is enough for
        // Set, although no template named "Slip" exists afterwards.
        EXPECT_EQ(create("PackingSlip.DES", VTStyle::FormType::Invoice), Shipping::Set);
    }
    EXPECT_FALSE(CCustomStyle::Named("Slip").IsValid());
    EXPECT_EQ(create("PackingSlip.DES", VTStyle::FormType::Invoice), Shipping::Set);
    // The file is still missing, but the "Slip" stored by the call before now counts in its place.
    EXPECT_EQ(create("Missing.DES", VTStyle::FormType::Invoice), Shipping::Set);
    // The stored "Slip" is an invoice form, so it does not count for a sales order.
    EXPECT_EQ(create("NorvaneSOPackingSlip.DES", VTStyle::FormType::SalesOrder), Shipping::DoNotSet);
}

TEST_F(StandardSets, OnlyAnOverwriteOfExactlyOneImportsTheShippingFormsAgain)
{
    StyleCreateStandard(0);
    // Importing a form again gives it a new record, so unchanged record numbers mean that the
    // forms were left alone.
    const auto stored = [] {
        std::vector<RecNum> records;
        for (const char* name : {"Packing Slip", "Sales Order Packing Slip", "Sales Order Pick List"})
            records.push_back(CCustomStyle::Named(name).GetStyleRecNum());
        return records;
    };
    const std::vector<RecNum> before = stored();
    const RecNum invoice = CCustomStyle::Named("Product Invoice").GetStyleRecNum();
    // For the shipping forms a 2 has the same effect as a 0, because their import asks for exactly
    // 1 and not for any nonzero value.
    for (const unsigned char overwrite : {2, 0}) {
        StyleCreateStandard(overwrite);
        CreateStandardPackingSlipTemplates(overwrite);
        // The braces turn the unsigned char into an int, which makes a failure message show a
        // number instead of a control character.
        EXPECT_EQ(stored(), before) << int{overwrite};
    }
    // The ordinary invoice did get a new record from the 2, so the call was not idle while it
    // spared the shipping forms.
    EXPECT_NE(CCustomStyle::Named("Product Invoice").GetStyleRecNum(), invoice);
    CreateStandardPackingSlipTemplates(1);
    EXPECT_NE(stored().front(), before.front());
    EXPECT_EQ(DefaultOf(TemplateUse::InvPackingSlip), "Packing Slip");
}

TEST_F(StandardSets, APlainTemplateThatCannotBeReadIsNotWrittenOver)
{
    StyleCreateStandard(0);
    // Three bytes take the place of the stored template. Even a call that asks for overwriting has
    // to leave them as they are, and the damaged template remains the default.
    const Bytes damaged(3, std::byte{1});
    DBRecord(DBRecordType::Template, CCustomStyle::Named("Basic Sales Order").GetStyleRecNum()).Write(damaged);
    const MessageRecorder messages;
    CreateStandardSOShippingTemplates(1);
    EXPECT_EQ(StoredRecord("Basic Sales Order"), damaged);
    EXPECT_EQ(DefaultOf(TemplateUse::SalesOrder), "Basic Sales Order");
}

TEST_F(StandardSets, TheInventoryInvoiceStartsWithTheItem)
{
    MakeStyle(CustomFormType::Invoice, nullptr)->m_CreateAdvancedInventoryProductInvoice();
    // The new invoice is read through the preference, so this also requires that creating it made
    // it the default. Column orders count from 1.
    const StylePtr style = ReadStyle(PrefGetPrefHandle()->GetStyle(TemplateUse::Invoice));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetFieldManager().GetColumnFieldByID(ITEM)->GetOrder(), 1);
    EXPECT_EQ(style->GetFieldManager().GetColumnFieldByID(QTY)->GetOrder(), 2);
}

TEST_F(StandardSets, TheInventoryInvoiceIsChosenOnlyWhenItCouldBeStored)
{
    StyleCreateStandard(0);
    const LogRecorder log;
    {
        const FailingWrites failing;
        MakeStyle(CustomFormType::Invoice, nullptr, kInternalFeature)->m_CreateAdvancedInventoryProductInvoice();
    }
    EXPECT_FALSE(CCustomStyle::Named("Inventory Product Invoice").IsValid());
    EXPECT_EQ(DefaultOf(TemplateUse::Invoice), "Product Invoice");
    // The failed store has to be noticed before a default is chosen. Trying to choose the template
    // that was never stored would leave this line in the log.
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("No template to choose"))));
}

TEST_F(StandardSets, AdvancedInventoryMakesItsInvoiceOnceAndTheDefaultWhileItIsOn)
{
    StyleCreateStandard(false);
    const std::size_t standard = ListCustomStyles().size();
    // The second true finds the invoice made by the first. It has to become the default again
    // without a second copy, hence the single extra template below.
    for (const bool on : {true, false, true}) {
        SetDefaultTemplateForAdvancedInventory(on);
        EXPECT_EQ(DefaultOf(TemplateUse::Invoice), on ? "Inventory Product Invoice" : "Product Invoice");
    }
    EXPECT_EQ(ListCustomStyles().size(), standard + 1);
    EXPECT_TRUE(CCustomStyle::Named("Inventory Product Invoice").GetIsPredefined());
}

TEST_F(StandardSets, ABatchOfPurchaseOrdersPrintsAsReceiveListsWithoutPrices)
{
    UseSampleCompany();
    ChangePreferences([](Preferences& preferences) { preferences.barcodes = true; });
    const MessageRecorder messages;
    const TestPrinter printer;
    ReadStyle(CCustomStyle::Named("Basic Purchase Order"))
        ->PrintBulkReceiveListPOs(ListTransactions(TViewType::PurchaseOrder), 45);
    const PrintedPages pages = printer.TakePages();
    EXPECT_EQ(PagesContaining(pages, "Receive List").size(), 2u);
    EXPECT_EQ(PagesContaining(pages, "2000000011080").size(), 1u);
    // A receive list shows what arrives and not what it costs, so this amount may not appear on
    // any page.
    EXPECT_THAT(PagesContaining(pages, "38.40"), IsEmpty());
}

TEST_F(StandardSets, EveryTemplatePrintsItsSampleWithNothingOverlapping)
{
    // The company starts without templates, so the count below covers exactly what the standard
    // templates and the sets add.
    UseSampleCompany(Templates::None);
    AddStandardTemplates();
    // The false keeps a set from taking the defaults, which is why the invoice default below is
    // still the standard one.
    for (const std::string& set : ListTemplateSets())
        AddTemplateSet(set, false);
    EXPECT_EQ(DefaultOf(TemplateUse::Invoice), "Product Invoice");

    const std::vector<CCustomStyle> templates = ListCustomStyles();
    EXPECT_EQ(std::ranges::count_if(templates, [](const auto& each) { return !each.GetName().starts_with("Basic"); }),
              44);
    const std::filesystem::path file = TheCompany().Folder() / "form.pdf";
    for (const CCustomStyle& element : templates) {
        const CustomFormType kind = element.GetStyleView();
        if (kind == CustomFormType::Statement)
            continue;
        // front() needs at least one transaction of this kind in the sample company, as calling it
        // on an empty list is undefined. A new kind of template therefore needs a sample
        // transaction too.
        const RecNum first[] = {ListTransactions(ConvertCFTypeToTViewType(kind)).front()};
        // All templates are exported to the same path, so the pages have to be read before the
        // next round replaces the file.
        ExportPdf({kind, first, element, file});
        const PrintedPages pages = ReadPages(file);
        EXPECT_THAT(LayoutProblems(pages), IsEmpty()) << element.GetName();
        EXPECT_TRUE(pages.at(0).Contains("Alder Joinery")) << element.GetName();
    }
}

TEST_F(StandardSets, TheTaxFooterFollowsTheCompany)
{
    for (const bool tax : {false, true}) {
        // Each round begins with a new company and sets the preference before adding templates, so
        // both the standard templates and the set are made under the tax setting being checked.
        UseCompany(SmallCompanyData());
        ChangePreferences([tax](Preferences& preferences) { preferences.salesTax = tax; });
        AddStandardTemplates();
        AddTemplateSet("lumastep", true);
        for (const char* name : {"Product Invoice", "Estimate, Rounded"})
            EXPECT_EQ(ReadStyle(CCustomStyle::Named(name))->IsFieldPrinted(SALESTAX), tax) << name;
        // A packing slip prints no tax in either round, even when the company charges it.
        EXPECT_FALSE(ReadStyle(CCustomStyle::Named("Packing Slip"))->IsFieldPrinted(SALESTAX));
        EXPECT_EQ(DefaultOf(TemplateUse::CashSale), "Sales Receipt, Modern");
    }
}

} // namespace
