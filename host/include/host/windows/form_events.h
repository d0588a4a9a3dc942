// What a form window tells its procedure, and what the procedure may answer.
#pragma once

#include "host/base/geometry.h"
#include "host/base/handles.h"

#include <cstdint>

/// The controls of one window, tab page or table footer.
struct FormMgrTag;
/// One control.
struct FormObjTag;
/// A page that is waiting for its controls, or showing them.
struct SubFormTag;
/// A tab control.
struct SubTabTag;
/// A table control.
struct ZoritTableTag;
/// One of the two scroll bars of a drawn pane.
struct ScrollBarTag;

/// The ids that mean the same in every window.
namespace FormButton {
constexpr short kOk = 51;
constexpr short kCancel = 52;
constexpr short kHelp = 53;
constexpr short kPrint = 57;
constexpr short kDefault = 59;
constexpr short kClose = 60; ///< Closes its window as OK does, with its own id.
} // namespace FormButton

/// The id of no control. Every call does nothing for it, as for any id that the form lacks.
constexpr short kNoControl = -1;

/// The events of a window or page procedure. Answer 0 to those that say nothing else.
///
/// Opening: Create, LoadData, Restart (value1 0), the controls read their sources, FirstShow, Shown, SetFirstFocus.
/// An edit: Lock, ValidateField, the source is written, Click (check boxes and radio buttons), DataChanged.
/// Accepting: QueryClose (value2 0), LockForSave, Validate, Save, UnlockAfterSave, Destroy.
/// An exception that leaves a procedure is shown to the user, and refuses whatever the event can refuse.
/// The close box: IsDirty, and when it is, QueryClose (value2 1).
enum class FormEvent : short {
    Create = 0,            ///< value1: the creator's value. Non-zero: the window never shows.
    Validate = 2,          ///< Non-zero keeps the window open.
    Save = 3,              ///< Non-zero keeps the window open.
    PageShown = 8,         ///< To a page, after BindPage.
    ValidateField = 9,     ///< value1: the proposed whole number or length. Non-zero refuses it.
    Click = 13,            ///< Answer a ClickResult.
    IsDirty = 14,          ///< Non-zero: there is something to lose.
    DataChanged = 15,      ///< The control's source has a new value. Non-zero puts the old one back.
    GetRow = 17,           ///< To the form of a Bind::Rows table. value1: the RowRequest to fill.
    GetRowCount = 18,      ///< To the form of a Bind::Rows table. Answer the number of rows.
    Destroy = 29,          ///< The last event of a window.
    LoadData = 33,         ///< Fill the data record. Non-zero: the window never shows.
    Restart = 34,          ///< value1: 0 on opening, FormWinRestart's value, or the extra word of a click's answer.
    BeforeKey = 36,        ///< value1: the KeyInfo. Non-zero keeps the key from the focused control.
    Resize = 37,           ///< value1, value2: the new width and height; FormWinGetSize still answers the old.
    GetMinMaxInfo = 39,    ///< value1, value2: the smallest and the largest size, each a SIZE to change.
    SetMenuState = 45,     ///< value1: the MenuState of the menu or submenu about to open.
    Command = 46,          ///< value1: the command number.
    Paint = 50,            ///< value1: the PaintInfo. Sent to the window after its panes were drawn.
    FirstShow = 54,        ///< The window has its size and is about to show.
    QueryClose = 58,       ///< value2: 1 from the close box, else 0. Answer a FormQueryCloseActionType.
    Revert = 59,           ///< Asks whether the edits can be taken back; -1 says no.
    Reposition = 62,       ///< Lay the window out afresh.
    DrawPane = 63,         ///< value1: the GDrawDevice to draw pane `id` with.
    Shown = 77,            ///< The window is open; the moment for a notice.
    Activate = 78,         ///< A modeless window came to the front.
    BindPage = 79,         ///< To a page. value1: the SubFormTag for SubFormSetOffsets. Non-zero leaves it blank.
    Lock = 86,             ///< To the window, before any edit in it or its pages. Non-zero refuses the edit.
    LockForSave = 88,      ///< Non-zero keeps the window open.
    UnlockAfterSave = 90,  ///< Follows every LockForSave that answered 0.
    PaneClick = 94,        ///< value1: the PaneClick. Sent when the left button goes down in pane `id`.
    GetContextMenu = 102,  ///< Answer the MenuInfo for pane `id`, or 0.
    FreeContextMenu = 103, ///< value1: that MenuInfo, which has closed.
    SetFirstFocus = 113,   ///< The first control has the focus; choose another with FormWinSelectObj.
};
using FormEventType = FormEvent;

/// The procedure of a window.
using FormWinProc = long long (*)(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                  long long value2);
/// The procedure of a tab page or table footer. The controls of a page report to it alone.
using FormMgrProc = long long (*)(FormMgrTag* page, FormEvent event, FormObjTag* object, short id, long long value1,
                                  long long value2);

