/*
 * Checks how open amounts are sorted into periods by their age and how credits are set off against
 * them. A typical test puts a ledger in place, runs the query over m_Run and only then asks for
 * the balances of a name. RandomLedger books the same transactions twice, as data for the query
 * and as entries that it adds up itself, so that two separate calculations can be compared. What a
 * test changes in m_Run or in the settings applies to its later steps.
 */
#include "forms/statements/aging.h"

#include "statement_fixture.h"
#include "support/scripted_user.h"

#include <random>

using namespace testing;

namespace {

using Aging = StatementFixture;

TEST_F(Aging, APeriodEndsWithItsThirtiethDay)
{
    const AgeDatesTag dates = InitAgeDates(m_Run.to);
    // Both sides of each boundary: what is due today or later is in period 0, days 1 to 30 are in
    // period 1, and everything from day 91 on is in period 4.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}, {90, 3}, {91, 4}};
    for (const auto& [daysPastDue, period] : cases)
        EXPECT_EQ(DateToAgePeriod(DateSub(m_Run.to, daysPastDue), dates), period) << daysPastDue;
}

TEST_F(Aging, AChargeWithoutADueDateIsCurrentOnlyWithinThePeriod)
{
    UseLedger(Sale("statement-charge", "1", "2026-02-28", "Ash", "1.00") +
              Sale("statement-charge", "2", "2026-03-01", "Ash", "20.00"));
    AgingBalancesQuery query;
    ASSERT_EQ(query.Execute(m_Run), kOk);
    // The columns are the opening amount, the credit, the total and the five periods from current
    // to oldest. The 1.00 from before the period counts as opening and as overdue, while the 20.00
    // is current.
    EXPECT_EQ(query.GetAgingBalances(Named("Ash")).ToString(), "1.00\t0.00\t21.00\t20.00\t0.00\t1.00\t0.00\t0.00");
    EXPECT_EQ(query.GetAgingBalances(Named("Beech")), AgeBalsTag());
}

TEST_F(Aging, RemindsOnlyOfSomethingAndLogsTheBalancesOfEachName)
{
    struct Query : AgingBalancesQuery
    {
        using AgingBalancesQuery::GetCriteria;
    };
    UseLedger(Sale("invoice", "1", "2026-03-02", "Ash:Roof", "5.00"));
    // Whether it can remind, and whether its list is one of reminders over a selection.
    const auto reminds = [this] {
        Query query;
        EXPECT_EQ(query.Execute(m_Run), kOk);
        return std::pair(query.CanShowReminder(), query.GetCriteria()->forReminders);
    };
    EXPECT_EQ(reminds(), std::pair(false, false));
    OverrideSetting(IniFile::Remote, "ReminderEmail", "FlowEnabled", "on");
    EXPECT_EQ(reminds(), std::pair(true, true));
    // The setting is still on here, but Beech owes nothing, so there is nothing to remind of.
    m_Run.selection = StmtSelection::Single;
    m_Run.name = Named("Beech");
    EXPECT_EQ(reminds(), std::pair(false, false));

    m_Run.selection = StmtSelection::All;
    AgingBalancesQuery query;
    ASSERT_EQ(query.Execute(m_Run), kOk);
    const LogRecorder log;
    query.DumpResults();
    const std::string owed = query.GetAgingBalances(Named("Ash")).ToString();
    // The invoice belongs to the job, yet the customer above it owes the same amount. The log
    // names the job by its last part only.
    EXPECT_EQ(owed, query.GetAgingBalances(Named("Ash:Roof")).ToString());
    EXPECT_THAT(log.lines, UnorderedElementsAre("Ash\t" + owed, "Roof\t" + owed));
}

TEST_F(Aging, CountsEachChangeOfNameAsAStep)
{
    // Ash's invoices come before and after Beech's, and only two of the five names have any.
    UseLedger(Sale("invoice", "1", "2026-03-02", "Ash", "5.00") + Sale("invoice", "2", "2026-03-03", "Beech", "5.00") +
              Sale("invoice", "3", "2026-03-04", "Ash", "5.00") + Sale("invoice", "4", "2026-03-05", "Ash", "5.00"));
    const ScriptedUser user;
    AgingBalancesQuery query;
    ASSERT_EQ(query.Execute(m_Run), kOk);
    // Ash, Beech and Ash again make three steps. The fourth invoice follows another of Ash's and
    // adds none.
    EXPECT_THAT(user.ProgressReached(), ElementsAre(3));
}

/// Invoices, part payments and unapplied credits, kept in cents and in days before the statement date.
class RandomLedger
{
public:
    static constexpr const char* kNames[] = {"Ash", "Ash:Roof", "Ash:Porch", "Beech", "Cedar"};

    explicit RandomLedger(DateType32 statementDate) : m_Date(statementDate)
    {
        for (int count = 0; count < 150; ++count) {
            const std::string name = kNames[Between(0, 4)];
            const std::string number = std::to_string(count);
            // Ages are days before the statement date, so a negative one lies after it. Such
            // entries are in the ledger, but must not count.
            const int age = Between(-20, 200);
            const int cents = Between(1, 99999);
            if (count % 5 == 0) {
                m_Data += Sale("credit-memo", number, Day(age), name, Text(cents));
                m_Entries.push_back({name, age, age, -cents, -cents});
                continue;
            }
            const int dueAge = age - Between(0, 45);
            const int paidAge = age - Between(0, 60);
            const int paid = Between(1, cents);
            m_Data += Sale("invoice", number, Day(age), name, Text(cents), R"(, "due": ")" + Day(dueAge) + '"') +
                      Payment(number, Day(paidAge), name, number, Text(paid));
            // A payment made after the statement date leaves the invoice fully open. The payment
            // has no open amount of its own, but lowers the opening amount if it is older than 30
            // days.
            m_Entries.push_back({name, age, dueAge, cents, paidAge >= 0 ? cents - paid : cents});
            m_Entries.push_back({name, paidAge, paidAge, -paid, 0});
        }
    }

