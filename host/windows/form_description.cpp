#include "windows/form_description.h"

#include "host/base/log.h"
#include "host/base/resources.h"
#include "windows/window_resources.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <sstream>

namespace {

const std::map<std::string, ItemKind, std::less<>> kKinds{
    {"label", ItemKind::Label},
    {"richtext", ItemKind::RichText},
    {"group", ItemKind::Group},
    {"line", ItemKind::Line},
    {"picture", ItemKind::Picture},
    {"area", ItemKind::Area},
    {"button", ItemKind::Button},
    {"toolbutton", ItemKind::ToolButton},
    {"menubutton", ItemKind::MenuButton},
    {"colorbutton", ItemKind::ColorButton},
    {"check", ItemKind::Check},
    {"radio", ItemKind::Radio},
    {"edit", ItemKind::Edit},
    {"textarea", ItemKind::TextArea},
    {"password", ItemKind::Password},
    {"dropdown", ItemKind::DropDown},
    {"combo", ItemKind::Combo},
    {"list", ItemKind::List},
    {"pane", ItemKind::Pane},
    {"tabs", ItemKind::Tabs},
    {"table", ItemKind::Table},
    {"subform", ItemKind::SubForm},
    {"link", ItemKind::Link},
};

const std::map<std::string, ItemFlag, std::less<>> kFlags{
    {"hidden", ItemFlag::Hidden}, {"disabled", ItemFlag::Disabled}, {"wrap", ItemFlag::Wrap},
    {"right", ItemFlag::Right},   {"center", ItemFlag::Center},     {"bold", ItemFlag::Bold},
    {"muted", ItemFlag::Muted},   {"large", ItemFlag::Large},       {"boxed", ItemFlag::Boxed},
    {"elide", ItemFlag::Elide},   {"caption", ItemFlag::Caption},
};

constexpr int kHeadHeight = 22;
constexpr int kRowHeight = 28;
constexpr int kTallRowHeight = 84;
constexpr int kRowGap = 4;
constexpr int kColumnGap = 6;
constexpr int kCheckBoxSize = 18;

ItemKind KindOf(const ResourceRow& row, std::size_t cell)
{
    const auto kind = kKinds.find(row.Text(cell));
    if (kind == kKinds.end())
        row.Reject("unknown kind of item");
    return kind->second;
}

short IdOf(const ResourceRow& row, std::size_t cell)
{
    return row.Text(cell) == "-" ? kNoControl : static_cast<short>(row.Number(cell));
}

RECT RectOf(const ResourceRow& row, std::size_t cell)
{
    return RECT{0, 0, row.Number(cell + 2), row.Number(cell + 3)}.Moved(row.Number(cell), row.Number(cell + 1));
}

Axes AxesOf(const ResourceRow& row, std::string_view key)
{
    const std::string axes = row.Attribute(key).value_or("");
    return {axes.starts_with('x'), axes.ends_with('y')};
}

std::vector<short> TabsOf(const ResourceRow& row)
{
    std::vector<short> ids;
    std::istringstream list(row.Attribute("tabs").value_or(""));
    for (short id = 0; list >> id; list.ignore())
        ids.push_back(id);
    return ids;
}

ItemDescription ReadItem(const ResourceRow& row)
{
    constexpr std::size_t kTextCell = 6;
    ItemDescription item{
        .kind = KindOf(row, 0),
        .id = IdOf(row, 1),
        .rect = RectOf(row, 2),
        .follow = AxesOf(row, "follow"),
        .grow = AxesOf(row, "grow"),
        .valueList = row.NumberAttribute("values"),
        .picture = row.NumberAttribute("picture"),
        .menu = row.NumberAttribute("menu"),
        .columnList = row.NumberAttribute("columns"),
        .tabs = TabsOf(row),
        .command = row.Attribute("command").value_or(""),
        .helpAnchor = row.Attribute("help").value_or(""),
    };
    for (std::size_t cell = kTextCell; cell < row.cells.size(); ++cell) {
        if (const auto flag = kFlags.find(row.cells[cell]); flag != kFlags.end())
            item.flags.insert(flag->second);
        else if (cell == kTextCell)
            item.text = row.cells[cell];
        else
            row.Reject("unknown flag");
    }
    return item;
}

void ReadSize(const ResourceRow& row, FormDescription& form)
{
    form.size = {row.Number(1), row.Number(2)};
    form.minimumSize = form.size;
    form.resizable = form.resizable || row.Has("resizable");
    const auto minimum = row.Attribute("min");
    if (minimum && std::sscanf(minimum->c_str(), "%dx%d", &form.minimumSize.cx, &form.minimumSize.cy) != 2)
        row.Reject("min is not WxH");
}

/// Turns the lines of one row table into items of the form.
class RowTableReader
{
public:
    RowTableReader(FormDescription& form, const ResourceRow& row)
        : m_Form(form), m_Left(row.Number(1)), m_Top(row.Number(2)), m_Right(m_Left), m_NextRowTop(m_Top),
          m_Width(row.NumberAttribute("width"))
    {
        form.rowTables.push_back({.margin = m_Left, .fixed = row.Has("fixed")});
    }

