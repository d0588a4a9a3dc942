#include "statement_fixture.h"

#include "core/fields/old_record.h"
#include "core/style_storage.h"
#include "host/base/tagged_buffer.h"
#include "host/company/upgrade.h"
#include "printing/value_text.h"
#include "support/message_script.h"

#include <bit>
#include <cstring>
#include <set>

using namespace testing;
using namespace StmtField;

namespace {

using StatementTemplate = StatementFixture;

TEST_F(StatementTemplate, PlacesEveryFieldAndKeepsItsColumnsOffScreen)
{
    UseLedger({});
    ChangeTemplate([](CFormStyle& style) { Field(style, kItem).SetIsOnScreen(true); });
    const StylePtr style = ReadTemplate(kTemplate);
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(kLineDate, kDescription, kAmount, kBalance));
    EXPECT_EQ(style->m_GetTitle(), "Statement");
    EXPECT_THAT(style->GetFieldManager().GetFields(), SizeIs(44));
    for (const FormField* field : style->GetFieldManager().GetFields())
        EXPECT_TRUE(style->ReadPrintResourceForField(field->GetID())) << field->GetID();
}

TEST_F(StatementTemplate, PutsTheUnitColumnBesideAPrintedQuantity)
{
    UseLedger({});
    ReadTemplate(kTemplate)->SetUnitsVisible(true, true);
    EXPECT_FALSE(ReadTemplate(kTemplate)->IsFieldPrinted(kUnit));

    ChangeTemplate([](CFormStyle& style) {
        short order = 0;
        for (const STYLE_FIELDS id : {kLineDate, kQuantity, kItem, kDescription, kAmount, kBalance}) {
            Field(style, id).SetIsPrinted(true);
            Column(style, id).SetOrder(++order);
        }
    });
    ReadTemplate(kTemplate)->SetUnitsVisible(true, true);
    EXPECT_THAT(ColumnOrder(*ReadTemplate(kTemplate)),
                ElementsAre(kLineDate, kQuantity, kItem, kDescription, kUnit, kAmount, kBalance));
    ReadTemplate(kTemplate)->SetUnitsVisible(false, true);
    EXPECT_EQ(Column(*ReadTemplate(kTemplate), kAmount).GetOrder(), 5);
}

TEST_F(StatementTemplate, TheUnitColumnGoesByWhatPrintsAndLeavesTheScreenAlone)
{
    const StylePtr style = NewTemplate(CustomFormType::Statement);
    FormColumnField& unit = Column(*style, kUnit);
    // A quantity that only shows on screen does not count; the printed rate does.
    Column(*style, kQuantity).SetIsOnScreen(true);
    Column(*style, kRate).SetIsPrinted(true);
    Column(*style, kRate).SetOrder(5);
    style->SetUnitsVisible(true, false);
    ASSERT_TRUE(unit.GetIsPrinted());
    EXPECT_FALSE(unit.GetIsOnScreen());
    // The unit takes the order before the rate's, and what stood there moves on.
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(kQuantity, kLineDate, kDescription, kAmount, kUnit, kBalance, kRate));

    // Hiding it takes it off the printed form only.
    unit.SetIsOnScreen(true);
    style->SetUnitsVisible(false, false);
    EXPECT_FALSE(unit.GetIsPrinted());
    EXPECT_TRUE(unit.GetIsOnScreen());
}

TEST_F(StatementTemplate, AFooterRowThatIsTooLongNarrowsEveryFooterField)
{
    const StylePtr style = NewTemplate(CustomFormType::Statement);
    Field(*style, kPhone).SetIsPrinted(true);
    PrintResource resource = style->ReadPrintResource().value();
    const auto widthOf = [&](STYLE_FIELDS id) -> std::int16_t& {
        return std::ranges::find(resource, Field(*style, id).GetDataTag(0),
                                 [](const PrintResourcePair& pair) { return pair.data.tag; })
            ->data.width;
    };
    widthOf(kCurrentDue) = 400;
    widthOf(kBillTo) = 125;
    ASSERT_GT(widthOf(kPhone), 0);
    style->CalcFieldWidths(resource);

    EXPECT_EQ(widthOf(kPhone), 0) << "its own row fits, but it narrows with the first row";
    EXPECT_EQ(widthOf(kDueOver90), 0);
    EXPECT_EQ(widthOf(kBillTo), 122);
}

