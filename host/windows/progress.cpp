/*
 * Reports the progress of long runs and decides when the wait cursor shows. Runs may nest, and the
 * outermost one alone owns the Progress, which uses a dialog when the window system runs and the
 * terminal otherwise. The wait cursor follows a stack of wishes that the cursor objects push when
 * they are made and pop when they go.
 */
#include "host/windows/progress.h"

#include "host/base/resources.h"
#include "host/windows/window_system.h"
#include "windows/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>

#include <cstdio>
#include <unistd.h>

namespace {

/// A run that ends sooner than this is never shown.
constexpr int kQuietMs = 400;

/// Counts the steps of the outermost run, in a window or on the terminal.
class Progress
{
public:
    // At least one step is assumed, as Advance divides by the count.
    Progress(int steps, std::string_view text) : m_Steps(std::max(steps, 1)), m_Text(text)
    {
        m_Clock.start();
        if (!WindowSystem::IsRunning())
            return;
        // One step more than there are, or the dialog would forget Stop and hide before the run has ended.
        m_Dialog = std::make_unique<QProgressDialog>(QString(), "&Stop", 0, m_Steps + 1, DialogParent());
        auto* label = new QLabel(ToQString(text));
        // Plain text keeps Qt from reading characters such as < in the text as markup.
        label->setTextFormat(Qt::PlainText);
        m_Dialog->setLabel(label);
        m_Dialog->setWindowTitle("Working");
        m_Dialog->setWindowModality(Qt::ApplicationModal);
        m_Dialog->setMinimumDuration(kQuietMs);
        m_Dialog->setValue(0);
    }

    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    ~Progress()
    {
        // Erases the terminal line, but only if a percentage was ever written to it.
        if (m_PercentShown >= 0)
            std::fputs("\r\033[K", stderr);
    }

    void Advance(int steps)
    {
        m_Done = std::min(m_Done + steps, m_Steps);
        if (m_Dialog) {
            if (!Stopped())
                m_Dialog->setValue(m_Done);
            return;
        }
        // Rounded down, so 3 of 8 steps give 37. The product is a long long because 100 times a
        // large step count can overflow an int.
        const auto percent = static_cast<int>(100LL * m_Done / m_Steps);
        if (percent != m_PercentShown && m_Clock.elapsed() >= kQuietMs && isatty(STDERR_FILENO)) {
            m_PercentShown = percent;
            std::fprintf(stderr, "\r%s %d%%", m_Text.c_str(), percent);
        }
    }

    bool Stopped() const { return m_Dialog && m_Dialog->wasCanceled(); }

private:
    int m_Steps;
    int m_Done = 0;
    int m_PercentShown = -1;
    std::string m_Text;
    QElapsedTimer m_Clock;
    std::unique_ptr<QProgressDialog> m_Dialog;
};

std::optional<Progress> progress;
int runDepth = 0;

/// What each living WaitCursor (true) and WaitCursorDisabler (false) wants; the newest has its way.
std::vector<bool> waitWishes;
bool waitShown = false;

void ShowWaitCursor()
{
    const bool wanted = !waitWishes.empty() && waitWishes.back() && WindowSystem::IsRunning();
    // Qt stacks override cursors, so each one set needs exactly one restore. Acting on changes
    // alone keeps at most one of ours on that stack.
    if (std::exchange(waitShown, wanted) == wanted)
        return;
    if (wanted)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void PushWish(bool wait)
{
    waitWishes.push_back(wait);
    ShowWaitCursor();
}

void PopWish()
{
    // This removes the newest wish, whoever calls, so the cursor objects must end in the reverse
    // order of their creation, as nested scopes do.
    waitWishes.pop_back();
    ShowWaitCursor();
}

} // namespace

WaitCursor::WaitCursor()
{
    PushWish(true);
}

WaitCursor::~WaitCursor()
{
    PopWish();
}

WaitCursorDisabler::WaitCursorDisabler()
{
    PushWish(false);
}

WaitCursorDisabler::~WaitCursorDisabler()
{
    PopWish();
}

void DoWorking(int steps, std::string_view text)
{
    // An inner run only deepens the count; its steps and text are dropped.
    if (runDepth++ == 0)
        progress.emplace(steps, text);
}

void DoWorking(HINSTANCE module, int steps, int stringList, int entry)
{
    DoWorking(steps, GetIndStringC(module, stringList, entry));
}

void Percent(int steps)
{
    // Steps of nested runs are ignored, since they would be counted on the outer run's scale.
    if (runDepth == 1)
        progress->Advance(steps);
}

bool UserAborted()
{
    // On the terminal there is no dialog to cancel, so the answer there is false.
    return progress && progress->Stopped();
}

void EndWorking()
{
    // A call without a run is ignored, so the depth cannot fall below zero.
    if (runDepth > 0 && --runDepth == 0)
        progress.reset();
}
