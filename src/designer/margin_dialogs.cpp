/*
 * Runs two dialogs, each from start to end inside its constructor, and hands the outcome back
 * through a reference from the caller. The edits work on a private copy of the margins, which
 * reaches the caller when the dialog ends with OK and something was changed. A table of the four
 * sides ties each edit to its margin, the opposite margin, the printer's minimum and the page
 * extent, so validation, change tracking and display need no code per side. A click on OK may open
 * the second dialog, which offers to raise margins to the printer's minimum.
 */
#include "designer/margin_dialogs.h"

#include "core/dim.h"
#include "core/page_info.h"
#include "core/style_registry.h"
#include "designer/designer_ids.h"
#include "designer/dialog_placement.h"
#include "host/base/resources.h"

#include <algorithm>

namespace {

constexpr int kLeastPrintable = 4 * kUnitsPerInch;
constexpr int kMarginTexts = 1100;
constexpr int kMarginTooLarge = 3;

// Members are named by pointer, so the same expression serves each side: for the left edit,
// `opposite` reads the right margin and `extent` the page width.
struct Side
{
    short edit;
    short userText;
    short printerText;
    std::int32_t D_RECT::*margin;
    std::int32_t D_RECT::*opposite;
    std::int32_t PR_MARGINS::*printerMargin;
    std::int32_t SIZE::*extent;
};

/// In the order of the dialog's edits.
constexpr Side kSides[] = {
    {MarginControl::kTop, MarginControl::kUserTop, MarginControl::kPrinterTop, &D_RECT::top, &D_RECT::bottom,
     &PR_MARGINS::top, &SIZE::cy},
    {MarginControl::kLeft, MarginControl::kUserLeft, MarginControl::kPrinterLeft, &D_RECT::left, &D_RECT::right,
     &PR_MARGINS::left, &SIZE::cx},
    {MarginControl::kRight, MarginControl::kUserRight, MarginControl::kPrinterRight, &D_RECT::right, &D_RECT::left,
     &PR_MARGINS::right, &SIZE::cx},
    {MarginControl::kBottom, MarginControl::kUserBottom, MarginControl::kPrinterBottom, &D_RECT::bottom, &D_RECT::top,
     &PR_MARGINS::bottom, &SIZE::cy},
};

const Side* FindSide(short edit)
{
    const auto* side =
        std::find_if(std::begin(kSides), std::end(kSides), [&](const Side& s) { return s.edit == edit; });
    return side == std::end(kSides) ? nullptr : side;
}

// A negative limit, which arises when the opposite margin already takes too much, is shown as
// zero. The fraction is padded to three digits, so 50 reads 050.
Util::TString TooLargeMessage(int largest)
{
    const CDim length(std::max(largest, 0), DimUnit::kInch);
    return Util::Substitute(
        GetIndStringC(GetStyleInstance(), kMarginTexts, kMarginTooLarge),
        {length.GetWholeString(), Util::Format("%03d", length.GetFraction()), length.GetUnitString()});
}

} // namespace

CMarginDlg::CMarginDlg(HWND parent, bool& changed, D_RECT& margins, const CPageInfo& page, bool checkPrinter)
    : m_Parent(parent), m_Margins(margins), m_Original(margins), m_CheckPrinter(checkPrinter), m_Page(page)
{
    BindingList bindings;
    for (const Side& side : kSides)
        bindings.push_back(Bind::Length(&(m_Margins.*side.margin)));
    // Run is evaluated first, so m_Changed is read after the handlers have set it. `margins` must
    // stay untouched until then, because m_Original refers to it and OnDataChanged compares with
    // it.
    changed = Run(GetStyleInstance(), DesignerWindow::kMargins, parent, bindings) == FormButton::kOk && m_Changed;
    if (changed)
        margins = m_Margins;
}

bool CMarginDlg::OnCreate()
{
    PlaceOverParent(GetHFormWin(), m_Parent);
    return true;
}

bool CMarginDlg::OnValidateField(short id, long long value)
{
    const Side* side = FindSide(id);
    if (!side)
        return true;
    // On a page 8.5 inches wide with a right margin of 0.5, the left one may be at most 8.5 - 0.5
    // - 4 = 4 inches; exactly 4 passes.
    const int largest = m_Page.GetMetrics().extent.*side->extent - m_Margins.*side->opposite - kLeastPrintable;
    if (value <= largest)
        return true;
    FormWinWarnMsg(GetHFormWin(), id, TooLargeMessage(largest));
    return false;
}

void CMarginDlg::OnDataChanged(short id)
{
    const Side* side = FindSide(id);
    if (side && m_Margins.*side->margin != m_Original.*side->margin)
        m_Changed = true;
}

ClickResult CMarginDlg::OnObjClick(short id)
{
    // Margins below the printer's are the user's to keep, so OK closes the dialog whatever they answer.
    if (id == FormButton::kOk)
        ValidateMargins(true);
    return ClickResult::Default;
}

bool CMarginDlg::ValidateMargins(bool ask)
{
    if (!m_CheckPrinter)
        return true;
    const PR_MARGINS printer = m_Page.GetMetrics().minimumMargins;
    D_RECT raised = m_Margins;
    // A margin of 100 against a printer minimum of 167 becomes 167; one of 300 stays.
    for (const Side& side : kSides)
        raised.*side.margin = std::max(raised.*side.margin, printer.*side.printerMargin);
    if (raised == m_Margins)
        return true;
    if (!ask)
        return false;

    short answer = FormButton::kCancel;
    // The constructor runs the question, so `answer` is final once this line is done.
    const CMarginErrorDlg question(GetHFormWin(), answer, m_Margins, printer);
    if (answer != FormButton::kOk)
        return false;
    m_Margins = raised;
    // The raise does not pass through OnDataChanged. Without the flag the constructor would drop
    // the raised margins.
    m_Changed = true;
    return true;
}

CMarginErrorDlg::CMarginErrorDlg(HWND parent, short& result, const D_RECT& user, const PR_MARGINS& printer)
    : m_Parent(parent), m_User(user), m_Printer(printer)
{
    result = Run(GetStyleInstance(), DesignerWindow::kMarginError, parent);
}

bool CMarginErrorDlg::OnCreate()
{
    PlaceOverParent(GetHFormWin(), m_Parent);
    const auto show = [&](short id, int margin) {
        FormWinSetObjTitle(GetHFormWin(), id, CDim(margin, DimUnit::kInch).GetNumericString());
    };
    for (const Side& side : kSides) {
        show(side.userText, m_User.*side.margin);
        show(side.printerText, m_Printer.*side.printerMargin);
    }
    return true;
}
