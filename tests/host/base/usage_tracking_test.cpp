/*
 * Exercises the tracking service as the factory registry supplies it: what it logs for an event,
 * and when it offers no tracker. The setting is read from a file, then overridden in memory, so
 * the steps of the second test depend on their order.
 */
#include "host/base/settings.h"
#include "host/base/usage_tracking.h"
#include "support/scripted_usage.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;

namespace {

std::unique_ptr<Tracking_FunctionsInterface> MakeService()
{
    // The registry deals in the base class, so ownership is released from that pointer and taken
    // up again under the interface's type.
    std::unique_ptr<Util::Service> made =
        Util::FactoryRegistrar::GetFactory(Tracking_FunctionsInterface::kFactoryKey)();
    return std::unique_ptr<Tracking_FunctionsInterface>(dynamic_cast<Tracking_FunctionsInterface*>(made.release()));
}

TEST(UsageTracking, LogsEachEventUnlessItsReservedValueIsSet)
{
    const auto service = MakeService();
    ASSERT_TRUE(service && service->GetUsageTracker());
    const LogRecorder log;
    service->GetUsageTracker()->Send(242, "Event=A,SessionID=1", 0);
    service->GetUsageTracker()->Send(242, "Event=B,SessionID=1", 1);
    EXPECT_THAT(log.lines,
                ElementsAre("Usage 242: Event=A,SessionID=1", "Usage 242 refused: its reserved value is 1."));
}

TEST(UsageTracking, HasNoTrackerForAUserWhoTurnedItOff)
{
    const auto service = MakeService();
    const std::filesystem::path file = std::filesystem::path(std::getenv("VTFORMS_SETTINGS")) / "data.ini";
    // Without an entry tracking is on, and section, key and value are matched regardless of case.
    for (const auto& [content, tracked] : {std::pair("", true),
                                           {"[Misc]\nTrackUsage = on\n", true},
                                           {"[Misc]\nTrackUsage = off\n", false},
                                           {"[misc]\ntrackusage=No\n", false}}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the settings are reloaded.
        std::ofstream(file) << content;
        ReloadSettings();
        EXPECT_EQ(service->GetUsageTracker() != nullptr, tracked) << content;
    }
    ScriptedUsageTracking usage;
    EXPECT_EQ(service->GetUsageTracker(), nullptr);
    OverrideSetting(IniFile::Data, "Misc", "TrackUsage", "on");
    EXPECT_NE(service->GetUsageTracker(), nullptr);
    usage.AnswerNoTracker();
    EXPECT_EQ(service->GetUsageTracker(), nullptr);
    // Each of the three GetUsageTracker calls since usage was made counts, including those that
    // got no tracker.
    EXPECT_EQ(usage.Questions(), 3);
    std::filesystem::remove(file);
}

} // namespace
