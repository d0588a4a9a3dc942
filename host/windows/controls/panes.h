// The controls that show a part of their form's surface.
#pragma once

#include "windows/control.h"

#include <QScrollBar>

struct ScrollBarTag : QScrollBar
{
    /// A bar that reports to `proc`, and moves only when that says so.
    ScrollBarTag(Qt::Orientation orientation, ScrollBarProc proc, FormMgrTag& form);
};

/// A pane, which its form's procedure draws, or an area, which its window does.
class PaneControl : public FormObjTag
{
public:
    PaneControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    ScrollBarTag* ScrollBar(ScrollAxis axis) const;
    /// Scrolls by the mouse wheel; false for a pane without scroll bars.
    bool Wheel(const QWheelEvent& event);

    RECT ClientRect() const override;
    void SetColor(const GlueColorTag& color) override;
    void PaintOn(QPainter& painter) const override;
    void Redraw(const Region& invalid) override;

private:
    void Place() override;
    RECT InsideFrame() const;

    QColor m_Fill;
    std::unique_ptr<ScrollBarTag> m_Horizontal;
    std::unique_ptr<ScrollBarTag> m_Vertical;
    /// The part of a step that the wheel has turned.
    QPoint m_WheelTurn;
};