    void AddColumn(const ResourceRow& row)
    {
        Column column{KindOf(row, 1), m_Right, row.Number(2)};
        if (column.width == 0 && m_Width != 0)
            column.width = m_Left + m_Width - m_Right;
        m_Right += column.width;
        m_Columns.push_back(column);
        if (row.cells.size() <= 3)
            return;

        ItemDescription head{.id = row.cells.size() > 4 ? IdOf(row, 4) : kNoControl,
                             .rect = CellRect(column, m_Top, kHeadHeight),
                             .text = row.Text(3),
                             .flags = {ItemFlag::Bold}};
        if (column.kind == ItemKind::Check)
            head.flags.insert(ItemFlag::Center);
        Add(std::move(head), column);
        m_NextRowTop = m_Top + kHeadHeight;
    }

    void AddRow(const ResourceRow& row)
    {
        constexpr std::size_t kFirstIdCell = 2;
        const bool tall = row.Has("tall");
        RowTable::Row added{.height = tall ? kTallRowHeight : kRowHeight};
        for (std::size_t i = 0; i < m_Columns.size(); ++i) {
            if (row.Text(kFirstIdCell + i) == ".")
                continue;
            ItemDescription item = Cell(m_Columns[i], tall && i + 1 == m_Columns.size());
            item.id = IdOf(row, kFirstIdCell + i);
            if (i == 0)
                item.text = row.Text(1);
            if (row.Has("hidden"))
                item.flags.insert(ItemFlag::Hidden);
            added.items.push_back(Add(std::move(item), m_Columns[i]));
        }
        m_NextRowTop += added.height;
        m_Form.rowTables.back().rows.push_back(std::move(added));
    }

    void AddNote(const ResourceRow& row)
    {
        const Column whole{ItemKind::Label, m_Left, m_Width};
        const std::size_t note = Add({.rect = CellRect(whole, m_NextRowTop, kTallRowHeight),
                                      .text = row.Text(1),
                                      .flags = {ItemFlag::Wrap, ItemFlag::Muted}},
                                     whole);
        m_NextRowTop += kTallRowHeight;
        m_Form.rowTables.back().rows.push_back({.items = {note}, .height = kTallRowHeight, .isNote = true});
    }

private:
    struct Column
    {
        ItemKind kind;
        int left;
        /// 0 reaches to the edge of the form.
        int width;
    };

    static RECT CellRect(const Column& column, int top, int rowHeight)
    {
        return {column.left, top, column.left + std::max(column.width - kColumnGap, 0), top + rowHeight - kRowGap};
    }

