#pragma once

#include "designer/rect_tracker.h"
#include "host/base/lists.h"
#include "host/base/text.h"
#include "host/company/style_fields.h"

#include <memory>
#include <optional>

class CPrintResInfo;

/// How a control may be resized.
namespace TrackMode {
/// The size commands may change its height, and its width.
constexpr unsigned kHeight = 1;
constexpr unsigned kWidth = 2;
constexpr unsigned kFree = kHeight | kWidth;
/// It is a picture, and keeps its proportions.
constexpr unsigned kKeepRatio = 4;
} // namespace TrackMode

/// The tracker styles of the designer.
namespace SelectionStyle {
constexpr unsigned kControl = RectTracker::kHatchedBorder | RectTracker::kResizeOutside;
constexpr unsigned kCell = RectTracker::kResizeInside;
} // namespace SelectionStyle

/// What a click does to the controls that are selected already.
enum class SelectMode { Replace, Extend };

/// What became of a press of the left button.
enum class PressResult {
    Missed,
    Selected,
    /// The control ran a drag of its own, which is over.
    Dragged,
};

/// Anything on the designer's page that can be selected, moved and resized. The rectangle is in page pixels.
class BaseCtrl : public RECT
{
public:
    enum class FldType { Data, Label, Text, Image };

    static constexpr int kNoZOrder = -1;

    BaseCtrl& operator=(const BaseCtrl&) = delete;
    virtual ~BaseCtrl() = default;

    /// A copy to restore this control from; its source is this control.
    virtual std::unique_ptr<BaseCtrl> Clone() = 0;
    /// Takes the state of a control of the same kind.
    virtual void Assign(const BaseCtrl& other) = 0;
    /// Joins the editor and takes its place on the page, grown to the minimum size if need be.
    virtual void Create(CFormEditor& editor);
    /// Leaves the editor; no kind of control has anything to let go of.
    virtual void Destroy() {}
    /// Writes the control into its field.
    virtual bool UpdateChanges() = 0;
    /// Takes the control's entry out of its field.
    virtual bool RemoveField() = 0;

    /// Draws on a context that counts in page pixels, unless the control lies away from `update`.
    virtual void Draw(DeviceContext& page, const RECT& update) const = 0;
    /// Draws the frame and handles of a selected control.
    void DrawSelection(DeviceContext& page) const;
    virtual bool IsSingleCtrl() const { return true; }

    /// Selects the control when the point lies on it.
    virtual PressResult OnLButtonDown(SelectMode mode, POINT point);
    /// What the cursor is to show where the mouse is.
    virtual TrackerHit OnSetCursor() const;
    /// Tells the inside from the edges and corners, whose zones reach three pixels to either side.
    TrackerHit HitTest(POINT point) const;
    /// Opens the control's properties; true when they changed.
    virtual bool OnDblClick() { return false; }
    /// Drags the handle at the point and records the new size; false when there is none.
    bool Track(DeviceContext& page, POINT point);
    /// Has the tracker follow the control.
    void SyncTracker();

    /// Selects the control as the user does, telling the editor.
    void Select(SelectMode mode);
    void SelectIfCentreIn(SelectMode mode, const RECT& rect);
    /// Gives the control a tracker or takes it away, telling nobody.
    virtual void SetSelected(bool selected, unsigned style = SelectionStyle::kControl);
    bool IsSelected() const { return m_Tracker.has_value(); }
    /// The tracker of a selected control; else null.
    const RectTracker* GetTracker() const { return m_Tracker ? &*m_Tracker : nullptr; }
    bool IsAnchor() const { return m_Tracker && m_Tracker->IsAnchor(); }
    void SetAnchor(bool anchor);

    /// Works rectangle and minimum size out for the current zoom.
    virtual void ZoomParmChanged();
    /// Move and resize the control, telling the editor.
    virtual void OffsetRect(int dx, int dy);
    virtual void ResizeRect(const RECT& rect);
    virtual void UpdateMinSize();
    /// The rectangle, with frame and handles while the control is selected.
    RECT GetBoundRect() const;
    /// From page pixels to the print entries, and back.
    virtual void CtrlToData() = 0;
    virtual void DataToCtrl() = 0;

    /// What the status line calls the control, shortened with "..." to fit a buffer of that size.
    Util::TString GetDescription(std::size_t size = kDescriptionSize) const;
    virtual bool RefersToField(STYLE_FIELDS) const { return false; }
    virtual bool HasProperties() const { return false; }
    virtual bool CanDuplicate() const { return false; }
    virtual bool CanRemove() const { return false; }
    virtual bool CanMoveForward() const { return false; }
    virtual bool CanMoveBackward() const { return false; }
    virtual bool CanCopyStyle() const { return false; }
    /// Takes the format that the editor has picked up.
    virtual void CopyStyle() {}
    /// The print attributes that stand for the control; null when none do.
    virtual const CPrintResInfo* GetPrintResInfo() const { return nullptr; }

    /// The control's rectangle in page pixels, and the designer that it belongs to.
    const RECT& Rect() const { return *this; }
    CFormEditor& Editor() const { return *m_Owner; }
    /// For a clone, the control that it was made from.
    BaseCtrl* GetSource() const { return m_Source; }
    unsigned GetTrackMode() const { return m_TrackMode; }
    void SetTrackMode(unsigned mode) { m_TrackMode = mode; }
    POINT GetMinSize() const { return m_MinSize; }
    /// The place of the control's field in the order of printing.
    int GetZOrder() const { return m_ZOrder; }

protected:
    BaseCtrl();
    BaseCtrl(const BaseCtrl& other);

    /// Takes the other control's rectangle, limits and selection.
    void AssignState(const BaseCtrl& other);
    void SetRect(const RECT& rect) { static_cast<RECT&>(*this) = rect; }
    /// The whole description.
    virtual Util::TString Describe() const = 0;
    /// Draws in grey the sides that have no printed border.
    void DrawOutline(DeviceContext& page, unsigned borderedSides) const;

    CFormEditor* m_Owner = nullptr;
    BaseCtrl* m_Source = nullptr;
    POINT m_MinSize;
    int m_ZOrder = kNoZOrder;

private:
    static constexpr std::size_t kDescriptionSize = 256;

    /// Grows the control along the axis to its minimum, and across in proportion; false when it is large enough.
    bool GrowToMinimum(const Axis& axis);
    /// Takes the rectangle and tells the editor.
    void ChangeRect(const RECT& rect);

    std::optional<RectTracker> m_Tracker;
    unsigned m_TrackMode = TrackMode::kFree;
};

using CtrlList = UList<BaseCtrl*>;
