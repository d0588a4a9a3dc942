#pragma once

#include "host/windows/table.h"
#include "windows/control.h"

#include <QAbstractTableModel>
#include <QPixmap>

/// The rows of a table as its procedure, or its form's, gives them. Rows are read when they are first looked at.
class TableModel : public QAbstractTableModel
{
public:
    struct Column : ColumnDescription
    {
        QPixmap icon;
        std::optional<int> position;
        Binding binding;
        std::vector<ChoiceFilter> filters;
    };

    TableModel(ZoritTableTag& table, const ColumnList& columns);

    std::vector<Column>& Columns() { return m_Columns; }
    const Column& ColumnAt(int index) const { return m_Columns.at(static_cast<std::size_t>(index)); }
    /// The place of a column in the list; -1 when there is none of that id.
    int IndexOf(int columnId) const;
    /// What the cells of a column offer.
    ValueList Offered(int index) const;
    /// Gives the columns the titles, places and visibility of the resource again.
    void ResetColumns(const ColumnList& columns);
    void TitlesChanged();

    /// Counts the rows again and forgets what they held.
    void Reload();
    /// Sends a message to the table's procedure, if it has one.
    long long Send(TableMessage message, long long value1 = 0, long long value2 = 0) const;
    /// Gives the row record back to the procedure.
    void FreeRecord();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    /// Copies the resource's descriptions into the columns; unlike ResetColumns, it tells no view.
    void TakeColumns(const ColumnList& columns);
    const RowRequest& Row(int row) const;
    void ReadIntoRecord(int row) const;
    bool Store(const QModelIndex& index, const std::optional<ControlValue>& value);

    ZoritTableTag& m_Table;
    std::vector<Column> m_Columns;
    int m_RowCount = 0;
    long long m_Record = 0;
    mutable std::map<int, RowRequest> m_Rows;
};
