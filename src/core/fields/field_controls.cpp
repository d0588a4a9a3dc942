// How the generic fields show on the transaction form, and how they follow its size.

#include "core/fields/column_field.h"
#include "core/fields/footer_fields.h"
#include "core/fields/header_fields.h"
#include "host/base/log.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"

namespace {

/// The pass that shares the window's width among the header boxes.
struct BoxRow
{
    /// Negative when the boxes do not fit.
    int spareWidth = 0;
    int leftLimit = 0;
    /// Where the next box ends.
    int rightEdge = 0;
};

BoxRow s_boxRow;

template <typename Action>
void ForEachControl(const FormField& field, Action action)
{
    if (field.GetScreenFieldID() == SCREEN_FIELD_NOTUSED)
        return;
    for (int offset = 0; offset < field.GetScreenFieldCount(); ++offset)
        action(field.GetScreenFieldID() + offset);
}

FormObjTag* FirstControl(FormWinTag* window, const FormField& field)
{
    const int id = field.GetScreenFieldID();
    return id != SCREEN_FIELD_NOTUSED ? FormWinGetObjHandle(window, id) : nullptr;
}

} // namespace

void FormHeaderField::Create(FormWinTag* window, ZoritTableTag*)
{
    if (!GetIsOnScreen())
        ForEachControl(*this, [&](int id) { FormWinHideObj(window, id); });
    else if (FormObjTag* control = FirstControl(window, *this))
        FormObjSetTitle(control, GetScreenTitle());
}

void FormRightFixedField::ScreenResize(FormWinTag* window, int dx, int, bool)
{
    ForEachControl(*this, [&](int id) { FMOffsetObjRect(FormWinGetMgrHandle(window), id, dx, 0); });
}

void FormBoxField::SetScreenInformation(int shownBoxes, int spareWidth, int leftLimit, int rightEdge)
{
    s_numberOfVisibleBoxFields = shownBoxes;
    s_boxRow = {spareWidth, leftLimit, rightEdge};
}

void FormBoxField::Create(FormWinTag* window, ZoritTableTag* table)
{
    if (const FormObjTag* control = FirstControl(window, *this)) {
        m_BoxWidth = FormObjGetRect(control).Width();
        FormHeaderField::Create(window, table);
    }
}

int FormBoxField::NextScreenLeft(int width) const
{
    const int share = s_boxRow.spareWidth / s_numberOfVisibleBoxFields;
    if (s_boxRow.spareWidth < 0)
        width += share;
    else if (width < m_BoxWidth)
        width = std::min(width + share, m_BoxWidth);
    else
        s_boxRow.spareWidth += share; // A box at its full width leaves its share to the others.
    return std::max(s_boxRow.rightEdge - width, s_boxRow.leftLimit);
}

void FormBoxField::ScreenResize(FormWinTag* window, int dx, int, bool changed)
{
    const FormObjTag* first = FirstControl(window, *this);
    if ((dx == 0 && !changed) || !FormObjIsVisible(first) ||
        !Util::Ops::Verify(s_numberOfVisibleBoxFields != 0, "s_numberOfVisibleBoxFields != 0"))
        return;

    const int left = NextScreenLeft(FormObjGetRect(first).Width());
    ForEachControl(*this, [&](int id) {
        if (FormObjTag* control = FormWinGetObjHandle(window, id)) {
            const RECT rect = FormObjGetRect(control);
            FormObjPosition(control, {left, rect.top, s_boxRow.rightEdge, rect.bottom});
        }
    });
    s_boxRow.rightEdge = left - 1;
}

void FormColumnField::Create(FormWinTag*, ZoritTableTag* table)
{
    const int column = GetScreenFieldID();
    if (column == SCREEN_FIELD_NOTUSED)
        return;
    if (GetIsOnScreen()) {
        TableSetColumnTitle(table, column, GetScreenTitle());
        TableShowColumn(table, column);
    } else {
        TableHideColumn(table, column);
    }
}

void FormFooterField::Create(FormWinTag*, ZoritTableTag* table)
{
    ForEachControl(*this, [&](int cell) { GetIsOnScreen() ? TableFtrShow(table, cell) : TableFtrHide(table, cell); });
    if (GetIsOnScreen() && GetScreenFieldID() != SCREEN_FIELD_NOTUSED)
        TableSetFtrFieldTitle(table, GetScreenFieldID(), GetScreenTitle());
}
