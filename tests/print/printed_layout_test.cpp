/*
 * Follows a form from its print resource to the finished layout and checks pairs, widths, columns,
 * places and fonts without printing. The two helper styles open up steps and counters of their
 * base classes. Tests switch fields and paper first and read the resource or build the form
 * afterwards, because both reflect the style as it stands at that moment. Positions are compared
 * in the form's units, field widths in sixteenths of an inch.
 */
#include "core/gfx_functions.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/sales/card_payment_fields.h"
#include "forms/sales/invoice_style.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

/// An invoice whose steps of layout can be taken one by one.
class OpenInvoice : public InvoiceStyle
{
public:
    OpenInvoice() { m_Read({}, true, true); }

    using InvoiceStyle::m_PrintRecordCount;

    // Dereferenced without a check, so the id has to be a field this invoice has.
    FormField& Field(STYLE_FIELDS id) { return *GetFieldManager().GetFieldByID(id); }

    void SetPaper(int size, bool landscape)
    {
        m_PageInfo.SetUseSpecifiedPrinterSettings(true);
        m_PageInfo.SetPaperSize(size);
        m_PageInfo.SetIsLandscape(landscape);
    }

    /// The form as it would be registered.
    CUSTOM_FORM Form()
    {
        // The steps depend on each other: the form is laid out from the resource, then processed
        // with that same resource. With kNoJob no print job has to be open.
        PrintResource resource = *ReadPrintResource();
        CUSTOM_FORM form = LayOutForm(resource, kNoJob, nullptr);
        ProcessForm(form, resource, kNoJob);
        return form;
    }
};

/// A bill payment stub, whose print resource places only the stub's own fields.
class OpenBillPayment : public CBillPaymentStyle
{
public:
    OpenBillPayment() { m_Read({}, true, true); }

    using CBillPaymentStyle::m_PrintRecordCount;
};

// Turns a position and size into edges: x 10 and width 5 give left 10 and right 15.
D_RECT RectOf(const CF_FIELD& entry)
{
    return {entry.x, entry.y, entry.x + entry.width, entry.y + entry.height};
}

const CF_FIELD& DataOf(const CUSTOM_FORM& form, STYLE_FIELDS id)
{
    // A field's label has the tag 2 * id and its data 2 * id + 1. When the field is not on the
    // form, the index equals the size and at() throws. The result refers into the form, so a
    // temporary form may be used only within the same expression.
    return form.fields.at(std::ranges::find(form.fields, 2 * id + 1, &CF_FIELD::tag) - form.fields.begin());
}

// Finds a pair by its data tag and hands out a reference, so a test can change widths in place; a
// missing field throws here too.
PrintResourcePair& PairOf(PrintResource& resource, STYLE_FIELDS id)
{
    const auto pair =
        std::ranges::find(resource, 2 * id + 1, [](const PrintResourcePair& known) { return known.data.tag; });
    return resource.at(pair - resource.begin());
}

class PrintedLayout : public CompanyFixture
{
protected:
    // The company is loaded here, before a test body creates its first style.
    PrintedLayout() { UseCompany(SmallCompanyData(R"("preferences": {"salesTax": true, "serialNumbers": true})")); }
};

TEST_F(PrintedLayout, EveryFieldHasOnePairOfItsKind)
{
    // A multiset, so that a second pair for the same field shows up as a count of 2. The pair for
    // the table area has no field and is counted under NIL.
    std::multiset<int> ids;
    for (const PrintResourcePair& pair : *FindPrintResource(GetTxnFormInstance(), 13200))
        ids.insert(pair.IsTableArea() ? NIL : FormField::GetIDFromTag(pair.data.tag));
    for (int id = NIL; id < STYLE_NUMFIELDS; ++id)
        EXPECT_EQ(ids.count(id), 1u) << id;

    OpenInvoice invoice;
    for (const FormField* field : invoice.GetFieldManager().GetFields()) {
        const PrintResource pairs = invoice.ReadPrintResourceForField(field->GetID()).value();
        const PrintGenericResType& data = pairs[0].data;
        EXPECT_TRUE(pairs[1].IsTableArea());
        EXPECT_EQ(data.role == PrintRole::Column, dynamic_cast<const FormColumnField*>(field) != nullptr)
            << field->GetID();
        // Fields without data have no type to compare, and SUMMARY is exempt.
        EXPECT_TRUE(!field->UsesData() || field->GetID() == SUMMARY || data.dataType == field->GetDataType())
            << field->GetID();
    }
}