TEST_F(StatementTemplate, PrintsTheCompanysContactsWholeAndCutsAPlacedTextToItsBuffer)
{
    constexpr std::size_t kLong = 2000;
    constexpr std::size_t kTextBuffer = 1023;
    const std::string contact(kLong, 'c');
    UseLedger(Sale("statement-charge", "A", "2026-03-05", "Beech", "10.00"),
              R"("company": {"name": "Alder Joinery", "email": ")" + contact + R"(", "webSite": ")" + contact +
                  R"(", "phone": ")" + contact + R"(", "fax": ")" + contact + R"("},)");
    ChangeTemplate([](CFormStyle& style) {
        style.GetFieldManager().GetFieldAs<FormTextField>(kText)->AddTextField({}, std::string(kLong, 't'));
        for (const STYLE_FIELDS id : {kEmail, kWebSite, kPhone, kFax, kText})
            Field(style, id).SetIsPrinted(true);
    });
    const StylePtr style = ReadTemplate(kTemplate);
    m_Run.oneAtATime = true;
    ASSERT_TRUE(Statement(style).PreparePrintStatements(m_Run));
    ASSERT_TRUE(Statement(style).SpecifyPrintStatement(Named("Beech").GetRecNum()));
    std::unique_ptr<StmtPrintInfoTag> info;
    ASSERT_TRUE(Statement(style).PrintAllStatements(m_Run, m_Outcome, &info));
    ASSERT_THAT(m_Printer.TakePages(), Not(IsEmpty()));

    // What the engine was given for the statement's fields, as it asks for them.
    const auto printed = [&](STYLE_FIELDS id) {
        PrintData data;
        const FormField& field = Field(*style, id);
        if (!style->BuildFormDataToPrint(AllocTEdit().get(), nullptr, field.GetDataTag(0), data, 0))
            return std::string("(none)");
        return TextOfValue(data.at(0).value, {.dataType = field.GetDataType()});
    };
    for (const STYLE_FIELDS id : {kEmail, kWebSite, kPhone, kFax})
        EXPECT_EQ(printed(id), contact) << id;
    EXPECT_EQ(printed(kText), std::string(kTextBuffer, 't'));
}

TEST_F(StatementTemplate, OfAnEarlierReleaseResetsItsNewerFieldsAndOnlyAPredefinedOneLosesItsCapitals)
{
    const StylePtr style = NewTemplate(CustomFormType::Statement);
    for (const STYLE_FIELDS id : {kAccountNumber, kFax, kWebSite})
        Field(*style, id).SetIsPrinted(true);
    Field(*style, kAmountDue).SetScreenTitle("AMOUNT DUE");
    UTagBufReader reader;
    style->CastrelStyleUpdate(reader, {});
    style->PelornStyleUpdate(reader, {});
    style->TivaneStyleUpdate(reader, {});
    for (const STYLE_FIELDS id : {kAccountNumber, kFax, kWebSite})
        EXPECT_FALSE(style->IsFieldPrinted(id)) << id;
    EXPECT_EQ(Field(*style, kAmountDue).GetScreenTitle(), "AMOUNT DUE");

    style->SetIsPreDefinedFlag(true);
    style->TivaneStyleUpdate(reader, {});
    EXPECT_EQ(Field(*style, kAmountDue).GetScreenTitle(), "Amount Due");
}

/// A statement that lacks one of its letterhead fields: the one it names is a field that no statement has.
class LackingLetterhead : public CStatementStyle
{
public:
    explicit LackingLetterhead(STYLE_FIELDS lacking) : m_Lacking(lacking) {}
    STYLE_FIELDS GetCompanyNameFieldID() const override { return Named(kCompanyName); }
    STYLE_FIELDS GetCompanyAddressFieldID() const override { return Named(kCompanyAddress); }

private:
    STYLE_FIELDS Named(STYLE_FIELDS id) const { return id == m_Lacking ? STYLE_FIELDS{21} : id; }
    STYLE_FIELDS m_Lacking;
};

