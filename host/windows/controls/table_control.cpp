/*
 * Shows a table as a Qt item view over the rows TableModel reads, with an optional footer form
 * under it. The view reports row changes, double clicks and resizes to the table, which tells the
 * table's procedure, stores the active row in the bound source and fits the columns. While Reload
 * moves the active row itself, m_Loading mutes these reports, and Reload sends one message of its
 * own afterwards. Cell edits and check box clicks pass through the delegate to the model's
 * setData, which may refuse them.
 */
#include "windows/controls/table_control.h"

#include "host/base/scope.h"
#include "host/windows/table.h"
#include "windows/control_values.h"
#include "windows/window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

#include <numeric>

namespace {

constexpr int kRowHeight = 24;
constexpr int kTitlePadding = 16;
constexpr QColor kActiveRow(0xD6, 0xE4, 0xF7);
constexpr QColor kColumnRule(0xD9, 0xDD, 0xE3);

/// Edits a cell with a drop-down or an edit, and draws check columns.
class CellDelegate : public QStyledItemDelegate
{
public:
    CellDelegate(const TableModel& model, QObject* parent) : QStyledItemDelegate(parent), m_Model(model) {}

    // A choice column gets a drop-down filled from its offered items, any other editable column a
    // line edit. The inherited delegate code fills the editor from the cell and hands its text
    // back to the model.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Binding& binding = m_Model.ColumnAt(index.column()).binding;
        if (binding.kind != BindingKind::Choice) {
            auto* edit = new QLineEdit(parent);
            // A line edit cuts text beyond its maximum, so a stored text that is already longer
            // raises the limit. With maxLength 5 and a text of 8 characters the limit is 8, and
            // opening the cell loses nothing.
            edit->setMaxLength(std::max(binding.maxLength, static_cast<int>(index.data().toString().size())));
            edit->setAlignment(m_Model.ColumnAt(index.column()).right ? Qt::AlignRight : option.displayAlignment);
            return edit;
        }
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        // Enter would otherwise add the typed text to the list as a new item.
        box->setInsertPolicy(QComboBox::NoInsert);
        // These are the same filtered items that the model's setData searches for the chosen text.
        for (const ChoiceItem& item : m_Model.Offered(index.column()))
            box->addItem(ToQString(item.text));
        return box;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The content comes first because its background would cover the rule. The rule takes the
        // last pixel column inside the cell: a cell 80 wide that starts at 0 has it at 79.
        PaintContent(painter, option, index);
        // Without a rule, a number runs into the text of the next column.
        painter->fillRect(option.rect.right(), option.rect.top(), 1, option.rect.height(), kColumnRule);
    }

    void PaintContent(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const QVariant check = index.data(Qt::CheckStateRole);
        QStyleOptionViewItem cell = option;
        // The focus frame is kept for cells that can be edited by typing.
        if (!index.flags().testFlag(Qt::ItemIsEditable))
            cell.state.setFlag(QStyle::State_HasFocus, false);
        // The model gives no check state for a text column, so an invalid value means ordinary
        // text painting.
        if (!check.isValid())
            return QStyledItemDelegate::paint(painter, cell, index);

        const QStyle& style = *option.widget->style();
        // The inherited painting is passed over for check columns, so the background and the
        // selection have to be drawn here.
        style.drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, option.widget);
        const bool checked = check.toInt() == Qt::Checked;
        constexpr int kBox = 14;
        // The box is centred: in a cell of 40 by 24 it starts 13 from the left and 5 from the top.
        cell.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {kBox, kBox}, option.rect);
        cell.state.setFlag(QStyle::State_On, checked);
        // A check that the user cannot change is drawn as a bare mark, or as nothing when it is
        // off, so that it does not look like a box to click.
        if (index.flags().testFlag(Qt::ItemIsUserCheckable))
            style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &cell, painter, option.widget);
        else if (checked)
            Look::DrawCheckMark(*painter, cell.rect.adjusted(-2, -2, 2, 2), Look::kAccent);
    }

    // Toggles on the release of the left button anywhere in the cell, not just on the box. False
    // leaves the event to the view.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                     const QModelIndex& index) override
    {
        const bool clicked =
            event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (!clicked || !index.flags().testFlag(Qt::ItemIsUserCheckable))
            return false;
        return Toggle(*model, index);
    }

    // Asks the model for the opposite state and keeps none itself, so a refused change leaves the
    // box as it was. The mouse and the space bar both come here.
    static bool Toggle(QAbstractItemModel& model, const QModelIndex& index)
    {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model.setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    const TableModel& m_Model;
};

} // namespace