TEST_F(PrintedLayout, TheResourceHasAPairForEachPrintedEntry)
{
    OpenInvoice invoice;
    // Switched off before the first reading, so the size taken next already leaves TERMS out and
    // the extra label alone accounts for the difference of one.
    invoice.Field(TERMS).SetIsPrinted(false);
    const std::size_t before = invoice.ReadPrintResource()->size();
    invoice.Field(BILLTO).AddLabelField({}, "Second");

    const PrintResource resource = *invoice.ReadPrintResource();
    ASSERT_EQ(resource.size(), before + 1);
    // Two records for each pair of the first reading: the second label adds a pair but does not
    // raise this count.
    EXPECT_EQ(invoice.m_PrintRecordCount, 2 * static_cast<int>(before));
    const auto labelTag = [](const PrintResourcePair& pair) { return pair.label.tag; };
    EXPECT_EQ(std::ranges::count(resource, 2 * TERMS, labelTag), 0);
    const auto second = std::ranges::find(resource, invoice.Field(BILLTO).GetLabelTag(1), labelTag);
    ASSERT_NE(second, resource.end());
    // The added pair carries only a label; its data half is marked as having nothing to print.
    EXPECT_EQ(second->data.dataType, CF_DATA_TYPE::None);
    EXPECT_EQ(invoice.GetLabelString(second->label, nullptr), "Second");
}

TEST_F(PrintedLayout, ThePrintedRecordsAreCountedAlsoForAFieldThatTheResourceDoesNotPlace)
{
    OpenBillPayment payment;
    const std::size_t pairs = payment.ReadPrintResource()->size();
    const int counted = payment.m_PrintRecordCount;
    // This field has no place in the stub's resource. The number of pairs therefore stays, while
    // the count still rises by two, for label and data.
    payment.GetFieldManager().Add<FormKPSCreditCardNumberField>();
    payment.GetFieldManager().GetFieldByID(KPSCCNUMBER)->SetIsPrinted(true);

    EXPECT_EQ(payment.ReadPrintResource()->size(), pairs);
    EXPECT_EQ(payment.m_PrintRecordCount, counted + 2);
}

TEST_F(PrintedLayout, WhatIsTooWideForThePageGivesWay)
{
    OpenInvoice invoice;
    for (const STYLE_FIELDS id : {SHIPTO, PHONE, FAX})
        invoice.Field(id).SetIsPrinted(true);
    // Read only after the fields are switched on, since a field that is not printed has no pair
    // and PairOf would throw.
    PrintResource resource = *invoice.ReadPrintResource();
    const std::pair<STYLE_FIELDS, std::int16_t> given[] = {{BILLTO, 60}, {SHIPTO, 71}, {PONUM, 50}, {TERMS, 50},
                                                           {JOB, 40},    {PHONE, 70},  {FAX, 55}};
    for (const auto& [id, width] : given)
        PairOf(resource, id).data.width = PairOf(resource, id).label.width = width;

    invoice.CalcFieldWidths(resource);
    std::vector<int> widths;
    for (const auto& field : given) {
        const PrintResourcePair& pair = PairOf(resource, field.first);
        EXPECT_EQ(pair.label.width, pair.data.width);
        widths.push_back(pair.data.width);
    }
    // The boxes' 50 + 50 + 40 = 140 shrink to 120: 50 * 120 / 140 = 42.9 gives 43, and 40 gives
    // 34.3, so 34. The addresses' 131 also shrink towards 120, but 54.96 and 65.04 lose their
    // fractions and become 54 and 65. Phone and fax are 5 too wide together and give up 2 and 3.
    EXPECT_THAT(widths, ElementsAre(54, 65, 43, 43, 34, 68, 52));

    // Each box is rounded on its own, and what the rounding adds up to stays.
    for (const auto& [id, width] : {std::pair(PONUM, 60), {TERMS, 60}, {JOB, 25}})
        PairOf(resource, id).data.width = PairOf(resource, id).label.width = static_cast<std::int16_t>(width);
    // Only the three boxes were widened again; the other fields keep the widths of the first call.
    invoice.CalcFieldWidths(resource);
    widths.clear();
    for (const STYLE_FIELDS id : {PONUM, TERMS, JOB}) {
        EXPECT_EQ(PairOf(resource, id).label.width, PairOf(resource, id).data.width);
        widths.push_back(PairOf(resource, id).data.width);
    }
    // Now 145 have to fit 120: 49.7 becomes 50 twice and 20.7 becomes 21. That makes 121, one more
    // than the room there is.
    EXPECT_THAT(widths, ElementsAre(50, 50, 21));
}

