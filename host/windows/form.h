#pragma once

#include "graphics/surface.h"
#include "windows/control.h"

#include <QTimer>

#include <map>
#include <memory>
#include <vector>

/// The controls of a window, page or footer, on a widget of their own: the canvas.
struct FormMgrTag
{
public:
    using Handler = std::function<long long(FormEvent, FormObjTag*, short id, long long value1, long long value2)>;
    using Controls = std::vector<std::unique_ptr<FormObjTag>>;

    /// An empty form whose canvas lies in `parent`.
    FormMgrTag(FormWinTag& window, QWidget* parent, Handler handler);
    FormMgrTag(const FormMgrTag&) = delete;
    FormMgrTag& operator=(const FormMgrTag&) = delete;
    ~FormMgrTag();

    /// Creates and binds the controls; false, and logged, when the item list is missing or the bindings do not fit.
    bool Build(HINSTANCE module, int itemList, int layout, BindingList bindings);

    FormWinTag& Window() const { return m_Window; }
    QWidget& Widget() const { return *m_Canvas; }
    Surface& GetSurface() { return m_Surface; }
    HINSTANCE GetModule() const { return m_Module; }
    int Id() const { return m_Id; }
    const FormDescription& Description() const { return m_Description; }
    const Controls& GetControls() const { return m_Controls; }

    /// The control of that id, or null.
    FormObjTag* Find(int id) const;
    /// The visible pane whose drawn part holds the point, or null.
    FormObjTag* PaneAt(POINT point) const;

    /// Sends an event to the form's procedure.
    long long Send(FormEvent event, FormObjTag* object = nullptr, long long value1 = 0, long long value2 = 0);
    /// From now on the procedure hears nothing, and the sources are left alone.
    void Detach();
    bool IsDetached() const { return !m_Handler; }

    /// Takes a control's new value through the events into its source; false when anything refused it.
    bool Commit(FormObjTag& control, const std::optional<ControlValue>& value);
    /// Stores what is being typed in the form or its pages; false when it was refused.
    bool CommitTyping();
    /// Has every control show its source's value.
    void Load();

    /// Puts every control back as the resources have it.
    void Reset();
    /// The size that the controls are laid out for.
    SIZE Size() const { return m_Size; }
    /// Moves the controls that go with the edges, and takes the size.
    void SetSize(SIZE size);
    /// Closes up the hidden rows of the row tables.
    void LayOutRows();
    /// The height that the visible controls take.
    int ContentHeight() const;
    /// Tells of every change of that height.
    void OnContentHeight(std::function<void(int)> listener);
    /// Bounds the width of a control of the grey bar.
    void LimitWidth(FormObjTag& control, int minimum, int maximum);
    /// Shares a width among the controls with bounds.
    void SpreadGreyBar(int width);

    void CollectTabStops(std::vector<QWidget*>& stops) const;

    /// Has the whole surface redrawn soon.
    void Invalidate();
    /// Redraws what is invalid, here and in the pages.
    void Redraw();

private:
    class Canvas;

    bool BindControls(BindingList bindings);
    void HideUnboundRows();
    bool Store(FormObjTag& control, const ControlValue& value);
    void OnSurfaceTouched(const RECT& rect);

    FormWinTag& m_Window;
    Handler m_Handler;
    HINSTANCE m_Module = nullptr;
    int m_Id = 0;
    FormDescription m_Description;
    SIZE m_Size;
    std::map<FormObjTag*, std::pair<int, int>> m_WidthLimits;
    std::function<void(int)> m_HeightListener;
    bool m_Redrawing = false;
    Surface m_Surface;
    QTimer m_RedrawTimer;
    std::unique_ptr<QWidget> m_Canvas;
    Controls m_Controls;
};
