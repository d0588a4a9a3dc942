#pragma once

#include "host/company/list_element.h"
#include "host/company/views.h"

#include <cstddef>
#include <vector>

/// A list of transactions in which the user checks those to print.
struct FOTxlTag
{
    struct Row
    {
        RecNum transaction = kNoRecord;
        TViewType view = TViewType::None;
        bool checked = true;
    };

    std::vector<Row> rows;
};

/// The transactions of this view that are marked "to be printed", all checked.
FOTxlTag ListFormsToBePrinted(TViewType view);

/// How many rows the list has; none for a null one.
inline std::size_t FOTxlGetItemCount(const FOTxlTag* list)
{
    return list ? list->rows.size() : 0;
}

/// Whether the list has that row, and it is checked.
inline bool FOTxlGetCheck(const FOTxlTag* list, std::size_t row)
{
    return row < FOTxlGetItemCount(list) && list->rows[row].checked;
}

/// The view of the row's transaction.
inline TViewType FOTxlGetView(const FOTxlTag* list, std::size_t row)
{
    return list->rows.at(row).view;
}

/// The number of the row's transaction.
inline RecNum FOTxlGetRecNum(const FOTxlTag* list, std::size_t row)
{
    return list->rows.at(row).transaction;
}

/// The application's message for a list in which nothing is checked.
constexpr int kNoFormsSelectedMessage = 16030;

/// Asks, after a batch has gone to the printer, whether its forms came out well.
class InvoiceTypeFormsPrintConfirmation
{
public:
    /// Adds a form that went to the printer.
    void AddFormA(RecNum transaction) { m_Forms.push_back(transaction); }

    /// True when the user wants to print the forms again. Without forms there is nothing to ask.
    bool DisplayDialog() const;
    /// Marks the forms "to be printed".
    void PerformOperation() const;

private:
    std::vector<RecNum> m_Forms;
};
