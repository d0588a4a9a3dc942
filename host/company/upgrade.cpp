/*
 * Tracks whether a data file update is running, decides whether the upgrade flow is on, and shows
 * the upgrade warning. Update scopes raise a shared counter while they live.
 */
#include "host/company/upgrade.h"

#include "host/base/messages.h"
#include "host/base/settings.h"

namespace {

// A count rather than a flag, so that when scopes nest, the end of an inner one does not end the
// outer.
int s_openUpdates = 0;

} // namespace

DataFileUpdateScope::DataFileUpdateScope()
{
    ++s_openUpdates;
}

DataFileUpdateScope::~DataFileUpdateScope()
{
    --s_openUpdates;
}

bool UpdatingDataFile()
{
    return s_openUpdates > 0;
}

bool IsUpgradeFlowOn()
{
    return KillSwitchHelper::IsFeatureKeyExistAndEnabled("Upgrade", "isNewUpgradeFlow") &&
           KillSwitchHelper::IsFeatureKeyExistAndEnabled("Upgrade", "isUpgradeFlowEnabled");
}

void CUpgradeWizardWarning::Show(const UpgradeWarningDetails& details)
{
    ShowMessage({.kind = MessageKind::Warning,
                 .title = details.title,
                 .text = details.heading + "\n\n" + details.text,
                 .buttons = {{.label = details.button}}});
}
