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

/// The last button is the safe one.
Message Question(std::string_view title, std::string_view text, const std::vector<MessageButton>& buttons)
{
    return {.kind = MessageKind::Question,
            .title = Util::TString(title),
            .text = Util::TString(text),
            .buttons = buttons,
            .safeAnswer = buttons.back().answer};
}

int Ask(std::string_view title, std::string_view text, const std::vector<MessageButton>& buttons)
{
    return ShowMessage(Question(title, text, buttons));
}

const std::vector<MessageButton> kOkCancel{{kYes, "OK"}, {kNo, "Cancel"}};

/// The message with the text of a list entry, which it names.
Message FromList(Message message, HINSTANCE module, int list, int index)
{
    message.text = GetIndStringC(module, list, index);
    message.module = module;
    message.list = list;
    message.index = index;
    return message;
}

} // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}

int ShowMessage(const Message& message)
{
    // The presenter may change who presents while it runs.
    if (const MessagePresenter present = Presenter())
        return present(message);
    std::cerr << TerminalLine(message) << '\n';
    return message.safeAnswer;
}

Util::TString TerminalLine(const Message& message)
{
    // A window breaks a message into paragraphs; one line of standard error runs them on.
    Util::TString text;
    std::string_view rest = message.text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        if (const std::string_view paragraph = Util::Trim(rest.substr(0, end)); !paragraph.empty())
            text += (text.empty() ? "" : " ") + Util::TString(paragraph);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return Util::OnOneLine(text);
}

Message NoticeMessage(MessageKind kind, std::string_view text)
{
    return {.kind = kind, .text = Util::TString(text), .buttons = {{kOkAnswer, "OK"}}, .safeAnswer = kOkAnswer};
}

Message LoadMessage(int messageId, MessageKind kind)
{
    Message message = NoticeMessage(kind, Util::Format("Message %d is missing.", messageId));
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

Message LoadListMessage(HINSTANCE module, int list, int index, MessageKind kind)
{
    return FromList(NoticeMessage(kind, {}), module, list, index);
}

void VTInfoMsgO(int messageId)
{
    ShowMessage(LoadMessage(messageId, MessageKind::Information));
}

void VTInfoMsgO(std::string_view text)
{
    ShowMessage(NoticeMessage(MessageKind::Information, text));
}

void VTWarnMsgO(int messageId)
{
    ShowMessage(LoadMessage(messageId, MessageKind::Warning));
}

void VTWarnMsgO(std::string_view text)
{
    ShowMessage(NoticeMessage(MessageKind::Warning, text));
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
    ShowMessage(NoticeMessage(MessageKind::Error, text));
}

void WarnMsgO(HINSTANCE module, int list, int index)
{
    ShowMessage(LoadListMessage(module, list, index, MessageKind::Warning));
}

int VTActionMessageO(int messageId)
{
    return ShowMessage(LoadMessage(messageId, MessageKind::Question));
}

bool VTConfirmMsgO(std::string_view title, std::string_view text)
{
    return Ask(title, text, kOkCancel) == kYes;
}

bool VTConfirmMsgO(int list, int index)
{
    return ShowMessage(FromList(Question("", {}, kOkCancel), GetVTWinInstance(), list, index)) == kYes;
}

bool ConfirmDeletionMsgO(std::string_view title, std::string_view text)
{
    Message question = Question(title, text, kOkCancel);
    question.safeIsDefault = true;
    return ShowMessage(question) == kYes;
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
