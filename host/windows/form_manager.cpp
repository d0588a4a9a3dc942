/*
 * Gives a form's code a set of free functions for reading and changing a form and its controls
 * through handles and control ids. Most of those that take an id turn it into a control with
 * FormMgrGetObjHandle, then leave the work to the control or the form. The FormObj functions start
 * from the control itself and accept null, so a failed lookup can be passed straight on to them.
 * For a null handle the getters answer with zero, false, null or an empty value, and the plain
 * setters do nothing.
 */
#include "host/windows/form_manager.h"

#include "graphics/qt_font.h"
#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "windows/controls/choices.h"
#include "windows/controls/panes.h"
#include "windows/window.h"

int FormMgrGetFormID(const FormMgrTag* form)
{
    return form ? form->Id() : 0;
}

int FormMgrGetView(const FormMgrTag* form)
{
    return form ? form->Window().Spec().view : 0;
}

void* FormMgrGetDataHandle(const FormMgrTag* form)
{
    return form ? form->Window().Spec().data : nullptr;
}

HWND FormMgrGetWindow(FormMgrTag* form)
{
    // The handle is the address of the form's window object, so it is good only for as long as
    // that window lives.
    return form ? &form->Window() : nullptr;
}

void FormMgrRefresh(FormMgrTag* form)
{
    if (!form)
        return;
    // The values are loaded before the form is invalidated, so that the painting that follows
    // shows the new state.
    form->Load();
    form->Invalidate();
}

void FormMgrRefreshObj(FormMgrTag* form, int id)
{
    // The lookup gives null for a null form, so form is known to be set by the time IsDetached is
    // asked.
    if (FormObjTag* object = FormMgrGetObjHandle(form, id); object && !form->IsDetached())
        object->Load();
}

void FormMgrInval(FormMgrTag* form)
{
    if (form)
        form->Invalidate();
}

void FormMgrInvalObj(FormMgrTag* form, int id)
{
    // Only a control that has no Qt widget is drawn on the form's surface; one that has a widget
    // is painted by Qt and needs nothing here.
    if (const FormObjTag* object = FormMgrGetObjHandle(form, id); object && !object->Widget())
        form->GetSurface().Invalidate(object->Rect());
}

bool FormMgrExit(FormMgrTag* form)
{
    // True means that the form can be left: a null form has no typing to commit, and otherwise
    // CommitTyping decides.
    return !form || form->CommitTyping();
}

// Resizes the window that holds the form, whereas FMSetSize sets the size on the form itself.
void FormMgrSize(FormMgrTag* form, int width, int height)
{
    if (form)
        form->Window().Resize({width, height});
}

void FMSetSize(FormMgrTag* form, int width, int height)
{
    if (form)
        form->SetSize({width, height});
}

FormObjTag* FormMgrGetObjHandle(FormMgrTag* form, int id)
{
    return form ? form->Find(id) : nullptr;
}

void FormMgrShowObj(FormMgrTag* form, int id, bool show)
{
    if (FormObjTag* object = FormMgrGetObjHandle(form, id))
        object->SetVisible(show);
}

void FormMgrHideObj(FormMgrTag* form, int id)
{
    FormMgrShowObj(form, id, false);
}

void FormMgrEnableObj(FormMgrTag* form, int id, bool enable)
{
    if (FormObjTag* object = FormMgrGetObjHandle(form, id))
        object->SetEnabled(enable);
}

void FormMgrDisableObj(FormMgrTag* form, int id)
{
    FormMgrEnableObj(form, id, false);
}

// Goes through the ids one at a time, so an id that the form lacks is skipped without stopping the
// rest, and an empty list changes nothing.
void FormMgrShowMultObj(FormMgrTag* form, std::span<const short> ids, bool show)
{
    for (const short id : ids)
        FormMgrShowObj(form, id, show);
}

void FormMgrEnableMultObj(FormMgrTag* form, std::span<const short> ids, bool enable)
{
    for (const short id : ids)
        FormMgrEnableObj(form, id, enable);
}