    ItemDescription Cell(const Column& column, bool tall) const
    {
        ItemDescription item{.kind = tall ? ItemKind::TextArea : column.kind,
                             .rect = CellRect(column, m_NextRowTop, tall ? kTallRowHeight : kRowHeight)};
        if (column.kind == ItemKind::Check) {
            item.rect.left += (item.rect.Width() - kCheckBoxSize) / 2;
            item.rect.right = item.rect.left + kCheckBoxSize;
        }
        return item;
    }

    std::size_t Add(ItemDescription item, const Column& column)
    {
        const std::size_t index = m_Form.items.size();
        m_Form.items.push_back(std::move(item));
        if (column.width == 0)
            m_Form.rowTables.back().stretched.push_back(index);
        return index;
    }

    FormDescription& m_Form;
    int m_Left;
    int m_Top;
    int m_Right;
    int m_NextRowTop;
    int m_Width;
    std::vector<Column> m_Columns;
};

/// The rows of an item list, with those of each list that it includes in the place of that line.
Resource WithIncludes(HINSTANCE module, const Resource& resource)
{
    Resource rows;
    for (const ResourceRow& row : resource) {
        if (row.Text(0) == "include")
            std::ranges::move(WithIncludes(module, NeededResource(module, "window", row.Number(1))),
                              std::back_inserter(rows));
        else
            rows.push_back(row);
    }
    return rows;
}

std::size_t IndexOfItem(const FormDescription& form, const ResourceRow& row, int id)
{
    const auto item = std::ranges::find(form.items, id, &ItemDescription::id);
    if (item == form.items.end())
        row.Reject("the item list has no control " + std::to_string(id));
    return static_cast<std::size_t>(item - form.items.begin());
}

/// The ids of a `taborder` line name controls of the whole list, so they are looked up once it has been read.
void ReadTabRuns(const std::vector<const ResourceRow*>& lines, FormDescription& form)
{
    for (const ResourceRow* line : lines) {
        std::vector<std::size_t> run;
        for (const int id : NumbersFrom(*line, 1)) {
            const std::size_t item = IndexOfItem(form, *line, id);
            if (std::ranges::count(run, item) != 0 || std::ranges::any_of(form.tabRuns, [item](const auto& other) {
                    return std::ranges::count(other, item);
                }))
                line->Reject("control " + std::to_string(id) + " is in more than one Tab order");
            run.push_back(item);
        }
        if (run.size() < 2)
            line->Reject("a Tab order needs two controls or more");
        form.tabRuns.push_back(std::move(run));
    }
}

FormDescription ReadItemList(const Resource& resource)
{
    FormDescription form;
    std::optional<RowTableReader> table;
    std::vector<const ResourceRow*> tabOrders;
    for (const ResourceRow& row : resource) {
        const std::string& word = row.Text(0);
        if ((word == "column" || word == "row" || word == "note") && !table)
            row.Reject("no rows line before it");
        if (word == "title")
            form.title = row.Text(1);
        else if (word == "help")
            form.helpAnchor = row.Text(1);
        else if (word == "size")
            ReadSize(row, form);
        else if (word == "menubar")
            form.menuBar = NumbersFrom(row, 1);
        else if (word == "rows")
            table.emplace(form, row);
        else if (word == "column")
            table->AddColumn(row);
        else if (word == "row")
            table->AddRow(row);
        else if (word == "note")
            table->AddNote(row);
        else if (word == "taborder")
            tabOrders.push_back(&row);
        else
            form.items.push_back(ReadItem(row));
    }
    ReadTabRuns(tabOrders, form);
    return form;
}

std::vector<std::size_t> RowOfItem(const FormDescription& form, std::size_t item)
{
    for (const RowTable& table : form.rowTables) {
        for (const RowTable::Row& row : table.rows) {
            if (std::ranges::count(row.items, item) != 0)
                return row.items;
        }
    }
    return {item};
}

void ApplyVisibility(const ResourceRow& row, FormDescription& form)
{
    const std::string& word = row.Text(0);
    for (const int id : NumbersFrom(row, 1)) {
        const std::size_t named = IndexOfItem(form, row, id);
        for (const std::size_t item : word.ends_with("row") ? RowOfItem(form, named) : std::vector{named}) {
            if (word.starts_with("hide"))
                form.items[item].flags.insert(ItemFlag::Hidden);
            else
                form.items[item].flags.erase(ItemFlag::Hidden);
        }
    }
}

void ApplyLayout(const Resource& layout, int itemList, FormDescription& form)
{
    bool applies = true;
    for (const ResourceRow& row : layout) {
        const std::string& word = row.Text(0);
        if (word == "list")
            applies = row.Number(1) == itemList;
        else if (!applies)
            continue;
        else if (word == "size")
            ReadSize(row, form);
        else if (word == "place")
            form.items[IndexOfItem(form, row, row.Number(1))].rect = RectOf(row, 2);
        else if (word == "show" || word == "hide" || word == "showrow" || word == "hiderow")
            ApplyVisibility(row, form);
        else
            row.Reject("unknown layout line");
    }
}

} // namespace

