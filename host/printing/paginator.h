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

    /// Puts a row on this page or the next; only a row too tall for any page is split. False when the output failed.
    bool AddRow(const PrintData& values, bool shaded);
    /// Makes the row that was added last a link.
    void LinkLastRow(const QString& address);
    /// Sends the last page.
    bool Finish();

private:
    std::vector<Cell> CellsOf(const PrintData& values);
    void Place(std::vector<Cell> cells, bool shaded);
    bool TurnPage();
    qreal RoomLeft() const { return m_Page.form->rowsBottom - m_NextTop; }

    ComposedPage m_Page;
    TextShaper& m_Shaper;
    Output m_Output;
    qreal m_NextTop;
    /// That of a row with nothing in it.
    qreal m_LeastRowHeight = 0;
};
