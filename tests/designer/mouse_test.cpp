/*
 * Plays mouse and key scripts on an open designer and checks what becomes of controls, selection,
 * status bar and painting. A test first changes m_Style if it needs special fields, because Design
 * opens the window on that style and only then runs the script. Control rectangles are in page
 * pixels while MouseScript takes window points, so raw scripts convert with Coord::ToWindow, which
 * ClickAt and DragBy do themselves. Until a zoom, a pixel is 450 units and grid lines lie 5 pixels
 * apart, and the expected numbers rest on that. Design ends by comparing the pane with a fresh
 * painting, so a test may check painting without saying so.
 */
#include "designer/designer_fixture.h"

namespace {

using namespace EditorControl;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using DesignerMouse = DesignerFixture;

TEST_F(DesignerMouse, ClicksShiftClicksAndTheRubberBandSelect)
{
    // Selecting is no change to the style, so even OK must report that nothing was stored.
    EXPECT_FALSE(Design([](Designer& designer) {
        const CtrlList& selection = designer.Editor().GetSelection();
        FldCtrl& terms = designer.Data(TERMS);
        FldCtrl& billTo = designer.Data(BILLTO);
        designer.Select(terms);
        EXPECT_EQ(designer.Text(kStatusLine), "Data field for Terms");
        // The limit leaves one place unused: 10 gives nine characters, six of text and three dots,
        // and 3 gives only two dots.
        EXPECT_EQ(terms.GetDescription(10), "Data f...");
        EXPECT_EQ(terms.GetDescription(3), "..");

        designer.ShiftClick(billTo);
        EXPECT_TRUE(billTo.IsAnchor());
        // A plain click on a control that is already selected keeps the others selected and their
        // order, and only makes this one the anchor.
        designer.Select(terms);
        EXPECT_THAT(selection, ElementsAre(&terms, &billTo));
        EXPECT_TRUE(terms.IsAnchor() && !billTo.IsAnchor());
        // A shift-click on a selected control takes it out, and the anchor passes to the one that
        // remains.
        designer.ShiftClick(terms);
        EXPECT_THAT(selection, ElementsAre(&billTo));
        EXPECT_TRUE(billTo.IsAnchor());
        EXPECT_TRUE(designer.LooksFreshlyPainted());

        // Both bands start at the same point and are 60 pixels high. The one 6 pixels wide selects
        // nothing, the one 7 pixels wide takes the field and its label.
        const POINT above{Designer::Centre(terms).x - 3, designer.Label(TERMS).top - 10};
        designer.DragBy(above, 6, 60);
        EXPECT_THAT(selection, ElementsAre());
        // With nothing selected, the size shown is that of the paper in inches.
        EXPECT_EQ(designer.Text(kSizeStatus), "8.50 x 11.00");
        designer.DragBy(above, 7, 60);
        EXPECT_THAT(selection, UnorderedElementsAre(&terms, &designer.Label(TERMS)));
    }));
}

TEST_F(DesignerMouse, ADragStartsAtThreePixelsSnapsAndStaysOnThePaper)
{
    Design([](Designer& designer) {
        FldCtrl& billTo = designer.Data(BILLTO);
        const RECT start = billTo.Rect();
        const POINT grip = Coord::ToWindow(Designer::Centre(billTo));
        designer.DragBy(Designer::Centre(billTo), 2, -2);
        // Out by 30 pixels and back is a real drag, yet it ends where it began and must leave no
        // step to undo.
        designer.Play(MouseScript().Press(grip).MoveTo({grip.x + 30, grip.y}).MoveTo(grip).Release());
        EXPECT_FALSE(designer.IsEnabled(kUndo));

        // Off the grid, even a drag that comes back to its start puts the selection onto the grid.
        designer.PressKey(FormKey::Right);
        designer.Play(MouseScript().Press(grip).MoveTo({grip.x + 30, grip.y}).MoveTo(grip).Release());
        EXPECT_EQ(billTo.Rect(), start);

        // The drag snaps on each axis by itself: 3 pixels are nearer to 5 than to 0, and 12 are
        // nearer to 10 than to 15.
        designer.DragBy(Designer::Centre(billTo), 3, 12);
        EXPECT_EQ(billTo.Rect(), start.Moved(5, 10));

        // One leap of the mouse is held back like many small steps.
        designer.Play(MouseScript().Press(Coord::ToWindow(Designer::Centre(billTo))).MoveTo({-500, -500}).Release());
        EXPECT_EQ(billTo.Rect(), start.Moved(-start.left, -start.top));
        EXPECT_EQ(designer.Text(kPositionStatus), "0.00, 0.00");
    });
}

TEST_F(DesignerMouse, DraggingAtTheEdgeScrollsAndLeavesNoOutlineBehind)
{
    Design([](Designer& designer) {
        // The window is made small so that the page does not fit and there is something to scroll.
        designer.Resize(500, 500);
        const RECT view = designer.Editor().GetClipRect();
        FldCtrl& billTo = designer.Data(BILLTO);
        const POINT grip = Coord::ToWindow(Designer::Centre(billTo));
        const POINT edge{grip.x, view.bottom - 4};
        // The waits give the scrolling time to run while the mouse rests near an edge. Going back
        // to the grip in between checks that scrolling can stop and start again within one drag,
        // and the long wait is enough to reach the foot of the paper.
        designer.Play(MouseScript()
                          .Press(grip)
                          .MoveTo({grip.x, grip.y + 20})
                          .MoveTo(edge)
                          .Wait(200)
                          .MoveTo(grip)
                          .MoveTo(edge)
                          .Wait(2000)
                          .MoveTo({view.right - 2, edge.y})
                          .Wait(100)
                          .Release());
        EXPECT_EQ(billTo.bottom, designer.Editor().GetPaper().bottom);
        EXPECT_LT(Coord::ScrollOffset().x, 0);
        EXPECT_TRUE(designer.LooksFreshlyPainted());

        // A rubber band that starts on the desk beside the paper scrolls too, here back up until
        // the top of the paper is in view.
        const POINT desk{view.left + 20, view.bottom - 3};
        designer.Play(MouseScript().Press(desk).MoveTo({view.right - 30, view.top}).Wait(2000));
        EXPECT_GE(Coord::PaperCorner().y, view.top);
        EXPECT_GT(designer.Editor().GetNumSelected(), 1);
    });
}

TEST_F(DesignerMouse, HandlesResizeDownToTheMinimumUnlessTheDragIsCancelled)
{
    Design([](Designer& designer) {
        FldCtrl& billTo = designer.Data(BILLTO);
        const RECT start = billTo.Rect();
        designer.Select(billTo);
        const POINT corner = Coord::ToWindow(Designer::HandleOf(billTo, TrackerHit::BottomRight));
        const POINT away{corner.x + 40, corner.y + 20};
        designer.Play(MouseScript().MoveTo(corner));
        EXPECT_EQ(GetCursor(), CursorShape::SizeFallingDiagonal);

        const std::string size = designer.Text(kSizeStatus);
        // None of these three may change anything: a click on the handle without a move, a drag
        // ended by Escape, and a drag ended by the right button.
        designer.Play(MouseScript().Click(corner));
        designer.Play(MouseScript().Press(corner).MoveTo(away).Key(FormKey::Escape).Release());
        designer.Play(MouseScript().Press(corner).RightClick(away).Release());
        EXPECT_EQ(billTo.Rect(), start);
        EXPECT_EQ(designer.Text(kSizeStatus), size);
        EXPECT_FALSE(designer.IsEnabled(kUndo));
        EXPECT_TRUE(designer.LooksFreshlyPainted());

        // The dragged edges snap to the grid, so 41 and 19 pixels become 40 and 20.
        designer.DragBy(Designer::HandleOf(billTo, TrackerHit::BottomRight), 41, 19);
        EXPECT_EQ(billTo.Rect(), (RECT{start.left, start.top, start.right + 40, start.bottom + 20}));
        // A handle on a side moves that side alone, so the 30 pixels downwards are ignored. The
        // left edge stops 10 pixels short of the right one, which stays put.
        designer.DragBy(Designer::HandleOf(billTo, TrackerHit::Left), 500, 30);
        EXPECT_EQ(billTo.Rect(), (RECT{start.right + 30, start.top, start.right + 40, start.bottom + 20}));
    });
}

TEST_F(DesignerMouse, APictureKeepsItsProportionsAndStaysOnThePaper)
{
    CPrintResInfo entry;
    // In pixels this is 400, 160 to 480, 200: a picture of 80 by 40, twice as wide as high.
    entry.SetRect({180000, 72000, 216000, 90000});
    m_Style->GetFieldManager().GetFieldAs<FormImageField>(IMAGE)->AddImageField(entry, "none.png");

    struct Case
    {
        TrackerHit handle;
        POINT drag;
        RECT expected;
    };
    // A corner keeps the opposite corner fixed, and a side grows the other dimension about its
    // middle: Right by 40 gives 120 by 60, centred on y = 180. The paper caps both dimensions
    // together. TopLeft by -390 would need a height of 235 where only 200 lie above the bottom
    // edge, so the width becomes 400. Bottom by 500 is stopped by the right edge at 680, 240
    // pixels from the middle at 440, hence 480 by 240. The last case ends at the least size, 20 by
    // 10.
    const Case cases[] = {
        {TrackerHit::BottomRight, {40, 0}, {400, 160, 520, 220}},
        {TrackerHit::Right, {40, 9}, {400, 150, 520, 210}},
        {TrackerHit::Bottom, {0, 20}, {380, 160, 500, 220}},
        {TrackerHit::TopLeft, {-390, 0}, {80, 0, 480, 200}},
        {TrackerHit::Bottom, {0, 500}, {200, 160, 680, 400}},
        {TrackerHit::BottomRight, {-200, 0}, {400, 160, 420, 170}},
    };
    Design([&](Designer& designer) {
        FldCtrl& picture = designer.Data(IMAGE);
        designer.Select(picture);
        for (const Case& c : cases) {
            designer.DragBy(Designer::HandleOf(picture, c.handle), c.drag.x, c.drag.y);
            EXPECT_EQ(picture.Rect(), c.expected);
            // Each case starts from the same rectangle again. The picture has to stay selected
            // through the undo, since HandleOf asks its tracker.
            designer.Undo();
        }
    });
}

TEST_F(DesignerMouse, APictureAtItsSmallestStillShrinksToTheGridLineInsideItsEdge)
{
    // 25 by 10 pixels, as small as its proportions allow, with its right edge 2 pixels short of a grid line.
    CPrintResInfo entry;
    entry.SetRect({398 * 450, 160 * 450, 423 * 450, 170 * 450});
    m_Style->GetFieldManager().GetFieldAs<FormImageField>(IMAGE)->AddImageField(entry, "none.png");
    Design([&](Designer& designer) {
        FldCtrl& picture = designer.Data(IMAGE);
        designer.Select(picture);
        designer.DragBy(Designer::HandleOf(picture, TrackerHit::BottomRight), -100, 0);
        // The right edge goes from 423 to the grid line at 420. That leaves a width of 22, and 22
        // / 2.5 = 8.8 rounds to a height of 9.
        EXPECT_EQ(picture.Rect(), (RECT{398, 160, 420, 169}));
    });
}

TEST_F(DesignerMouse, AThickBorderIsPaintedAgainWhereItReachesBeyondItsBox)
{
    // Two notes 7 pixels apart, the first with a border of 3 points that reaches out beside its box.
    auto* notes = m_Style->GetFieldManager().GetFieldAs<FormTextField>(TEXT);
    CPrintResInfo framed;
    framed.SetRect({100 * 450, 500 * 450, 200 * 450, 520 * 450});
    framed.SetBorder(FieldBorder::kAllSides | FieldBorder::kThreePoints);
    notes->AddTextField(framed, "Framed");
    CPrintResInfo plain;
    plain.SetRect({207 * 450, 500 * 450, 300 * 450, 520 * 450});
    notes->AddTextField(plain, "Plain");
    Design([](Designer& designer) {
        const FldCtrl* moved = nullptr;
        // Both notes belong to the same field, so Data(TEXT) could not tell them apart and the
        // text has to.
        for (const FldCtrl* entry : designer.Entries()) {
            if (entry->GetText() == "Plain")
                moved = entry;
        }
        ASSERT_NE(moved, nullptr);
        // The button is disabled at the largest zoom, which ends the loop. The larger the zoom,
        // the more pixels the border covers beside its box.
        while (designer.IsEnabled(kZoomIn))
            designer.Click(kZoomIn);
        designer.Select(*moved);
        // Moving the plain note away repaints the place it leaves, next to the border of the
        // other. The comparison at the end of Design would find any part of that border wiped out.
        designer.DragBy(Designer::Centre(*moved), 0, 100);
    });
}

TEST_F(DesignerMouse, TheTableHasOneCurrentCellAndBoundariesThatStopShortOfTheNext)
{
    Design([](Designer& designer) {
        FldCtrl& quantity = designer.Data(QTY);
        FldCtrl& rate = designer.Data(RATE);
        // Looks through all controls of the page, not just the cells, so the expectations also
        // show that nothing outside the table is selected.
        const auto selectedCells = [&] {
            auto cells = designer.Entries();
            std::erase_if(cells, [](const FldCtrl* cell) { return !cell->IsSelected(); });
            return cells;
        };
        designer.Select(quantity);
        // The key leaves a step to undo that was made while the quantity cell was current, so
        // undoing it brings that cell back in place of the rate cell.
        designer.PressKey(FormKey::Down);
        designer.Select(rate);
        EXPECT_THAT(selectedCells(), ElementsAre(&rate));
        designer.Undo();
        EXPECT_THAT(selectedCells(), ElementsAre(&quantity));
        // Cells are not selected side by side: a shift-click on another cell of the selected table
        // deselects the table as a whole.
        designer.ShiftClick(rate);
        EXPECT_THAT(selectedCells(), ElementsAre());

        const POINT boundary{rate.left, Designer::Centre(rate).y};
        designer.Select(rate);
        designer.Play(MouseScript().MoveTo(Coord::ToWindow(boundary)));
        EXPECT_EQ(GetCursor(), CursorShape::SplitColumns);
        designer.ClickAt(boundary);
        EXPECT_FALSE(designer.IsEnabled(kUndo));

        designer.Select(rate);
        // The drag goes far past the left edge of the quantity column, which therefore keeps the
        // width of one handle. The title cells move along with the data cells.
        designer.DragBy(boundary, -300, 0);
        EXPECT_EQ(quantity.Width(), RectTracker::kHandleSize);
        EXPECT_EQ(designer.Label(RATE).left, quantity.right);
    });
}

TEST_F(DesignerMouse, TheTitleRowBoundaryTakesOnlyTheCellsWhoseTopOrBottomEdgeMeetsIt)
{
    Design([](Designer& designer) {
        FldCtrl& quantity = designer.Data(QTY);
        FldCtrl& rate = designer.Data(RATE);
        designer.Select(rate);
        designer.DragBy({rate.left, Designer::Centre(rate).y}, -300, 0);
        ASSERT_EQ(quantity.Width(), RectTracker::kHandleSize);

        // Probed at its middle, a column this narrow is met at a corner: the title cell at its bottom right, which
        // counts as above the boundary, the data cell at its top right, which counts as neither.
        const int quantityTop = quantity.top;
        designer.Select(rate);
        designer.DragBy({Designer::Centre(rate).x, rate.top}, 0, 10);
        EXPECT_EQ(rate.top, quantityTop + 10);
        EXPECT_EQ(designer.Label(RATE).bottom, rate.top);
        EXPECT_EQ(designer.Label(QTY).bottom, rate.top);
        EXPECT_EQ(quantity.top, quantityTop);
    });
}

TEST_F(DesignerMouse, ABoundaryStopsAHandleShortOfTheNearestFarEdgeBeyondIt)
{
    // A title cell narrower than the data cell below it, and a data cell shorter than the others in its row.
    Field(*m_Style, RATE).ChangeEntries(EntrySide::Label, [](CPrintResInfo& entry) {
        D_RECT rect = entry.GetRect();
        rect.right -= (rect.right - rect.left) / 2;
        entry.SetRect(rect);
    });
    Field(*m_Style, QTY).ChangeEntries(EntrySide::Data, [](CPrintResInfo& entry) {
        D_RECT rect = entry.GetRect();
        rect.bottom -= (rect.bottom - rect.top) / 2;
        entry.SetRect(rect);
    });
    Design([](Designer& designer) {
        FldCtrl& rateTitle = designer.Label(RATE);
        FldCtrl& rate = designer.Data(RATE);
        FldCtrl& quantity = designer.Data(QTY);
        ASSERT_LT(quantity.bottom, rate.bottom);
        // Moving the boundary changes the tops of the data cells but not their bottoms, so this
        // stays the limit: the shorter quantity cell stops the drag although the rate cell reaches
        // further down.
        const int quantityBottom = quantity.bottom;
        designer.Select(rate);
        designer.DragBy({Designer::Centre(rate).x, rate.top}, 0, 300);
        EXPECT_EQ(quantity.top, quantityBottom - RectTracker::kHandleSize);
        EXPECT_EQ(quantity.Height(), RectTracker::kHandleSize);
        EXPECT_EQ(rate.top, quantity.top);
        EXPECT_EQ(designer.Label(QTY).bottom, quantity.top);

        ASSERT_LT(rateTitle.right, rate.right);
        // The same in the other direction: the title cell ends first, so it and not the wider data
        // cell below decides how far the column boundary can go.
        const int rateTitleRight = rateTitle.right;
        designer.Select(rate);
        designer.DragBy({rate.left, Designer::Centre(rate).y}, 300, 0);
        EXPECT_EQ(rateTitle.left, rateTitleRight - RectTracker::kHandleSize);
        EXPECT_EQ(rateTitle.Width(), RectTracker::kHandleSize);
        EXPECT_EQ(rate.left, rateTitle.left);
        EXPECT_EQ(quantity.right, rateTitle.left);
    });
}

TEST_F(DesignerMouse, AfterAZoomTheTableKeepsItsCellsHandlesAndTheMinimumOfThatZoom)
{
    Design([](Designer& designer) {
        TableCtrl& table = designer.Table();
        FldCtrl& rate = designer.Data(RATE);
        designer.Select(rate);
        // Page pixels change their size here, so the trackers must be laid out anew while the
        // selection stays. Every rectangle and handle used below is read after this click.
        designer.Click(kZoomOut);
        ASSERT_TRUE(rate.IsSelected());
        EXPECT_EQ(rate.GetTracker()->GetRect(), rate.Rect());
        EXPECT_EQ(table.GetTracker()->GetRect(), table.Rect());

        // The least height is the title row and 24 pixels at the new zoom, which the press works out.
        const int titleHeight = designer.Label(RATE).Height();
        // Pulling the top edge down by the whole height would leave nothing of the table, so the
        // least height takes effect.
        designer.DragBy(Designer::HandleOf(table, TrackerHit::Top), 0, table.Height());
        EXPECT_EQ(table.Height(), titleHeight + 4 * RectTracker::kHandleSize);
    });
}

TEST_F(DesignerMouse, ADraggedBoundaryStoresTheCellsWhereTheyLieOnThePage)
{
    // A data row that starts between two pixels.
    for (const STYLE_FIELDS column : {QTY, RATE}) {
        Field(*m_Style, column).ChangeEntries(EntrySide::Data, [](CPrintResInfo& entry) {
            D_RECT rect = entry.GetRect();
            // 100 units are less than a quarter of a pixel of 450 units, so the cells look unmoved
            // on screen while their stored place differs from their pixels.
            rect.top += 100;
            entry.SetRect(rect);
        });
    }
    Design([](Designer& designer) {
        FldCtrl& quantity = designer.Data(QTY);
        FldCtrl& rate = designer.Data(RATE);
        // Makes sure that stored place and pixels do differ before the drag, or the comparison
        // after it would prove nothing.
        ASSERT_NE(rate.GetEntryRect(), Coord::ToUnits(rate.Rect()));
        designer.Select(rate);
        designer.DragBy({rate.left, Designer::Centre(rate).y}, -20, 0);
        EXPECT_EQ(rate.left, quantity.right);
        // The drag is sideways, yet the stored tops change as well: the whole rectangle is taken
        // over from the pixels.
        for (const FldCtrl* cell : {&quantity, &rate})
            EXPECT_EQ(cell->GetEntryRect(), Coord::ToUnits(cell->Rect()));
    });
}

TEST_F(DesignerMouse, AResizedTableKeepsTheHeightOfItsTitleRow)
{
    Design([](Designer& designer) {
        TableCtrl& table = designer.Table();
        const int titleHeight = designer.Label(DESC).Height();
        designer.Select(designer.Data(DESC));
        // The top edge goes down by 60 and the right edge in by 100. The data row alone gives up
        // the height, while the title row moves down with its own height kept.
        designer.DragBy(Designer::HandleOf(table, TrackerHit::TopRight), -100, 60);
        EXPECT_EQ(designer.Label(AMOUNT).Rect(),
                  (RECT{designer.Data(RATE).right, table.top, table.right, table.top + titleHeight}));
        EXPECT_EQ(designer.Data(AMOUNT).top, table.top + titleHeight);
        EXPECT_EQ(designer.Data(AMOUNT).bottom, table.bottom);

        designer.ShiftClick(designer.Label(DATE));
        // Taking on a common height with the date label shrinks the table no further than its
        // least height, the title row and 24 pixels.
        designer.Click(kSameHeight);
        EXPECT_EQ(table.Height(), titleHeight + 24);
    });
}

TEST_F(DesignerMouse, ANarrowerTableScalesItsCellsAboutTheEdgeThatStays)
{
    // A table whose left edge lies between two pixels.
    for (FormField* field : m_Style->GetFieldManager().GetFields()) {
        // Only the columns make up the table, and all their cells have to shift together for its
        // left edge to move.
        if (!dynamic_cast<FormColumnField*>(field))
            continue;
        for (const EntrySide side : {EntrySide::Label, EntrySide::Data})
            field->ChangeEntries(side, [](CPrintResInfo& entry) { entry.SetRect(entry.GetRect().Moved(100, 0)); });
    }
    Design([](Designer& designer) {
        TableCtrl& table = designer.Table();
        const RECT start = table.Rect();
        std::vector<D_RECT> before;
        for (const auto& cell : table.GetCtrls())
            before.push_back(cell->GetEntryRect());
        designer.Select(designer.Data(DESC));
        designer.DragBy(Designer::HandleOf(table, TrackerHit::Right), -50, 0);
        ASSERT_EQ(table.Rect(), (RECT{start.left, start.top, start.right - 50, start.bottom}));

        // Page units scaled by the change in pixels, about the left edge in page units.
        const double scale = static_cast<double>(table.Width()) / start.Width();
        // The fixed point is the left edge in whole pixels, not the stored edge, which lies beside
        // it. With a scale of 0.9 and a fixed point of 45000, an edge at 90000 goes to 81000 +
        // 4500 = 85500.
        const int fixed = Coord::ToUnits(start.left);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const D_RECT entry = table.GetCtrls()[i]->GetEntryRect();
            EXPECT_EQ(entry.left, RoundToInt(before[i].left * scale + (1 - scale) * fixed));
            EXPECT_EQ(entry.right, RoundToInt(before[i].right * scale + (1 - scale) * fixed));
            EXPECT_EQ(entry.bottom - entry.top, before[i].bottom - before[i].top);
        }
    });
}

