/*
 * Runs the whole designer window through scripted sessions and checks its opening, closing,
 * painting, scrolling, zooming and page settings. A session's script does its work while the
 * window is open, and Design then tells whether the layout was stored. Answers to message boxes
 * and dialogs are registered before the action that raises them. Tests that expect a store read
 * the template or print it again, while those that expect none compare the stored bytes or the
 * result. Pixel figures rest on 80 pixels to the inch at full zoom, and page units on 36000 to the
 * inch.
 */
#include "designer/designer_fixture.h"

#include "application/pdf_export.h"
#include "application/template_sets.h"
#include "host/company/ledger.h"
#include "host/windows/form_manager.h"
#include "host/windows/surface.h"
#include "print/default_entries.h"
#include "printing/draw_job.h"

#include <set>

namespace {

using namespace EditorControl;
using DesignerWindowTest = DesignerFixture;

void MoveTerms(Designer& designer)
{
    // 50 pixels up are 50 / 80 of an inch, or 22500 page units, which is the shift looked for in
    // the stored template.
    designer.DragBy(Designer::Centre(designer.Label(TERMS)), 0, -50);
}

/// A window made from the designer's, which notes each event that reaches its handlers and otherwise leaves the
/// designer to it.
class ListeningEditor : public CFormEditor
{
public:
    // As a set it counts repeated events once and lists them alphabetically, so the comparison
    // says nothing about the order in which they came.
    std::set<std::string> heard;

protected:
    std::int32_t OnFirstTimeSetup(FormWinTag* window) override
    {
        return Heard("first show", CFormEditor::OnFirstTimeSetup(window));
    }
    bool OnCreate(FormWinTag* window) override { return Heard("create", CFormEditor::OnCreate(window)); }
    ClickResult OnObjClick(short id) override { return Heard("click", CFormEditor::OnObjClick(id)); }
    void OnEnhanceBkgnd(short id, GDrawDevice& device) override
    {
        heard.insert("paint");
        CFormEditor::OnEnhanceBkgnd(id, device);
    }
    void OnResize(int width, int height) override
    {
        heard.insert("resize");
        CFormEditor::OnResize(width, height);
    }
    bool OnBeforeKey(FormKey key) override { return Heard("key", CFormEditor::OnBeforeKey(key)); }
    void OnClick(short id, const PaneClick& click) override
    {
        heard.insert("pane click");
        CFormEditor::OnClick(id, click);
    }
    FormQueryCloseActionType OnQueryClose(bool ask) override
    {
        return Heard("query close", CFormEditor::OnQueryClose(ask));
    }
    MenuInfo* OnGetContextMenu(short id) override { return Heard("menu", CFormEditor::OnGetContextMenu(id)); }
    void OnFreeContextMenu(MenuInfo* menu) override
    {
        heard.insert("menu freed");
        CFormEditor::OnFreeContextMenu(menu);
    }
    bool OnDoMenuCommand(short command) override { return Heard("command", CFormEditor::OnDoMenuCommand(command)); }

private:
    template <typename Answer>
    Answer Heard(const std::string& event, Answer answer)
    {
        // The base handler has already run when this is reached, since its call is the argument;
        // the event is noted afterwards and the answer passed on unchanged. Handlers without a
        // result note their event themselves, before calling the base.
        heard.insert(event);
        return answer;
    }
};

TEST_F(DesignerWindowTest, OpensOnEveryStandardTemplateAndStoresNothingUnchanged)
{
    AddStandardTemplates();
    for (const std::string& set : ListTemplateSets())
        AddTemplateSet(set, false);
    for (const CCustomStyle& element : ListCustomStyles()) {
        const std::string name = element.GetName();
        SCOPED_TRACE(name);
        // The session works on the fixture's style, so each template takes its place there in
        // turn.
        m_Style = ReadTemplate(name);
        const Bytes before = StoredRecord(name);
        EXPECT_FALSE(Design([&](Designer& designer) {
            EXPECT_EQ(designer.WindowTitle(), "Layout Designer - " + name);
            EXPECT_EQ(designer.Text(kZoomStatus), "Zoom: 100%");
            EXPECT_EQ(designer.Editor().GetNumSelected(), 1);
            EXPECT_THAT(designer.LayoutProblems(), testing::IsEmpty());
            for (const FldCtrl* entry : designer.Entries())
                EXPECT_TRUE(Encloses(designer.Editor().GetPlayArea(), *entry)) << entry->GetDescription();
            // Asking for a second designer while this one is open must be turned down.
            EXPECT_FALSE(DoFormEditor(nullptr, *m_Style));
        }));
        // The bytes are compared as well as the result, so a silent rewrite of the record would
        // also be noticed.
        EXPECT_EQ(StoredRecord(name), before);
    }
}

TEST_F(DesignerWindowTest, EveryKindOfFormHasADefaultLookForWhateverCanBeAdded)
{
    for (const CCustomStyle& element : ListCustomStyles()) {
        const StylePtr style = ReadTemplate(element.GetName());
        // The text and image fields go in unconditionally; other fields join when they say that
        // the user can add them.
        std::vector<STYLE_FIELDS> addable{style->GetTextFieldID(), style->GetImageFieldID()};
        for (const FormField* field : style->GetFieldManager().GetNonColumnFields()) {
            if (field->CanBeAddedByUser())
                addable.push_back(field->GetID());
        }
        for (const STYLE_FIELDS id : addable) {
            const auto entries = ReadDefaultResObjectsForField(*style, Field(*style, id));
            // The pointer is tested first, since a field without a default look would give nothing
            // to measure. The least width is 9000 units, and the height must be above 4500.
            EXPECT_TRUE(entries && entries->data.GetRect().Width() >= kUnitsPerInch / 4 &&
                        entries->data.GetRect().Height() > kUnitsPerInch / 8)
                << element.GetName() << ", field " << id;
        }
    }
}

TEST_F(DesignerWindowTest, ALayoutThatIsStoredAsItWasPrintsAsItDid)
{
    // The style is let go before the company it was read from is replaced.
    m_Style.reset();
    UseSampleCompany(Templates::Defaults);
    for (const CCustomStyle& element : ListCustomStyles()) {
        const CustomFormType kind = element.GetStyleView();
        if (kind == CustomFormType::Statement)
            continue;
        const auto printedWords = [&] {
            const std::filesystem::path file = TheCompany().Folder() / "form.pdf";
            // The sample company needs a transaction of each kind printed here, because front() on
            // an empty list is undefined.
            const RecNum first[] = {ListTransactions(ConvertCFTypeToTViewType(kind)).front()};
            ExportPdf({kind, first, CCustomStyle(element.GetRecNum()), file});
            std::ostringstream words;
            // The pages are held by the loop's own initialiser. Ranging straight over the words of
            // a temporary result could leave them dangling before the first turn.
            for (const PrintedPages pages = ReadPages(file); const PageWord& word : pages.at(0).words)
                words << word << '\n';
            return words.str();
        };
        // The export names the style by its record number, so this call and the later one each
        // print what is stored at that moment.
        const std::string before = printedWords();
        m_Style = ReadTemplate(element.GetName());
        // One step right and one step left put the control back where it was, yet they count as a
        // change, so the designer does store the layout.
        EXPECT_TRUE(Design([](Designer& designer) {
            designer.PressKey(FormKey::Right);
            designer.PressKey(FormKey::Left);
        }));
        EXPECT_EQ(printedWords(), before) << element.GetName();
    }
}

TEST_F(DesignerWindowTest, ALandscapePageOpensWideEnoughToBeSeenWhole)
{
    UsePaper(*m_Style, PaperSize::kLetter, true);
    m_Style->SetAttributesDefaults(true);
    Design([](Designer& designer) {
        // Letter paper on its side is 11 by 8.5 inches, which makes 880 by 680 pixels.
        EXPECT_EQ(designer.Editor().GetPaper(), (RECT{0, 0, 880, 680}));
        EXPECT_TRUE(Encloses(designer.Editor().GetClipRect(), Coord::ToWindow(designer.Editor().GetPaper())));
        EXPECT_THAT(designer.LayoutProblems(), testing::IsEmpty());
    });
}

TEST_F(DesignerWindowTest, CancelAndTheCloseBoxAskBeforeChangesAreLost)
{
    const Bytes before = StoredRecord(m_Style->m_GetStyleName());
    EXPECT_FALSE(Design([&](Designer& designer) {
        MoveTerms(designer);
        // No to this question and Cancel to the next must both leave the window open with the move
        // still pending; otherwise the later questions would have no reason to appear.
        m_User.OnMessage("really want to cancel", UserReply::No);
        designer.Click(FormButton::kCancel);
        m_User.OnMessage("record your changes", UserReply::Cancel);
        designer.Close();
        ASSERT_TRUE(designer.IsOpen());
        m_User.OnMessage("really want to cancel", UserReply::Yes);
        designer.PressKey(FormKey::Escape);
    }));
    const D_RECT place = Field(*m_Style, TERMS).GetLabelRes(0).GetRect();

    // No comes first because Yes rewrites the record: the comparison at the start of the second
    // turn proves that No stored nothing.
    for (const UserReply reply : {UserReply::No, UserReply::Yes}) {
        EXPECT_EQ(StoredRecord(m_Style->m_GetStyleName()), before);
        const bool stored = Design([&](Designer& designer) {
            MoveTerms(designer);
            m_User.OnMessage("record your changes", reply);
            designer.Close();
        });
        EXPECT_EQ(stored, reply == UserReply::Yes);
    }
    EXPECT_EQ(Field(*ReadDefaultTemplate(), TERMS).GetLabelRes(0).GetRect().top, place.top - 22500);
}

TEST_F(DesignerWindowTest, AWindowMadeFromTheDesignersHearsItsEventsThroughItsOwnHandlers)
{
    ListeningEditor editor;
    // The script is registered before Run, which opens the window and comes back once Ok has
    // closed it.
    m_User.OnWindow(DesignerWindow::kEditor, [&](ScriptedForm& window) {
        Designer designer(window);
        // Between them these steps reach the overridden handlers: the button gives a click, the
        // drag a pane click, the arrow a key, and Copy the menu events and the command.
        designer.Click(kZoomIn);
        designer.Resize(600, 700);
        MoveTerms(designer);
        designer.PressKey(FormKey::Right);
        ChooseFromMenu(designer, "Copy");
        designer.Ok();
    });
    EXPECT_TRUE(editor.Run(nullptr, *m_Style));
    EXPECT_THAT(editor.heard, testing::ElementsAre("click", "command", "create", "first show", "key", "menu",
                                                   "menu freed", "paint", "pane click", "query close", "resize"));
}

TEST_F(DesignerWindowTest, BringsInWhatLiesOffThePaperIfTheUserAgrees)
{
    const auto place = [&](STYLE_FIELDS id, D_RECT rect) {
        Field(*m_Style, id).ChangeEntries(EntrySide::Data, [&](CPrintResInfo& entry) { entry.SetRect(rect); });
    };
    // Letter paper is 306000 units wide. This control starts on it and runs off the right edge,
    // the next is wider than the paper, and the last lies on the paper but is only 2250 wide.
    place(TERMS, {300000, 9000, 336000, 18000});
    place(BILLTO, {9000, 9000, 500000, 45000});
    place(PONUM, {9000, 9000, 11250, 20250});

    m_User.OnMessage("outside the page boundary", UserReply::No);
    EXPECT_FALSE(Open());
    // The question comes a second time because the refusal left the controls where they were.
    m_User.OnMessage("outside the page boundary", UserReply::Yes);
    // The script does nothing, so the true result comes from the correction itself, which counts
    // as a change to be stored.
    EXPECT_TRUE(Design([](Designer&) {}));

    // A control brought in goes to the top left corner and keeps its size if that fits; the next
    // one's width of 491000 is cut to the 306000 of the paper.
    EXPECT_EQ(Field(*m_Style, TERMS).GetDataRes(0).GetRect(), (D_RECT{0, 0, 36000, 9000}));
    EXPECT_EQ(Field(*m_Style, BILLTO).GetDataRes(0).GetRect(), (D_RECT{0, 0, 306000, 36000}));
    // One that is too small to take hold of has grown in proportion.
    EXPECT_EQ(Field(*m_Style, PONUM).GetDataRes(0).GetRect(), (D_RECT{9000, 9000, 13500, 31500}));
}

TEST_F(DesignerWindowTest, ScrolledAndZoomedViewsAreThoseThatFreshPaintingGives)
{
    Design([](Designer& designer) {
        designer.Resize(520, 480);
        // The buttons are disabled at the ends of the zoom range, which is what ends this loop and
        // the one below.
        while (designer.IsEnabled(kZoomOut))
            designer.Click(kZoomOut);
        EXPECT_EQ(designer.Text(kZoomStatus), "Zoom: 25%");
        // The zoom-out button has just been disabled, so the focus must have moved on to a button
        // that still works.
        EXPECT_EQ(designer.FocusedId(), kZoomIn);

        while (designer.IsEnabled(kZoomIn)) {
            designer.Click(kZoomIn);
            for (const ScrollMessage message : {ScrollMessage::LineForward, ScrollMessage::PageForward,
                                                ScrollMessage::LineBack, ScrollMessage::ToPosition}) {
                for (const bool vertical : {true, false})
                    designer.Scroll(kPane, vertical, message, 7);
                // The check follows each message, so that a strip painted wrongly by one scroll
                // cannot be covered up by the next.
                EXPECT_TRUE(designer.LooksFreshlyPainted()) << designer.Text(kZoomStatus);
            }
        }
        EXPECT_EQ(designer.Text(kZoomStatus), "Zoom: 150%");

        // The paper that the draw job paints lies where the designer takes it to be.
        designer.Resize(600, 700);
        const POINT corner = Coord::PaperCorner();
        // Two pixels astride the paper's left edge, one row below its corner: the first must be
        // desk and the second white paper.
        const auto pixels = designer.Pixels({corner.x - 1, corner.y + 1, corner.x + 1, corner.y + 2});
        EXPECT_THAT(pixels, testing::ElementsAre(testing::Ne(0xFFFFFFu), 0xFFFFFFu));
        FormObjTag* pane = FormWinGetObjHandle(designer.Window(), kPane);
        // The offset is the bar's position negated: at position 30 the paper is drawn 30 pixels
        // higher.
        EXPECT_EQ(ScrollBarGetPos(FormObjGetScrollBar(pane, ScrollAxis::Vertical)), -Coord::ScrollOffset().y);
    });
}

TEST_F(DesignerWindowTest, TheRulersMarkersGoWithTheViewThatAnUndoScrolls)
{
    Design([](Designer& designer) {
        designer.Resize(500, 500);
        designer.Scroll(kPane, true, ScrollMessage::ToPosition, 0);
        designer.Scroll(kPane, false, ScrollMessage::ToPosition, 0);
        // A control in the view, with room below it to be dragged four times its height.
        const RECT view = Coord::ToPage(designer.Editor().GetClipRect()).Inflated(-20, -20);
        const auto roomy = [&](const FldCtrl* entry) {
            return Encloses(view, entry->Rect().Moved(0, 4 * entry->Height()));
        };
        const auto entries = designer.Entries();
        const auto found = std::find_if(entries.begin(), entries.end(), roomy);
        ASSERT_NE(found, entries.end());
        FldCtrl& entry = **found;
        const RECT start = entry.Rect();
        const int drop = 4 * start.Height();
        designer.Select(entry);
        designer.DragBy(Designer::Centre(entry), 0, drop);
        ASSERT_EQ(entry.Rect(), start.Moved(0, drop));

        // The view leaves the control's first place behind, and shows it and its markers where it now is.
        const int top = Coord::ToPage(designer.Editor().GetClipRect()).top;
        // Position 0 shows the page from top, so this position puts the view's upper edge two
        // heights below the first place. A control 20 high that began at 100 has moved to 180, and
        // the view now starts at 160: the old place, 100 to 120, is hidden and the new one shows.
        designer.Scroll(kPane, true, ScrollMessage::ToPosition, start.bottom + 2 * start.Height() - top);
        ASSERT_FALSE(Overlaps(Coord::ToPage(designer.Editor().GetClipRect()), start.Inflated(7, 7)));
        ASSERT_TRUE(Overlaps(Coord::ToPage(designer.Editor().GetClipRect()), entry.Rect()));

        // The undo brings the first place back into view, scrolling the vertical ruler's markers with the page.
        designer.Undo();
        ASSERT_EQ(entry.Rect(), start);
        EXPECT_TRUE(designer.LooksFreshlyPainted());
    });
}

TEST_F(DesignerWindowTest, TheRenderingServicePaintsThePageEvenWhenOnlyARulerIsToBePainted)
{
    Design([](Designer& designer) {
        const CFormEditor& editor = designer.Editor();
        const RECT view = editor.GetClipRect();
        // This strip runs from the top of the scrolling area down to the view, so none of the page
        // itself is marked for painting.
        const RECT horizontalRuler{view.left, editor.GetScrollRect().top, view.right, view.top};
        const int before = EditorPaintsEnded(editor.GetJobNo());
        InvalidateRgn(editor.GetWindow(), horizontalRuler);
        designer.Editor().UpdateWindow();
        // Exactly one more paint must end, although the page had nothing of its own to renew.
        EXPECT_EQ(EditorPaintsEnded(editor.GetJobNo()), before + 1);
    });
}

TEST_F(DesignerWindowTest, TheClosingButtonsStayInTheWindowAfterNarrowingAndWidening)
{
    Design([](Designer& designer) {
        const SIZE size = FormWinGetSize(designer.Window());
        const RECT help = designer.Rect(FormButton::kHelp);
        designer.Resize(500, size.cy);
        // The height is unchanged, so neither the narrower window nor the return to full width
        // gives the button a reason to move.
        EXPECT_EQ(designer.Rect(FormButton::kHelp), help);
        designer.Resize(size.cx, size.cy);
        EXPECT_EQ(designer.Rect(FormButton::kHelp), help);
    });
}

TEST_F(DesignerWindowTest, ASmallScreenStartsAtALowerZoom)
{
    OverrideSetting(IniFile::Data, "Display", "Mode", "0");
    Design([](Designer& designer) {
        EXPECT_EQ(designer.Text(kZoomStatus), "Zoom: 75%");
        // 75% of the usual 80 pixels would be 60, so this display mode lowers the scale of full
        // zoom as well: 48 / 0.75 is 64.
        EXPECT_EQ(Coord::PixelsPerInch(), 48);
        EXPECT_THAT(designer.LayoutProblems(), testing::IsEmpty());
    });
}

TEST_F(DesignerWindowTest, RemembersGridAndEnvelopeEvenWhenCancelled)
{
    // Declared outside both sessions so that the second window can be compared with the picture
    // from the first.
    std::vector<std::uint32_t> plain;
    Design([&](Designer& designer) {
        const auto before = designer.Pane();
        designer.Click(kShowEnvelope);
        OnDialog(DesignerWindow::kGrid, [](ScriptedForm& dialog) {
            dialog.SetChecked(503, false);
            dialog.Choose(502, "1/4 inch");
        });
        designer.Click(kGrid);
        plain = designer.Pane();
        EXPECT_NE(plain, before);
        designer.Click(FormButton::kCancel);
    });
    Design([&](Designer& designer) {
        // A quarter of an inch at 80 pixels to the inch.
        EXPECT_EQ(designer.Editor().GetGrid(), 20);
        EXPECT_TRUE(designer.Pane() == plain);
    });
}

TEST_F(DesignerWindowTest, RefusesMarginsThatAreTooLargeAndRaisesThoseTooSmall)
{
    using MarginControl::kLeft, MarginControl::kRight, MarginControl::kTop;
    EXPECT_TRUE(Design([&](Designer& designer) {
        MoveTerms(designer);
        OnDialog(DesignerWindow::kMargins, [&](ScriptedForm& dialog) {
            // The right margin is set before the left one is tried: 8.5 inches less 0.45 and less
            // the limit of 4.05 leaves 4 inches for the form.
            dialog.Type(kRight, "0.45");
            m_User.OnMessage("The largest margin allowed is 4.050 in.");
            // Just over the limit, so it brings the message; the next value is the limit itself
            // and must be taken.
            dialog.Type(kLeft, "4.06");
            dialog.Type(kLeft, "4.05");
            dialog.Type(kTop, "0.1");
            OnDialog(DesignerWindow::kMarginError, [](ScriptedForm& question) {
                EXPECT_EQ(question.Text(MarginControl::kUserTop), "0.100");
                EXPECT_EQ(question.Text(MarginControl::kPrinterTop), "0.250");
            });
        });
        designer.Click(kMargins);
        OnDialog(
            DesignerWindow::kMargins, [](ScriptedForm& dialog) { dialog.Type(kLeft, "1"); }, FormButton::kCancel);
        // This second visit is cancelled, so its left margin of 1 inch must not replace the 4.05
        // already accepted.
        designer.Click(kMargins);
        // Taking back the earlier move does not make the margins count as unchanged.
        designer.Undo();
    }));
    // In inches 4.05, 0.25, 0.45 and 0.5: the top has been raised from 0.1 to the printer's least
    // margin, and the bottom was not typed.
    EXPECT_EQ(ReadDefaultTemplate()->GetPageInfo()->GetMargins(), (D_RECT{145800, 9000, 16200, 18000}));
}

} // namespace

