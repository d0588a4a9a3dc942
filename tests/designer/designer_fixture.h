#pragma once

#include "designer/form_editor.h"
#include "designer/table_ctrl.h"
#include "host/windows/form_window.h"
#include "support/invoice_fixture.h"
#include "support/scripted_user.h"

/// The open designer as its user sees it, with a look behind the scenes. Points are in page pixels: 80 to the inch
/// until the zoom changes, with a grid of 5.
class Designer : public ScriptedForm
{
public:
    explicit Designer(const ScriptedForm& window) : ScriptedForm(window) {}

    CFormEditor& Editor() const { return *FormWinGetRefCon<CFormEditor>(Window()); }
    TableCtrl& Table() const { return *Editor().GetLayout().GetTable(); }
    /// All field controls from back to front, those of the table included.
    std::vector<FldCtrl*> Entries() const
    {
        std::vector<FldCtrl*> entries;
        for (const auto& ctrl : Editor().GetLayout().GetCtrls()) {
            if (auto* entry = dynamic_cast<FldCtrl*>(ctrl.get()))
                entries.push_back(entry);
        }
        if (Editor().GetLayout().GetTable()) {
            for (const auto& cell : Table().GetCtrls())
                entries.push_back(cell.get());
        }
        return entries;
    }
    FldCtrl& Label(STYLE_FIELDS id) const { return Find(id, true); }
    FldCtrl& Data(STYLE_FIELDS id) const { return Find(id, false); }
    /// The control that was selected last.
    FldCtrl& Selected() const { return dynamic_cast<FldCtrl&>(*Editor().GetSelection().back()); }

    static POINT Centre(const RECT& rect) { return {kHorizontal.Middle(rect), kVertical.Middle(rect)}; }
    static POINT HandleOf(const BaseCtrl& ctrl, TrackerHit handle)
    {
        return Centre(ctrl.GetTracker()->GetHandleRect(handle));
    }

    void ClickAt(POINT point, bool shift = false) { Play(MouseScript().Click(Coord::ToWindow(point), shift)); }
    void Select(const BaseCtrl& ctrl) { ClickAt(Centre(ctrl)); }
    void ShiftClick(const BaseCtrl& ctrl) { ClickAt(Centre(ctrl), true); }
    void DragBy(POINT from, int dx, int dy)
    {
        Play(MouseScript().Drag(Coord::ToWindow(from), Coord::ToWindow(POINT{from.x + dx, from.y + dy})));
    }
    void Undo() { PressKey(FormKey::CtrlZ); }
    void Redo() { PressKey(FormKey::CtrlY); }
    void Ok() { Click(FormButton::kOk); }

    /// The pixels of the page and the rulers.
    std::vector<std::uint32_t> Pane() const { return Pixels(Editor().GetScrollRect()); }
    /// Whether what piecemeal painting has left in the pane is what painting it afresh gives.
    testing::AssertionResult LooksFreshlyPainted() const
    {
        const auto before = Pane();
        FormWinInvalObj(Window(), EditorControl::kPane);
        Editor().UpdateWindow();
        const auto after = Pane();
        const auto differs = std::mismatch(before.begin(), before.end(), after.begin()).first;
        if (differs == before.end())
            return testing::AssertionSuccess();
        const auto place = std::div(static_cast<int>(differs - before.begin()), Editor().GetScrollRect().Width());
        return testing::AssertionFailure() << "a stale pixel at " << place.rem << ", " << place.quot << " of the pane";
    }

private:
    FldCtrl& Find(STYLE_FIELDS id, bool label) const
    {
        for (FldCtrl* entry : Entries()) {
            if (entry->RefersToField(id) && entry->IsLabel() == label)
                return *entry;
        }
        throw std::runtime_error("The page has no such control.");
    }
};

/// A test of the designer on the default invoice of a company that has one invoice.
class DesignerFixture : public InvoiceFixture
{
protected:
    using Script = std::function<void(Designer&)>;

    DesignerFixture()
    {
        UseInvoices(InvoiceData("1"));
        m_Style = ReadDefaultTemplate();
    }

    /// Opens the designer on m_Style; true when it stored changes.
    bool Open()
    {
        StyleEditTag edit;
        m_Style->GetStyleData(edit);
        const bool stored = m_Style->SpawnLayoutEditor(nullptr, &edit);
        EXPECT_TRUE(FontCountsMatchEntries(*m_Style));
        return stored;
    }

    /// The same, with a user who plays the script and then presses OK if the window is still open.
    bool Design(const Script& script)
    {
        m_User.OnWindow(DesignerWindow::kEditor, [&](ScriptedForm& window) {
            Designer designer(window);
            script(designer);
            if (designer.IsOpen()) {
                EXPECT_TRUE(designer.LooksFreshlyPainted());
                designer.Ok();
            }
        });
        return Open();
    }

    /// Chooses an item of the context menu.
    void ChooseFromMenu(Designer& designer, const std::string& item)
    {
        m_User.OnMenu(item);
        designer.Play(MouseScript().RightClick(Designer::Centre(designer.Editor().GetClipRect())));
    }

    /// Expects a dialog, which is checked for cut texts, worked by the script and closed with the button.
    void OnDialog(int formId, const std::function<void(ScriptedForm&)>& script, int button = FormButton::kOk)
    {
        m_User.OnWindow(formId, [=](ScriptedForm& dialog) {
            script(dialog);
            EXPECT_THAT(dialog.LayoutProblems(), testing::IsEmpty());
            dialog.Click(button);
        });
    }

    StylePtr m_Style;
    ScriptedUser m_User;
};

inline void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << rect.left << ", " << rect.top << " to " << rect.right << ", " << rect.bottom;
}