TEST_F(StatementTemplate, TakesTheLetterheadOfThePrinterUpToAFieldThatItLacks)
{
    UseLedger({}, R"("company": {"name": "Alder Joinery", "logo": {"shapes": [{"color": "#2f5d46",
                   "path": "M 0 0 L 100 0 L 50 100 Z"}]}},)");
    const std::string logoFile = PrefGetPrefHandle()->GetLogoFileName();
    ASSERT_FALSE(logoFile.empty());

    // What the printer's letterhead gives: name, address and the logo.
    const struct
    {
        STYLE_FIELDS lacking;
        bool namePrinted;
        bool addressPrinted;
        bool logoTaken;
    } cases[] = {
        {kCompanyID, true, true, true}, {kCompanyAddress, true, false, false}, {kCompanyName, false, false, false}};
    for (const auto& [lacking, namePrinted, addressPrinted, logoTaken] : cases) {
        SCOPED_TRACE(lacking);
        LackingLetterhead style(lacking);
        ASSERT_TRUE(style.m_Read({}, true, true));
        for (const STYLE_FIELDS id : {kCompanyName, kCompanyAddress, kLogo})
            Field(style, id).SetIsPrinted(false);
        style.UseGFXData();
        EXPECT_EQ(style.IsFieldPrinted(kCompanyName), namePrinted);
        EXPECT_EQ(style.IsFieldPrinted(kCompanyAddress), addressPrinted);
        EXPECT_EQ(style.IsFieldPrinted(kLogo), logoTaken);
        EXPECT_EQ(style.GetFieldManager().GetFieldAs<FormLogoField>(kLogo)->GetFileName(), logoTaken ? logoFile : "");
    }
}

/// A record of format 54, written by byte offsets.
class OldRecord
{
public:
    OldRecord& Text(std::size_t offset, std::string_view text)
    {
        std::memcpy(&m_Bytes.at(offset), text.data(), text.size());
        return *this;
    }

    OldRecord& Bits(std::size_t offset, std::initializer_list<int> bits)
    {
        for (const int bit : bits)
            m_Bytes.at(offset + bit / 8) |= 1 << bit % 8;
        return *this;
    }

    OldRecord& Column(std::size_t orderOffset, std::uint8_t order, std::size_t widthOffset, int width)
    {
        m_Bytes.at(orderOffset) = order;
        const BalType value = BalType::Quantity(width);
        m_Bytes.at(widthOffset) = value.GetMarkBits();
        for (int byte = 0; byte < 8; ++byte)
            m_Bytes.at(widthOffset + 1 + byte) = static_cast<std::uint8_t>(value.GetInternalToUInt64() >> 8 * byte);
        return *this;
    }

    StylePtr Convert(CustomFormType kind) const
    {
        StylePtr style;
        EXPECT_NE(Record(kind, style), kNoRecord);
        return style;
    }

    RecNum Record(CustomFormType kind, StylePtr& style) const
    {
        const DataFileUpdateScope updating;
        style = MakeStyle(kind, nullptr);
        style->m_GetDefaults(StyleGetDefaultOption::Complete);
        return style->CreateRecordFrom54(std::bit_cast<CustomStyleTag54>(m_Bytes));
    }

private:
    std::array<std::uint8_t, 2836> m_Bytes{};
};

TEST_F(StatementTemplate, OfTheOldFixedLayoutPrintsWithItsOldTitlesAndOrder)
{
    UseLedger(Sale("invoice", "1", "2026-03-02", "Ash", "5.00"));
    OldRecord old;
    // The title fills its slot, and the message's title follows at once.
    old.Text(1002, "Account Of The Month").Text(1022, "Message").Text(708, "Day").Text(540, "What").Text(666, "Sum");
    old.Text(1404, "Owing").Text(1488, "Fresh").Text(1656, "Stale").Bits(44, {9, 12, 13, 20}).Bits(1316, {2, 4});
    old.Column(56, 1, 90, 50).Column(66, 2, 135, 12).Column(52, 3, 72, 18);
    const StylePtr style = old.Convert(CustomFormType::Statement);
    EXPECT_EQ(style->m_GetTitle(), "Account Of The Month");
    EXPECT_EQ(Column(*style, kDescription).GetWidth(), BalType::Quantity(50));
    EXPECT_FALSE(style->IsFieldPrinted(kAmountDueFooter));

    StoreTemplate(*style, kTemplate);
    const PrintedPage page = Print().at(0);
    EXPECT_EQ(page.LineOf("What"), "What Sum Day Owing");
    EXPECT_EQ(page.LineOf("Fresh"), "Fresh Stale");
    EXPECT_EQ(page.LineOf("#1."), "Invoice #1. $5.00 03/02/2026 $5.00");
}

