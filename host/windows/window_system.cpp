/*
 * Lets the process show windows for as long as a WindowSystem lives; runningCount counts them.
 * Each system installs ShowMessageBox as the presenter of messages and puts the former one back
 * when it ends, so systems have to end in the reverse order of their start. The first one also
 * sets up the look and the key filter, and the last one closes the windows.
 */
#include "host/windows/window_system.h"

#include "host/base/messages.h"
#include "host/windows/progress.h"
#include "windows/input_queue.h"
#include "windows/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <stdexcept>

namespace {

int runningCount = 0;

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

int ShowMessageBox(const Message& message)
{
    const WaitCursorDisabler userIsAsked;
    InputQueue::LoseMouse(nullptr);
    QMessageBox box(IconOf(message.kind), message.title.empty() ? "Vantrel" : ToQString(message.title), QString(),
                    QMessageBox::NoButton, DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(message.text));

    std::map<const QAbstractButton*, int> answers;
    for (const MessageButton& choice : message.buttons) {
        QPushButton* button = box.addButton(ToQString(choice.label), QMessageBox::ActionRole);
        // Without a safe default the first button becomes the default, so `answers` must not be
        // filled before this test.
        if (message.safeIsDefault ? choice.answer == message.safeAnswer : answers.empty())
            box.setDefaultButton(button);
        if (choice.answer == message.safeAnswer)
            box.setEscapeButton(button);
        answers[button] = choice.answer;
    }
    box.exec();
    const auto answer = answers.find(box.clickedButton());
    // A box that ends without one of these buttons being clicked counts as the safe answer.
    return answer == answers.end() ? message.safeAnswer : answer->second;
}

} // namespace

struct WindowSystem::State
{
    MessagePresenter presenterBefore = SetMessagePresenter(ShowMessageBox);
    std::optional<EventHook> keyHook;
};

WindowSystem::WindowSystem()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("Windows cannot be shown without a display.");
    m_State = std::make_unique<State>();
    if (runningCount++ != 0)
        return;
    Look::Apply();
    // Otherwise Qt would end the event loop when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    m_State->keyHook.emplace(*qApp, nullptr, [](QObject& receiver, QEvent& event) {
        return event.type() == QEvent::KeyPress && InputQueue::FilterKey(receiver, static_cast<QKeyEvent&>(event));
    });
}

WindowSystem::~WindowSystem()
{
    // The count falls only afterwards, so IsRunning still answers true while the windows close,
    // and ShowMessageBox is still installed.
    if (runningCount == 1)
        FormWinTag::CloseAll();
    --runningCount;
    SetMessagePresenter(std::move(m_State->presenterBefore));
}

bool WindowSystem::IsRunning()
{
    return runningCount > 0;
}
