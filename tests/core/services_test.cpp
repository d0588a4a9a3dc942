/*
 * Checks how services are made on demand, how usage events are written to the log and how binders
 * reach a property. The proxy turns to the factory registered under the service's key until one
 * gives a service of the right type. A binder joins a getter, a setter and an optional check, and
 * passes values through untyped pointers, so both sides must agree on the type.
 */
#include "core/page_info.h"
#include "core/service_proxy.h"
#include "core/usage_events.h"
#include "host/windows/binder.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

struct Counter : Util::Service
{
    static constexpr std::string_view kName = "Counter";
    static constexpr std::string_view kFactoryKey = "counter";

    int count = 0;
};

// Uses the service once and gives the failure's text, or an empty one on success. The proxy throws
// a pointer, so the handler takes ownership of it, and the text is copied into the result before
// the exception is deleted. A success also raises the count by one.
std::string FailureOf(ServiceProxy<Counter>& proxy)
{
    try {
        ++proxy->count;
        return {};
    } catch (std::exception* error) {
        return std::unique_ptr<std::exception>(error)->what();
    }
}

TEST(ServiceProxy, TriesAgainUntilTheServiceIsMadeAndThenKeepsIt)
{
    ServiceProxy<Counter> proxy;
    EXPECT_EQ(FailureOf(proxy), "Counter -- Internal Factory Error");
    Util::FactoryRegistrar::Register(Counter::kFactoryKey, [] { return nullptr; });
    EXPECT_EQ(FailureOf(proxy), "Counter -- Invalid output from client Factory method");
    Util::FactoryRegistrar::Register(Counter::kFactoryKey, [] { return std::make_unique<Util::Service>(); });
    EXPECT_EQ(FailureOf(proxy), "Counter -- Invalid output from client Factory method") << "a service of another kind";
    Util::FactoryRegistrar::Register(Counter::kFactoryKey, [] { return std::make_unique<Counter>(); });
    EXPECT_EQ(FailureOf(proxy), "");
    // The registered factory is now empty, yet the count is still 1 from the one successful use
    // above, so the proxy holds on to the service it was given.
    Util::FactoryRegistrar::Register(Counter::kFactoryKey, {});
    EXPECT_EQ(proxy->count, 1);
}

TEST(UsageEvents, LeaveOutEmptyValuesAndShareOneIdentifier)
{
    LogRecorder log;
    SendUsageEvent(242, "", "", "", "");
    SendUsageEvent(163, "Save", "", "Menu", "a=b");
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_THAT(log.lines[0], MatchesRegex("Usage 242: SessionID=[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // SessionID comes last, so everything from there to the end is the part that both events must
    // share.
    const std::string identifier = log.lines[0].substr(log.lines[0].find("SessionID="));
    EXPECT_EQ(log.lines[1], "Usage 163: Event=Save,AccessPoint=Menu,PARAMS=a=b," + identifier);
}

struct Copies
{
    short Get() const { return count; }
    Result Check(short wanted) const { return wanted > 0 ? kOk : kInvalidArgument; }

    Result Set(short wanted, const CBFunctor0&)
    {
        count = wanted;
        return kOk;
    }

    short count = 1;
};

TEST(Binder, ReadsChecksAndWritesItsProperty)
{
    Copies copies;
    const short none = 0;
    const short three = 3;
    const Binder binder = MakeBinder(copies, &Copies::Get, &Copies::Set, &Copies::Check);
    EXPECT_EQ(binder->GetValueType(), BinderValueType::Short);
    EXPECT_EQ(binder->Validate(&none), kInvalidArgument);
    // The check is optional: without one, the same 0 that Check refuses is accepted.
    EXPECT_EQ(MakeBinder(copies, &Copies::Get, &Copies::Set)->Validate(&none), kOk);

    EXPECT_EQ(binder->SetValue(&three, {}), kOk);
    std::vector<short> read;
    binder->GetValue([&read](const void* value) { read.push_back(*static_cast<const short*>(value)); });
    EXPECT_THAT(read, ElementsAre(3));
    EXPECT_EQ(dynamic_cast<const FOBinderBase<short>&>(*binder).Get(), 3);
}

TEST(Binder, HandsOverThePropertyItselfWhenItsGetterGivesAReference)
{
    CPageInfo page;
    page.SetNumberOfCopies(2);
    const Binder copies = page.NumberOfCopiesBinder();
    const void* seen = nullptr;
    copies->GetValue([&seen](const void* value) { seen = value; });
    EXPECT_EQ(seen, &page.GetNumberOfCopies());
    // The pointer kept from the callback leads to the member itself, so it shows 5 without another
    // GetValue.
    page.SetNumberOfCopies(5);
    EXPECT_EQ(*static_cast<const std::uint16_t*>(seen), 5);
    using ByReference = FOBinderBase<std::uint16_t, const std::uint16_t&>;
    EXPECT_NE(dynamic_cast<const ByReference*>(copies.get()), nullptr);

    const auto* pageBytes = reinterpret_cast<const std::byte*>(&page);
    // An address outside the bytes of page, from its start up to but not including its end, proves
    // that this binder hands over a copy.
    page.PaperSizeBinder()->GetValue([&](const void* value) {
        const auto* valueBytes = static_cast<const std::byte*>(value);
        EXPECT_TRUE(valueBytes < pageBytes || valueBytes >= pageBytes + sizeof(page)) << "a copy, not the member";
    });
}

TEST(Binder, WithoutAccessorsIsReportedAndRefusesValues)
{
    LogRecorder log;
    FOBinder<bool> binder({}, {});
    const bool on = true;
    EXPECT_EQ(binder.SetValue(&on, {}), kFailure);
    EXPECT_THAT(log.lines, Contains("Cannot Continue--check for bool (get) failed."));
}

TEST(Binder, ReportsEachFailedCheckAsItsConstructors)
{
    std::vector<std::pair<LogLevel, std::string>> heard;
    // The checks run in the constructor, so the listener has to exist before the binder. Each
    // failed check gives a HardFailure entry and then a Fatal one, both naming the constructor as
    // their source.
    const LogListener listener([&heard](const LogEntry& entry) {
        heard.emplace_back(entry.level, std::string(entry.text) + " in " + entry.source.function);
    });
    // Advise and unadvise must be given together or not at all; with only one, the comparison is
    // true == false and fails.
    const FOBinder<bool>::Subscriber adviseOnly = [](const CBFunctor0&) {};
    FOBinder<bool> binder({}, {}, {}, adviseOnly);
    EXPECT_THAT(
        heard,
        ElementsAre(std::pair(LogLevel::HardFailure, "Check failed: bool (get) in FOBinder"),
                    std::pair(LogLevel::Fatal, "Cannot Continue--check for bool (get) failed. in FOBinder"),
                    std::pair(LogLevel::HardFailure, "Check failed: bool (m_advise) == bool (m_unadvise) in FOBinder"),
                    std::pair(LogLevel::Fatal, "Cannot Continue--check for bool (m_advise) == bool "
                                               "(m_unadvise) failed. in FOBinder")));
}

} // namespace
