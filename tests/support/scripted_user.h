// A user who works the real windows without a display.
//
//     ScriptedUser user;
//     user.OnWindow(12306, [](ScriptedForm& window) {
//         window.SelectTab(102);
//         window.Type(12560, "Price");
//         window.Click(FormButton::kOk);
//     });
//     style.m_AdvancedCustomization(nullptr, nullptr, nullptr);
//
// Say beforehand what will come up; each expectation serves once, and of several that fit the oldest. The test fails,
// and goes on, when something comes up unexpected, when a script leaves its window open, when an expectation is left
// over, and when a script works a control that a person could not: a missing, hidden or disabled one.
#pragma once

#include "host/base/geometry.h"
#include "host/base/handles.h"
#include "host/windows/form_events.h"
#include "host/windows/input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

/// What the mouse and the keyboard do over a form, in its pixels.
class MouseScript
{
public:
    MouseScript& MoveTo(POINT point);
    /// The left button goes down at a point.
    MouseScript& Press(POINT point, bool shift = false);
    /// The left button goes up where the mouse is.
    MouseScript& Release();
    /// Press and Release.
    MouseScript& Click(POINT point, bool shift = false);
    MouseScript& DoubleClick(POINT point);
    /// Press, a move half way, a move all the way, Release.
    MouseScript& Drag(POINT from, POINT to, bool shift = false);
    /// The right button goes down at a point.
    MouseScript& RightClick(POINT point);
    MouseScript& Key(FormKey key);
    /// The mouse stays still while GetTickCount advances.
    MouseScript& Wait(int milliseconds);

    const std::vector<InputMessage>& Steps() const { return m_Steps; }

private:
    MouseScript& Add(InputMessage step);

    std::vector<InputMessage> m_Steps;
    POINT m_Point{};
};

/// A form window as its user sees it. An id is looked for in the window, then in its pages and table footers.
class ScriptedForm
{
public:
    /// For a modeless window; a modal one is handed to its script.
    explicit ScriptedForm(FormWinTag* window);

    FormWinTag* Window() const;
    /// False once the window has closed or is about to.
    bool IsOpen() const;
    std::string WindowTitle() const;

    /// Clicks a button, link, check box or radio button.
    void Click(int id);
    /// Clicks a check box unless it already is as wanted.
    void SetChecked(int id, bool checked = true);
    /// Replaces the text of an edit or combo and leaves it.
    void Type(int id, const std::string& text);
    /// The same, but stays in the edit.
    void TypeWithoutLeaving(int id, const std::string& text);
    /// Picks an item of a drop-down, combo or list by its text.
    void Choose(int id, const std::string& item);
    /// Clicks the tab of that id.
    void SelectTab(int tabId);
    /// Presses a key in the control that has the focus.
    void PressKey(FormKey key);
    /// Presses Alt and a letter.
    void PressMnemonic(char letter);
    /// Chooses an item of the menu bar, by the text of its menu and its own.
    void ChooseFromMenuBar(const std::string& menu, const std::string& item);
    /// Presses the close box.
    void Close();
    /// Drags the window's corner.
    void Resize(int width, int height);
    /// Works a scroll bar of a pane.
    void Scroll(int paneId, bool vertical, ScrollMessage message, int position = 0);
    /// Plays mouse and key events to the window. A script that ends with the button down lets go of it.
    void Play(const MouseScript& script);

    bool Has(int id) const;
    bool IsVisible(int id) const;
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    /// What a control shows: its contents, its chosen item, or its title without the mnemonic mark.
    std::string Text(int id) const;
    /// The items that a drop-down, combo or list offers.
    std::vector<std::string> Items(int id) const;
    /// A control's rectangle in its own form.
    RECT Rect(int id) const;
    /// The control with the focus, or kNoControl.
    int FocusedId() const;
    /// The ids of the tabs shown.
    std::vector<int> Tabs() const;
    int ActiveTab() const;

