// What the application says and does while it brings a company file of an older release up to date.
#pragma once

#include "host/base/text.h"

/// Marks the data file as being converted while it lives. Nobody is warned about old records meanwhile.
class [[nodiscard]] DataFileUpdateScope
{
public:
    DataFileUpdateScope();
    DataFileUpdateScope(const DataFileUpdateScope&) = delete;
    DataFileUpdateScope& operator=(const DataFileUpdateScope&) = delete;
    ~DataFileUpdateScope();
};

/// Whether the data file is being converted.
bool UpdatingDataFile();

/// Whether the guided upgrade is on: the remote switches isNewUpgradeFlow and isUpgradeFlowEnabled of [Upgrade].
bool IsUpgradeFlowOn();

/// The texts of the upgrade warning: its title, heading, body and button.
struct UpgradeWarningDetails
{
    Util::TString title;
    Util::TString heading;
    Util::TString text;
    Util::TString button;
};

/// The warning of the guided upgrade.
class CUpgradeWizardWarning
{
public:
    /// Shows the warning with these texts.
    static void Show(const UpgradeWarningDetails& details);
};
