/*
 * Checks the sales fields one by one, without a form style or a window: defaults and titles under
 * different preferences and settings, column order through a write and a read, and places on a
 * small page. Each test adds the fields it needs to the fixture's manager, through which fields
 * find their neighbours. Footer fields also share print information and claimed row heights, so
 * the fixture sets the former at the start and tests make their claims before they ask for a
 * place.
 */
#include "core/fields/form_field_manager.h"
#include "forms/sales/sales_fields.h"
#include "host/base/settings.h"
#include "host/base/tagged_buffer.h"
#include "host/company/preferences.h"
#include "support/company_fixture.h"
#include "support/print_records.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The right edge lies at 8 + 100 = 108 and the bottom at 4 + 150 = 154, the numbers to which the
// places below refer.
constexpr PR_PAGEMETRIC kPage{.width = 100, .height = 150, .left = 8, .top = 4};

/// The field's defaults as words: "shown printed addable", or some of them.
template <class Field, class... Arguments>
std::string DefaultsOf(Arguments... arguments)
{
    // Built anew on every call, so the defaults follow the preferences and settings of that
    // moment.
    Field field(arguments...);
    field.ResetDefaults(false);
    const std::array<Util::TString, 3> words{field.GetIsOnScreen() ? "shown" : "",
                                             field.GetIsPrinted() ? "printed" : "",
                                             field.CanBeAddedByUser() ? "addable" : ""};
    // A word left empty adds no blank: a field that is on screen and addable but not printed gives
    // "shown addable".
    return CatStrings(words, ' ');
}

class SalesFields : public CompanyFixture
{
protected:
    // Gives the footer fields the right edge of the page, 108, before a test claims or places
    // anything.
    SalesFields() { FormFooterField::SetPrintInformation(kPage.left + kPage.width); }

    // Switches preferences on and leaves the others alone, so several calls in one test add up.
    static void TurnOn(std::initializer_list<bool Preferences::*> switches)
    {
        ASSERT_TRUE(ChangePreferences([&](Preferences& preferences) {
            for (const auto member : switches)
                preferences.*member = true;
        }));
    }

    FormField& Field(STYLE_FIELDS id) const { return *fields.GetFieldByID(id); }
    FormColumnField& Column(STYLE_FIELDS id) const { return *fields.GetColumnFieldByID(id); }

    // Lets a footer field claim height in its row. The claim is remembered outside the returned
    // pair and affects fields placed later, so the order of claims in a test matters. The pair
    // comes back as the field has adjusted it.
    PrintResourcePair Claim(STYLE_FIELDS id, int height) const
    {
        PrintResourcePair pair = PairAt({0, 0, 40, height});
        fields.GetFooterFieldByID(id)->CalculateHeight(pair.data, pair.label);
        return pair;
    }

    RecordPlace Placed(STYLE_FIELDS id, const RecordPlace& data) const
    {
        // The record's position is relative to the field's corner of the page, and the field turns
        // it into a place on the page. Only the data part is returned.
        PrintResourcePair pair = PairAt(data);
        Field(id).CalculatePosition(pair.data, pair.label, kPage);
        return PlaceOf(pair.data);
    }

    // Gives the field a rectangle of its own, as left, top, right and bottom. These are finer
    // units than those of the print records: 2250 of them make one.
    void PlaceByHand(STYLE_FIELDS id, const D_RECT& rect) const
    {
        Field(id).SetIsPrinted(true);
        Field(id).ChangeEntries(EntrySide::Data, [&](CPrintResInfo& entry) { entry.SetRect(rect); });
    }

    // Takes the fields through their stored form and back into the same manager, as saving and
    // reopening a template would.
    void WriteAndReadBack()
    {
        UTagBufWriter writer;
        ASSERT_TRUE(fields.Write(writer));
        UTagBufReader reader(writer.Content());
        UTag tag;
        ASSERT_TRUE(reader.GetNextTag(tag) && fields.Read(reader, tag, true));
    }

    FormFieldManager fields{nullptr};
};