/// The object that an event value points to.
template <typename T>
T* FormValueAs(long long value)
{
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(value));
}

/// A pointer as an event value or answer.
inline long long ToFormValue(const void* pointer)
{
    return reinterpret_cast<std::intptr_t>(pointer);
}

/// What becomes of the window after a click.
enum class ClickResult : short {
    Restart = -4,     ///< It stays open, gets FormEvent::Restart and reads its sources again.
    CloseWithId = -3, ///< It is accepted; its result is the clicked id.
    Cancel = -2,      ///< It closes unsaved with FormButton::kCancel.
    Refuse = -1,      ///< It stays open.
    Default = 0,      ///< OK accepts, Cancel cancels, Help shows the help; other controls do nothing more.
    StayOpen = 1,     ///< It stays open.
};
using FormClickReturnType = ClickResult;

/// The answer to FormEvent::Click.
constexpr long long ToAnswer(ClickResult result, short extra = 0)
{
    return static_cast<long long>(extra) * 0x10000 + static_cast<unsigned short>(result);
}

/// What the close box does to a dirty window. The answer is ignored when the window is being accepted.
enum class FormQueryCloseActionType : short {
    Discard = 0,
    Accept = 1,
    StayOpen = 2,
};

/// The answer to FormEvent::QueryClose.
constexpr long long ToAnswer(FormQueryCloseActionType action)
{
    return static_cast<long long>(action);
}

/// The answer to FormEvent::QueryClose of a window that never asks: its close box discards.
constexpr long long DiscardOnCloseBox(long long value2)
{
    return ToAnswer(value2 == 0 ? FormQueryCloseActionType::Accept : FormQueryCloseActionType::Discard);
}

/// A key. Any other key is its character; Ctrl with a letter is that letter's control character.
enum class FormKey : short {
    None = 0,
    Enter = 13,
    CtrlQ = 17,
    CtrlY = 25,
    CtrlZ = 26,
    Escape = 27,
    Up = 261,
    Left = 262,
    Right = 263,
    Down = 264,
    ShiftTab = 267,
    Tab = 268,
    ShiftLeft = 269,
    ShiftRight = 270,
    ShiftUp = 273,
    ShiftDown = 274,
    Delete = 316,
    PageDown = 317,
    PageUp = 361,
};

/// The value of FormEvent::BeforeKey.
struct KeyInfo
{
    FormKey key = FormKey::None;
};

/// The value of FormEvent::PaneClick.
struct PaneClick
{
    POINT point; ///< In the window's pixels.
    bool shift = false;
    bool doubleClick = false;
};

/// The value of FormEvent::Paint.
struct PaintInfo
{
    RECT update; ///< Bounds what has to be drawn, in the window's pixels.
};

/// The application's own commands, as FormEvent::Command carries them.
namespace FormCommand {
constexpr short kPrint = 107;
constexpr short kUndo = 119;
constexpr short kRedo = 401;
} // namespace FormCommand

/// The messages of a tab control's procedure.
enum class SubTabMsgType : short {
    GetPageProc = 0, ///< A page is about to be built. value1: the FormMgrProc variable to set.
    PageShown = 5,   ///< The page is built and shown.
};
using SubTabProcType = long long (*)(SubTabTag* tabs, SubTabMsgType message, short tabId, long long value1,
                                     long long value2);

/// What the user did to a scroll bar. The procedure moves the thumb itself, with ScrollBarSetPos.
enum class ScrollMessage : short {
    None = 0,
    LineBack = 3,
    LineForward = 4,
    PageBack = 5,
    PageForward = 6,
    ToPosition = 10,
};
using ScrollBarProc = void (*)(ScrollBarTag* bar, ScrollMessage message, int position);

/// The messages of a Bind::Table procedure. The table reads and edits its rows through one record, whose type is the
/// procedure's own.
enum class TableMessage : short {
    GetRowCount = 10,   ///< Answer the number of rows.
    GetRow = 13,        ///< Copy row value1 into the record value2.
    RowActivated = 27,  ///< value1: the row.
    BeforeRowEdit = 29, ///< value1: the row; value2: the column. Non-zero refuses the edit.
    SetRow = 33,        ///< Take row value1 back from the edited record value2. Non-zero refuses it.
    BindColumns = 46,   ///< Tie the columns to the members of the record value2 with TableSetOffsets.
    NewRecord = 98,     ///< Answer a new record.
    ResetRecord = 99,   ///< Empty the record value2.
    FreeRecord = 100,   ///< Delete the record value2.
};
using TableProc = long long (*)(ZoritTableTag* table, TableMessage message, long long value1, long long value2);