std::string FormMgrGetObjTitle(FormMgrTag* form, int id)
{
    // An unknown id arrives as null, which FormObjGetTitle answers with an empty string.
    return FormObjGetTitle(FormMgrGetObjHandle(form, id));
}

void FormMgrSetObjTitle(FormMgrTag* form, int id, std::string_view title)
{
    FormObjSetTitle(FormMgrGetObjHandle(form, id), title);
}

RECT FormMgrGetObjRect(FormMgrTag* form, int id)
{
    return FormObjGetRect(FormMgrGetObjHandle(form, id));
}

namespace {

/// The control to move, or null; a control that the form lacks is logged, as its layout leaves out what the form's
/// code expects of it.
FormObjTag* ControlToMove(FormMgrTag* form, int id)
{
    FormObjTag* object = FormMgrGetObjHandle(form, id);
    // A null form is passed over in silence, since the text of the warning needs the form's id.
    if (form && !object)
        Log(LogLevel::Warning,
            "Form " + std::to_string(form->Id()) + " has no control " + std::to_string(id) + " to move.");
    return object;
}

} // namespace

void FMOffsetObjRect(FormMgrTag* form, int id, int dx, int dy)
{
    // The move goes through FormObjPosition and not straight to SetRect, so that the form's rows
    // are laid out again afterwards.
    if (FormObjTag* object = ControlToMove(form, id))
        FormObjPosition(object, object->Rect().Moved(dx, dy));
}

void FMResizeObjRect(FormMgrTag* form, int id, int dx, int dy)
{
    if (FormObjTag* object = ControlToMove(form, id)) {
        const RECT rect = object->Rect();
        // The top left corner stays and only the far edges move: {10, 10, 60, 30} with dx 20 and
        // dy -5 becomes {10, 10, 80, 25}. Negative values shrink the control.
        FormObjPosition(object, {rect.left, rect.top, rect.right + dx, rect.bottom + dy});
    }
}

void FormMgrSelectObj(FormMgrTag* form, int id)
{
    // The controls of a detached form are not given the focus.
    if (FormObjTag* object = FormMgrGetObjHandle(form, id); object && !form->IsDetached())
        object->Focus();
}

int FormPosition2PixelV(int units)
{
    constexpr int kLineUnits = 15;
    constexpr int kLinePixels = 24;
    // Multiplies first to keep the precision: 10 units give 240 / 15 = 16 pixels, while dividing
    // 24 by 15 first would leave 1 and give 10. The division drops the fraction, so 1 unit gives 1
    // pixel and not 1.6.
    return units * kLinePixels / kLineUnits;
}

void FormMgrWarnMsg(FormMgrTag* form, int id, std::string_view text)
{
    // The warning does not depend on the form: with a null form or an unknown id it is still
    // given, and only the selection is left out.
    VTWarnMsgO(text);
    FormMgrSelectObj(form, id);
}

void FormMgrWarnMsg(HINSTANCE module, FormMgrTag* form, int id, int stringList, int entry)
{
    ShowMessage(LoadListMessage(module, stringList, entry, MessageKind::Warning));
    FormMgrSelectObj(form, id);
}

void FormMgrDelayedWarnMsg(HINSTANCE module, FormMgrTag* form, int id, int stringList, int entry)
{
    // The text is loaded now, even if it is shown later, so the module's string list is not needed
    // again when the warning appears.
    Message warning = LoadListMessage(module, stringList, entry, MessageKind::Warning);
    // With no form there is no window to hold the warning back, so it is shown at once.
    if (form)
        form->Window().WarnLater(*form, id, std::move(warning));
    else
        ShowMessage(warning);
}

void LayoutMgrSetMinMaxInfo(FormMgrTag* form, int id, int minWidth, int maxWidth)
{
    if (FormObjTag* object = FormMgrGetObjHandle(form, id))
        form->LimitWidth(*object, minWidth, maxWidth);
}

void DistributeSizeForCtrlsInGrayBar(FormMgrTag* form, int width)
{
    if (form)
        form->SpreadGreyBar(width);
}

bool FormObjIsVisible(const FormObjTag* object)
{
    return object && object->IsVisible();
}

