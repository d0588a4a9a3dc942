/*
 * Checks how purchase orders print and how their templates are set up. Orders are built from data
 * text through the shared fixture, then printed and compared as lines of text, with the stamp read
 * separately. Other tests change preferences or settings after the order is open, put a template
 * into an old state and run its updates, or export a template to JSON and read the text colour
 * back.
 */
#include "forms/orders/order_fields.h"
#include "host/base/settings.h"
#include "host/base/tagged_buffer.h"
#include "order_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace testing;

namespace {

// `more` goes inside the line's object after the rate, so it has to start with a comma.
std::string Shelves(const std::string& more = {})
{
    return R"("lines": [{"item": "Shelf", "description": "Oak", "quantity": "10", "rate": "38.40")" + more + "}]";
}

class PurchaseOrder : public OrderFixture
{
protected:
    PurchaseOrder() : OrderFixture(CustomFormType::PurchaseOrder) {}
};

TEST_F(PurchaseOrder, PrintsAsTheVendorReadsIt)
{
    UseOrder(R"("message": "Call first.", "fields": {"Dock": "North"}, )" + Shelves(),
             R"("customFields": {"vendors": ["Dock"], "customers": ["Region"]})");
    EXPECT_THAT(m_Style->GetFieldManager().GetFields(), SizeIs(87));
    PrintFields(*m_Style, {CUSTFLDBOX1});
    const PrintedPage page = Print();
    for (const char* text : {"Purchase Order", "Vendor", "Cole Timber", "Call first.", "Dock", "North"})
        EXPECT_TRUE(page.Contains(text)) << text;
    EXPECT_EQ(page.LineOf("Oak"), "Shelf Oak 10 38.40 384.00");
    EXPECT_THAT(page.LineOf("Total"), EndsWith(" $384.00"));
    EXPECT_THAT(LayoutProblems({page}), IsEmpty());
}

TEST_F(PurchaseOrder, TrackingColumnsPrintOnlyWhenTheyHaveSomethingToSay)
{
    const std::string plain = R"("items": [{"name": "Shelf", "type": "inventory", "barcode": "B77"}])";
    const std::string features = plain + R"(, "preferences": {"enhancedReceiving": true, "barcodes": true})";
    const std::string partly = R"(, "received": "6", "billed": "5")";
    // An unsaved order shows the barcode but no tracking figures. A saved one with nothing
    // received shows 0 and no back order; 6 of 10 received leaves 4; 10 of 10 drops the back order
    // again. The billed 5 appears only with the features on.
    const struct
    {
        std::string line;
        std::string company;
        bool saved;
        std::string tracked;
        int stamp;
    } cases[] = {
        {partly, features, false, "B77 ", 0},
        {"", plain, true, "0 ", 0},
        {partly, plain, true, "6 4 ", 0},
        {partly, features, true, "6 4 5 B77 ", 0},
        {R"(, "received": "10")", plain, true, "10 ", StampArt::kReceivedInFull},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tracked);
        UseOrder(Shelves(each.line), each.company);
        PrintFields(*m_Style, {RECEIVEDQTY, BACKORDERQTY, BILLEDQTY, BARCODE});
        // This has to follow UseOrder, which opens a fresh order each time.
        if (!each.saved)
            MakeUnsaved();
        EXPECT_EQ(Print().LineOf("Oak"), "Shelf Oak 10 38.40 " + each.tracked + "384.00");
        EXPECT_EQ(Stamp(), FormFixedArtField::GetArt(each.stamp));

        // The tiny paper makes the job end without a page. Columns that were hidden for the job
        // must be set to print again even then.
        UseTinyPaper(*m_Style);
        EXPECT_THAT(PrintToPages(*m_Style, *m_Order), IsEmpty());
        for (const STYLE_FIELDS id : {RECEIVEDQTY, BACKORDERQTY, BILLEDQTY, BARCODE})
            EXPECT_TRUE(m_Style->IsFieldPrinted(id)) << id;
    }
    // All 10 are received, but closing by hand decides the stamp.
    UseOrder(R"("closed": true, )" + Shelves(R"(, "received": "10")"));
    EXPECT_EQ(Stamp(), FormFixedArtField::GetArt(StampArt::kClosed));
}