TEST_F(PrintedLayout, ColumnsStandInTheirOrderAndFillTheTableExactly)
{
    OpenInvoice invoice;
    invoice.SetPaper(PaperSize::kA4, false);
    // Order 0 puts RATE ahead of the other columns, so it must come first in the list below.
    invoice.GetFieldManager().GetColumnFieldByID(RATE)->SetOrder(0);
    const CF_TABLE table = invoice.Form().table;

    std::vector<int> ids;
    std::int32_t edge = 0;
    for (const CF_COLUMN& column : table.columns) {
        ids.push_back(FormField::GetIDFromTag(column.data.tag));
        // Each column has to start where the one before it ended, with its title at the same x, so
        // neither gap nor overlap can pass.
        EXPECT_EQ(std::tuple(column.data.x, column.label.x, column.data.height), std::tuple(edge, edge, table.height));
        edge += column.data.width;
    }
    EXPECT_THAT(ids, ElementsAre(RATE, DESC, QTY, AMOUNT));
    // A4 is about 8.27 inches wide. Less half an inch on either side this leaves 7.27 inches or
    // 116.3 sixteenths, of which the table takes the whole 116.
    EXPECT_EQ(edge, 116 * kUnitsPerSixteenth);
}

TEST_F(PrintedLayout, HeaderAndFooterFieldsStayApartOnEveryPaper)
{
    for (const auto& [size, landscape] :
         {std::pair(PaperSize::kLetter, false), {PaperSize::kA4, false}, {PaperSize::kA4, true}}) {
        OpenInvoice invoice;
        invoice.SetPaper(size, landscape);
        // Many optional fields at once, to crowd the header and footer as far as the check needs.
        for (const STYLE_FIELDS id : {SHIPTO, DUEDATE, REP, SHIPDATE, SHIPVIA, FOB, OTHER1, ACCNUM, FOOTERURL, PHONE,
                                      FAX, EMAIL, COMPANYWEBSITE, COID})
            invoice.Field(id).SetIsPrinted(true);
        CUSTOM_FORM form = invoice.Form();
        // Pictures are left out of the check for overlaps.
        std::erase_if(form.fields, [](const CF_FIELD& entry) { return entry.dataType == CF_DATA_TYPE::Art; });
        const CF_TABLE& table = form.table;
        const std::int32_t titles = table.columns[0].label.height;
        // The table joins the list as one more entry, reaching up over its column titles, so the
        // loop below also catches a field that runs into either.
        form.fields.push_back(
            {.x = table.x, .y = table.y - titles, .width = table.width, .height = table.height + titles});

        const D_RECT printable =
            D_RECT{0, 0, form.paper.cx, form.paper.cy}.Inflated(-kUnitsPerInch / 2, -kUnitsPerInch / 2);
        // Header boxes narrowed in proportion are rounded each to a whole sixteenth, so the row of them may reach
        // into the left margin by up to half a sixteenth a box.
        const FormFieldManager& fields = invoice.GetFieldManager();
        const auto isBox = [&](const CF_FIELD& entry) {
            return fields.GetBoxFieldByID(FormField::GetIDFromTag(entry.tag)) != nullptr;
        };
        // Each box has a label and a data entry on the form, hence half the count. Six boxes would
        // allow three sixteenths on the left.
        const auto boxes = static_cast<std::int32_t>(std::ranges::count_if(form.fields, isBox) / 2);
        D_RECT boxRow = printable;
        boxRow.left -= boxes * kUnitsPerSixteenth / 2;
        for (const CF_FIELD& entry : form.fields) {
            const D_RECT& area = isBox(entry) ? boxRow : printable;
            // The intersection equals the entry only when the entry lies wholly inside the area.
            EXPECT_EQ(IntersectRect(RectOf(entry), area), RectOf(entry)) << entry.tag / 2;
            // Compares with earlier entries only, so each pair is tested once and none with
            // itself. This needs entry to be a reference into the vector, not a copy.
            for (const CF_FIELD* other = form.fields.data(); other != &entry; ++other)
                EXPECT_TRUE(IntersectRect(RectOf(entry), RectOf(*other)).IsEmpty())
                    << entry.tag / 2 << ' ' << other->tag / 2;
        }
    }
}

