/*
 * Tests a table fed in two ways: through a table procedure that copies lines into a bound record,
 * and through window events that ask for rows. In the first way, Proc finds the test by the
 * window's data handle and moves values between `lines` and `record`, so edits end up in `lines`.
 * In the second, handlers fill a request for each row and a selected index is kept in the test.
 */
#include "window_fixture.h"

#include "host/windows/table.h"

using namespace testing;

namespace {

using enum FormEvent;

constexpr int kLinesWindow = 6;
constexpr int kTable = 60;
enum Column { kChosen = 1, kItem, kAmount, kSpare };

struct Line
{
    bool chosen = false;
    std::string item;
    BalType amount;
};

class Table : public WindowFixture
{
protected:
    FormWinTag* OpenLines() { return FormWinMultiPosCreateWithTxnView(Spec(kLinesWindow, {Bind::Table(Proc)})); }

    std::vector<Line> lines{{false, "Shelf", BalType::Amount(1250, 2)}, {true, "Fitting", BalType::Amount(40)}};
    // One buffer serves all rows. It exists from NewRecord to FreeRecord and is null otherwise.
    std::unique_ptr<Line> record;

private:
    static long long Proc(ZoritTableTag* table, TableMessage message, long long row, long long)
    {
        // The handle was stored as a WindowFixture pointer, so it is read as that type before the
        // cast down to Table.
        auto& test = *static_cast<Table*>(FormWinGetDataHandle<WindowFixture>(FormWinGetHandleFromTable(table)));
        Line* record = test.record.get();
        switch (message) {
        case TableMessage::NewRecord:
            return ToFormValue((test.record = std::make_unique<Line>()).get());
        case TableMessage::FreeRecord:
            return test.record.reset(), 1;
        case TableMessage::BindColumns:
            // The columns keep addresses inside the record, so NewRecord has to come first, and
            // GetRow must assign into the record instead of replacing it.
            TableSetOffsets(table, {{kChosen, Bind::Check(&record->chosen)},
                                    {kItem, Bind::Choice(&record->item, {{"Shelf", 1}, {"Fitting", 2}})},
                                    {kAmount, Bind::Decimal(&record->amount)}});
            return 1;
        case TableMessage::GetRowCount:
            return std::ssize(test.lines);
        case TableMessage::GetRow:
            return *record = test.lines.at(row), 0;
        case TableMessage::SetRow:
            return test.lines.at(row) = *record, 0;
        default:
            return 0;
        }
    }
};

TEST_F(Table, EditsItsRowsThroughTheRecordAndGivesItBackOnClosing)
{
    ScriptedForm window(OpenLines());
    EXPECT_EQ(window.Cell(kTable, 0, kAmount), "12.50");
    EXPECT_EQ(window.Cell(kTable, 1, kChosen), "x");

    window.ToggleCell(kTable, 0, kChosen);
    window.TypeInCell(kTable, 1, kItem, "Shelf");
    window.TypeInCell(kTable, 1, kAmount, "1,200.5");
    // Text that is no number is refused, so row 0 keeps 1250 with two decimals, 12.50, while
    // "1,200.5" above is stored as 12005 with one decimal.
    window.TypeInCell(kTable, 0, kAmount, "much");
    EXPECT_THAT(lines, ElementsAre(FieldsAre(true, "Shelf", BalType::Amount(1250, 2)),
                                   FieldsAre(true, "Shelf", BalType::Amount(12005, 1))));

    window.Close();
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(window.Window(), nullptr);
    EXPECT_THAT(TakeEvents(), Contains(Destroy).Times(1));
}

TEST_F(Table, ColumnsAndFooterCanBeRearrangedAndPutBack)
{
    ScriptedForm window(OpenLines());
    ZoritTableTag* table = FormWinGetObjRefHandle(window.Window(), kTable);
    TableHideColumn(table, kChosen);
    TableShowColumn(table, kSpare);
    // No column has this number; the call must pass without effect.
    TableHideColumn(table, 99);
    TableSetColumnTitle(table, kAmount, "Price");
    TableSetColumnPosition(table, kItem, 2);
    TableSetColumnPosition(table, kAmount, 1);
    // Value 2 is "Fitting" in the choices that Proc binds.
    TableAddColumnFilter(table, kItem, [](const ChoiceItem& item) { return item.value == 2; });
    TableSetFtrFieldTitle(table, 0, "Due");
    TableFtrHide(table, 1);
    window.Resize(560, 400);
    EXPECT_THAT(window.ColumnTitles(kTable), ElementsAre("Price", "Item", "Spare"));
    EXPECT_THAT(window.CellItems(kTable, kItem), ElementsAre("Fitting"));
    EXPECT_EQ(window.Text(0), "Due");
    EXPECT_FALSE(window.IsVisible(1));

    // Columns, titles and footer go back, but the new size stays: the table still reaches 548,
    // which is 12 short of the width of 560.
    FormWinResetLayout(window.Window());
    EXPECT_THAT(window.ColumnTitles(kTable), ElementsAre("", "Item", "Amount"));
    EXPECT_THAT(window.LayoutProblems(), IsEmpty());
    EXPECT_EQ(window.Text(0), "Total");
    EXPECT_EQ(window.Rect(1).right, 526);
    EXPECT_EQ(window.Rect(kTable), (RECT{12, 12, 548, 352}));
    window.Close();
}

TEST_F(Table, PicksARowOfThoseThatTheWindowSupplies)
{
    int selected = 1;
    on[GetRowCount] = [&](const Event&) { return std::ssize(lines); };
    on[GetRow] = [&](const Event& event) {
        RowRequest& request = *FormValueAs<RowRequest>(event.value1);
        request.texts[kItem] = lines.at(request.row).item;
        request.checks[kChosen] = lines.at(request.row).chosen;
        return 0;
    };
    on[Command] = [&](const Event& event) {
        // The line has to go before the restart, which asks for the rows again. One row is left,
        // so the selected index 1 no longer exists and becomes 0.
        lines.pop_back();
        return FormWinRestart(FormMgrGetWindow(event.form), 0), 0;
    };
    Run(kLinesWindow, {Bind::Rows(&selected)}, [&](ScriptedForm& window) {
        EXPECT_EQ(TableGetLastActiveRow(FormWinGetObjRefHandle(window.Window(), kTable)), 1);
        EXPECT_EQ(window.Cell(kTable, 1, kItem), "Fitting");
        // These rows cannot be edited: the check stays empty, but the click moves the selection
        // from row 1 to row 0 and reports one change.
        window.ToggleCell(kTable, 0, kChosen);
        EXPECT_EQ(window.Cell(kTable, 0, kChosen), "");
        EXPECT_EQ(selected, 0);
        EXPECT_THAT(TakeEvents(), Contains(DataChanged).Times(1));

        window.SelectRow(kTable, 1);
        window.ChooseFromMenuBar("Add", "Image");
        EXPECT_EQ(window.RowCount(kTable), 1);
        EXPECT_EQ(selected, 0);
        window.PressKey(FormKey::Enter);
    });
}

} // namespace
