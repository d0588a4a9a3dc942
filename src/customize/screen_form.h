// What the templates share that open a transaction form on screen.
#pragma once

#include "host/windows/form_events.h"

#include <initializer_list>
#include <optional>

class FormFieldManager;

/// Hands the events of a transaction form to the template that its CStyleUI holds, and deletes the template with the
/// window. Answers 0 without either.
long long StyleInvoiceProcShell(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                long long value2);

/// How some controls follow the size of their window. The widened ones go with every change, and are skipped where
/// the window lacks them; the others move only along a side that changed, and the host logs any that is missing.
struct ControlMoves
{
    /// Their right edges go with the width; the bottom edges of `grown` with the height too.
    std::initializer_list<short> widened{};
    std::initializer_list<short> grown{};
    /// They move with the right edge, the bottom edge, or both.
    std::initializer_list<short> right{};
    std::initializer_list<short> down{};
    std::initializer_list<short> corner{};
};

/// By how much a new size differs from the one that the window is laid out for.
SIZE SizeChange(const FormWinTag* window, int width, int height);

/// Moves controls for a change of size.
void MoveControls(FormWinTag* window, SIZE change, const ControlMoves& moves);

/// The upper edge of the row of header boxes when none of them is on screen; else nothing.
std::optional<int> TopOfEmptyBoxRow(FormWinTag* window, const FormFieldManager& fields);

/// The controls that the forms have in common. Those of the form's title, the sheet and the bill-to block are the
/// sales forms' and the purchase order's.
namespace ScreenControl {
constexpr short kSaveAndClose = 51;
constexpr short kSave = 63;
constexpr short kClose = 64;
constexpr short kTitle = 608;
constexpr short kSheet = 601;
constexpr short kBillToLabel = 613;
constexpr short kBillTo = 615;
constexpr short kMemoLabel = 642;
constexpr short kMemo = 643;
constexpr short kAmountsIncludeTax = 711;
constexpr short kGreyBar = 1738;
constexpr short kNameLabel = 602;
constexpr short kName = 603;
constexpr short kAccount = 605;
constexpr short kClass = 607;
constexpr short kTemplate = 696;
constexpr short kTaxCodeLabel = 698;
constexpr short kTaxCode = 660;
/// The footer's cells for the message: a customer's is picked from a list, a vendor's is typed.
constexpr short kPickedMessageCell = 1;
constexpr short kTypedMessageCell = 2;

/// What every form moves when its size changes, in turn: its title widens, the notes along its lower edge go down,
/// and, once the size has changed at all, the closing buttons go with the corner.
constexpr ControlMoves kTitleMoves{.widened = {kTitle}};
constexpr ControlMoves kNotesMoves{.down = {657, 654, 700, 656, 722, 661, 723}};
constexpr ControlMoves kClosingMoves{.corner = {kSaveAndClose, kSave, kClose}};
/// What a form laid out as the invoice is moves besides: the bill-to block goes right, and, once the size has changed
/// at all, the memo goes down and the sheet grows.
constexpr ControlMoves kBillToMoves{.right = {649, 70, kBillToLabel, kBillTo, 614}};
constexpr ControlMoves kSheetMoves{.grown = {kSheet}, .down = {kMemoLabel, kMemo}};
/// Where amounts may be entered with their tax, the box that says so goes down.
constexpr ControlMoves kAmountsIncludeTaxMoves{.down = {kAmountsIncludeTax}};
} // namespace ScreenControl

/// Where the overlay that hangs from a form's upper edge lies.
class COverlayWnd
{
public:
    /// Where the overlay lies, from the form's left and upper edges.
    int GetXOffset() const { return m_XOffset; }
    int GetYOffset() const { return m_YOffset; }
    void SetXOffset(int offset) { m_XOffset = offset; }
    void SetYOffset(int offset) { m_YOffset = offset; }

    /// The overlay's width, and the height that it hangs down by.
    static constexpr int GetBrowserWidth() { return 630; }
    static constexpr int GetHeightOfHanger() { return 13; }

private:
    int m_XOffset = 0;
    int m_YOffset = 0;
};
