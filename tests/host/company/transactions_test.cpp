/*
 * Reads the sample company's transactions and checks the figures derived from them: signed lines,
 * taxes, open balances, deliveries and unit conversions. Later tests change an invoice and follow
 * the change into the customer's balance and the due date. Most results are tied to one another,
 * so that lines add up to a total or open amounts to a balance, and a change to the sample data
 * has to keep those sums intact. Target 0 stands for the transaction as a whole and the lines
 * follow from 1.
 */
#include "host/company/transaction.h"

#include "company/company.h"
#include "host/base/clock.h"
#include "host/company/item_targets.h"
#include "host/company/ledger.h"
#include "host/company/transaction_binders.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<std::string> Amounts(const TransTag& trans)
{
    std::vector<std::string> amounts;
    // The bound is inclusive because GetNumTargets leaves out target 0.
    for (int index = 0; index <= trans.GetNumTargets(); ++index)
        amounts.push_back(trans.GetTarget(index)->GetForeignAmount().ToString());
    return amounts;
}

TransTag Read(TViewType view, std::string_view number)
{
    // Returned by value, since the opened transaction ends with this function.
    return OpenTransaction(view, number)->GetTrans();
}

std::string BalanceOf(std::string_view fullName)
{
    CName name;
    name.StringToItem(fullName);
    return name.GetTotalEndingBal().ToString();
}

class Transactions : public CompanyFixture
{
protected:
    Transactions() { UseSampleCompany(Templates::None); }
};

TEST_F(Transactions, TargetsHaveTheLedgersSigns)
{
    // Target 0 has the opposite sign of its lines, so they cancel out: 1780.00 + 45.00 + 133.50 =
    // 1958.50. A credit memo turns the signs round.
    EXPECT_THAT(Amounts(Read(TViewType::Invoice, "1002")), ElementsAre("1958.50", "-1780.00", "-45.00", "-133.50"));
    EXPECT_THAT(Amounts(Read(TViewType::CreditMemo, "601")), ElementsAre("-92.99", "64.00", "22.50", "6.49"));
    EXPECT_THAT(Amounts(Read(TViewType::PurchaseOrder, "401")), ElementsAre("-1216.00", "384.00", "832.00"));
    EXPECT_THAT(Amounts(Read(TViewType::Payment, "77")), ElementsAre("-1500.00"));
    EXPECT_THAT(Amounts(Read(TViewType::Invoice, "1004")), ElementsAre("0.00", "0.00", "0.00"));

    const TransTag build = Read(TViewType::BuildAssembly, "701");
    EXPECT_EQ(build.GetTarget(0)->GetQuantity().ToString(), "4");
    // Four pieces are built from twelve of this part, so what is used up is negative while what is
    // made is positive.
    EXPECT_EQ(build.GetTarget(1)->GetQuantity().ToString(), "-12");
    EXPECT_TRUE(build.GetTarget(1)->GetQuantity().IsQuantity());
}

TEST_F(Transactions, GroupsSubtotalsDiscountsAndTwoTaxesAddUp)
{
    const auto invoice = OpenTransaction(TViewType::Invoice, "1009");
    const TransTag& trans = invoice->GetTrans();
    // The groups come to 192.00 + 67.50 = 259.50 and 128.00 + 45.00 = 173.00, and the subtotal to
    // 432.50. The discount takes off 43.25, then 148.00, 153.00 and the two taxes of 29.19 and
    // 12.21 are added, which makes 731.65. Group sums and the subtotal repeat earlier lines and
    // must not be added again.
    EXPECT_THAT(Amounts(trans), ElementsAre("731.65", "", "-192.00", "-67.50", "-259.50", "", "-128.00", "-45.00",
                                            "-173.00", "-432.50", "43.25", "-148.00", "-153.00", "-29.19", "-12.21"));
    EXPECT_TRUE(trans.GetTarget(1)->GetDontPrintTarg() && trans.GetTarget(3)->GetDontPrintTarg());
    EXPECT_FALSE(trans.GetTarget(4)->GetDontPrintTarg() || trans.GetTarget(5)->GetDontPrintTarg());

    // Each line carries a share of the tax. The shares must meet the total to the cent, so
    // rounding may not lose or add anything.
    BalType shares;
    for (const TargType& line : trans.Lines())
        shares += line.GetTaxAmount();
    EXPECT_EQ(shares, trans.GetTaxTotal());

    const TEditTag* edit = invoice->GetTEditHandle();
    EXPECT_TRUE(ShowTaxIndicator(edit, 11, kNoRecord, true));
    EXPECT_FALSE(ShowTaxIndicator(edit, 11, kEmptyItemMark, true) || ShowTaxIndicator(edit, 12, kNoRecord, true));
    // Two different taxes apply here, so there is no single percentage to show.
    EXPECT_EQ(GetTaxPercentString(edit), "");
    EXPECT_EQ(GetTaxPercentString(OpenTransaction(TViewType::Invoice, "1001")->GetTEditHandle()), "(7.5%)");
    EXPECT_TRUE(Read(TViewType::Invoice, "1006").GetTaxTotal().IsZero()) << "the school is exempt";
}