TEST_F(PurchaseOrder, HasTaxCodesOnlyInTheExtendedTaxModel)
{
    for (const bool extended : {false, true}) {
        UseOrder(Shelves(), Util::Format(R"("preferences": {"extendedTax": %s})", extended ? "true" : "false"));
        // Sales tax goes on after m_Style was made, so a new template sees it at once while
        // m_Style needs SetSalesTaxFieldsStatus to catch up.
        SetPreference("salesTax", "on");
        EXPECT_EQ(NewTemplate(m_Kind)->m_FieldInUse(TAX_CODE), extended);

        // With the column put on screen by hand, the plain model has to show that it still keeps
        // tax codes out.
        Field(*m_Style, TAX_CODE).SetIsOnScreen(true);
        m_Style->SetSalesTaxFieldsStatus();
        EXPECT_EQ(ColumnOrder(*m_Style).back(), extended ? TAX_CODE : AMOUNT);
        EXPECT_EQ(m_Style->m_FieldInUse(TAX_CODE), extended);
        EXPECT_EQ(m_Style->IsFooterField(SUMMARY), extended);
    }
}

TEST_F(PurchaseOrder, TheOldestTemplatesGetTheJobColumnBeforeTheAmountAndNoAccountNumber)
{
    UseOrder(Shelves());
    // Puts the template into the state that the updates have to mend: no job column, no ship-to
    // address, a printed account number and the amount at 9.
    Field(*m_Style, JOBCOLUMN).SetIsOnScreen(false);
    Field(*m_Style, SHIPTO).SetIsPrinted(false);
    Field(*m_Style, ACCNUM).SetIsPrinted(true);
    Column(*m_Style, AMOUNT).SetOrder(9);

    const Bytes noBytes;
    UTagBufReader nothing(noBytes);
    m_Style->MarrowbyUpdate(nothing, {});
    m_Style->CastrelStyleUpdate(nothing, {});
    EXPECT_THAT(ColumnOrder(*m_Style), ElementsAre(ITEM, DESC, QTY, RATE, JOBCOLUMN, AMOUNT));
    // The amount moves from 9 to 10 to make room for the job column.
    EXPECT_EQ(Column(*m_Style, AMOUNT).GetOrder(), 10);
    EXPECT_TRUE(m_Style->IsFieldPrinted(SHIPTO));
    EXPECT_FALSE(m_Style->m_FieldInUse(ACCNUM));
}

TEST_F(PurchaseOrder, ExportsADarkerGreyTextForAScreenOfFewColours)
{
    // Makes a new template on each call, so the colour follows the setting in force at that
    // moment.
    const auto foreground = [this] {
        Util::TString name = "N";
        const QJsonDocument json =
            QJsonDocument::fromJson(QByteArray::fromStdString(NewTemplate(m_Kind)->ExportTemplateToJSON(name)));
        const QJsonValue color = json["destemplate"]["formtype"]["page"]["pagemargin"]["foregroundcolor"];
        std::vector<int> channels;
        for (const char* channel : {"rcolor", "gcolor", "bcolor"})
            channels.push_back(color[channel].toVariant().toInt());
        return channels;
    };
    UseOrder(Shelves());
    // The change falls between 4 and 5 bits: up to 4 gives the darker 0x4000, and from 5 on it is
    // 0x6666.
    for (const auto& [bits, grey] : {std::pair{"1", 0x4000}, {"4", 0x4000}, {"5", 0x6666}, {"24", 0x6666}}) {
        OverrideSetting(IniFile::Data, "Display", "ColorBits", bits);
        EXPECT_THAT(foreground(), ElementsAre(grey, grey, grey)) << bits;
    }
}

} // namespace
