#include "host/windows/system_metrics.h"

#include "host/base/settings.h"

SystemMetricsTag VTGetSystemMetrics()
{
    const Util::TString mode = GetPrivateProfileString(IniFile::Data, "Display", "Mode");
    if (mode == "0")
        return {.displayMode = DisplayMode::Small};
    return {.displayMode = mode == "1" ? DisplayMode::Medium : DisplayMode::Large};
}