// Turns the view's events into calls on the table. It is built in the table's initialiser list and
// reads m_Columns and m_Model there, so those two must stay declared before m_View.
class ZoritTableTag::RowView : public QTableView
{
public:
    RowView(ZoritTableTag& table, QWidget* parent) : QTableView(parent), m_Table(table)
    {
        setModel(&table.m_Model);
        // A view does not own its delegate, so the delegate is made a child of the view.
        setItemDelegate(new CellDelegate(table.m_Model, this));
        setSelectionMode(SingleSelection);
        setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
        setHorizontalScrollMode(ScrollPerPixel);
        // Tab leaves the table instead of going from cell to cell.
        setTabKeyNavigation(false);
        setShowGrid(false);
        setWordWrap(false);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(kRowHeight);
        horizontalHeader()->setVisible(table.m_Columns.header);
        horizontalHeader()->setFixedHeight(kRowHeight + 2);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setMinimumSectionSize(kRowHeight);
        QPalette colors = palette();
        colors.setColor(QPalette::Highlight, kActiveRow);
        colors.setColor(QPalette::HighlightedText, Look::kText);
        setPalette(colors);
    }

    /// Stores the cell being edited and leaves it.
    void FinishEditing()
    {
        // In the editing state, indexWidget gives the open editor of the current cell; in any
        // other state there is nothing to finish.
        QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
        if (!editor || m_Finishing)
            return;
        // Committing runs the table's and the form's procedures, which may ask for typing to be
        // committed again. The flag makes such a nested call return at once.
        const ScopedValue finishing(m_Finishing, true);
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        // The spare width is measured from the viewport, so each new size needs a new fit.
        m_Table.FitColumns();
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableView::currentChanged(current, previous);
        // Moving between cells of one row is not reported, nor is losing the current cell.
        if (current.isValid() && current.row() != previous.row())
            m_Table.OnRowActivated(current.row());
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTableView::mouseDoubleClickEvent(event);
        if (indexAt(event->pos()).isValid())
            m_Table.OnDoubleClick();
    }

    /// The space bar works the check box of the active row, whichever cell has the focus.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QModelIndex current = currentIndex();
        // In an editable cell the space bar is typing, and opens the editor.
        const bool space = event->key() == Qt::Key_Space && !current.flags().testFlag(Qt::ItemIsEditable);
        for (int column = 0; space && column < model()->columnCount(); ++column) {
            const QModelIndex cell = current.siblingAtColumn(column);
            // The first visible column with a changeable check is toggled, counted in the model's
            // order and not in the order on screen.
            if (!isColumnHidden(column) && cell.flags().testFlag(Qt::ItemIsUserCheckable)) {
                CellDelegate::Toggle(*model(), cell);
                return;
            }
        }
        QTableView::keyPressEvent(event);
    }

    ZoritTableTag& m_Table;
    bool m_Finishing = false;
};

