#pragma once

#include "host/base/handles.h"
#include "host/company/list_element.h"

#include <functional>

// A refused lock is met in the middle of a window's event, where no message can be shown. These calls queue the
// message; the host shows it once the event is over, and at the latest when the company is closed.

enum class InUseType { Element = 0, List = 1 };

/// The application's string list of these messages, and its entries.
constexpr int kLockMessages = 2100;
enum class LockMessage { ItemChanged = 1, ItemInUse = 2, ListInUse = 3, Deleted = 4, ListChanged = 5 };

/// Another user has changed the element that the window, which may be null, shows.
void DelayedEdListItemChangedMsg(FormWinTag* window, EdListTag* list);

/// Another user is working on the element or on the whole list.
void DelayedEdListInUseMsg(std::string_view holder, EdListTag* list, InUseType what);

/// Another user has deleted the element; the window, which may be null, is then closed.
void DelayedEdListDeleteNCloseMsg(FormWinTag* window, EdListTag* list);

/// Another user has changed the list.
void DelayedEdListChangedMsg(EdListTag* list);

/// Shows the queued messages in order. `close` is given each window that is to be closed, which may be gone by now.
void ShowDelayedMessages(const std::function<void(FormWinTag*)>& close = {});