TEST_F(StatementTemplate, AnOldRecordWithAWidthThatNoColumnCanHaveIsRefused)
{
    UseLedger({});
    for (const int width : {2'000'000, -2'000'000, 2'000'000'000}) {
        OldRecord old;
        old.Column(56, 1, 90, 50).Column(66, 2, 135, width).Column(52, 3, 72, 18);
        const MessageScript messages;
        StylePtr style;
        EXPECT_EQ(old.Record(CustomFormType::Statement, style), kNoRecord) << width;
        EXPECT_THAT(messages.Ids(), ElementsAre(kUnreadableRecordMessage)) << width;
    }
    OldRecord widest;
    widest.Column(56, 1, 90, 50).Column(66, 2, 135, 1'000'000).Column(52, 3, 72, 18);
    EXPECT_EQ(Column(*widest.Convert(CustomFormType::Statement), kAmount).GetWidth(), BalType::Quantity(1'000'000));
}

TEST_F(StatementTemplate, AnOldInvoiceFindsItsCustomFieldsByTheirSlots)
{
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Item, {{2, "Wood"}, {7, "Finish"}}));
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Customer, {{3, "Gate"}}));
    OldRecord old;
    old.Bits(44, {12, 19, 22}).Bits(48, {12, 18, 24}).Text(918, "Via").Text(960, "Shipped");
    old.Column(66, 3, 135, 12).Column(1738, 2, 1875, 9).Column(1708, 1, 1740, 11).Column(1710, 6, 1749, 13);
    old.Bits(1700, {3, 17, 22}).Text(2199 + 21 * 3, "Door").Text(1884 + 21 * 2, "Timber").Text(1884 + 21 * 7, "Oil");
    const StylePtr style = old.Convert(CustomFormType::Invoice);

    const auto state = [&](STYLE_FIELDS id) {
        const FormField& field = Field(*style, id);
        return field.GetScreenTitle() + (field.GetIsOnScreen() ? " shown" : "") +
               (field.GetIsPrinted() ? " printed" : "");
    };
    const std::pair<STYLE_FIELDS, const char*> expected[] = {
        {SHIPVIA, "Via printed"},      {SHIPDATE, "Shipped shown"},  {TOTAL, " printed"}, {DESC, ""},
        {CUSTFLDBOX1, "Door printed"}, {CUSTFLD1, "Timber printed"}, {CUSTFLD2, "Oil"},   {CUSTFLD3, ""}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(state(id), text) << id;
    EXPECT_THAT(ColumnOrder(*style), ElementsAre(BASERATE, CUSTFLD1, CLASS, AMOUNT));
    EXPECT_EQ(Column(*style, CUSTFLD2).GetWidth(), BalType::Quantity(13));

    // A column in use without an order has all of them numbered afresh.
    EXPECT_THAT(ColumnOrder(*old.Bits(44, {9}).Convert(CustomFormType::Invoice)),
                ElementsAre(BASERATE, DESC, CUSTFLD1, CLASS, AMOUNT));
}

TEST_F(StatementTemplate, FieldsOfOtherKindsTakeTheOldPlacesOfThoseTheyDeriveFrom)
{
    OldRecord old;
    old.Text(162, "Day").Text(330, "Party").Text(414, "First").Text(456, "Second").Text(666, "Sum").Text(1002, "Form");
    // The assembly's total is not the sales total's kind, so it takes nothing.
    old.Text(1064, "Whole");
    const std::pair<CustomFormType, std::vector<std::string>> cases[] = {
        {CustomFormType::CreditMemo, {"Day", "First", "Form", "Party", "Second", "Sum", "Whole"}},
        {CustomFormType::CashSale, {"Day", "First", "Form", "Party", "Second", "Sum", "Whole"}},
        {CustomFormType::SalesOrder, {"Day", "First", "Form", "Party", "Second", "Sum", "Whole"}},
        {CustomFormType::PurchaseOrder, {"Day", "First", "Form", "Party", "Second", "Sum", "Whole"}},
        {CustomFormType::BuildAssembly, {"Day", "Day", "Form"}},
        {CustomFormType::PaymentReceipt, {"Form", "Party", "Sum"}},
        {CustomFormType::BillPayment, {"Form", "Party", "Sum"}}};
    const std::set<std::string> oldTitles{"Day", "Party", "First", "Second", "Sum", "Form", "Whole"};
    for (const auto& [kind, expected] : cases) {
        const StylePtr style = old.Convert(kind);
        std::vector<std::string> taken;
        for (const FormField* field : style->GetFieldManager().GetFields())
            if (oldTitles.contains(field->GetScreenTitle()))
                taken.push_back(field->GetScreenTitle());
        EXPECT_THAT(taken, UnorderedElementsAreArray(expected)) << "kind " << static_cast<int>(kind);
    }
}

} // namespace
