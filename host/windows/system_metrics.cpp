/*
 * Reports the colour depth and the display mode, taking the settings first and the screen or the
 * built-in defaults after them.
 */
#include "host/windows/system_metrics.h"

#include "host/base/settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <charconv>

namespace {

constexpr int kMaxColorBits = 32;

std::uint8_t ColorBits()
{
    const Util::TString setting = GetPrivateProfileString(IniFile::Data, "Display", "ColorBits");
    int bits = 0;
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), bits);
    // The whole setting must be a positive number: "24" counts, "24bit" falls through to the
    // screen, and 64 is cut to 32.
    if (error == std::errc() && end == setting.data() + setting.size() && bits > 0)
        return static_cast<std::uint8_t>(std::min(bits, kMaxColorBits));
    // A plain QCoreApplication has no screens, so the kind of application is checked before asking
    // for one.
    const QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen && screen->depth() > 0 ? static_cast<std::uint8_t>(std::min(screen->depth(), kMaxColorBits))
                                         : SystemMetricsTag{}.colorBits;
}

} // namespace

SystemMetricsTag VTGetSystemMetrics()
{
    const Util::TString mode = GetPrivateProfileString(IniFile::Data, "Display", "Mode");
    SystemMetricsTag metrics{.colorBits = ColorBits()};
    // Any other mode, or none, keeps the default of the structure.
    if (mode == "0")
        metrics.displayMode = DisplayMode::Small;
    else if (mode == "1")
        metrics.displayMode = DisplayMode::Medium;
    return metrics;
}
