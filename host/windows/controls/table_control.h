#pragma once

#include "windows/controls/pages.h"
#include "windows/controls/table_model.h"

class QTableView;

/// A table: its rows, and under them its footer.
struct ZoritTableTag : FormObjTag
{
public:
    ZoritTableTag(FormMgrTag& form, const ItemDescription& item, Binding binding);
    ~ZoritTableTag() override;

    TableModel& Model() { return m_Model; }
    QTableView& View() const { return *m_View; }
    int ActiveRow() const;
    /// Reads the rows again; when asked to, or when the active one is gone, activates the first.
    void Reload(bool fromStart);
    /// Changes a column, if the table has it, and lays the columns out again.
    void ChangeColumn(int columnId, const std::function<void(TableModel::Column&)>& change);
    /// Chooses how rows are chosen and shaded, by ListStyle bits.
    void SetListStyle(int style);
    /// The footer's form, built now if it has not been; null when the table has none.
    FormMgrTag* Footer();
    /// What TableGetDataWord answers.
    std::int32_t dataWord = 0;

    void Reset() override;
    void SetColor(const GlueColorTag& color) override;
    void Focus() override;
    void Load() override;
    bool CommitTyping() override;
    void Release() override { m_Model.FreeRecord(); }
    FormMgrTag* InnerForm() const override;
    void CollectTabStops(std::vector<QWidget*>& stops) const override;

private:
    class RowView;

    void Place() override;
    void OrderColumns();
    void FitColumns();
    void Activate(int row);
    void OnRowActivated(int row);
    void OnDoubleClick();
    bool IsPicker() const { return !GetBinding().tableProc; }

    ColumnList m_Columns;
    TableModel m_Model;
    std::unique_ptr<QTableView> m_View;
    std::unique_ptr<SubFormTag> m_Footer;
    bool m_Loading = false;
};
