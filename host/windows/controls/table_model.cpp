/*
 * Reads a table's rows from its procedure, or from its form's when it has none, and offers them to
 * a Qt view. A procedure works through a single row record: Reload obtains it and has the columns
 * bound to it, and Row fills it and copies the columns' values into a cache. An edit goes from
 * setData to Store, which reads the row into the record again, changes one column and sends the
 * row back. Cached rows last until the next Reload.
 */
#include "windows/controls/table_model.h"

#include "windows/control_values.h"
#include "windows/controls/choices.h"
#include "windows/controls/table_control.h"
#include "windows/window.h"

namespace {

QVariant AlignmentOf(const ColumnDescription& column)
{
    const Qt::Alignment across = column.right                    ? Qt::AlignRight
                                 : column.center || column.check ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    return QVariant::fromValue(across | Qt::AlignVCenter);
}

const ValueList& ChoicesOf(const Binding& binding)
{
    // Being static, the empty list outlives the call, so a reference to it may be returned.
    static const ValueList kNone;
    return binding.choices ? *binding.choices : kNone;
}

} // namespace

// The number of columns is fixed here. TakeColumns goes by it, so a list given to ResetColumns
// later needs at least as many.
TableModel::TableModel(ZoritTableTag& table, const ColumnList& columns)
    : m_Table(table), m_Columns(columns.columns.size())
{
    TakeColumns(columns);
}

int TableModel::IndexOf(int columnId) const
{
    const auto column = std::ranges::find(m_Columns, columnId, &Column::id);
    return column == m_Columns.end() ? -1 : static_cast<int>(column - m_Columns.begin());
}

ValueList TableModel::Offered(int index) const
{
    return FilterChoices(ChoicesOf(ColumnAt(index).binding), ColumnAt(index).filters);
}

void TableModel::ResetColumns(const ColumnList& columns)
{
    TakeColumns(columns);
    TitlesChanged();
}

void TableModel::TakeColumns(const ColumnList& columns)
{
    for (std::size_t i = 0; i < m_Columns.size(); ++i) {
        // Just the described part is overwritten; the icon, the binding and the filters of a
        // column stay.
        static_cast<ColumnDescription&>(m_Columns[i]) = columns.columns[i];
        m_Columns[i].position.reset();
    }
}

void TableModel::TitlesChanged()
{
    // Without columns the last section would be -1.
    if (!m_Columns.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TableModel::Reload()
{
    // The record is made once and kept; an answer of 0 means there is none, and the next Reload
    // asks again.
    if (m_Record == 0 && (m_Record = Send(TableMessage::NewRecord)) != 0)
        Send(TableMessage::BindColumns, 0, m_Record);
    const auto count =
        static_cast<int>(m_Table.GetBinding().tableProc ? Send(TableMessage::GetRowCount)
                                                        : m_Table.Form().Send(FormEvent::GetRowCount, &m_Table));
    // The cache is emptied before the view is told anything, because the view may read rows while
    // it handles the signals.
    m_Rows.clear();
    // Rows come and go at the end, so that the view keeps its place and the cell being edited.
    if (count > m_RowCount) {
        // Going from 5 rows to 8 inserts rows 5 to 7, and going back removes the same ones. A
        // negative count is taken as 0.
        beginInsertRows({}, m_RowCount, count - 1);
        m_RowCount = count;
        endInsertRows();
    } else if (count < m_RowCount) {
        beginRemoveRows({}, std::max(count, 0), m_RowCount - 1);
        m_RowCount = std::max(count, 0);
        endRemoveRows();
    }
    // The rows that stayed may hold new values, so the view has to read them again.
    if (m_RowCount > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_RowCount - 1, columnCount() - 1));
}

// Answers 0 without a procedure or once the form is detached. Callers read that as no record, no
// rows, or no objection to an edit.
long long TableModel::Send(TableMessage message, long long value1, long long value2) const
{
    const TableProc proc = m_Table.GetBinding().tableProc;
    return proc && !m_Table.Form().IsDetached() ? proc(&m_Table, message, value1, value2) : 0;
}

void TableModel::FreeRecord()
{
    // The bindings were made for the record, so they are dropped before it is given back.
    for (Column& column : m_Columns)
        column.binding = {};
    // m_Record is already 0 when the procedure runs, so a nested call does not free the record
    // twice.
    if (m_Record != 0)
        Send(TableMessage::FreeRecord, 0, std::exchange(m_Record, 0));
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so any valid parent answers 0.
    return parent.isValid() ? 0 : m_RowCount;
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Columns.size());
}

