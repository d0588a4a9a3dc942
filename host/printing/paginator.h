#pragma once

#include "printing/page.h"

#include <functional>

/// Spreads the rows of one form over pages. It holds only the page being filled: a page is known not to be the last
/// when a row finds no room on it.
class Paginator
{
public:
    /// Takes a finished page; false when it could not.
    using Output = std::function<bool(const ComposedPage&)>;

    Paginator(std::shared_ptr<const RegisteredForm> form, PrintData values, TextShaper& shaper, Output output);

    /// Puts a row on this page or the next; only a row too tall for any page is split. A row that is kept with the next
    /// waits for it, and they start the next page together when they do not both fit. False when the output failed.
    bool AddRow(const PrintData& values, bool shaded, bool keepWithNext = false);
    /// Makes the row that was added last a link.
    void LinkLastRow(const QString& address);
    /// Sends the last page.
    bool Finish();

private:
    std::vector<Cell> CellsOf(const PrintData& values);
    /// The least that the row takes on a page: all of it, or its first line when it is to be split.
    qreal RoomNeeded(const std::vector<Cell>& cells) const;
    /// Puts the rows that wait for this one where it can start, and then the row.
    bool PutAfterWaiting(std::vector<Cell> cells, bool shaded);
    bool PutWaiting();
    bool Put(std::vector<Cell> cells, bool shaded);
    void Place(std::vector<Cell> cells, bool shaded);
    bool TurnPage();
    qreal RoomLeft() const { return m_Page.form->rowsBottom - m_NextTop; }

    ComposedPage m_Page;
    /// Rows kept with the next, which has not come yet.
    std::vector<Row> m_Waiting;
    TextShaper& m_Shaper;
    Output m_Output;
    qreal m_NextTop;
    /// That of a row with nothing in it.
    qreal m_LeastRowHeight = 0;
};
