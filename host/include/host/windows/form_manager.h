// The controls of a window, page or footer. Rectangles are in the pixels of the form that holds the control.
#pragma once

#include "host/base/color.h"
#include "host/base/handles.h"
#include "host/graphics/font.h"
#include "host/windows/bindings.h"
#include "host/windows/form_events.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

/// The id of the form's item list; 0 for a blank page.
int FormMgrGetFormID(const FormMgrTag* form);
/// The form view of the window's transaction.
int FormMgrGetView(const FormMgrTag* form);
/// The data record of the form's window.
void* FormMgrGetDataHandle(const FormMgrTag* form);
/// The same, as the type that the window's creator gave.
template <typename T>
T* FormMgrGetDataHandle(const FormMgrTag* form)
{
    return static_cast<T*>(FormMgrGetDataHandle(form));
}
/// The window that the form is, or lies in.
HWND FormMgrGetWindow(FormMgrTag* form);

/// Has every control, those of the pages included, read its source again.
void FormMgrRefresh(FormMgrTag* form);
/// Has one control read its source again.
void FormMgrRefreshObj(FormMgrTag* form, int id);
/// Has the whole form redrawn.
void FormMgrInval(FormMgrTag* form);
/// Has one control redrawn.
void FormMgrInvalObj(FormMgrTag* form, int id);
/// Stores the text that is being typed. False when it was refused.
bool FormMgrExit(FormMgrTag* form);
/// Resizes the form's window, sending FormEvent::Resize before it returns.
void FormMgrSize(FormMgrTag* form, int width, int height);
/// Records the size that the controls are now laid out for.
void FMSetSize(FormMgrTag* form, int width, int height);

/// The control of that id, or null.
FormObjTag* FormMgrGetObjHandle(FormMgrTag* form, int id);
/// Shows a control, or hides it when `show` is false.
void FormMgrShowObj(FormMgrTag* form, int id, bool show = true);
/// Hides a control. A row of a row table closes up when all of its controls are hidden.
void FormMgrHideObj(FormMgrTag* form, int id);
/// Enables a control, or disables it when `enable` is false.
void FormMgrEnableObj(FormMgrTag* form, int id, bool enable = true);
/// Disables a control.
void FormMgrDisableObj(FormMgrTag* form, int id);
/// Shows or hides several controls.
void FormMgrShowMultObj(FormMgrTag* form, std::span<const short> ids, bool show = true);
/// Enables or disables several controls.
void FormMgrEnableMultObj(FormMgrTag* form, std::span<const short> ids, bool enable = true);
/// A control's title. In buttons, check boxes and radio buttons '&' marks the mnemonic.
std::string FormMgrGetObjTitle(FormMgrTag* form, int id);
/// Sets a control's title, which a label shows as it is.
void FormMgrSetObjTitle(FormMgrTag* form, int id, std::string_view title);
/// A control's rectangle; an empty one when the form lacks it.
RECT FormMgrGetObjRect(FormMgrTag* form, int id);
/// Moves a control. One that the form lacks is logged as a warning, "Form 600 has no control 644 to move.", and
/// nothing moves.
void FMOffsetObjRect(FormMgrTag* form, int id, int dx, int dy);
/// Moves a control's right and bottom edges; a missing control is logged as by FMOffsetObjRect.
void FMResizeObjRect(FormMgrTag* form, int id, int dx, int dy);
/// Gives a control the keyboard focus.
void FormMgrSelectObj(FormMgrTag* form, int id);
/// Form units as pixels: 15 are the 24 pixels of one line of controls.
int FormPosition2PixelV(int units);

/// Shows a warning now, then puts the focus on the control.
void FormMgrWarnMsg(FormMgrTag* form, int id, std::string_view text);
/// The same with an entry of a string list.
void FormMgrWarnMsg(HINSTANCE module, FormMgrTag* form, int id, int stringList, int entry);
/// The same, once the event being handled has been answered.
void FormMgrDelayedWarnMsg(HINSTANCE module, FormMgrTag* form, int id, int stringList, int entry);

/// Bounds the width of a control of a window's grey bar.
void LayoutMgrSetMinMaxInfo(FormMgrTag* form, int id, int minWidth, int maxWidth);
/// Shares the width of a window among the bounded controls of its grey bar, left to right; labels keep their place
/// before them.
void DistributeSizeForCtrlsInGrayBar(FormMgrTag* form, int width);

/// Bits of a control's style.
namespace FormObjStyle {
constexpr unsigned kCaption = 0x1000; ///< The title is set small, as the caption of a box on a transaction form.
} // namespace FormObjStyle

/// The fonts of a control.
enum class FormFont {
    Regular,
    Bold,
};

/// Whether a control exists and has not been hidden.
bool FormObjIsVisible(const FormObjTag* object);
/// Whether a control exists and has not been disabled.
bool FormObjIsEnabled(const FormObjTag* object);
/// A control's rectangle.
RECT FormObjGetRect(const FormObjTag* object);
/// The part of a pane inside its frame and scroll bars; the rectangle of any other control.
RECT FormObjGetClientRect(const FormObjTag* object);
/// Gives a control a new rectangle.
void FormObjPosition(FormObjTag* object, const RECT& rect);
/// The window that the control lies in.
HWND FormObjGetWindow(FormObjTag* object);
/// A control's title.
std::string FormObjGetTitle(const FormObjTag* object);
/// Sets a control's title.
void FormObjSetTitle(FormObjTag* object, std::string_view title);
/// Puts a text in front of a control's title.
void FormObjPrependTitle(FormObjTag* object, std::string_view text);
/// Sets a control's font.
void FormObjSetFont(FormObjTag* object, FormFont font);
/// Shows a label in any font, as a sample of it.
void FormObjSetFont(FormObjTag* object, const LOGFONTA& font);
/// A control's FormObjStyle bits.
unsigned FormObjGetStyle(const FormObjTag* object);
/// Sets a control's FormObjStyle bits.
void FormObjSetStyle(FormObjTag* object, unsigned style);
/// Sets the swatch of a colour button, the fill of a pane or table, or the text colour of a label.
void FormObjSetColor(FormObjTag* object, const GlueColorTag& color);
/// Gives a button or picture another picture of its form's module.
void FormObjSetPicture(FormObjTag* object, int pictureId);
/// The items that a drop-down, combo or list offers.
ValueList FormObjGetChoices(const FormObjTag* object);
/// Replaces them.
void FormObjSetChoices(FormObjTag* object, ValueList items);
/// Takes the item of that value, if it is still there, out of this control's own copy of its value list.
void FormObjDeleteChoice(FormObjTag* object, long long value);

/// Says whether an item is offered.
using ChoiceFilter = std::function<bool(const ChoiceItem&)>;
/// Narrows what a drop-down, combo or list offers.
void FOEditAddFilter(FormObjTag* object, ChoiceFilter filter);

/// Which way a scroll bar runs.
enum class ScrollAxis {
    Horizontal,
    Vertical,
};

/// A scroll bar of a Bind::ScrollPane pane, or null.
ScrollBarTag* FormObjGetScrollBar(FormObjTag* pane, ScrollAxis axis);
/// Lets the thumb run from 0 to `maximum`.
void ScrollBarSetRange(ScrollBarTag* bar, int maximum);
/// Moves the thumb, telling nobody.
void ScrollBarSetPos(ScrollBarTag* bar, int position);
/// Where the thumb is.
int ScrollBarGetPos(const ScrollBarTag* bar);