// The view is a child of the control's widget, but m_View owns it. As a member it is destroyed
// before the base class part, and a deleted child takes itself off its parent.
ZoritTableTag::ZoritTableTag(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Columns(LoadColumnList(form.GetModule(), item.columnList)),
      m_Model(*this, m_Columns), m_View(std::make_unique<RowView>(*this, &MakeWidget<QWidget>()))
{
    SetListStyle(kDefaultListStyle);
}

// The header merely declares QTableView, and unique_ptr needs the whole type to delete it, so the
// destructor is defined here.
ZoritTableTag::~ZoritTableTag() = default;

int ZoritTableTag::ActiveRow() const
{
    // Without a current cell this is -1, which the callers take as no active row.
    return m_View->currentIndex().row();
}

void ZoritTableTag::Reload(bool fromStart)
{
    if (Form().IsDetached())
        return;
    const int before = ActiveRow();
    {
        // Changing the row count and activating a row both reach OnRowActivated, which must stay
        // quiet until the final row is known.
        const ScopedValue loading(m_Loading, true);
        m_Model.Reload();
        // A bound source decides the row; without one the row active before is kept. If row 7 was
        // active and 5 rows are left, row 0 is activated. In an empty table no index is valid, so
        // the active row stays -1 and nothing below is stored or sent.
        const int kept = Source() ? static_cast<int>(AsNumber(Source().Get())) : std::max(before, 0);
        Activate(fromStart || kept >= m_Model.rowCount() ? 0 : kept);
    }
    if (ActiveRow() >= 0 && Source())
        Source().Set(static_cast<long long>(ActiveRow()));
    // Starting over sends the message even when row 0 was active before, since the row may now
    // hold something else.
    if (ActiveRow() >= 0 && (fromStart || ActiveRow() != before)) {
        m_Model.Send(TableMessage::RowActivated, ActiveRow());
        Form().Invalidate();
    }
}

void ZoritTableTag::Activate(int row)
{
    if (row == ActiveRow())
        return;
    int column = std::max(m_View->currentIndex().column(), 0);
    // If the current column is hidden, the first shown one from the left is taken. The count ends
    // the search when all columns are hidden.
    for (int place = 0; m_View->isColumnHidden(column) && place < m_Model.columnCount(); ++place)
        column = m_View->horizontalHeader()->logicalIndex(place);
    m_View->setCurrentIndex(m_Model.index(row, column));
}

// The table's procedure hears of the row before the source changes, and the form hears of the data
// after it, if the source took the row.
void ZoritTableTag::OnRowActivated(int row)
{
    if (m_Loading || Form().IsDetached())
        return;
    const FormWinTag::Busy busy(Form().Window());
    m_Model.Send(TableMessage::RowActivated, row);
    if (Source().Set(static_cast<long long>(row)))
        Form().Send(FormEvent::DataChanged, this);
    Form().Invalidate();
}

void ZoritTableTag::OnDoubleClick()
{
    // Just a table without a procedure of its own acts as a picker.
    if (!IsPicker())
        return;
    // In a modal window a double click on a row counts as clicking an enabled OK button; otherwise
    // it counts as a click on the table.
    FormObjTag* ok = Form().Window().IsModal() ? Form().Find(FormButton::kOk) : nullptr;
    Form().Window().Click(ok && ok->IsEnabled() ? *ok : *this);
}

// The order of steps matters: hidden columns and places are applied before the widths, which are
// shared among the visible columns.
void ZoritTableTag::ChangeColumn(int columnId, const std::function<void(TableModel::Column&)>& change)
{
    const int index = m_Model.IndexOf(columnId);
    if (index < 0)
        return;
    change(m_Model.Columns()[static_cast<std::size_t>(index)]);
    m_Model.TitlesChanged();
    OrderColumns();
    FitColumns();
}

void ZoritTableTag::OrderColumns()
{
    std::vector<int> order(m_Model.Columns().size());
    std::iota(order.begin(), order.end(), 0);
    // Columns with a position come first in its order, and the others follow in resource order,
    // which the stable sort keeps. If the third of three columns has position 0 and the others
    // none, the order is third, first, second.
    std::ranges::stable_sort(order, {}, [this](int index) {
        return m_Model.ColumnAt(index).position.value_or(std::numeric_limits<int>::max());
    });
    QHeaderView& header = *m_View->horizontalHeader();
    for (int place = 0; const int index : order) {
        header.setSectionHidden(index, m_Model.ColumnAt(index).hidden);
        // The places before this one are already settled, so a section moves left or stays, and
        // does not disturb them.
        header.moveSection(header.visualIndex(index), place++);
    }
}

// Gives each visible column the larger of its own width and its title's, then shares out what is
// left of the viewport.
void ZoritTableTag::FitColumns()
{
    QHeaderView& header = *m_View->horizontalHeader();
    std::map<int, int> widths;
    std::vector<int> stretched;
    int spare = m_View->viewport()->width();
    for (int index = 0; index < m_Model.columnCount(); ++index) {
        const TableModel::Column& column = m_Model.ColumnAt(index);
        if (column.hidden)
            continue;
        const int title = header.fontMetrics().horizontalAdvance(ToQString(column.title)) + kTitlePadding;
        spare -= widths[index] = std::max(column.width, title);
        if (column.stretch)
            stretched.push_back(index);
    }
    // When no visible column is marked to stretch, all visible ones share the spare width.
    if (stretched.empty())
        std::ranges::transform(widths, std::back_inserter(stretched), [](const auto& width) { return width.first; });
    for (int left = static_cast<int>(stretched.size()); const int index : stretched) {
        // Dividing by the columns still to come leaves no pixel over: 10 spare among three gives
        // 3, 3 and 4. When the columns are already too wide the share is 0, and the view scrolls.
        const int share = std::max(spare, 0) / left--;
        widths[index] += share;
        spare -= share;
    }
    for (const auto& [index, width] : widths)
        header.resizeSection(index, width);
}

FormMgrTag* ZoritTableTag::Footer()
{
    if (!m_Footer && m_Columns.footerList != 0 && !Form().IsDetached()) {
        m_Footer = std::make_unique<SubFormTag>(Form().Window(), Widget(), GetBinding().pageProc);
        // Place sizes the footer, so it has to run after m_Footer is set; the one in earlier
        // layouts had no footer to size.
        Place();
        m_Footer->Bind();
        // A footer of plain labels needs no procedure.
        if (m_Footer->Form().Id() == 0)
            m_Footer->Form().Build(Form().GetModule(), m_Columns.footerList, 0, {});
        // Qt keeps a child hidden when it is added to a parent that is already visible.
        m_Footer->Form().Widget().show();
    }
    return InnerForm();
}

void ZoritTableTag::Reset()
{
    FormObjTag::Reset();
    // This clears the positions that ChangeColumn may have set, so the ordering below returns to
    // the resource's order.
    m_Model.ResetColumns(m_Columns);
    OrderColumns();
    FitColumns();
    // Uses m_Footer and not Footer(), so that a reset does not build the footer.
    if (m_Footer)
        m_Footer->Form().Reset();
}

void ZoritTableTag::SetListStyle(int style)
{
    m_View->setSelectionBehavior(style & kListWholeRows ? QAbstractItemView::SelectRows
                                                        : QAbstractItemView::SelectItems);
    m_View->setAlternatingRowColors(!(style & kListPlainRows));
}

void ZoritTableTag::SetColor(const GlueColorTag& color)
{
    // Changing a copy of the view's palette keeps the highlight colours set in its constructor.
    QPalette palette = m_View->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    m_View->setPalette(palette);
}

void ZoritTableTag::Focus()
{
    m_View->setFocus(Qt::TabFocusReason);
}

void ZoritTableTag::Load()
{
    Reload(false);
    // The first load is what builds the footer, after the rows have been read.
    if (FormMgrTag* footer = Footer())
        footer->Load();
}

// Answers true even when the model refuses the value, so a table does not hold up the commit of
// its form.
bool ZoritTableTag::CommitTyping()
{
    static_cast<RowView&>(*m_View).FinishEditing();
    return true;
}

FormMgrTag* ZoritTableTag::InnerForm() const
{
    return m_Footer ? &m_Footer->Form() : nullptr;
}

void ZoritTableTag::CollectTabStops(std::vector<QWidget*>& stops) const
{
    stops.push_back(m_View.get());
    FormObjTag::CollectTabStops(stops);
}

void ZoritTableTag::Place()
{
    FormObjTag::Place();
    // The footer's height is kept free even before the footer is built, so the rows do not jump
    // later. With a height of 200 and a footer of 30, the rows get 170 and the footer starts at
    // 170.
    const int rowsHeight = Rect().Height() - m_Columns.footerHeight;
    m_View->setGeometry(0, 0, Rect().Width(), rowsHeight);
    if (m_Footer)
        m_Footer->Form().Widget().setGeometry(0, rowsHeight, Rect().Width(), m_Columns.footerHeight);
}
