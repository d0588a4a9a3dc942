/*
 * Checks how the type of a payment method decides whether a receipt gets a disclosure page and
 * which details that page shows. The company data is generated from the table of types, with one
 * payment per type, numbered by the type's name, so a test can open each payment by its type and
 * compare the printed pages with the table. A cash sale in the same data covers the card fields of
 * another form.
 */
#include "forms/payments/payment_receipt_style.h"
#include "host/base/settings.h"
#include "payment_fixture.h"

using namespace testing;

namespace {

/// Each type that a payment method can have, and whether a receipt of it gets the disclosure page.
constexpr std::pair<const char*, bool> kMethodTypes[]{
    {"cash", false},          {"check", false},     {"credit-card", true}, {"charge-card", true},
    {"store-card", true},     {"other-card", true}, {"debit-card", true},  {"gift-card", false},
    {"bank-transfer", false}, {"electronic", true}, {"other", false},
};

/// A payment of each type of method, numbered by the type, each with a card and an electronic payment id.
std::string PaymentsOfEachType()
{
    std::string methods;
    std::string payments;
    for (const auto& [type, disclosed] : kMethodTypes) {
        // Methods fill their own array, so the comma is left out before the first. Payments follow
        // an invoice and a sale, so each one starts with a comma.
        methods += Util::Substitute(R"(%s{"name": "By %s", "type": "%s"})", {methods.empty() ? "" : ",", type, type});
        // Giving each payment both a card and an electronic id lets the test see which one the
        // page picks. Each applies 1.00 to an invoice of 50.00, so the eleven payments do not use
        // it up.
        payments += Util::Substitute(R"(,{"kind": "payment", "number": "%s", "date": "2026-03-20", "name": "Birch Cafe",
            "method": "By %s", "electronicId": "E-%s", "applied": [{"invoice": "1", "amount": "1.00"}],
            "card": {"number": "4111111111119026", "name": "Owen Pike", "transactionId": "T-%s"}})",
                                     {type, type, type, type});
    }
    return SmallCompanyData(R"("preferences": {"merchantService": true}, "paymentMethods": [)" + methods +
                            R"(], "transactions": [{"kind": "invoice",
        "number": "1", "date": "2026-03-02", "name": "Birch Cafe", "lines": [{"item": "Shelf", "amount": "50.00"}]},
        {"kind": "cash-sale", "number": "1", "date": "2026-03-04", "method": "By charge-card",
         "card": {"number": "4111111111114417", "name": "Noor Haddad", "expires": "2029-08-31", "authorization": "A9",
                  "transactionId": "T-44", "merchantAccount": "5500-1182"},
         "lines": [{"item": "Fitting", "amount": "5.00"}]})" +
                            payments + "]");
}

class MethodKinds : public PaymentFixture<CPaymentReceiptStyle, TViewType::Payment>
{
protected:
    MethodKinds() { UseData(PaymentsOfEachType()); }
};

TEST_F(MethodKinds, EveryCardAndAnElectronicPaymentGetTheDisclosurePageWithTheirOwnDetails)
{
    // The disclosure page depends on this setting as well as on the type of method.
    OverrideSetting(IniFile::Remote, "VTDT_PAYMENTS_MTL", "MTLReceipts", "on");
    for (const auto& [type, disclosed] : kMethodTypes) {
        SCOPED_TRACE(type);
        const auto payment = Payment(type);
        EXPECT_EQ(CPayMeth(payment->GetTrans().GetTarget(0)->GetPayMeth()).GetName(), Util::TString("By ") + type);
        ASSERT_EQ(TheStyle().PrintPaymentReceiptAsPerTemplate(payment->GetTEditHandle(), &payment->GetTrans()),
                  EPrintPayRcptResult::Printed);
        const PrintedPages pages = m_Printer.TakePages();
        ASSERT_EQ(pages.size(), disclosed ? 2u : 1u);
        EXPECT_EQ(pages.at(0).LineOf("Method"), "Payment Method By " + std::string(type));
        if (!disclosed)
            continue;
        const bool electronic = std::string_view(type) == "electronic";
        // The ids end in the type's name, so a match also proves that the details belong to this
        // payment: E-electronic for the electronic one, T-debit-card for a debit card.
        EXPECT_TRUE(pages[1].Contains((electronic ? "E-" : "T-") + std::string(type)));
        EXPECT_FALSE(pages[1].Contains((electronic ? "T-" : "E-") + std::string(type)));
        EXPECT_EQ(pages[1].Contains("9026"), !electronic) << "the card of an electronic payment is not its own";
        // The full card number must not appear on any disclosure page; cards show only their last
        // digits.
        EXPECT_FALSE(pages[1].Contains("4111111111119026"));
    }
}

TEST_F(MethodKinds, ASaleOnAChargeCardPrintsWhatTheCardFieldsShow)
{
    const StylePtr style = NewTemplate(CustomFormType::CashSale);
    const auto sale = OpenTransaction(TViewType::CashSale, "1");
    // Both card number fields print the same masked text, twelve X and the last four digits, even
    // the one whose name speaks of the full number. The expiry date 2029-08-31 is printed as
    // 08/31/2029.
    const std::pair<STYLE_FIELDS, const char*> shown[]{
        {TERMS, "By charge-card"},
        {KPSCCNUMBER, "XXXXXXXXXXXX4417"},
        {KPSFULLCCNUMBER, "XXXXXXXXXXXX4417"},
        {KPSNAMEONCARD, "Noor Haddad"},
        {KPSEXPIRATIONDATE, "08/31/2029"},
        {KPSAUTHNUMBER, "A9"},
        {KPSTXNID, "T-44"},
        {KPSACCNTNUMBER, "5500-1182"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(ValueOf(*style, *sale, id), text) << "field " << id;
}

} // namespace