TEST_F(Transactions, AnInvoiceKnowsWhetherItIsPaidVoidOrOverdue)
{
    // Whether an invoice is past due depends on today's date, so the clock is set to a fixed day.
    const ManualClock clock(DateType32(2026, 4, 1));
    struct Case
    {
        const char* number;
        bool settled;
        bool pastDue;
        const char* paidOn;
    };
    // Having a payment date does not mean being settled: 1001 was paid in part and is still open.
    // 1004 is the reverse, settled without a payment.
    for (const Case& expected :
         {Case{"1001", false, false, "03/20/2026"}, Case{"1002", true, false, "03/19/2026"},
          Case{"1003", false, true, ""}, Case{"1004", true, false, ""}, Case{"1005", true, false, "03/10/2026"}}) {
        const auto transaction = OpenTransaction(TViewType::Invoice, expected.number);
        // The cast to a reference throws if the transaction is not an invoice, so a wrong type
        // cannot slip through as null.
        const auto& invoice = dynamic_cast<const CInvoice&>(*transaction);
        EXPECT_EQ(invoice.IsSettled(), expected.settled) << expected.number;
        EXPECT_EQ(TxnUtilIsPastDue(invoice), expected.pastDue) << expected.number;
        EXPECT_EQ(TxnUtilGetLatestPaymentDateString(invoice), expected.paidOn) << expected.number;
    }
    EXPECT_TRUE(GiveRefundForm::IsTransactionLinkedToRefund(*OpenTransaction(TViewType::CreditMemo, "601")));
    EXPECT_FALSE(GiveRefundForm::IsTransactionLinkedToRefund(*OpenTransaction(TViewType::CreditMemo, "602")));
}

// On each day of March, both ends included, the amounts posted so far must equal what was open
// then. A payment dated later must therefore not reduce the open amount of an earlier day.
TEST_F(Transactions, OpenAmountsAddUpToTheBalancesOnEveryDay)
{
    for (DateType32 day(2026, 3, 1); day <= DateType32(2026, 3, 31); day = day.AddDays(1)) {
        std::map<std::string, BalType> posted;
        std::map<std::string, BalType> open;
        Company::Require().ledger.ForEachReceivable(LowDate(), day, [&](const TargType& target) {
            // Jobs are added to their topmost customer, because a payment and the invoice it
            // settles may stand under different names of one family.
            const std::string& customer = target.GetName().GetParentRoot().GetName();
            posted[customer] += target.GetForeignAmount();
            open[customer] += DatedOpenBalance(target, day);
        });
        EXPECT_EQ(open, posted) << day.ToIsoString();
        if (day == DateType32(2026, 3, 31)) {
            // Without this check, the loop below would pass on an empty map without comparing
            // anything.
            ASSERT_EQ(posted.size(), 4u);
            for (const auto& [customer, balance] : posted)
                EXPECT_EQ(BalanceOf(customer), balance.ToString()) << customer;
        }
    }
    EXPECT_EQ(BalanceOf("Birch Cafe:Counter"), "1484.73");
    EXPECT_EQ(BalanceOf("Cole Timber"), "0.00");
    EXPECT_EQ(BalanceOf("Finch Hardware"), "-86.35");
}

