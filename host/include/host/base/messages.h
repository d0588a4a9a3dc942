#pragma once

#include "host/base/handles.h"
#include "host/base/text.h"

#include <functional>
#include <vector>

// A numbered message is a resource of the application:
//
//     [message 18500]
//     title   "Copy the template?"          # optional
//     text    "..."
//     button  1 "&Yes"                      # the answer and the label; without any, OK
//     button  0 "&No" safe                  # the answer when nobody can be asked, and Esc's

/// How a message looks: a notice, a warning, an error or a question.
enum class MessageKind { Information, Warning, Error, Question };

/// A button of a message, and the answer that choosing it gives.
struct MessageButton
{
    int answer = 0;
    Util::TString label;
};

/// A message for the user, with its buttons.
struct Message
{
    MessageKind kind = MessageKind::Information;
    /// The number of the message's resource, or 0 for a text of the caller's.
    int id = 0;
    /// For a text that is an entry of a string list: the list's module, the list and the entry; else null and 0.
    HINSTANCE module = nullptr;
    int list = 0;
    int index = 0;
    Util::TString title;
    Util::TString text;
    /// The first is the default, unless `safeIsDefault`.
    std::vector<MessageButton> buttons;
    int safeAnswer = 0;
    /// Enter gives the safe answer, as it should where the other loses something for good.
    bool safeIsDefault = false;
};

/// Shows a message and gives the chosen button's answer.
using MessagePresenter = std::function<int(const Message&)>;

/// Changes who shows messages and gives back who did. An empty presenter writes them to standard error and takes the
/// safe answer.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

/// Shows the message through the presenter.
int ShowMessage(const Message& message);

/// A message's text as standard error shows it: its paragraphs on one line, and whatever it repeats escaped.
Util::TString TerminalLine(const Message& message);

/// The application's numbered message.
Message LoadMessage(int messageId, MessageKind kind);

/// A notice with an OK button.
Message NoticeMessage(MessageKind kind, std::string_view text);
/// The same, whose text is an entry of a module's string list.
Message LoadListMessage(HINSTANCE module, int list, int index, MessageKind kind);

/// Show a numbered message, or a text, as a notice, a warning or an error, with an OK button.
void VTInfoMsgO(int messageId);
void VTInfoMsgO(std::string_view text);
void VTWarnMsgO(int messageId);
void VTWarnMsgO(std::string_view text);
/// The same as VTWarnMsgO, under the name that some callers use.
void VTWarnMsgO3(int messageId);
void VTErrorMsgO(int messageId);
void VTErrorMsgO(std::string_view text);

/// Warns with an entry of a module's string list.
void WarnMsgO(HINSTANCE module, int list, int index);

/// Shows a numbered message with its own buttons and gives the chosen one's answer.
int VTActionMessageO(int messageId);

/// Asks with OK and Cancel; true for OK.
bool VTConfirmMsgO(std::string_view title, std::string_view text);
/// The same with an entry of one of the application's string lists, without a title.
bool VTConfirmMsgO(int list, int index);

/// Asks with OK and Cancel whether to delete something, Cancel being the default; true for OK.
bool ConfirmDeletionMsgO(std::string_view title, std::string_view text);

/// Asks with Yes and No; true for Yes.
bool YesNoMsgO(std::string_view title, std::string_view text);
bool ConfirmMsgO(std::string_view title, std::string_view text);

enum class Answer { No = 0, Yes = 1, Cancel = 2 };

/// Asks with Yes, No and Cancel.
Answer YesNoCancelMsgO(std::string_view title, std::string_view text);