TEST_F(SalesFields, ARowChangesOnlyWhatItGives)
{
    // Names three values and leaves the rest to the description field. Of the five numbers checked
    // below, 9 and 1 come from this row and the others from the field's own.
    static constexpr FieldTraits kVariant{.title = FieldTitle::Ordered, .screen = {9}, .setupRow = {.print = 1}};
    const FieldOf<FormDescField, kVariant> field;
    EXPECT_EQ(field.GetID(), DESC);
    EXPECT_EQ(field.GetDefaultTitle(), "Ordered");
    EXPECT_EQ(field.GetDefaultWidth(), BalType::Quantity(40));
    EXPECT_THAT((std::array{field.GetScreenFieldID(), field.GetSetupTabID(), field.GetSetupScreenID(),
                            field.GetSetupPrintID(), field.GetSetupOrderID()}),
                ElementsAre(9, 102, 12507, 1, 12577));
}

TEST_F(SalesFields, TaxFieldsFollowTheCompanysTaxModel)
{
    const auto defaults = [] {
        return std::array{DefaultsOf<FormTaxCodeField>(), DefaultsOf<FormTaxCodeFieldPO>(),
                          DefaultsOf<FormSubtotalField>(1), DefaultsOf<FormSalesTaxField>(2),
                          DefaultsOf<FormSalesTaxSummaryField>(3)};
    };
    EXPECT_THAT(defaults(), ElementsAre("addable", "addable", "", "", ""));
    TurnOn({&Preferences::salesTax});
    // Sales tax alone puts the tax code on screen for sales but leaves the PO variant as it was.
    // Extended tax, added next, makes both of them print and brings in the summary.
    EXPECT_THAT(defaults(), ElementsAre("shown addable", "addable", "printed addable", "shown printed addable", ""));
    TurnOn({&Preferences::extendedTax});
    EXPECT_THAT(defaults(), ElementsAre("shown printed addable", "printed addable", "printed addable",
                                        "shown printed addable", "printed addable"));
}

TEST_F(SalesFields, TrackingColumnsFollowWhatTheCompanyTracks)
{
    TurnOn({&Preferences::bins, &Preferences::lotNumbers});
    EXPECT_EQ(DefaultsOf<FormRSBField>(), "addable") << "bins need sites";
    EXPECT_EQ(DefaultsOf<FormSalesSerialLotNumberField>(), "shown addable");
    EXPECT_EQ(FormSerialLotNumberField().GetDefaultTitle(), "Lot Number");

    TurnOn({&Preferences::sites, &Preferences::serialNumbers});
    // Serial numbers stay on for the company but are kept off sales, so the sales column can still
    // be added but no longer starts out on screen.
    ChangePreferences([](Preferences& preferences) { preferences.serialNumbersOnSales = false; });
    EXPECT_EQ(DefaultsOf<FormRSBField>(), "shown addable");
    EXPECT_EQ(DefaultsOf<FormSalesSerialLotNumberField>(), "addable");
    // Lot numbers are still on from above; with both tracked, the title speaks of serial numbers.
    EXPECT_EQ(FormSalesSerialLotNumberField().GetDefaultTitle(), "Serial Number");
}

TEST_F(SalesFields, CustomFieldsTakeTheLabelAtTheirPosition)
{
    // A label's position is its place in the list and not the number given with it. "Route" is
    // second and goes to the second box, although its number is 1.
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Customer, {{4, "Region"}, {1, "Route"}}));
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Item, {{2, "Finish"}}));
    EXPECT_EQ(FormCustomBoxField2(CustomFieldRow::Customer).GetDefaultTitle(), "Route");
    EXPECT_EQ(DefaultsOf<FormCustomBoxField2>(CustomFieldRow::Customer), "addable");
    // No vendor fields were defined, so this one is not even offered.
    EXPECT_EQ(DefaultsOf<FormCustomBoxField2>(CustomFieldRow::Vendor), "");
    EXPECT_EQ(FormCustomColumnField1().GetDefaultTitle(), "Finish");
    EXPECT_EQ(FormCustomColumnField15().GetDefaultTitle(), "");
}