void TableModel::ReadIntoRecord(int row) const
{
    // The record still holds the row read last; clearing it keeps that row's values out of
    // whatever GetRow leaves unset.
    Send(TableMessage::ResetRecord, 0, m_Record);
    Send(TableMessage::GetRow, row, m_Record);
}

// Answers from the cache, or reads the row and keeps it. The reference holds until Reload, since a
// map does not move its entries when others are added.
const RowRequest& TableModel::Row(int row) const
{
    if (const auto known = m_Rows.find(row); known != m_Rows.end())
        return known->second;

    RowRequest cells{.row = row};
    // Without a table procedure the form's procedure gets the address of the request and can fill
    // in the cells itself. Columns with a source are then written over it below.
    if (!m_Table.GetBinding().tableProc)
        m_Table.Form().Send(FormEvent::GetRow, &m_Table, ToFormValue(&cells));
    else if (m_Record != 0)
        ReadIntoRecord(row);
    for (const Column& column : m_Columns) {
        const Binding& binding = column.binding;
        if (!binding.source)
            continue;
        if (binding.kind == BindingKind::Check)
            cells.checks[column.id] = AsNumber(binding.source.Get()) != 0;
        else if (binding.kind == BindingKind::Choice)
            cells.texts[column.id] = TextOfChoice(binding.source.Get(), ChoicesOf(binding));
        else
            cells.texts[column.id] = FormatForEdit(binding.source.Get(), binding.format);
    }
    return m_Rows[row] = std::move(cells);
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Column& column = ColumnAt(index.column());
    if (role == Qt::TextAlignmentRole)
        return AlignmentOf(column);
    if (role == Qt::CheckStateRole) {
        // A column without a check gives an invalid value, by which the delegate knows a text
        // cell.
        const auto& checks = Row(index.row()).checks;
        if (const auto check = checks.find(column.id); check != checks.end())
            return check->second ? Qt::Checked : Qt::Unchecked;
    } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Showing and editing use the same text, so an editor opens with what the cell shows.
        const auto& texts = Row(index.row()).texts;
        if (const auto text = texts.find(column.id); text != texts.end())
            return ToQString(text->second);
    }
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const Column& column = ColumnAt(section);
    if (role == Qt::DisplayRole)
        return ToQString(column.title);
    if (role == Qt::DecorationRole && !column.icon.isNull())
        return column.icon;
    return role == Qt::TextAlignmentRole ? AlignmentOf(column) : QVariant();
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags usual = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid() || ColumnAt(index.column()).binding.source.IsReadOnly())
        return usual;
    // The delegate and the space bar go by these flags: a check column can be toggled, and any
    // other is edited as text.
    return usual |
           (ColumnAt(index.column()).binding.kind == BindingKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An editor hands back its text even when nothing was typed. An unchanged value counts as
    // stored, without asking or telling the procedure.
    if (value == data(index, role) || (role == Qt::EditRole && value.toString() == data(index, role).toString()))
        return true;
    const Binding& binding = ColumnAt(index.column()).binding;
    if (binding.source.IsReadOnly())
        return false;
    if (role == Qt::CheckStateRole)
        return Store(index, static_cast<long long>(value.toInt() == Qt::Checked));
    const std::string text = value.toString().toStdString();
    // Text that fits no choice or cannot be parsed arrives in Store as an empty value, and is
    // refused there.
    return Store(index, binding.kind == BindingKind::Choice
                            ? ValueOfChoice(text, Offered(index.column()), binding.source)
                            : ParseFromEdit(text, binding.format));
}

bool TableModel::Store(const QModelIndex& index, const std::optional<ControlValue>& value)
{
    FormMgrTag& form = m_Table.Form();
    const FormWinTag::Busy busy(form.Window());
    const Column& column = ColumnAt(index.column());
    // Nothing has been changed yet at this point, and a non-zero answer from the procedure refuses
    // the edit.
    if (!value || !form.Window().AllowsEdit() || Send(TableMessage::BeforeRowEdit, index.row(), column.id) != 0)
        return false;
    // The record may hold another row, since Row reads through it as well. Without this, SetRow
    // would store the new cell together with that other row's values.
    ReadIntoRecord(index.row());
    if (!column.binding.source.Set(*value) || Send(TableMessage::SetRow, index.row(), m_Record) != 0)
        return false;
    // The form's procedure may detach the form here, so that is checked again before the rows are
    // reread.
    form.Send(FormEvent::DataChanged, &m_Table);
    if (!form.IsDetached())
        Reload();
    return true;
}
