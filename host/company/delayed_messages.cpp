#include "host/company/delayed_messages.h"

#include "host/base/messages.h"

#include <algorithm>
#include <deque>

namespace {

struct DelayedMessage
{
    Util::TString text;
    FormWinTag* windowToClose = nullptr;

    bool operator==(const DelayedMessage&) const = default;
};

std::deque<DelayedMessage>& Queue()
{
    static std::deque<DelayedMessage> queue;
    return queue;
}

/// One event can meet the same refusal several times; the user is told once.
void Post(std::string_view pattern, const EdListTag* list, std::string_view holder = {}, FormWinTag* close = nullptr)
{
    const std::string_view noun = list == GetCustomStyleListPtr() ? "template" : "entry";
    DelayedMessage message{Util::Substitute(pattern, {holder.empty() ? "Another user" : holder, noun}), close};
    if (std::find(Queue().begin(), Queue().end(), message) == Queue().end())
        Queue().push_back(std::move(message));
}

} // namespace

void DelayedEdListItemChangedMsg(FormWinTag*, EdListTag* list)
{
    Post("%s has changed this %s since you opened it. Close it and open it again to work on the latest version.", list);
}

void DelayedEdListInUseMsg(std::string_view holder, EdListTag* list, InUseType what)
{
    Post(what == InUseType::Element ? "%s is working on this %s. You can change it when they have finished."
                                    : "%s is working on the %s list. Try again when they have finished.",
         list, holder);
}

void DelayedEdListDeleteNCloseMsg(FormWinTag* window, EdListTag* list)
{
    Post("%s has deleted this %s, so your changes cannot be kept.", list, {}, window);
}

void DelayedEdListChangedMsg(EdListTag* list)
{
    Post("%s has changed the %s list. Check the name and try again.", list);
}

void ShowDelayedMessages(const std::function<void(FormWinTag*)>& close)
{
    while (!Queue().empty()) {
        const DelayedMessage message = std::move(Queue().front());
        Queue().pop_front();
        VTWarnMsgO(message.text);
        if (message.windowToClose && close)
            close(message.windowToClose);
    }
}