TEST_F(SalesFields, WordsTitlesAndSamples)
{
    EXPECT_EQ(FormNameTaxIDField(FieldTitle::Vendor).GetDefaultTitle(), "Vendor Tax ID");
    EXPECT_EQ(FormTaxIDField().GetDefaultTitle(), " Tax ID") << "the entry as the host list holds it";
    EXPECT_EQ(FormBaseRateField().GetDefaultTitle(), "Base Rate");
    EXPECT_EQ(FormKPSFullCreditCardNumberField().GetLayoutDesignerStr(), "KPS Card Number - unmasked");
    ChangePreferences([](Preferences& preferences) {
        preferences.company.address = {"12 Mill Lane", "", "Ashby", ""};
    });
    // The four lines are joined with line feeds. The empty second line stays as a gap, and the
    // empty last one leaves a line feed at the end.
    EXPECT_EQ(FormCompanyAddressField().GetSampleText(), "12 Mill Lane\n\nAshby\n");
    EXPECT_EQ(FormCompanyIDField(5, FieldTitle::CompanyID).GetSampleText(), "Company ID");
}

TEST_F(SalesFields, SettingsOfferTheCardFieldsAndThePaymentLink)
{
    // The value is compared with its case: "yes" does not count, while "Yes" does.
    OverrideSetting(IniFile::Data, "Misc", "ShowKPSTemplateFields", "yes");
    EXPECT_EQ(DefaultsOf<FormKPSNameOnCardField>(), "");
    OverrideSetting(IniFile::Data, "Misc", "ShowKPSTemplateFields", "Yes");
    EXPECT_EQ(DefaultsOf<FormKPSNameOnCardField>(), "addable");

    OverrideSetting(IniFile::Remote, "OPL", "Enabled", "on");
    EXPECT_EQ(DefaultsOf<FormFooterURLField>(), "printed addable");
    EXPECT_EQ(FormFooterURLField().GetLayoutDesignerStr(), "Payment Link");
    // Once an address is set, the designer shows it in place of the words.
    OverrideSetting(IniFile::Remote, "urls", "OPL.GenericLandingPage", "https://pay.example/");
    EXPECT_EQ(FormFooterURLField().GetLayoutDesignerStr(), "https://pay.example/");
    // The link can still be added by the user but is no longer printed by default.
    OverrideSetting(IniFile::Remote, "OPL", "Deluxe", "on");
    EXPECT_EQ(DefaultsOf<FormFooterURLField>(), "addable");
}

TEST_F(SalesFields, EveryStampHasItsPicture)
{
    const FormPaidArtField paid;
    // The paid stamp has three pictures, the others are asked for one each, and null would mean
    // that a picture could not be loaded.
    for (const HBITMAP& art : {paid.GetArt(), paid.GetArt2(), paid.GetVoidArt(), FormPendingArtField().GetArt(),
                               FormRefundedArtField().GetArt(), FormPastDueArtField().GetArt()})
        EXPECT_NE(art, nullptr);
}