TEST_F(DesignerMouse, KeysNudgeWithinThePaperAtAnyZoomAndTabDoesNotWrap)
{
    Design([](Designer& designer) {
        // The window opens with a control selected. It is the first in the order of the Tab key,
        // so Shift+Tab has nowhere to go.
        FldCtrl& first = designer.Selected();
        designer.PressKey(FormKey::ShiftTab);
        EXPECT_TRUE(first.IsSelected());
        designer.PressKey(FormKey::Tab);
        EXPECT_EQ(&designer.Selected(), designer.Entries()[1]);

        FldCtrl& title = designer.Label(INVNUM);
        designer.Select(title);
        designer.Click(kZoomOut);
        // These are enough presses to reach the edge of the paper at this zoom, and any left over
        // must not carry the title past it.
        for (int press = 0; press < 40; ++press)
            designer.PressKey(FormKey::Right);
        EXPECT_EQ(title.right, designer.Editor().GetPaper().right);
    });
}

TEST_F(DesignerMouse, KeysOfCommandsThatCannotBeGivenDoNothing)
{
    Design([](Designer& designer) {
        const std::size_t entries = designer.Entries().size();
        // A click on the desk beside the paper selects nothing, and nothing has been done.
        const RECT view = designer.Editor().GetClipRect();
        designer.Play(MouseScript().Click({view.left + 2, view.top + 40}));
        ASSERT_EQ(designer.Editor().GetNumSelected(), 0);
        // Recording starts after the click, so that the log holds only what the three keys cause.
        LogRecorder log;
        for (const FormKey key : {FormKey::CtrlZ, FormKey::CtrlY, FormKey::Delete})
            designer.PressKey(key);
        EXPECT_THAT(log.lines, testing::IsEmpty());
        EXPECT_EQ(designer.Entries().size(), entries);
    });
}

} // namespace

TEST_F(DesignerMouse, TheStatusBarShowsTheSelectionAgainInTheNextWindow)
{
    std::vector<std::string> shown;
    for (int window = 0; window < 2; ++window) {
        Design([&](Designer& designer) {
            shown.push_back(designer.Text(kPositionStatus) + " / " + designer.Text(kSizeStatus));
            // The pattern demands numbers, because two empty status bars would also be equal in
            // the comparison below.
            EXPECT_THAT(shown.back(), testing::MatchesRegex("[0-9.]+, [0-9.]+ / [0-9.]+ x [0-9.]+"));
        });
    }
    EXPECT_EQ(shown[0], shown[1]);
}
