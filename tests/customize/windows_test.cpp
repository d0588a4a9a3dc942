/*
 * Plays a user in the template customization windows and checks what they show, return, store and
 * print. Expected messages and nested windows are queued on m_User before the click that raises
 * them; InSetup, InAdditional or InBasic then opens a window and runs the callback that presses
 * its controls. Results are mostly read back from storage afterwards, through CCustomStyle::Named,
 * ReadTemplate or PrintInvoice, so they do not rest on what the window claims. OtherUser stands
 * for a second user whose locks, additions and deletions collide with the open window.
 */
#include "support/customize_fixture.h"

#include "customize/texts.h"
#include "customize/windows.h"
#include "designer/designer_fixture.h"
#include "designer/designer_ids.h"
#include "exchange/files/standard_sets.h"
#include "host/application/template_windows.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/windows/form_window.h"
#include "support/message_script.h"

#include <gmock/gmock.h>

namespace {

using Windows = CustomizeFixture;
using FormButton::kCancel;
using FormButton::kOk;

TEST_F(Windows, AChangeShowsInThePreviewAndAfterOkOnPaper)
{
    const Bytes before = StoredRecord(kMine);
    // Cancel has to come first. The comparison at the top of the second pass then proves that the
    // cancelled changes left the stored record alone; after an OK it would find a changed record.
    for (const short button : {kCancel, kOk}) {
        EXPECT_EQ(StoredRecord(kMine), before);
        const short result = InAdditional([button](ScriptedForm& window) {
            EXPECT_EQ(window.Text(WindowControl::kName), kMine);
            const auto plain = PreviewOf(window);
            window.Click(RowOf(SHIPTO).print);
            const auto withShipTo = PreviewOf(window);
            // Each preview is compared with the one taken just before it, so the new title has to
            // show by itself and cannot pass on the strength of the added field.
            EXPECT_TRUE(withShipTo != plain);
            window.Type(RowOf(TERMS).title, "Payable");
            EXPECT_TRUE(PreviewOf(window) != withShipTo);
            window.Click(button);
        });
        EXPECT_EQ(result, button);
    }

    // Printing follows the OK pass and reads the stored template. That "Terms" is gone shows that
    // the typed title replaced the old one and was not printed beside it.
    const PrintedPage page = PrintInvoice();
    EXPECT_TRUE(page.Contains("Ship To"));
    EXPECT_TRUE(page.Contains("Payable"));
    EXPECT_FALSE(page.Contains("Terms"));
    EXPECT_THAT(LayoutProblems({page}), testing::IsEmpty());
}

TEST_F(Windows, SetupRenamesAndSaysWhetherAnythingChanged)
{
    StoreTemplate(*NewTemplate(), "Yours");
    // OK without any change closes the window and answers false. "Yours" is there for the name
    // clash below.
    EXPECT_FALSE(InSetup([](ScriptedForm& window) { window.Click(kOk); }));

    // One message for the empty name, one for "YOURS", which clashes with "Yours" because case is
    // ignored, and one more for the designer button, which is pressed while "YOURS" is still in
    // the box.
    m_User.OnMessage("enter a name");
    m_User.OnMessage("already has this name");
    m_User.OnMessage("already has this name");
    EXPECT_TRUE(InSetup([](ScriptedForm& window) {
        for (const char* refused : {"", "YOURS"}) {
            window.Type(WindowControl::kName, refused);
            window.Click(kOk);
            ASSERT_TRUE(window.IsOpen());
        }
        // The designer would store its changes under that name.
        window.Click(WindowControl::kLayoutDesigner);
        // No fourth message is queued: the template's own name in other letters must not count as
        // a duplicate.
        window.Type(WindowControl::kName, "MINE");
        window.Click(WindowControl::kInactive);
        window.Click(kOk);
    }));

    EXPECT_EQ(CCustomStyle::Named(kMine).GetName(), "MINE");
    EXPECT_TRUE(CCustomStyle::Named(kMine).GetIsHidden());
}

TEST_F(Windows, DefaultResetsAllButTheNameWhenConfirmed)
{
    // The changed title is stored before the window opens, so Default has to go back beyond what
    // was last saved and not just drop unsaved input.
    const StylePtr style = ReadTemplate(kMine);
    Field(*style, DATE).SetScreenTitle("Day");
    StoreTemplate(*style, kMine);

    // The replies are used in this order: the first press is cancelled and keeps "Day", the second
    // is confirmed and brings back "Date".
    m_User.OnMessage("Reset this template", UserReply::Cancel);
    m_User.OnMessage("Reset this template", UserReply::Ok);
    InSetup([](ScriptedForm& window) {
        window.Click(FormButton::kDefault);
        EXPECT_EQ(window.Text(RowOf(DATE).title), "Day");
        // Typed between the two presses, so the confirmed reset runs with an unsaved name in the
        // box. The template is found as "Renamed" below only if the reset left that name there.
        window.Type(WindowControl::kName, "Renamed");
        window.Click(FormButton::kDefault);
        EXPECT_EQ(window.Text(RowOf(DATE).title), "Date");
        window.Click(kOk);
    });

    EXPECT_TRUE(FontCountsMatchEntries(*ReadTemplate("Renamed")));
    EXPECT_THAT(LayoutProblems({PrintInvoice("Renamed")}), testing::IsEmpty());
}

TEST_F(Windows, DefaultAndRefusedNamesAskAndWarnWithTheirOwnEntries)
{
    constexpr StringEntry kResetQuestion{54, 206};
    StoreTemplate(*NewTemplate(), "Yours");
    m_User.OnMessage("enter a name");
    m_User.OnMessage("already has this name");
    MessageScript messages;
    // The reset question is the first message to appear, so the No goes to it, and "Day" has to
    // survive the press.
    messages.AnswerNext(Answer::No);
    InSetup([](ScriptedForm& window) {
        window.Type(RowOf(DATE).title, "Day");
        window.Click(FormButton::kDefault);
        EXPECT_EQ(window.Text(RowOf(DATE).title), "Day");
        // Not confirmed, Default gives the template back to other users.
        OtherUser().LockTemplate(kMine);
        for (const char* refused : {"", "YOURS"}) {
            window.Type(WindowControl::kName, refused);
            window.Click(kOk);
            ASSERT_TRUE(window.IsOpen());
        }
        window.Click(kCancel);
    });
    using EntryWarning::kList;
    // ElementsAre compares number and order as well: the question, then the empty name, then the
    // duplicate, as the script causes them.
    EXPECT_THAT(messages.Entries(), testing::ElementsAre(kResetQuestion, StringEntry{kList, EntryWarning::kEmptyName},
                                                         StringEntry{kList, EntryWarning::kDuplicateName}));
    EXPECT_EQ(messages.Shown()[0].kind, MessageKind::Question);
}

// Default gives the template the printer's settings. The Printer page follows at once; the additional window's Print
// page keeps its controls as they were until a printer setting is changed.
TEST_F(Windows, DefaultSetsUpThePrinterPageAgainButNotThePrintPage)
{
    const StylePtr style = ReadTemplate(kMine);
    // With the specified settings switched on, the copies box starts out enabled and Default has
    // something to switch off. Without this the first check in pressDefault would fail.
    style->GetPageInfo()->SetUseSpecifiedPrinterSettings(true);
    StoreTemplate(*style, kMine);
    // Shared by both windows, which differ in the tab and in whether the copies box is still
    // enabled afterwards. The tab is added to each failure to tell the two runs apart.
    const auto pressDefault = [this](ScriptedForm& window, int tab, bool copiesAfter) {
        window.SelectTab(tab);
        EXPECT_TRUE(window.IsEnabled(PrinterControl::kCopies)) << tab;
        m_User.OnMessage("Reset this template", UserReply::Ok);
        window.Click(FormButton::kDefault);
        EXPECT_FALSE(window.IsChecked(PrinterControl::kUseSpecified)) << tab;
        EXPECT_EQ(window.IsEnabled(PrinterControl::kCopies), copiesAfter) << tab;
        // Cancel keeps the reset out of storage, so the second window again starts with the
        // specified settings on.
        window.Click(kCancel);
    };
    InSetup([&](ScriptedForm& window) { pressDefault(window, FieldTab::kPrinter, false); });
    InAdditional([&](ScriptedForm& window) { pressDefault(window, FieldTab::kAdvancedPrint, true); });
}

// The inactive box lies outside the pages, but Default resets what it stands for too.
TEST_F(Windows, DefaultShowsTheInactiveBoxAsItWillBeStored)
{
    // Runs in both windows. The box starts clear each time, as the check after the first run
    // confirms, so the click ticks it and Default has to clear it before OK stores the template.
    const Script script = [this](ScriptedForm& window) {
        window.Click(WindowControl::kInactive);
        m_User.OnMessage("Reset this template", UserReply::Ok);
        window.Click(FormButton::kDefault);
        EXPECT_FALSE(window.IsChecked(WindowControl::kInactive));
        window.Click(kOk);
    };
    InSetup(script);
    EXPECT_FALSE(CCustomStyle::Named(kMine).GetIsHidden());
    InAdditional(script);
    EXPECT_FALSE(CCustomStyle::Named(kMine).GetIsHidden());
}

TEST_F(Windows, TheDesignerButtonAnswersWhetherTheDesignWasStored)
{
    InSetup([this](ScriptedForm& window) {
        // Calls the window procedure directly because the test is about the value it returns for
        // the click, which window.Click does not hand over here.
        const auto clickDesigner = [&window] {
            return StyleSetupProcShell(window.Window(), FormEvent::Click, nullptr, WindowControl::kLayoutDesigner, 0,
                                       0);
        };
        // The handler for the editor is queued right before the click that opens it. Leaving by
        // Cancel must give 0; the second visit makes a change by keyboard, leaves by OK and must
        // give 1.
        m_User.OnWindow(DesignerWindow::kEditor, [](ScriptedForm& designer) { designer.Click(kCancel); });
        EXPECT_EQ(clickDesigner(), 0);
        m_User.OnWindow(DesignerWindow::kEditor, [](ScriptedForm& designer) {
            designer.Play(MouseScript().Key(FormKey::Tab).Key(FormKey::Down));
            designer.Click(kOk);
        });
        EXPECT_EQ(clickDesigner(), 1);
        // The setup window itself is cancelled, yet the flag checked below is stored: the
        // designer's OK saves the design independently of the window it was opened from.
        window.Click(kCancel);
    });
    EXPECT_TRUE(ReadTemplate(kMine)->GetHasBeenToLayoutEditor());
}

TEST_F(Windows, SetupOffersOnlyFontsAndCompanyOfAPredefinedTemplate)
{
    StorePredefined("Standard");
    InSetup(
        [](ScriptedForm& window) {
            // The list is exact, so any further tab fails the test. The window opens on the format
            // page although the company page comes first in the list.
            EXPECT_THAT(window.Tabs(), testing::ElementsAre(FieldTab::kCompany, FieldTab::kFormat));
            EXPECT_EQ(window.ActiveTab(), FieldTab::kFormat);
            EXPECT_FALSE(window.IsEnabled(WindowControl::kName));
            EXPECT_FALSE(window.IsEnabled(WindowControl::kLayoutDesigner));
            // Default can be pressed here although the name and the designer are disabled. The
            // template must still count as predefined after the OK.
            window.Click(FormButton::kDefault);
            window.SelectTab(FieldTab::kCompany);
            EXPECT_FALSE(window.IsEnabled(CompanyControl::kPhone));
            window.Click(kOk);
        },
        "Standard");
    EXPECT_TRUE(CCustomStyle::Named("Standard").GetIsPredefined());
}

TEST_F(Windows, AnotherUsersLockRefusesEditsAndSavingAndNamesThem)
{
    const Bytes before = StoredRecord(kMine);
    // A named object, so this user exists until the test ends. A temporary, as used in other
    // tests, would be destroyed at the end of its statement.
    OtherUser pat("Pat");
    pat.LockTemplate(kMine);

    // Three attempts each report the holder of the lock: ticking the phone box, opening the
    // designer and pressing OK.
    for (int refusal = 0; refusal < 3; ++refusal)
        m_User.OnMessage("Pat");
    // The basic window goes on to save without the lock, which fails.
    m_User.OnMessage("could not be saved");
    InBasic([](ScriptedForm& window) {
        window.Click(CompanyControl::kPhone);
        // The refused click must not leave a tick behind, or the window would show a change that
        // it does not hold.
        EXPECT_FALSE(window.IsChecked(CompanyControl::kPhone));
        window.Click(WindowControl::kLayoutDesigner);
        window.Click(kOk);
        ASSERT_TRUE(window.IsOpen());
        window.Click(kCancel);
    });
    EXPECT_EQ(StoredRecord(kMine), before);
}

TEST_F(Windows, AfterAnotherUserChangedTheListTheAdditionalWindowSavesOnASecondOkTheBasicOnTheFirst)
{
    m_User.OnMessage("");
    InAdditional([](ScriptedForm& window) {
        window.Click(RowOf(SHIPTO).print);
        // The list changes while the window is open. The first OK therefore only brings the
        // message and leaves the window open with the ticked field intact; the second one saves
        // it.
        OtherUser().Does([] { StoreTemplate(*NewTemplate(), "Theirs"); });
        window.Click(kOk);
        ASSERT_TRUE(window.IsOpen());
        window.Click(kOk);
    });
    EXPECT_TRUE(ReadTemplate(kMine)->IsFieldPrinted(SHIPTO));

    // Its name cannot be changed there, so the basic window does not wait for the list.
    m_User.OnMessage("");
    InBasic([](ScriptedForm& window) {
        window.Click(CompanyControl::kPhone);
        // Uses another name than above, so the list changes once more under the open window.
        OtherUser().Does([] { StoreTemplate(*NewTemplate(), "Others"); });
        window.Click(kOk);
        EXPECT_FALSE(window.IsOpen());
    });
    EXPECT_TRUE(ReadTemplate(kMine)->IsFieldPrinted(PHONE));
}

TEST_F(Windows, TheWindowClosesWhenAnotherUserHasDeletedTheTemplate)
{
    m_User.OnMessage("deleted");
    const short result = InAdditional([](ScriptedForm& window) {
        OtherUser().Does([] { ASSERT_TRUE(CCustomStyle::Named(kMine).DeleteElement()); });
        // The click on an ordinary field is what discovers the deletion. The script presses
        // neither OK nor Cancel, yet the window has to end with the cancel result.
        window.Click(RowOf(SHIPTO).print);
    });
    EXPECT_EQ(result, kCancel);
    EXPECT_FALSE(CCustomStyle::Named(kMine).IsValid());
}

TEST_F(Windows, AFailedSaveKeepsEachWindowOpenAndOffersNoUpload)
{
    // With this setting on, a successful save brings the upload question, as the end of the test
    // shows. That makes its absence after the failed saves meaningful.
    OverrideSetting(IniFile::Data, "Upload", "HostedTemplates", "on");
    const Script failToSave = [this](ScriptedForm& window) {
        // Lives until the callback returns, so writing still fails while the window is being
        // cancelled.
        const FailingWrites failing;
        m_User.OnMessage("could not be saved");
        window.Click(kOk);
        ASSERT_TRUE(window.IsOpen());
        window.Click(kCancel);
    };
    EXPECT_FALSE(InSetup(failToSave));
    EXPECT_EQ(InAdditional(failToSave), kCancel);
    // The basic window gets a change before OK, while the other two are sent OK with nothing
    // changed.
    EXPECT_EQ(InBasic([&](ScriptedForm& window) {
                  window.Click(CompanyControl::kPhone);
                  failToSave(window);
              }),
              kCancel);

    // Writes work again here, and the same setting now leads to the question.
    m_User.OnMessage("upload the changed template", UserReply::No);
    Presses(CustomizeWindow::kBasic, kOk);
    EXPECT_EQ(ReadTemplate(kMine)->m_BasicCustomization(nullptr, nullptr, nullptr, {}), kOk);
    // Another user can take the lock, so neither the failed saves nor the declined upload left it
    // held.
    OtherUser().Does([] { EXPECT_TRUE(CCustomStyle::Named(kMine).AcquireWriteLock()); });
}

TEST_F(Windows, CancelInTheBasicWindowOffersTheUploadOnceAfterASaveAndAChange)
{
    OverrideSetting(IniFile::Data, "Upload", "HostedTemplates", "on");
    // The same style object goes through all six windows, because what a row expects depends on
    // the rows before it.
    const StylePtr style = ReadTemplate(kMine);
    // In order: Cancel before any save offers nothing; OK offers; Cancel without a change offers
    // nothing; OK offers again; Cancel after a change offers, since a save came before; the same
    // once more offers nothing, as that offer has been used up.
    const struct
    {
        bool change;
        short button;
        bool offered;
    } windows[] = {{false, kCancel, false}, {false, kOk, true},    {false, kCancel, false},
                   {false, kOk, true},      {true, kCancel, true}, {true, kCancel, false}};
    for (const auto& each : windows) {
        // Created anew for each window, so the count below covers one row and not the sum of those
        // before it.
        const MessageScript messages;
        if (each.offered)
            m_User.OnMessage("upload the changed template", UserReply::No);
        m_User.OnWindow(CustomizeWindow::kBasic, [&each](ScriptedForm& window) {
            if (each.change)
                window.Click(CompanyControl::kPhone);
            window.Click(each.button);
        });
        style->m_BasicCustomization(nullptr, nullptr, nullptr, {});
        // The loop variable is a reference into the array, so the subtraction gives the row number
        // for the failure text. A copy would break this.
        EXPECT_EQ(messages.Ids().size(), each.offered ? 1u : 0u) << &each - windows;
    }
}

TEST_F(Windows, UpdateInformationChangesWhatPrints)
{
    m_User.OnWindow(CompanyInfoWindow::kId, [](ScriptedForm& window) {
        ExpectTidy(window, "company-information");
        window.Type(CompanyInfoWindow::kName, "Rowan Works");
        window.Click(kOk);
    });
    InBasic([](ScriptedForm& window) {
        const auto before = PreviewOf(window);
        window.Click(WindowControl::kUpdateInformation);
        EXPECT_TRUE(PreviewOf(window) != before);
        // Cancel drops nothing of the company name: it was stored by the OK in the information
        // window, and the invoice printed below has it.
        window.Click(kCancel);
    });
    EXPECT_TRUE(PrintInvoice().Contains("Rowan Works"));
}

TEST_F(Windows, TheDefaultReceiptTemplateKeepsItsInactiveBoxEitherWay)
{
    // Only the list element's kind counts, so the invoice's pages serve.
    const auto clickInactive = [this](bool inactive, bool refused) {
        CCustomStyle element = CCustomStyle::Named(kMine);
        // An earlier call left the element as a receipt. It has to be an invoice again while the
        // template is read, and becomes a receipt before the window opens.
        element.SetStyleView(CustomFormType::Invoice);
        element.SetIsHidden(inactive);
        ASSERT_TRUE(element.Save());
        const StylePtr style = ReadTemplate(kMine);
        element.SetStyleView(CustomFormType::PaymentReceipt);
        ASSERT_TRUE(element.Save());

        if (refused)
            m_User.OnMessage("cannot be made inactive");
        m_User.OnWindow(CustomizeWindow::kAdditional, [=](ScriptedForm& window) {
            window.Click(WindowControl::kInactive);
            // A refused click leaves the box as it was and the window unchanged; an accepted one
            // flips the box and marks the window as changed.
            EXPECT_EQ(window.IsChecked(WindowControl::kInactive), refused ? inactive : !inactive);
            EXPECT_EQ(FormWinSendEvent(window.Window(), FormEvent::IsDirty), !refused);
            window.Click(kCancel);
        });
        style->m_AdvancedCustomization(nullptr, nullptr, {});
    };
    ASSERT_TRUE(PrefsTag::SetStyle(TemplateUse::PaymentReceipt, CCustomStyle::Named(kMine)));
    // Both states are tried while kMine is the default for receipts, so the click is refused for
    // ticking the box as well as for clearing it.
    for (const bool inactive : {false, true})
        clickInactive(inactive, true);

    // A receipt template that no payment uses may be made active again.
    StoreTemplate(*NewTemplate(CustomFormType::PaymentReceipt), "Usual");
    // The default moves to "Usual", which frees kMine. The call then starts inactive, expects no
    // message and must end up active.
    ASSERT_TRUE(PrefsTag::SetStyle(TemplateUse::PaymentReceipt, CCustomStyle::Named("Usual")));
    clickInactive(true, false);
}

TEST_F(Windows, TheAdditionalWindowCountsItsNameAndInactiveBoxAsChanges)
{
    for (const short changed : {WindowControl::kName, WindowControl::kInactive}) {
        InAdditional([changed](ScriptedForm& window) {
            // Each control gets a window of its own that starts unchanged, so one cannot hide that
            // the other is not counted.
            EXPECT_EQ(FormWinSendEvent(window.Window(), FormEvent::IsDirty), 0);
            if (changed == WindowControl::kInactive)
                window.Click(changed);
            else
                AdvancedCustomizationProcWrapper(window.Window(), FormEvent::DataChanged, nullptr, changed, 0, 0);
            EXPECT_EQ(FormWinSendEvent(window.Window(), FormEvent::IsDirty), 1);
            window.Click(kCancel);
        });
    }
}

// The designer's OK pins every printed field where it shows it, those that were switched on just before too.
TEST_F(Windows, FieldsSwitchedOnInSetupAndLaidOutInTheDesignerPrintInTheirRow)
{
    using namespace SelectStyleControl;
    constexpr const char* kCopyName = "Copy of: Product Invoice";
    StyleCreateStandard(false);
    // The windows nest: selection, setup, designer. Each inner handler is queued inside the outer
    // one, before the click that opens its window.
    m_User.OnWindow(kSelectStyleWindow, [this](ScriptedForm& selection) {
        selection.Choose(kList, "Product Invoice");
        selection.Click(kCopy);
        m_User.OnWindow(CustomizeWindow::kSetup, [this](ScriptedForm& setup) {
            setup.SelectTab(FieldTab::kBoxes);
            setup.SetChecked(RowOf(REP).print);
            setup.SetChecked(RowOf(FOB).print);
            m_User.OnWindow(DesignerWindow::kEditor, [](ScriptedForm& window) {
                Designer designer(window);
                for (const STYLE_FIELDS id : {REP, FOB})
                    EXPECT_EQ(designer.Label(id).top, designer.Label(TERMS).top) << id;
                // A step to the right and one back give the designer edits to record while the
                // layout ends where it began.
                designer.Select(designer.Data(CONAME));
                designer.PressKey(FormKey::Right);
                designer.PressKey(FormKey::Left);
                designer.Ok();
            });
            setup.Click(WindowControl::kLayoutDesigner);
            setup.Click(kOk);
        });
        selection.Click(kSetUp);
        // Cancelling the selection does not take back the copy, which was stored from the setup
        // window.
        selection.Click(kCancel);
    });
    CCustomStyle record = CCustomStyle::Named("Product Invoice");
    SelectStyleWindow(nullptr, CustomFormType::Invoice, record);

    const StylePtr copy = ReadTemplate(kCopyName);
    EXPECT_TRUE(copy->GetHasBeenToLayoutEditor());
    EXPECT_TRUE(Field(*copy, REP).GetLockedState());
    const PrintedPage page = PrintInvoice(kCopyName);
    // The whole line is compared, so Rep and FOB must stand between the right neighbours and not
    // merely occur on the page.
    EXPECT_EQ(page.LineOf("Terms"), "P.O. No. Terms Due Date Rep Ship Date Ship Via FOB Project");
    EXPECT_THAT(LayoutProblems({page}), testing::IsEmpty());
}

} // namespace