TEST_F(SalesFields, TheBaseRateHidesWithoutEnhancedPricingButIsStoredAsChosen)
{
    fields.AddEach<FormCostPriceField, FormRateField, FormAmountField>();
    fields.Add<FormBaseRateField>(true);
    Column(RATE).SetOrder(2);
    Column(AMOUNT).SetOrder(3);
    Field(BASERATE).SetIsPrinted(true);
    // Enhanced pricing is off here, so after reading the base rate is out of use although it was
    // set to print.
    WriteAndReadBack();
    EXPECT_FALSE(Column(BASERATE).IsInUse());
    EXPECT_EQ(Column(COSTPRICE).GetSuggestedOrder(), 2);

    UTagBufWriter writer;
    ASSERT_TRUE(fields.Write(writer));
    TurnOn({&Preferences::enhancedPricing});
    // Clears what was chosen, so the values checked below can only come from the record.
    fields.ResetDefaults();
    UTagBufReader reader(writer.Content());
    UTag tag;
    ASSERT_TRUE(reader.GetNextTag(tag) && fields.Read(reader, tag, true));
    EXPECT_TRUE(Field(BASERATE).GetIsOnScreen() && Field(BASERATE).GetIsPrinted());
    // The record was written with the rate at 2 and the amount at 3. The base rate takes place 2
    // in front of the rate, and the other two move up by one.
    EXPECT_THAT((std::array{Column(BASERATE).GetOrder(), Column(RATE).GetOrder(), Column(AMOUNT).GetOrder()}),
                ElementsAre(2, 3, 4));

    // Written again without enhanced pricing, it makes room in front of the rate column once more.
    ChangePreferences([](Preferences& preferences) { preferences.enhancedPricing = false; });
    // Written twice while the column is hidden, yet the orders 2, 3, 4 become 3, 4, 5: the room is
    // made once and not again with every write.
    WriteAndReadBack();
    WriteAndReadBack();
    TurnOn({&Preferences::enhancedPricing});
    WriteAndReadBack();
    EXPECT_THAT((std::array{Column(BASERATE).GetOrder(), Column(RATE).GetOrder(), Column(AMOUNT).GetOrder()}),
                ElementsAre(3, 4, 5));
}

TEST_F(SalesFields, FieldsMakeRoomOnlyForNeighboursThatPrint)
{
    fields.AddEach<FormDateField, FormInvNumField, FormCompanyNameField, FormInvoiceLogoField>();
    fields.AddEach<CFormFaxField, CFormCompanyWebsiteField, FormCompanyIDField>(1, FieldTitle::None);
    const auto places = [this] {
        return std::array{Placed(DATE, {-20, 0, 15, 5}), Placed(CONAME, {0, 0, 50, 5}), Placed(FAX, {20, 0, 20, 5}),
                          Placed(COMPANYWEBSITE, {40, 0, 30, 5})};
    };
    // While the invoice number prints, the date keeps 20 free at the right edge: 108 - 20 - 15 =
    // 73. The fax and the website start at the bottom of the page, 154.
    EXPECT_THAT(places(), ElementsAre(RecordPlace{73, 4, 15, 5}, RecordPlace{8, 4, 50, 5}, RecordPlace{28, 154, 20, 5},
                                      RecordPlace{48, 154, 30, 5}));

    Field(INVNUM).SetIsPrinted(false);
    Field(COID).SetIsPrinted(true);
    // The logo's right edge, 23000 / 2250, comes to 10 and pushes the company name from 8 to 18.
    PlaceByHand(LOGO, {500, 0, 23000, 9000});
    // Without the invoice number the date moves to the edge, 108 - 15 = 93. The printed company ID
    // pushes the fax and the website 17 to the right and narrows the website from 30 to 27.
    EXPECT_THAT(places(), ElementsAre(RecordPlace{93, 4, 15, 5}, RecordPlace{18, 4, 50, 5}, RecordPlace{45, 154, 20, 5},
                                      RecordPlace{65, 154, 27, 5}));
}

TEST_F(SalesFields, TextsGiveWayToAmountsAndTheLongTextRunsToTheLastRow)
{
    fields.AddEach<FormMsgField, FormTotalField>(1);
    fields.Add<FormInvoiceStaticTextFooterField>(2);
    fields.Add<FormJobTotalBalanceField>(4);
    Claim(MSG, 40);
    // Alone in the footer, the message keeps its full height and ends at the bottom: 154 - 40 =
    // 114.
    EXPECT_EQ(Placed(MSG, {0, 0, 60, 40}), (RecordPlace{8, 114, 60, 40}));

    // The total claims first, because the message has to give way to the height of an amount in
    // its row.
    Claim(TOTAL, 12);
    Claim(MSG, 40);
    Claim(STATICTEXTFOOTER, 9);
    Claim(JOBTOTAL_BALANCE, 6);
    // The message is cut from 40 to the total's 12. The rows below it need 9 + 6 = 15, so it
    // starts at 154 - 15 - 12 = 127.
    EXPECT_EQ(Placed(MSG, {0, 0, 60, 40}), (RecordPlace{8, 127, 60, 12}));
    // The long text starts at 139 and runs through the job total's row as well, 9 + 6 = 15 high,
    // down to 154.
    EXPECT_EQ(Placed(STATICTEXTFOOTER, {0, 0, 60, 9}), (RecordPlace{8, 139, 60, 15}));
}

