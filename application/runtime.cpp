#include "application/runtime.h"

#include "application/estimate_kind.h"
#include "application/payment_printing.h"
#include "browser_command.h"
#include "core/style_registry.h"
#include "exchange/design/apply_design_command.h"
#include "host/application/template_windows.h"
#include "host/base/log.h"
#include "host/base/usage_tracking.h"
#include "host/printing/gfx_interface.h"
#include "host/windows/window_system.h"

#include <QApplication>

#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// Standard error is for the user; what Qt has to say goes to the operations log.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    Log(LogLevel::Warning, "Qt: " + text.toStdString());
    if (type == QtFatalMsg) {
        std::cerr << "vtforms: " << text.section('\n', 0, 0).toStdString() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
}

/// Qt compresses each page of a PDF through buffers of many megabytes. Giving them back to the system after every page
/// costs a quarter of a long job's time.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 30 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 60 * kMegabyte);
#endif
}

} // namespace

struct Runtime::State
{
    // Qt keeps referring to its arguments.
    char name[8] = "vtforms";
    std::array<char*, 2> arguments{name, nullptr};
    int argumentCount = 1;
    std::unique_ptr<QGuiApplication> application;
    std::optional<WindowSystem> windows;
};

Runtime::Runtime(Display display) : m_State(std::make_unique<State>())
{
    qInstallMessageHandler(LogQtMessage);
    if (display != Display::Desktop) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    } else if (!HasDisplay()) {
        throw std::runtime_error("This command opens a window, and there is no display.");
    }

    if (display == Display::None)
        m_State->application = std::make_unique<QGuiApplication>(m_State->argumentCount, m_State->arguments.data());
    else
        m_State->application = std::make_unique<QApplication>(m_State->argumentCount, m_State->arguments.data());
    if (display == Display::Desktop)
        m_State->windows.emplace();

    KeepFreedMemory();
    RegisterPrintRendering();
    RegisterUsageTracking();
    RegisterBrowserCommand();
    RegisterCustomizationCommands();
    RegisterReceiptPrinter();
    StyleInitMod();
    RegisterEstimateOnFirstUse();
    ApplyDesignToTemplatesCommand::InitMod();
}

Runtime::~Runtime()
{
    m_State->windows.reset();
    StyleTermMod();
}
