#pragma once

#include "host/windows/form_manager.h"
#include "windows/form_description.h"
#include "windows/look.h"
#include "windows/qt_support.h"

#include <QWidget>

#include <memory>

/// One control of a form. Most have a widget; groups, rules, panes and areas are painted on the form's canvas.
struct FormObjTag
{
public:
    FormObjTag(FormMgrTag& form, const ItemDescription& item, Binding binding);
    FormObjTag(const FormObjTag&) = delete;
    FormObjTag& operator=(const FormObjTag&) = delete;
    virtual ~FormObjTag();

    FormMgrTag& Form() const { return m_Form; }
    const ItemDescription& Item() const { return m_Item; }
    short Id() const { return m_Item.id; }
    const Binding& GetBinding() const { return m_Binding; }
    const ValueSource& Source() const { return m_Binding.source; }
    /// Null for a control that is painted.
    QWidget* Widget() const { return m_Widget.get(); }

    /// Takes the place, title and state that the resource gives it.
    virtual void Reset();

    const RECT& Rect() const { return m_Rect; }
    void SetRect(const RECT& rect);
    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible);
    bool IsEnabled() const { return m_Enabled && !IsUnbound(); }
    void SetEnabled(bool enabled);
    const std::string& Title() const { return m_Title; }
    void SetTitle(std::string_view title);
    unsigned Style() const { return m_Style; }
    void SetStyle(unsigned style);
    void SetBold(bool bold);
    /// Whether the control is there to edit a value, but was given none.
    bool IsUnbound() const;

    /// The part that the form's procedure draws.
    virtual RECT ClientRect() const { return m_Rect; }
    virtual void SetColor(const GlueColorTag&) {}
    virtual void SetPicture(int) {}
    virtual void Focus();

    /// Shows the source's value.
    virtual void Load() {}
    /// Stores what has been typed but not stored yet; false when it was refused.
    virtual bool CommitTyping() { return true; }
    /// Gives back what the control has from its procedures, before its window's last event.
    virtual void Release() {}
    /// The page that lies in this control, or null.
    virtual FormMgrTag* InnerForm() const { return nullptr; }
    /// The widgets that the Tab key visits, in their order.
    virtual void CollectTabStops(std::vector<QWidget*>& stops) const;

    /// Paints a control that has no widget.
    virtual void PaintOn(QPainter&) const {}
    /// Redraws the control's share of the invalid part of the form's surface.
    virtual void Redraw(const Region&) {}

protected:
    /// Creates the control's widget on the form's canvas.
    template <typename W>
    W& MakeWidget()
    {
        auto widget = std::make_unique<W>(Canvas());
        // Or it would inherit whichever cursor a pane has last given the canvas.
        if (!widget->testAttribute(Qt::WA_SetCursor))
            widget->setCursor(Qt::ArrowCursor);
        W& made = *widget;
        m_Widget = std::move(widget);
        return made;
    }

    /// The receiver for the widget's signals; it goes before the widget does.
    QObject* Context() { return &m_Context; }
    /// Calls CommitTyping soon after the widget has lost the focus to another control.
    void CommitOnLeaving(QWidget& widget);
    /// Takes an edit through the form's events; `value` is nothing for a text that stands for none.
    bool Commit(const std::optional<ControlValue>& value);

    virtual void ShowTitle() {}
    /// The place, visibility or enabled state has changed.
    virtual void Place();
    QWidget* Canvas() const;

private:
    void UpdateFont();

    FormMgrTag& m_Form;
    const ItemDescription& m_Item;
    Binding m_Binding;
    RECT m_Rect;
    std::string m_Title;
    unsigned m_Style = 0;
    bool m_Visible = true;
    bool m_Enabled = true;
    bool m_Bold = false;
    std::unique_ptr<QWidget> m_Widget;
    QObject m_Context;
};

/// The control for an item.
std::unique_ptr<FormObjTag> MakeControl(FormMgrTag& form, const ItemDescription& item, Binding binding);
