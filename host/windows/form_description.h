// The window resources, read. Their format is described in docs/window-resources.md.
#pragma once

#include "host/base/geometry.h"
#include "host/base/handles.h"
#include "host/windows/bindings.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

enum class ItemKind {
    Label,
    RichText,
    Group,
    Line,
    Picture,
    Area,
    Button,
    ToolButton,
    MenuButton,
    ColorButton,
    Check,
    Radio,
    Edit,
    TextArea,
    Password,
    DropDown,
    Combo,
    List,
    Pane,
    Tabs,
    Table,
    SubForm,
    Link,
};

enum class ItemFlag { Hidden, Disabled, Wrap, Right, Center, Bold, Muted, Large, Boxed, Elide, Caption };

/// Along which axes something goes with the size of its form.
struct Axes
{
    bool x = false;
    bool y = false;
};

struct ItemDescription
{
    ItemKind kind = ItemKind::Label;
    short id = kNoControl;
    RECT rect;
    std::string text;
    std::set<ItemFlag> flags;
    Axes follow;
    Axes grow;
    int valueList = 0;
    int picture = 0;
    int menu = 0;
    int columnList = 0;
    std::vector<short> tabs;
    /// A button's command number, or a link's command text.
    std::string command;
    std::string helpAnchor;

    bool Has(ItemFlag flag) const { return flags.contains(flag); }
};

/// Rows of controls that the toolkit lays out. The items hold the places they have while no row is closed up.
struct RowTable
{
    struct Row
    {
        /// Indexes into the form's items.
        std::vector<std::size_t> items;
        int height = 0;
        /// It is only a text, and shows without a binding.
        bool isNote = false;
    };

    std::vector<Row> rows;
    /// The items that reach to the right edge of the form, less the margin.
    std::vector<std::size_t> stretched;
    int margin = 0;
    bool fixed = false;
};

struct FormDescription
{
    std::string title;
    std::string helpAnchor;
    SIZE size;
    SIZE minimumSize;
    bool resizable = false;
    std::vector<int> menuBar;
    std::vector<ItemDescription> items;
    std::vector<RowTable> rowTables;
    /// Runs of items that the Tab key visits one after another, where the first of each run stands.
    std::vector<std::vector<std::size_t>> tabRuns;
};

struct ColumnDescription
{
    int id = 0;
    int width = 0;
    std::string title;
    bool check = false;
    bool right = false;
    bool center = false;
    bool hidden = false;
    bool stretch = false;
};

struct ColumnList
{
    std::vector<ColumnDescription> columns;
    bool header = true;
    int footerList = 0;
    int footerHeight = 0;
};

/// An item list with a layout laid over it; nothing, and logged, when the module has no such list.
std::optional<FormDescription> LoadFormDescription(HINSTANCE module, int itemList, int layout);
/// A value list; empty for id 0.
ValueList LoadValueList(HINSTANCE module, int id);
/// The items in the order that the Tab key visits them: the item order, but for the runs of `taborder` lines.
std::vector<std::size_t> TabOrder(const FormDescription& form);
/// The columns of a table.
ColumnList LoadColumnList(HINSTANCE module, int id);
/// The text of a tab.
std::string LoadTabLabel(HINSTANCE module, int id);
/// The kind of binding that controls of this kind take; nothing for those that bear no value.
std::optional<BindingKind> BindingKindOf(ItemKind kind);
