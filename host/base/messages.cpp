#include "host/base/messages.h"

#include "host/base/resources.h"

#include <iostream>
#include <utility>

namespace {

constexpr int kOkAnswer = 1;
constexpr int kNo = static_cast<int>(Answer::No);
constexpr int kYes = static_cast<int>(Answer::Yes);
constexpr int kCancel = static_cast<int>(Answer::Cancel);

MessagePresenter& Presenter()
{
    static MessagePresenter presenter;
    return presenter;
}

Message Notice(MessageKind kind, std::string_view text)
{
    return {.kind = kind, .text = Util::TString(text), .buttons = {{kOkAnswer, "OK"}}, .safeAnswer = kOkAnswer};
}

/// The last button is the safe one.
int Ask(std::string_view title, std::string_view text, const std::vector<MessageButton>& buttons)
{
    return ShowMessage({.kind = MessageKind::Question,
                        .title = Util::TString(title),
                        .text = Util::TString(text),
                        .buttons = buttons,
                        .safeAnswer = buttons.back().answer});
}

} // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}

int ShowMessage(const Message& message)
{
    if (const MessagePresenter present = Presenter())
        return present(message);
    std::cerr << message.text << '\n';
    return message.safeAnswer;
}

Message LoadMessage(int messageId, MessageKind kind)
{
    Message message = Notice(kind, Util::Format("Message %d is missing.", messageId));
    message.id = messageId;
    const Resource* rows = FindResource(GetVTWinInstance(), "message", messageId);
    if (!rows)
        return message;

    std::vector<MessageButton> buttons;
    for (const ResourceRow& row : *rows) {
        if (row.Text(0) == "title") {
            message.title = row.Text(1);
        } else if (row.Text(0) == "text") {
            message.text = row.Text(1);
        } else if (row.Text(0) == "button") {
            buttons.push_back({row.Number(1), row.Text(2)});
            if (buttons.size() == 1 || row.Has("safe"))
                message.safeAnswer = row.Number(1);
        } else {
            row.Reject("a message has only a title, a text and buttons");
        }
    }
    if (!buttons.empty())
        message.buttons = std::move(buttons);
    return message;
}

void VTInfoMsgO(int messageId)
{
    ShowMessage(LoadMessage(messageId, MessageKind::Information));
}

void VTInfoMsgO(std::string_view text)
{
    ShowMessage(Notice(MessageKind::Information, text));
}

void VTWarnMsgO(int messageId)
{
    ShowMessage(LoadMessage(messageId, MessageKind::Warning));
}

void VTWarnMsgO(std::string_view text)
{
    ShowMessage(Notice(MessageKind::Warning, text));
}

void VTWarnMsgO3(int messageId)
{
    VTWarnMsgO(messageId);
}

void VTErrorMsgO(int messageId)
{
    ShowMessage(LoadMessage(messageId, MessageKind::Error));
}

void VTErrorMsgO(std::string_view text)
{
    ShowMessage(Notice(MessageKind::Error, text));
}

void WarnMsgO(HINSTANCE module, int list, int index)
{
    VTWarnMsgO(GetIndStringC(module, list, index));
}

int VTActionMessageO(int messageId)
{
    return ShowMessage(LoadMessage(messageId, MessageKind::Question));
}

bool VTConfirmMsgO(std::string_view title, std::string_view text)
{
    return Ask(title, text, {{kYes, "OK"}, {kNo, "Cancel"}}) == kYes;
}

bool VTConfirmMsgO(int list, int index)
{
    return VTConfirmMsgO("", HostString(list, index));
}

bool YesNoMsgO(std::string_view title, std::string_view text)
{
    return Ask(title, text, {{kYes, "&Yes"}, {kNo, "&No"}}) == kYes;
}

bool ConfirmMsgO(std::string_view title, std::string_view text)
{
    return YesNoMsgO(title, text);
}

Answer YesNoCancelMsgO(std::string_view title, std::string_view text)
{
    return static_cast<Answer>(Ask(title, text, {{kYes, "&Yes"}, {kNo, "&No"}, {kCancel, "Cancel"}}));
}