TEST_F(Transactions, APaymentListsWhatItPaid)
{
    const auto rowsOf = [](TViewType view, std::string_view number) {
        std::vector<std::string> rows;
        for (const auto& row : dynamic_cast<CPayment&>(*OpenTransaction(view, number)).GetAppliedTransactions())
            rows.push_back(row.document + ' ' + Money2Str(row.amountDue) + ' ' + Money2Str(row.discount) + ' ' +
                           Money2Str(row.amountApplied));
        return rows;
    };
    EXPECT_THAT(rowsOf(TViewType::Payment, "78"),
                ElementsAre("1002 1,958.50 0.00 1,958.50", "1008 743.90 0.00 400.00"));
    EXPECT_THAT(rowsOf(TViewType::BillPayment, "2041"),
                ElementsAre("CT-7650 1,240.00 24.80 1,215.20", "CT-7731 230.40 0.00 230.40"));
    EXPECT_EQ(ListTransactions(TViewType::Payment).size(), 4u) << "a discount is no payment of its own";
    EXPECT_EQ(OpenTransaction(TViewType::Payment, "79")->GetAmount().ToString(), "2410.80");
    EXPECT_EQ(Read(TViewType::SalesOrder, "301").GetTransBalance().ToString(), "2164.65");
}

TEST_F(Transactions, OrdersKnowWhatWasDelivered)
{
    const TransTag untouched = Read(TViewType::SalesOrder, "301");
    // The open quantity is zero although nothing has been delivered, so it cannot tell an
    // untouched order from a finished one. The backordered quantity still shows what is lacking.
    EXPECT_TRUE(untouched.GetTarget(1)->GetOpenQty().IsZero());
    EXPECT_EQ(CSalesOrderItemTarget(*untouched.GetTarget(1)).GetBackorderedQty().ToString(), "-3");

    const auto part = OpenTransaction(TViewType::SalesOrder, "302");
    const TargType& stools = *part->GetTrans().GetTarget(1);
    // Quantities on sales are negative, and 5 invoiced and 7 open make up the 12 ordered.
    EXPECT_EQ(CalculateInvoicedQtyHelper(stools).ToString(), "-5");
    EXPECT_EQ(stools.GetOpenQty().ToString(), "-7");
    EXPECT_TRUE(part->GetTrans().GetTarget(2)->GetInvoiced());
    EXPECT_EQ(part->GetTEditHandle()->GetStampState(), OrderStamp::PartlyInvoiced);
    EXPECT_EQ(OpenTransaction(TViewType::SalesOrder, "301")->GetTEditHandle()->GetStampState(), OrderStamp::None);
    EXPECT_EQ(OpenTransaction(TViewType::SalesOrder, "303")->GetTEditHandle()->GetStampState(),
              OrderStamp::InvoicedInFull);
    EXPECT_EQ(CInvoiceItemTarget(*Read(TViewType::Invoice, "1007").GetTarget(1)).GetBackorderedQty().ToString(), "-7");

    const TransTag purchase = Read(TViewType::PurchaseOrder, "401");
    const CPOItemTarget boards(*purchase.GetTarget(1));
    // On a purchase order, quantities are positive.
    EXPECT_EQ(boards.OpenQuantity().ToString(), "4");
    EXPECT_EQ(boards.GetBilledQty().ToString(), "6");

    const TransTag progress = Read(TViewType::Invoice, "1006");
    EXPECT_EQ(progress.GetTarget(2)->GetEstAmount().ToString(), "-5760.00");
    EXPECT_EQ(progress.GetTarget(2)->GetPrevBilledAmount().ToString(), "-1440.00");
}

