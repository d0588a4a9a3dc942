/*
 * Puts a presenter of its own over the current one, passes each message down to it, and notes the
 * message with its answer. For a scripted answer, Present queues a press on Qt's event loop before
 * the box opens its own loop; the press then finds the box and clicks. Present and the queued
 * press share a Press record, which tells the one whether the click happened and the other whether
 * it comes too late.
 */
#include "support/message_script.h"

#include "host/base/scope.h"
#include "host/windows/window_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// A button to press in the box of a message, once the box has come up.
struct Press
{
    std::string text;
    std::string label;
    // Set once the button is found; while it is false, Present puts the chosen answer in place of
    // the one returned.
    bool done = false;
    // Set once the message has been answered, so that a press still in the queue does nothing.
    bool late = false;
};

/// The box waits for its answer in a loop of its own; the press is queued before the box comes up, and so runs in
/// that loop ahead of anyone else's.
void PressWhenShown(const std::shared_ptr<Press>& press)
{
    // The lambda shares ownership of the press, since without a box it may run after Present has
    // returned.
    QTimer::singleShot(0, qApp, [press] {
        if (press->late)
            return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->text().toStdString() != press->text) {
            ADD_FAILURE() << "No box came up for the message \"" << press->text << "\"";
            return;
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        const auto button = std::ranges::find(buttons, QString::fromStdString(press->label), &QAbstractButton::text);
        ASSERT_NE(button, buttons.end()) << "The box has no button " << press->label;
        press->done = true;
        (*button)->click();
    });
}

} // namespace

std::ostream& operator<<(std::ostream& out, const StringEntry& entry)
{
    return out << "entry " << entry.index << " of list " << entry.list;
}

MessageScript::MessageScript()
    : m_Below(SetMessagePresenter([this](const Message& message) { return Present(message); }))
{}

MessageScript::~MessageScript()
{
    // Puts back what lay below, so scripts that are nested must end in the reverse order of their
    // making.
    SetMessagePresenter(m_Below);
    EXPECT_TRUE(m_Answers.empty()) << m_Answers.size() << " chosen answers were never asked for";
}

void MessageScript::AnswerNext(int answer)
{
    m_Answers.push_back(answer);
}

void MessageScript::AnswerNext(Answer answer)
{
    AnswerNext(static_cast<int>(answer));
}

int MessageScript::Present(const Message& message)
{
    // A message with one button uses up no answer: with No queued, a plain notice passes and the
    // No waits for the next question.
    const bool scripted = message.buttons.size() > 1 && !m_Answers.empty();
    const int chosen = scripted ? m_Answers.front() : message.safeAnswer;
    // The answer is spent even when no button matches it; the test then fails and the message is
    // answered without the script.
    if (scripted)
        m_Answers.pop_front();
    const auto button = std::ranges::find(message.buttons, chosen, &MessageButton::answer);
    const bool pressable = scripted && button != message.buttons.end();
    if (scripted && !pressable)
        ADD_FAILURE() << "The message \"" << message.text << "\" has no button that answers " << chosen;

    int answer = 0;
    {
        // Whoever was below shows the message; meanwhile the script is out of the way.
        const MessagePresenter script = SetMessagePresenter(m_Below);
        // Without this swap ShowMessage would come straight back to Present. The way back takes
        // whatever presenter is set by then as the new one below, so a change made during the
        // message is kept. Messages that come up meanwhile bypass the script and are not recorded.
        const ScopeExit back([&] { m_Below = SetMessagePresenter(script); });
        const auto press = std::make_shared<Press>(Press{.text = message.text});
        if (pressable && WindowSystem::IsRunning()) {
            press->label = button->label;
            PressWhenShown(press);
        }
        answer = ShowMessage(message);
        // When no box came up, the queued press has yet to run; unmarked, it would later fail the
        // test for want of a box.
        press->late = true;
        if (pressable && !press->done)
            answer = chosen;
    }
    m_Shown.push_back({.kind = message.kind,
                       .id = message.id,
                       .module = message.module,
                       .entry = {message.list, message.index},
                       .title = message.title,
                       .text = message.text,
                       .answer = answer});
    return answer;
}

std::vector<StringEntry> MessageScript::Entries() const
{
    std::vector<StringEntry> entries;
    std::ranges::transform(m_Shown, std::back_inserter(entries), &ShownMessage::entry);
    return entries;
}

std::vector<int> MessageScript::Ids() const
{
    std::vector<int> ids;
    std::ranges::transform(m_Shown, std::back_inserter(ids), &ShownMessage::id);
    return ids;
}

std::vector<std::string> MessageScript::Texts() const
{
    std::vector<std::string> texts;
    std::ranges::transform(m_Shown, std::back_inserter(texts), &ShownMessage::text);
    return texts;
}