    /// The titles of a table's visible columns, left to right.
    std::vector<std::string> ColumnTitles(int tableId) const;
    int RowCount(int tableId) const;
    /// What a cell shows; "x" when it is checked.
    std::string Cell(int tableId, int row, int column) const;
    /// What the cells of a column offer.
    std::vector<std::string> CellItems(int tableId, int column) const;
    void SelectRow(int tableId, int row);
    /// Clicks the check box of a cell.
    void ToggleCell(int tableId, int row, int column);
    /// Types into a cell, or picks its item.
    void TypeInCell(int tableId, int row, int column, const std::string& text);

    /// The colours (0xRRGGBB) that the window shows in a rectangle, row by row.
    std::vector<std::uint32_t> Pixels(const RECT& rect) const;
    /// Saves a picture of the window as a PNG file.
    void Screenshot(const std::string& path) const;
    /// A line for each visible text that is cut, each pair of controls that overlap and each control outside its form.
    std::vector<std::string> LayoutProblems() const;

private:
    FormWinTag* m_Window;
    std::weak_ptr<void> m_Alive;
};

/// A dialog of the host that is no form window: the print preview, the print dialog, the font chooser.
class ScriptedDialog
{
public:
    explicit ScriptedDialog(QWidget& dialog) : m_Dialog(dialog) {}

    QWidget& Widget() const { return m_Dialog; }
    /// Clicks the button of that text, written without its mnemonic mark.
    void Click(const std::string& text);
    /// The texts of the visible labels.
    std::vector<std::string> Labels() const;
    void Accept();
    void Cancel();
    void Screenshot(const std::string& path) const;

private:
    QWidget& m_Dialog;
};

/// An open menu. Items go by their texts, without mnemonic mark or shortcut; those of submenus are included.
class ScriptedMenu
{
public:
    explicit ScriptedMenu(QWidget& menu) : m_Menu(menu) {}

    std::vector<std::string> EnabledItems() const;
    void Choose(const std::string& item);
    void Dismiss();

private:
    QWidget& m_Menu;
};

/// The button that answers a message box.
enum class UserReply {
    Ok,
    Yes,
    No,
    Cancel,
};

/// Gives the test windows, and answers them, for as long as it lives.
class ScriptedUser
{
public:
    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    /// A modal form window of that item list will open.
    void OnWindow(int formId, std::function<void(ScriptedForm&)> script);
    /// A message box whose text contains `text` will come up.
    void OnMessage(const std::string& text, UserReply reply = UserReply::Ok);
    /// The same, answered with the button of that text.
    void OnMessage(const std::string& text, const std::string& button);
    /// From now on every such message box is answered, however many come up.
    void OnEveryMessage(const std::string& text, UserReply reply = UserReply::Ok);
    /// A menu will open.
    void OnMenu(std::function<void(ScriptedMenu&)> script);
    /// A menu will open, and this item is chosen.
    void OnMenu(const std::string& item);
    /// A file dialog will open: the path to pick, or nothing to cancel.
    void OnFileDialog(std::optional<std::string> path);
    /// The same, and notes the file that the dialog proposed, with its folder.
    void OnFileDialog(std::optional<std::string> path, std::string& proposed);
    /// A colour dialog will open: the colour (0xRRGGBB) to pick, or nothing to cancel.
    void OnColorDialog(std::optional<std::uint32_t> color);
    /// A font dialog will open: the font to pick; an empty family cancels.
    void OnFontDialog(const std::string& family, int points = 10, bool bold = false, bool italic = false);
    /// Another modal dialog, whose title contains `title`, will open.
    void OnDialog(const std::string& title, std::function<void(ScriptedDialog&)> script);
    /// Stop is pressed when a progress bar has reached that step.
    void StopProgressAt(int step);
    /// The step that each progress bar reached, in the order in which they came up.
    const std::vector<int>& ProgressReached() const;

    /// The texts of all message boxes so far.
    const std::vector<std::string>& Messages() const;
    /// The open modeless windows, oldest first.
    std::vector<FormWinTag*> ModelessWindows() const;
    /// Closes those that are still open, as a test that opens forms does at its end.
    void CloseModelessWindows() const;

private:
    void ExpectFileDialog(std::optional<std::string> path, std::string* proposed);

    class Watcher;
    std::unique_ptr<Watcher> m_Watcher;
};
