#include "host/base/usage_tracking.h"

#include "host/base/log.h"

namespace {

class LoggingTracker final : public Tracking_FunctionsInterface, public UsageTracker
{
public:
    UsageTracker* GetUsageTracker() override { return this; }

    void Send(std::uint32_t eventNumber, std::string_view text) override
    {
        Log(LogLevel::Note, Util::Format("Usage %u: ", eventNumber).append(text));
    }
};

} // namespace

void RegisterUsageTracking()
{
    Util::FactoryRegistrar::Register(Tracking_FunctionsInterface::kFactoryKey,
                                     [] { return std::make_unique<LoggingTracker>(); });
}
