/*
 * Runs the same four senders of usage events twice, first with a scripted answer that there is no
 * tracker and then with one that there is, and compares what each pass logged. One sender also
 * inverts the past due stamp of a template that both passes share, so the stamp shows that the
 * sender did its work even where no event went out.
 */
#include "core/receipt_tracking.h"
#include "core/usage_events.h"
#include "forms/payments/bill_payment_style.h"
#include "support/recorders.h"
#include "support/scripted_switches.h"
#include "support/scripted_usage.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

TEST(UsageTracking, WithoutATrackerEverySenderRunsToItsEndAndSendsNothing)
{
    const TempCompany company;
    const StylePtr invoice = NewTemplate();
    // The fourth sender inverts the stamp, so the start has to be known: false becomes true in the
    // first pass and false again in the second.
    invoice->SetPastDueStamp(false, {});
    ScriptedSwitches switches;
    switches.Set("BillPymtStub", "TrackingEnabled", SwitchReading::On);
    const std::function<void()> senders[] = {
        [] { SendUsageEvent(UsageEvent::kBarcode, "Save", "", "Menu", ""); },
        [] { TrackPaymentReceiptStyleData("OK_BasicCustomization"); },
        [] { CBillPaymentStyle::TrackCustomTemplateStyleData(FormButton::kOk, "BasicCustomization"); },
        [&invoice] { EXPECT_EQ(invoice->SetPastDueStamp(!invoice->GetPastDueStamp(), {}), kOk); },
    };

    ScriptedUsageTracking usage;
    usage.AnswerNoTracker();
    const LogRecorder untracked;
    for (const auto& send : senders)
        send();
    EXPECT_THAT(UsageEvents(untracked), IsEmpty());
    EXPECT_EQ(usage.Questions(), 4);
    EXPECT_TRUE(invoice->GetPastDueStamp());

    usage.AnswerNoTracker(false);
    const LogRecorder tracked;
    for (const auto& send : senders)
        send();
    // The order is that of the senders. The last event says TurnedOff because the second pass
    // takes the stamp from true to false.
    EXPECT_THAT(UsageEvents(tracked),
                ElementsAre("Usage 163: Event=Save,AccessPoint=Menu,",
                            "Usage 242: EventSource=PaymentReceiptTemplatesTracking::OK_BasicCustomization,"
                            "EventId=OK_BasicCustomization type = 8",
                            "Usage 242: Event=BILL_PAYMENT_STUB,UserAction=OK,AccessPoint=BasicCustomization,",
                            "Usage 230: TemplateLevelSettingsTurnedOff"));
    EXPECT_FALSE(invoice->GetPastDueStamp());
}

} // namespace