TEST_F(PrintedLayout, APredefinedTemplateIsLaidOutAfreshForOtherPaperAndKeepsItsOwnPlaces)
{
    OpenInvoice invoice;
    CPrintResInfo moved = invoice.Field(BILLTO).GetDataRes(0);
    const D_RECT place = moved.GetRect().Moved(9000, 0);
    moved.SetRect(place);
    // The changes were made to a local copy and count only once they are written back.
    invoice.Field(BILLTO).SetDataRes(moved, 0);
    invoice.GetFieldManager().SetFieldsLockedState(true, WhichFieldsType::Printed);
    invoice.SetHasBeenToLayoutEditor(true);
    invoice.SetIsPreDefinedFlag(true);
    EXPECT_EQ(RectOf(DataOf(invoice.Form(), BILLTO)), place);

    invoice.SetPaper(PaperSize::kA4, false);
    // On other paper the field returns to the left margin of half an inch, while the place stored
    // in the template, checked next, must not change.
    EXPECT_EQ(DataOf(invoice.Form(), BILLTO).x, kUnitsPerInch / 2);
    EXPECT_EQ(invoice.Field(BILLTO).GetDataRes(0).GetRect(), place);

    // The paper is still A4. Once the template is no longer predefined, its own places hold there
    // too.
    invoice.SetIsPreDefinedFlag(false);
    EXPECT_EQ(RectOf(DataOf(invoice.Form(), BILLTO)), place);
}

TEST_F(PrintedLayout, TheColorSchemeReachesTheFormsFonts)
{
    OpenInvoice invoice;
    invoice.SetColorScheme(static_cast<short>(ColorScheme::Green));
    // The font is copied out because the form it comes from is a temporary; the color is then
    // looked up through it.
    const CF_FONT font = DataOf(invoice.Form(), BILLTO).font;
    EXPECT_EQ(GlueColorToColorRef(GfxGetPrinterFont(2, PRINTER_KIND::Sales, font)->color), MakeColor(0, 128, 0));
}

TEST_F(PrintedLayout, HidingTheSerialNumbersForAJobLosesNothing)
{
    OpenInvoice invoice;
    FormField& serialNumbers = invoice.Field(SERIALLOTNUMBER);
    serialNumbers.SetIsPrinted(true);
    // Four different numbers, so that edges swapped or lost between hiding and showing would be
    // noticed.
    serialNumbers.ChangeEntries(EntrySide::Data, [](CPrintResInfo& entry) { entry.SetRect({1, 2, 3, 4}); });
    serialNumbers.SetLockedState(true);

    invoice.HideAppendedFields();
    EXPECT_FALSE(serialNumbers.GetIsPrinted());
    // Showing has to bring back the lock and the rectangle along with the printed state, or a job
    // would change the template it prints.
    invoice.ShowAppendedFields();
    EXPECT_TRUE(serialNumbers.GetIsPrinted() && serialNumbers.GetLockedState());
    EXPECT_EQ(serialNumbers.GetDataRes(0).GetRect(), (D_RECT{1, 2, 3, 4}));
}

} // namespace