    const std::string& Data() const { return m_Data; }

    AgeBalsTag Expected(const std::string& name, bool withJobs) const
    {
        long opening = 0;
        long total = 0;
        long credit = 0;
        std::array<long, 5> periods{};
        for (const Entry& entry : m_Entries) {
            if (entry.age < 0 || (withJobs ? !entry.name.starts_with(name) : entry.name != name))
                continue;
            opening += entry.age > 30 ? entry.cents : 0;
            total += entry.open;
            // Integer division puts the limits in place: 30 days give 59 / 30 = 1 and 31 days give
            // 60 / 30 = 2. Amounts not yet due end at 0, and 200 days give 7, which is cut to 4.
            if (entry.open > 0)
                periods[std::clamp((entry.dueAge + 29) / 30, 0, 4)] += entry.open;
            else
                credit -= entry.open;
        }
        AgeBalsTag balances{BalType::Amount(opening, 2), {}, BalType::Amount(total, 2), {}};
        // Credits pay off the oldest period first. The current period takes all that is left, even
        // beyond its own amount, and so may become negative.
        for (int period = 4; period >= 0; --period) {
            const long taken = period == 0 ? credit : std::min(credit, periods[period]);
            credit -= taken;
            balances.periods[period] = BalType::Amount(periods[period] - taken, 2);
        }
        return balances;
    }

private:
    struct Entry
    {
        std::string name;
        int age;
        int dueAge;
        int cents;
        int open;
    };

    int Between(int low, int high) { return low + static_cast<int>(m_Random() % (high - low + 1)); }
    std::string Day(int age) const { return DateSub(m_Date, age).ToIsoString(); }
    static std::string Text(int cents) { return BalType::Amount(cents, 2).ToString(); }

    DateType32 m_Date;
    // The seed is fixed and the standard defines the sequence of this generator, so each run tests
    // the same ledger.
    std::mt19937 m_Random{7};
    std::string m_Data;
    std::vector<Entry> m_Entries;
};

TEST_F(Aging, OfARandomLedgerEqualsAnIndependentCountAndTheCheckPerCustomer)
{
    const RandomLedger ledger(m_Run.statementDate);
    UseLedger(ledger.Data());
    for (const bool perJob : {false, true}) {
        m_Run.perJob = perJob;
        AgingBalancesQuery query;
        ASSERT_EQ(query.Execute(m_Run), kOk);
        // Without perJob a customer's balance includes its jobs, so the expected sum then takes in
        // all names that start with the customer's.
        for (const char* name : RandomLedger::kNames)
            EXPECT_EQ(query.GetAgingBalances(Named(name)).ToString(), ledger.Expected(name, !perJob).ToString())
                << name;
    }

    OverrideSetting(IniFile::Debug, "debugging", "ValidateStatementAgingBalances", "1");
    for (const bool open : {false, true}) {
        m_Run.perJob = m_Run.openTransactions = open;
        const LogRecorder log;
        Print();
        // One line for each of the five names when jobs are counted apart, otherwise one for each
        // of the three customers.
        EXPECT_THAT(log.lines, Contains(StartsWith("SUCCESS:")).Times(open ? 5 : 3));
    }
}

TEST_F(Aging, FailsWithoutCriteriaAndCreditsBeyondAllDebtMakeTheCurrentAmountNegative)
{
    struct Query : AgingBalancesQuery
    {
        std::unique_ptr<TCritType> GetCriteria() const override { return nullptr; }
    };
    EXPECT_TRUE(Failed(Query().Execute(m_Run)));

    // Of the 150 in credits, 80 go to the oldest period and 50 to the first overdue one. The
    // remaining 20 meet a current amount of 10 and leave -10, while the total stays as it was.
    AgeBalsTag balances{{}, Money("-150"), Money("-10"), {Money("10"), Money("50"), {}, {}, Money("80")}};
    ApplyCredits(balances);
    EXPECT_EQ(balances.ToString(), "0.00\t0.00\t-10.00\t-10.00\t0.00\t0.00\t0.00\t0.00");
}

TEST_F(Aging, AListKeepsWhatItsClientFilterPassesAndCanBeUnlocked)
{
    struct Invoices : CTxList<ItemInTxListTag>
    {
        bool OnFilterTxlItem(TxUpdateTag* update) override { return update->target.GetView() == TViewType::Invoice; }
    } list;
    UseLedger(Sale("invoice", "1", "2026-03-01", "Ash", "5.00") + Payment("2", "2026-03-02", "Ash", "1", "1.00"));
    const TCritType all;
    EXPECT_EQ(list.GetTxlItem(0), nullptr);
    ASSERT_EQ(list.Create(&all), kOk);
    EXPECT_EQ(list.GetTxlItemIndex(list.GetTxlItem(1)), 1);

    // The first list held the payment too, although the filter was already defined. It takes
    // effect only once it is switched on and the list is created again.
    list.SetClientFiltering(true);
    ASSERT_EQ(list.Create(&all), kOk);
    ASSERT_EQ(list.GetNumTxlItems(), 1);
    EXPECT_EQ(list.GetTxlItem(0)->amount, Money("5.00"));

    list.LockList();
    EXPECT_TRUE(list.IsLocked());
    list.UnlockList();
    EXPECT_FALSE(list.IsLocked());
}

} // namespace
