/*
 * Collects refusals caused by other users' locks and changes, and shows them as warnings later.
 * The functions that report one pick a LockMessage and hand it to Post, which builds the text and
 * drops a duplicate. ShowDelayedMessages then empties the one shared queue, oldest first, and
 * passes a window that has to go to its callback once the warning has been shown.
 */
#include "host/company/delayed_messages.h"

#include "host/base/messages.h"
#include "host/base/resources.h"

#include <algorithm>
#include <deque>

namespace {

struct DelayedMessage
{
    LockMessage entry;
    Util::TString text;
    FormWinTag* windowToClose = nullptr;

    // The window counts too, so the same text for two windows is queued twice and both get closed.
    bool operator==(const DelayedMessage&) const = default;
};

std::deque<DelayedMessage>& Queue()
{
    static std::deque<DelayedMessage> queue;
    return queue;
}

/// One event can meet the same refusal several times; the user is told once.
void Post(LockMessage entry, const EdListTag* list, std::string_view holder = {}, FormWinTag* close = nullptr)
{
    const std::string_view noun = list == GetCustomStyleListPtr() ? "template" : "entry";
    const Util::TString& pattern = HostString(kLockMessages, static_cast<int>(entry));
    DelayedMessage message{entry, Util::Substitute(pattern, {holder.empty() ? "Another user" : holder, noun}), close};
    if (std::find(Queue().begin(), Queue().end(), message) == Queue().end())
        Queue().push_back(std::move(message));
}

} // namespace

void DelayedEdListItemChangedMsg(FormWinTag*, EdListTag* list)
{
    Post(LockMessage::ItemChanged, list);
}

void DelayedEdListInUseMsg(std::string_view holder, EdListTag* list, InUseType what)
{
    Post(what == InUseType::Element ? LockMessage::ItemInUse : LockMessage::ListInUse, list, holder);
}

void DelayedEdListDeleteNCloseMsg(FormWinTag* window, EdListTag* list)
{
    Post(LockMessage::Deleted, list, {}, window);
}

void DelayedEdListChangedMsg(EdListTag* list)
{
    Post(LockMessage::ListChanged, list);
}

void ShowDelayedMessages(const std::function<void(FormWinTag*)>& close)
{
    while (!Queue().empty()) {
        // Taken off before it is shown, so that a nested call cannot show it again; one posted
        // meanwhile is still met by this loop.
        const DelayedMessage message = std::move(Queue().front());
        Queue().pop_front();
        Message warning =
            LoadListMessage(GetVTWinInstance(), kLockMessages, static_cast<int>(message.entry), MessageKind::Warning);
        warning.text = message.text;
        ShowMessage(warning);
        if (message.windowToClose && close)
            close(message.windowToClose);
    }
}