TEST_F(SalesFields, TheTaxSummarySharesItsHeightAmongItsEmptyRows)
{
    fields.Add<FormSalesTaxSummaryField>(3);
    fields.Add<FormTotalField>(4);
    // The total's claim on row 4 has to be known before the summary shares out the rest of its
    // height.
    Claim(TOTAL, 20);
    const PrintResourcePair summary = Claim(SUMMARY, 50);
    // The summary covers three rows from row 3 on, and a third of 50 is 16. Row 4 keeps the
    // total's 20, which makes 36 so far, and the remaining 14 fall to the row after it.
    EXPECT_THAT((std::array{FormFooterField::CombinedFooterHeight(3), FormFooterField::CombinedFooterHeight(4),
                            FormFooterField::CombinedFooterHeight(10)}),
                ElementsAre(16, 36, 50));
    EXPECT_EQ(summary.label.height, 50);
    EXPECT_EQ(summary.data.height, 47);
}

TEST_F(SalesFields, TheLinkFollowsAMessageThatTheUserPlaced)
{
    fields.Add<FormMsgField>(1);
    fields.Add<FormFooterURLField>();
    PlaceByHand(MSG, {4500, 9000, 27000, 18000});
    PlaceByHand(FOOTERURL, {});
    // The message has a place of its own but is not locked yet, so the link still goes to the foot
    // of the page.
    EXPECT_EQ(Placed(FOOTERURL, {0, 0, 60, 5}), (RecordPlace{8, 154, 60, 5}));

    Field(MSG).SetLockedState(true);
    // The link now takes the message's left edge, width and height and starts where the message
    // ends: 4500, 18000, 22500 and 9000 divided by 2250 give 2, 8, 10 and 4.
    EXPECT_EQ(Placed(FOOTERURL, {0, 0, 60, 5}), (RecordPlace{2, 8, 10, 4}));
    fields.GetFieldAs<FormFooterURLField>(FOOTERURL)->SetIsSpecial(true);
    CUSTOM_FORM engine;
    CF_FIELD& link = engine.fields.emplace_back();
    // The engine's field is matched to the link by this tag.
    link.tag = Field(FOOTERURL).GetDataTag(0);
    fields.SaveCFFAttributes(engine);
    // Saved in the finer units, the link starts at the message's bottom, 18000, and has its
    // height, 27000 less the link's own end being 9000 apart.
    EXPECT_EQ(std::tuple(link.y, link.height, link.border), std::tuple(18000, 9000, FieldBorder::kNone));

    // Once the link itself is locked, it no longer follows the message.
    Field(FOOTERURL).SetLockedState(true);
    EXPECT_EQ(Placed(FOOTERURL, {0, 0, 60, 5}), (RecordPlace{8, 154, 60, 5}));
}

TEST_F(SalesFields, TheDisclosurePageIsLaidOutInThirds)
{
    fields
        .AddEach<FormMTLDataFieldLegal, FormMTLDataFieldTotal, FormMTLDataFieldTransactionData, FormMTLDataFeeDiscl>();
    // The records passed in are empty, so the places come from the page alone. A third of the
    // height of 150 is 50: the first two blocks start there and the disclosure at 100. The first
    // two share the width of 100 as 70 and 30.
    EXPECT_EQ(Placed(MTLTRANS, {}), (RecordPlace{8, 50, 70, 40}));
    EXPECT_EQ(Placed(MTLTOTAL, {}), (RecordPlace{78, 50, 30, 10}));
    EXPECT_EQ(Placed(MTLDISC, {}), (RecordPlace{8, 100, 100, 5}));
    EXPECT_EQ(Placed(MTLLEGL, {}), (RecordPlace{8, 115, 100, 30}));
}

} // namespace
