/*
 * Drives the switches for receipt templates and bill payment tracking through on, off and
 * unreadable readings and checks the fallback each feature takes. ScriptedSwitches supplies a
 * reading directly, while RemoteSettingsFile puts a real remote.ini in place and reloads the
 * settings around it. The outcome shows in the number of templates a new company gets and in the
 * log, usage events included, so a recorder has to exist before the call it listens to.
 */
#include "application/template_sets.h"
#include "core/receipt_tracking.h"
#include "customize/controls.h"
#include "forms/payments/bill_payment_style.h"
#include "forms/payments/payment_receipt_style.h"
#include "host/base/settings.h"
#include "host/windows/form_events.h"
#include "support/recorders.h"
#include "support/scripted_switches.h"
#include "support/scripted_usage.h"
#include "support/scripted_user.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;

namespace {

// The company lives only for this call, so two counts differ only by the switches in force when
// each was taken. The list is read before the company is destroyed.
std::size_t ReceiptTemplatesOfANewCompany()
{
    const TempCompany company(SmallCompanyData(), TempCompany::Templates::Defaults);
    AddStandardTemplates();
    return ListCustomStyles({CustomFormType::PaymentReceipt}).size();
}

/// A remote.ini in the settings folder while this lives.
class RemoteSettingsFile
{
public:
    // The stream is a temporary that closes at the end of its statement, so the content is written
    // out before the settings are reloaded. VTFORMS_SETTINGS must be set, as a path cannot be made
    // from the null that getenv gives otherwise.
    explicit RemoteSettingsFile(std::string_view content)
    {
        std::ofstream(m_Path) << content;
        ReloadSettings();
    }
    RemoteSettingsFile(const RemoteSettingsFile&) = delete;
    RemoteSettingsFile& operator=(const RemoteSettingsFile&) = delete;
    ~RemoteSettingsFile()
    {
        // Removed before the reload, or the settings would take up the same content again.
        std::filesystem::remove(m_Path);
        ReloadSettings();
    }

private:
    std::filesystem::path m_Path = std::filesystem::path(std::getenv("VTFORMS_SETTINGS")) / "remote.ini";
};

constexpr std::string_view kReceipts = "PaymentRcptCustomize";

TEST(RemoteSwitches, ReceiptTemplatesStayOnWhenTheirSwitchCannotBeRead)
{
    const std::size_t usual = ReceiptTemplatesOfANewCompany();
    ScriptedSwitches switches;
    switches.Set(kReceipts, "FeatureEnabled", SwitchReading::Off);
    // Off takes away exactly one template of the usual list. An unreadable switch brings it back
    // below, so the fallback here is on.
    EXPECT_EQ(ReceiptTemplatesOfANewCompany(), usual - 1);

    const LogRecorder log;
    switches.Set(kReceipts, "FeatureEnabled", SwitchReading::Unreadable);
    EXPECT_EQ(ReceiptTemplatesOfANewCompany(), usual);
    EXPECT_THAT(log.lines, Contains("PayRcptCustomize::IsFeatureEnabled - Unable to read KSV or ini flag"));
    TrackPaymentReceiptStyleData("OK_BasicCustomization");
    EXPECT_THAT(UsageEvents(log), ElementsAre("Usage 242: EventSource=PaymentReceiptTemplatesTracking::"
                                              "OK_BasicCustomization,EventId=OK_BasicCustomization type = 8"));

    switches.Set(kReceipts, "FeatureEnabledForRx", SwitchReading::Off);
    EXPECT_FALSE(CPaymentReceiptStyle::IsDownloadTemplatesDisabled());
    switches.Set(kReceipts, "FeatureEnabledForRx", SwitchReading::Unreadable);
    // This fallback goes the other way: Off gives false, but an unreadable switch counts as
    // downloads disabled.
    EXPECT_TRUE(CPaymentReceiptStyle::IsDownloadTemplatesDisabled());
    EXPECT_THAT(log.lines, Contains("PayRcptCustomize::IsDownloadTemplatesDisabled - Unable to read KSV or ini flag"));
}

TEST(RemoteSwitches, ADamagedRemoteFileLeavesTheReceiptTemplatesOn)
{
    const std::size_t usual = ReceiptTemplatesOfANewCompany();
    const LogRecorder log;
    // The second content does say off, but the bytes after it spoil the file, so the count stays
    // usual and not usual - 1. Its literal is split because the E would otherwise be taken as part
    // of the hex escape.
    for (const char* content :
         {"[PaymentRcptCustomize]\nFeatureEnabled = sometimes\n", "[PaymentRcptCustomize]\nFeatureEnabled = off\n\x7f"
                                                                  "ELF\x02\x01\n"}) {
        const RemoteSettingsFile file(content);
        EXPECT_EQ(ReceiptTemplatesOfANewCompany(), usual) << content;
        EXPECT_TRUE(CPaymentReceiptStyle::IsFeatureEnabled()) << content;
    }
    EXPECT_THAT(log.lines, Contains("PayRcptCustomize::IsFeatureEnabled - Unable to read KSV or ini flag"));
}

TEST(RemoteSwitches, BillPaymentTrackingIsOffWhileItsSwitchCannotBeReadAndThenReadOnce)
{
    const TempCompany company(SmallCompanyData(), TempCompany::Templates::Defaults);
    const StylePtr stub = ReadDefaultTemplate(CustomFormType::BillPayment);
    ScriptedSwitches switches;
    switches.Set("BillPymtStub", "TrackingEnabled", SwitchReading::Unreadable);
    const LogRecorder log;
    ScriptedUser user;
    user.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) { window.Click(FormButton::kOk); });
    EXPECT_EQ(stub->m_BasicCustomization(nullptr, nullptr, nullptr, {}), FormButton::kOk);
    EXPECT_THAT(log.lines, Contains("BillPaymentCustomize: IsTrackingEnabled - "
                                    "The remote switch TrackingEnabled of [BillPymtStub] cannot be read."));
    EXPECT_THAT(UsageEvents(log), IsEmpty());

    switches.Set("BillPymtStub", "TrackingEnabled", SwitchReading::On);
    CBillPaymentStyle::TrackCustomTemplateStyleData(FormButton::kCancel, "BasicCustomization");
    switches.Set("BillPymtStub", "TrackingEnabled", SwitchReading::Off);
    CBillPaymentStyle::TrackCustomTemplateStyleData(FormButton::kOk, "BasicCustomization");
    EXPECT_THAT(UsageEvents(log),
                ElementsAre("Usage 242: Event=BILL_PAYMENT_STUB,UserAction=CANCEL,AccessPoint=BasicCustomization,",
                            "Usage 242: Event=BILL_PAYMENT_STUB,UserAction=OK,AccessPoint=BasicCustomization,"));
    // One read found the switch unreadable and one found it On. That On is kept, which is why the
    // OK event is still sent after the switch went Off.
    EXPECT_EQ(switches.ReadsOf("BillPymtStub", "TrackingEnabled"), 2);
}

} // namespace