std::optional<FormDescription> LoadFormDescription(HINSTANCE module, int itemList, int layout)
{
    const Resource& items = NeededResource(module, "window", itemList);
    if (items.empty())
        return std::nullopt;
    FormDescription form = ReadItemList(WithIncludes(module, items));
    if (const Resource* changes = FindResource(module, "layout", layout))
        ApplyLayout(*changes, itemList, form);
    return form;
}

std::vector<std::size_t> TabOrder(const FormDescription& form)
{
    std::vector<std::size_t> order(form.items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (const std::vector<std::size_t>& run : form.tabRuns) {
        std::erase_if(order, [&run](std::size_t item) { return item != run.front() && std::ranges::count(run, item); });
        order.insert(std::ranges::find(order, run.front()) + 1, run.begin() + 1, run.end());
    }
    return order;
}

ValueList LoadValueList(HINSTANCE module, int id)
{
    ValueList items;
    if (id == 0)
        return items;
    for (const ResourceRow& row : NeededResource(module, "values", id))
        items.push_back({row.Text(1), row.Number(0)});
    return items;
}

ColumnList LoadColumnList(HINSTANCE module, int id)
{
    ColumnList list;
    for (const ResourceRow& row : NeededResource(module, "columns", id)) {
        if (row.Text(0) == "column") {
            list.columns.push_back({row.Number(1), row.Number(2), row.Text(3), row.Has("check"), row.Has("right"),
                                    row.Has("center"), row.Has("hidden"), row.Has("stretch")});
        } else if (row.Text(0) == "footer") {
            list.footerList = row.Number(1);
            list.footerHeight = row.Number(2);
        } else if (row.Text(0) == "noheader") {
            list.header = false;
        } else {
            row.Reject("unknown line of a column list");
        }
    }
    return list;
}

std::string LoadTabLabel(HINSTANCE module, int id)
{
    const Resource& label = NeededResource(module, "tab", id);
    return label.empty() ? std::string() : label.front().Text(0);
}

std::optional<BindingKind> BindingKindOf(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Check:
        return BindingKind::Check;
    case ItemKind::Radio:
        return BindingKind::Radio;
    case ItemKind::Edit:
    case ItemKind::TextArea:
    case ItemKind::Password:
        return BindingKind::Edit;
    case ItemKind::DropDown:
    case ItemKind::Combo:
    case ItemKind::List:
        return BindingKind::Choice;
    case ItemKind::Pane:
        return BindingKind::Pane;
    case ItemKind::Tabs:
        return BindingKind::Tabs;
    case ItemKind::Table:
        return BindingKind::Table;
    case ItemKind::SubForm:
        return BindingKind::SubForm;
    case ItemKind::Link:
        return BindingKind::Link;
    default:
        return std::nullopt;
    }
}