TEST_F(Transactions, QuantitiesAndRatesComeBackInTheLinesUnit)
{
    UseCompany(SmallCompanyData(R"("units": ["each", {"name": "dozen", "baseUnits": "12", "pickedIn": "each"}],
        "transactions": [{"kind": "sales-order", "number": "1", "date": "2026-03-02", "name": "Birch Cafe",
                          "lines": [{"item": "Shelf", "quantity": "1.5", "unit": "dozen", "rate": "10.00"}]}])"));
    // The line is copied because the transaction it belongs to is a temporary.
    const TargType line = *Read(TViewType::SalesOrder, "1").GetTarget(1);
    EXPECT_EQ(line.GetForeignAmount().ToString(), "-15.00");
    // 1.5 dozen are 18 pieces, and 10.00 a dozen is 10.00 / 12 = 0.83333 apiece. The plain calls
    // answer in the line's unit, those with true in single pieces.
    EXPECT_EQ(ConvertTargetQty(line.GetQuantity(), line).ToString(), "-1.5");
    EXPECT_EQ(ConvertTargetRate(line.GetUnitPrice(), line).ToString(), "10.00");
    EXPECT_EQ(ConvertTargetQty(line.GetQuantity(), line, true), BalType::Quantity(-18));
    EXPECT_EQ(ConvertTargetRate(line.GetUnitPrice(), line, true).ToString(), "0.83333");
    // A blank quantity must stay blank and not turn into zero.
    EXPECT_TRUE(ConvertTargetQty(BalType::BlankQuantity(), line).IsUnset());
}

TEST_F(Transactions, SavingRecalculatesMovesTheBalanceAndOverwritesNobody)
{
    const auto invoice = OpenTransaction(TViewType::Invoice, "1001");
    // Opened before the change is saved, so that it holds the older state when it tries to save at
    // the end.
    const auto stale = OpenTransaction(TViewType::Invoice, "1001");
    invoice->Edit().GetTarget(3)->SetAmount(BalType::Amount(-48400, 2));
    // Editing works on a separate copy; the saved one keeps its amount until Save succeeds.
    EXPECT_EQ(invoice->GetSavedTrans().GetTarget(3)->GetAmount().ToString(), "-384.00");

    LockReturnInfoType answer;
    {
        OtherUser pat;
        pat.LockTransaction(invoice->GetRecNum());
        EXPECT_FALSE(invoice->Save(&answer));
        EXPECT_EQ(WhoHasTheLock(answer), "Pat");
    }
    {
        const FailingWrites failing(FailingWrites::Of::Transactions, 12);
        EXPECT_FALSE(invoice->Save());
        // The failed save must not have moved the balance in memory either.
        EXPECT_EQ(BalanceOf("Birch Cafe:Counter"), "1484.73");
    }
    invoice->LogTransactionPrinted();
    ASSERT_TRUE(invoice->Save());
    EXPECT_FALSE(invoice->IsChanged());
    EXPECT_FALSE(stale->Save(&answer));
    EXPECT_EQ(answer.state, LockState::Changed);

    TheCompany().Reopen();
    // The line rose by 100.00 and the 7.5% tax on it by 7.50, so the balance goes from 1484.73 to
    // 1592.23.
    EXPECT_EQ(BalanceOf("Birch Cafe:Counter"), "1592.23");
    EXPECT_EQ(Read(TViewType::Invoice, "1001").GetTransBalance().ToString(), "1592.23");
    EXPECT_EQ(invoice->GetPrintCount(), 1);
}

TEST_F(CompanyFixture, AnInvoiceWithoutTermsStaysDueOnItsDateWhenItsDateChanges)
{
    UseCompany(SmallCompanyData(R"("terms": [{"name": "Net 10", "days": 10}], "transactions": [
        {"kind": "invoice", "number": "1", "date": "2026-03-02", "name": "Birch Cafe", "lines": [{"amount": "1.00"}]},
        {"kind": "invoice", "number": "2", "date": "2026-03-02", "due": "2026-03-20", "name": "Birch Cafe",
         "lines": [{"amount": "1.00"}]}])"));
    const auto dueAfterMoving = [](std::string_view number, DateType32 date) {
        const auto invoice = OpenTransaction(TViewType::Invoice, number);
        EXPECT_EQ(DateBinder(*invoice)->SetValue(&date, {}), kOk);
        // Nothing is saved here, so the change of date ends with this invoice object.
        return invoice->GetTrans().GetTarget(0)->GetDueDate();
    };
    EXPECT_EQ(dueAfterMoving("1", DateType32(2026, 3, 5)), DateType32(2026, 3, 5));
    // A due date of its own stays.
    EXPECT_EQ(dueAfterMoving("2", DateType32(2026, 3, 5)), DateType32(2026, 3, 20));

    // Opened afresh, it has its stored date of March 2 again, so ten days lead to March 12 and not
    // to March 15.
    const auto invoice = OpenTransaction(TViewType::Invoice, "1");
    CTerm terms;
    ASSERT_TRUE(terms.StringToItem("Net 10"));
    const RecNum termsRecord = terms.GetRecNum();
    EXPECT_EQ(TermsBinder(*invoice)->SetValue(&termsRecord, {}), kOk);
    EXPECT_EQ(invoice->GetTrans().GetTarget(0)->GetDueDate(), DateType32(2026, 3, 12));
}

} // namespace
