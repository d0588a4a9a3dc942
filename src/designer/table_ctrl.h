#pragma once

#include "designer/group_ctrl.h"

/// The line-item table: a title cell and a data cell for each column. It has no notion of columns beyond the cells
/// whose edges meet. One cell is its current cell, which stands for it wherever a single entry is wanted.
class TableCtrl final : public GrpCtrl
{
public:
    std::unique_ptr<BaseCtrl> Clone() override;
    void Assign(const BaseCtrl& other) override;
    /// Also works out its minimum size.
    void Create(CFormEditor& editor) override;
    /// Also picks the cell under the point, or drags the boundary there.
    PressResult OnLButtonDown(SelectMode mode, POINT point) override;
    TrackerHit OnSetCursor() const override;
    bool OnDblClick() override;
    void SetSelected(bool selected, unsigned style = SelectionStyle::kControl) override;
    /// Scales the cells, except that the title row keeps its height.
    void ResizeRect(const RECT& rect) override;
    void UpdateMinSize() override;
    bool CanCopyStyle() const override;
    const CPrintResInfo* GetPrintResInfo() const override;

private:
    Util::TString Describe() const override;
    /// Null until the table is first selected.
    FldCtrl* CurrentCell() const;
    void ShowCurrentCell(bool selected);
    void PickCellAt(POINT point);
    /// Drag the boundary between two columns, or that below the title row; false when there is none at the point.
    bool TrackColumnWidth(POINT point) { return TrackBoundary(kHorizontal, point); }
    bool TrackRowHeight(POINT point) { return TrackBoundary(kVertical, point); }
    /// Drags the boundary at the point along the axis; false when no boundary is there.
    bool TrackBoundary(const Axis& axis, POINT point);
    /// Shows a line that follows the mouse between the limits, and answers where it was let go.
    int DragLine(const Axis& axis, int start, int lowest, int highest) const;

    /// The height of the title row in page units.
    int m_LblHeight = -1;
    std::optional<std::size_t> m_SelCtrlID;
};