bool FormObjIsEnabled(const FormObjTag* object)
{
    return object && object->IsEnabled();
}

RECT FormObjGetRect(const FormObjTag* object)
{
    return object ? object->Rect() : RECT{};
}

RECT FormObjGetClientRect(const FormObjTag* object)
{
    return object ? object->ClientRect() : RECT{};
}

void FormObjPosition(FormObjTag* object, const RECT& rect)
{
    if (!object)
        return;
    // The rows are laid out after the rectangle has been set, so that the layout works from the
    // control's new place.
    object->SetRect(rect);
    object->Form().LayOutRows();
}

HWND FormObjGetWindow(FormObjTag* object)
{
    return object ? &object->Form().Window() : nullptr;
}

std::string FormObjGetTitle(const FormObjTag* object)
{
    return object ? object->Title() : std::string();
}

void FormObjSetTitle(FormObjTag* object, std::string_view title)
{
    if (object)
        object->SetTitle(title);
}

void FormObjPrependTitle(FormObjTag* object, std::string_view text)
{
    // The joined title is built as a new string before it is set, so the text may even be a view
    // of the control's present title.
    FormObjSetTitle(object, std::string(text) + FormObjGetTitle(object));
}

// Works as a switch for bold: any font other than FormFont::Bold turns it off.
void FormObjSetFont(FormObjTag* object, FormFont font)
{
    if (object)
        object->SetBold(font == FormFont::Bold);
}

void FormObjSetFont(FormObjTag* object, const LOGFONTA& font)
{
    // A described font can only be given to a Qt widget, so the call has no effect on a control
    // without one.
    if (object && object->Widget())
        object->Widget()->setFont(ToQFont(font));
}

unsigned FormObjGetStyle(const FormObjTag* object)
{
    return object ? object->Style() : 0;
}

void FormObjSetStyle(FormObjTag* object, unsigned style)
{
    if (object)
        object->SetStyle(style);
}

void FormObjSetColor(FormObjTag* object, const GlueColorTag& color)
{
    if (object)
        object->SetColor(color);
}

void FormObjSetPicture(FormObjTag* object, int pictureId)
{
    if (object)
        object->SetPicture(pictureId);
}

ValueList FormObjGetChoices(const FormObjTag* object)
{
    // The cast gives null for a null object as well as for a control of another type, so one test
    // covers both. The other functions for choices and the one for scroll bars rely on the same.
    const auto* choice = dynamic_cast<const ChoiceControl*>(object);
    return choice ? choice->Offered() : ValueList();
}

void FormObjSetChoices(FormObjTag* object, ValueList items)
{
    if (auto* choice = dynamic_cast<ChoiceControl*>(object))
        choice->SetItems(std::move(items));
}

void FormObjDeleteChoice(FormObjTag* object, long long value)
{
    if (auto* choice = dynamic_cast<ChoiceControl*>(object))
        choice->DeleteItem(value);
}

void FOEditAddFilter(FormObjTag* object, ChoiceFilter filter)
{
    if (auto* choice = dynamic_cast<ChoiceControl*>(object))
        choice->AddFilter(std::move(filter));
}

ScrollBarTag* FormObjGetScrollBar(FormObjTag* pane, ScrollAxis axis)
{
    const auto* control = dynamic_cast<PaneControl*>(pane);
    return control ? control->ScrollBar(axis) : nullptr;
}

void ScrollBarSetRange(ScrollBarTag* bar, int maximum)
{
    // A negative maximum becomes 0, so a caller can pass a plain difference: content of 80 in a
    // pane of 100 gives -20, which leaves nothing to scroll.
    if (bar)
        bar->setMaximum(std::max(maximum, 0));
}

void ScrollBarSetPos(ScrollBarTag* bar, int position)
{
    // Qt keeps the value within the bar's range, so the range has to be set first: position 50
    // with a maximum of 20 ends up as 20.
    if (bar)
        bar->setValue(position);
}

int ScrollBarGetPos(const ScrollBarTag* bar)
{
    return bar ? bar->value() : 0;
}