TEST_F(DesignerWindowTest, BringingASelectionIntoViewLeavesTheViewWhereItWouldGoBelowNothing)
{
    Field(*m_Style, PONUM).ChangeEntries(EntrySide::Data, [](CPrintResInfo& entry) {
        // The control touches the paper's upper edge, so its handles reach beyond the paper.
        entry.SetRect({72000, 0, 108000, 9000});
    });
    OverrideSetting(IniFile::Data, "Display", "Mode", "0");
    UsePaper(*m_Style, PaperSize::kTabloid);
    LogRecorder log;
    Design([&](Designer& designer) {
        // So low a window on such tall paper still has something to scroll at the smallest zoom.
        designer.Resize(400, 150);
        while (designer.IsEnabled(kZoomOut))
            designer.Click(kZoomOut);
        // The selection is made first and then scrolled out of sight, so that the key press has to
        // bring it back into view.
        designer.Select(designer.Data(PONUM));
        designer.Scroll(kPane, true, ScrollMessage::ToPosition, 10000);
        FormObjTag* pane = FormWinGetObjHandle(designer.Window(), kPane);
        // 10000 lies past the end of the range, so the position read back is the last one
        // possible.
        const int end = ScrollBarGetPos(FormObjGetScrollBar(pane, ScrollAxis::Vertical));
        ASSERT_GT(end, 20);

        // At the smallest zoom the desk above the paper is narrower than the handles, so the view would have to go
        // to a position above the first.
        designer.PressKey(FormKey::Up);
        EXPECT_EQ(ScrollBarGetPos(FormObjGetScrollBar(pane, ScrollAxis::Vertical)), end);
        EXPECT_EQ(Coord::ScrollOffset().y, -end);
    });
    // The log shows that a position above the first was really asked for, and that the view did
    // not stay put merely because nothing tried to move it.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("yPos > -1")));
}
