#pragma once

#include "designer/base_ctrl.h"

class CFormStyle;
class FldCtrl;
class FormField;
class TableCtrl;

/// The design surface of one template: its controls from back to front, and those that the user removed.
class Layout
{
public:
    using OwnedCtrls = UList<std::unique_ptr<BaseCtrl>>;

    /// Makes a control for each entry of each printed field, apart from stamps and labels that never print.
    void Construct(const CFormStyle& style);
    /// Joins all controls to the editor.
    void Create(CFormEditor& editor);
    /// Has all controls leave the editor.
    void Destroy();

    /// Makes a control for a new entry; that of a column goes into the table.
    FldCtrl* AddCtrl(FormField& field, BaseCtrl::FldType type, const CPrintResInfo& attributes,
                     const Util::TString& text);
    /// Makes a control for an entry that the field has, in the table for a column.
    FldCtrl* AddCtrl(FormField& field, BaseCtrl::FldType type, int index);
    /// Puts a removed control back on the page.
    void AddCtrl(BaseCtrl& removed);
    /// Takes a control off the page. It lives on, for undo and to take its entry out of the field in the end.
    void RemoveCtrl(BaseCtrl& ctrl);
    /// Restores the order from back to front, after controls were added or changed their layers.
    void Sort();

    /// Writes the result into the template's fields.
    void UpdateChanges();
    /// Moves each control that sticks out to the top-left corner and shrinks it to fit; false when there was one.
    bool ValidateBound(const RECT& bound);

    /// Draw on a context that counts in page pixels.
    void Draw(DeviceContext& page, const RECT& update) const;
    static void DrawSelection(DeviceContext& page, const CtrlList& selection);

    /// Hands a press to the handle under it, or else to the smallest control under it.
    PressResult OnLButtonDown(SelectMode mode, POINT point);
    /// Selects each control whose centre lies in the rectangle.
    void DoSelect(SelectMode mode, const RECT& rect);
    /// Selects the control after or before this one, or the first for null; false when there is none.
    bool SelectNextCtrl(const BaseCtrl* ctrl, bool backwards);
    /// Gives every control a tracker or takes it away, telling nobody.
    void SetSelected(bool selected);
    /// Moves every control.
    void OffsetRect(int dx, int dy);
    /// Has all controls on the page follow the zoom.
    void ZoomParmChanged();

    /// The number of a field's controls on the page, outside the table: all but labels, labels, or those like `type`.
    int CountFieldCtrls(STYLE_FIELDS id) const { return CountCtrlsOfKind(id, BaseCtrl::FldType::Data); }
    int CountLabelCtrls(STYLE_FIELDS id) const { return CountCtrlsOfKind(id, BaseCtrl::FldType::Label); }
    int CountCtrlsOfKind(STYLE_FIELDS id, BaseCtrl::FldType type) const;

    /// The controls on the page, from back to front.
    const OwnedCtrls& GetCtrls() const { return m_CtrlList; }
    /// The line-item table; null when no column prints.
    TableCtrl* GetTable() const { return m_Table; }

private:
    FldCtrl* Adopt(std::unique_ptr<FldCtrl> ctrl);

    CFormEditor* m_Editor = nullptr;
    OwnedCtrls m_CtrlList;
    OwnedCtrls m_RemovedList;
    TableCtrl* m_Table = nullptr;
};
