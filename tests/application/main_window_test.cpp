/*
 * Drives the desktop window the way a user would, through its commands, buttons and lists, and
 * checks what then appears in other windows, on printed pages and in files. A scripted user stands
 * in for the person at the screen: the reply to a dialog, message or window is registered first,
 * and the command that brings it up then runs it. Replies to something that opens inside another
 * window are therefore registered from within that window's own handler. The tests share a sample
 * company and one open desktop window, and compare counts and contents with what they read at the
 * start.
 */
#include "application/desktop.h"
#include "application/payment_printing.h"
#include "application/pdf_export.h"
#include "application/statement_window.h"
#include "application/template_sets.h"
#include "customize/controls.h"
#include "exchange/template_selection_window.h"
#include "forms/statements/statement_field_ids.h"
#include "host/application/template_windows.h"
#include "host/base/clock.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/windows/form_window.h"
#include "support/customize_fixture.h"
#include "support/design_service.h"
#include "support/form_printing.h"
#include "support/run_program.h"

#include <QTest>
#include <gmock/gmock.h>

using namespace testing;
using namespace DesktopCommand;

namespace {

// Each test gets its own scripted user and its own desktop window on the sample company. The
// helpers act on that window only.
class MainWindow : public CompanyFixture
{
protected:
    MainWindow()
    {
        UseSampleCompany();
        // The window can only open once the sample company is in use, and a plain member would be
        // constructed before this body runs, hence the optional.
        window.emplace(OpenMainWindow());
    }

    // Runs before the members and the base class are destroyed, so forms that a test left open are
    // closed while the scripted user and the company still exist.
    ~MainWindow() override { user.CloseModelessWindows(); }

    void Choose(short command) { FormWinSendEvent(window->Window(), FormEvent::Command, command); }

    void ChooseWithFile(short command, const char* name)
    {
        // The reply must be in place before the command is sent, because the command asks for the
        // file while it runs. The name is taken relative to the company's folder.
        user.OnFileDialog(TheCompany().Folder() / name);
        Choose(command);
    }

    int TemplateCount() const { return window->RowCount(MainControl::kTemplates); }

    void SelectTemplate(std::string_view name)
    {
        // Column 1 holds the template's name, and the first row that matches is selected.
        for (int row = 0; row < TemplateCount(); ++row)
            if (window->Cell(MainControl::kTemplates, row, 1) == name)
                return window->SelectRow(MainControl::kTemplates, row);
        // This failure does not stop the test, which goes on with whatever row was selected
        // before.
        ADD_FAILURE() << "no template " << name;
    }

    ScriptedUser user;
    std::optional<ScriptedForm> window;
};

TEST_F(MainWindow, ListsEachKindAndOpensAndPrintsItsForms)
{
    ExpectTidy(*window, "main");
    EXPECT_EQ(window->Cell(MainControl::kTransactions, 0, 1), "1001");
    window->Click(kOpen);
    // The desktop window counts as one of the two; the other is the form of the transaction that
    // was opened.
    EXPECT_EQ(user.ModelessWindows().size(), 2U);

    const TestPrinter printer;
    for (const std::string& kind : window->Items(MainControl::kKinds)) {
        window->Choose(MainControl::kKinds, kind);
        EXPECT_GT(TemplateCount(), 0) << kind;
        // For statements only the list of templates is checked here. They are printed from the
        // statement window, which has a test of its own below.
        if (kind == "Statements")
            continue;
        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
        window->Click(kPrint);
        // Choosing a kind leaves its first transaction as the one to print, so the number in row 0
        // must turn up on a page.
        EXPECT_THAT(PagesContaining(printer.TakePages(), window->Cell(MainControl::kTransactions, 0, 1)),
                    Not(IsEmpty()))
            << kind;
    }
}

TEST_F(MainWindow, NoSaveLandsOnTheCompanyFileWhatGoesWithItOrItsPictures)
{
    const std::filesystem::path company = TheCompany().Path();
    const std::filesystem::path pictures = TheCompany().Folder() / (company.stem().string() + " - Images");
    // The whole content is kept, so that a save that wrote anything at all into the file is
    // noticed, not just one that replaced it.
    const std::string before = ContentOf(company);
    // Each place is paired with a part of the message that must refuse it. The two that begin with
    // a quotation mark match from the end of the quoted file name onwards.
    const std::vector<std::pair<std::filesystem::path, std::string>> places = {
        {company, "would replace the company file."},
        {company.string() + "-wal", "\", which goes with the company file."},
        {company.string() + "-locks", "\", which goes with the company file."},
        {pictures / "new.pdf", "the folder of the company's pictures."},
    };
    // Three commands with four places each make twelve attempts, and every one has to be refused
    // with the message for its place.
    for (const short command : {kSaveAsPdf, kExportJson, kExport}) {
        for (const auto& [place, says] : places) {
            SCOPED_TRACE(std::to_string(command) + " to " + place.string());
            user.OnFileDialog(place);
            user.OnMessage(says);
            Choose(command);
        }
    }
    EXPECT_EQ(ContentOf(company), before);
    EXPECT_FALSE(std::filesystem::exists(pictures / "new.pdf"));
}

TEST_F(MainWindow, WritesAndReadsFilesAndAddsSets)
{
    user.OnMessage("saved as " + (TheCompany().Folder() / "invoice.pdf").string());
    ChooseWithFile(kSaveAsPdf, "invoice.pdf");
    // No row is selected first: 1001 is the transaction the desktop starts on.
    EXPECT_TRUE(ReadPages(TheCompany().Folder() / "invoice.pdf").at(0).Contains("1001"));
    ChooseWithFile(kExportJson, "invoice.json");
    EXPECT_THAT(ContentOf(TheCompany().Folder() / "invoice.json"), HasSubstr("destemplate"));

    // Both later counts are measured from here: the import adds one template and the entry level
    // set nine more, which makes count + 10.
    const int count = TemplateCount();
    ChooseWithFile(kExport, "invoice.des");
    ChooseWithFile(kImport, "invoice.des");
    EXPECT_EQ(TemplateCount(), count + 1);
    Choose(kEntryLevelSet);
    EXPECT_EQ(TemplateCount(), count + 10);
}

TEST_F(MainWindow, LeadsToTheOtherWindows)
{
    constexpr int kUploadWindow = 11400;
    const std::pair<short, int> windows[] = {{kStatements, kStatementWindow},
                                             {kSetUp, CustomizeWindow::kSetup},
                                             {kApplyDesign, kImprintWindow},
                                             {kUpload, kUploadWindow}};
    user.OnEveryMessage("");
    for (const auto& [command, id] : windows) {
        // Cancelling from the handler closes the window again, so that Choose can return and the
        // next command can be sent.
        user.OnWindow(id, [](ScriptedForm& opened) { opened.Click(FormButton::kCancel); });
        Choose(command);
    }

    user.OnWindow(PreferencesWindow::kId, [](ScriptedForm& preferences) {
        const std::vector<Util::TString> keys = ListPreferenceKeys();
        // The rows of the table follow the order of ListPreferenceKeys, so the position of the key
        // is its row. A key that is not in the list would give the row after the last.
        preferences.SelectRow(PreferencesWindow::kTable,
                              static_cast<int>(std::ranges::find(keys, "sites") - keys.begin()));
        preferences.Type(PreferencesWindow::kValue, "on");
        preferences.Click(FormButton::kOk);
        // OK takes over the typed value but leaves the window open, which is why it can still be
        // examined here and needs Cancel to close.
        ExpectTidy(preferences, "preferences");
        preferences.Click(FormButton::kCancel);
    });
    Choose(kPreferences);
    // The preference has to reach the templates too: the default one, read afresh, now shows the
    // inventory site.
    EXPECT_TRUE(Field(*ReadDefaultTemplate(), INVENTORYSITE).GetIsOnScreen());
}

TEST_F(MainWindow, ManageTemplatesLeadsBackToTheDesktopOnTheTemplateChosen)
{
    using namespace SelectStyleControl;
    constexpr const char* kCopyName = "Copy of: Basic Invoice";
    user.OnMessage("Delete the template");
    user.OnWindow(kSelectStyleWindow, [&](ScriptedForm& selection) {
        selection.Click(kCopy);
        selection.Click(kDelete);
        // The list is asked for by the path of the company file and not read from the window, so
        // the deletion must have been stored and not just taken off the screen.
        EXPECT_THAT(RunVtforms({"templates", TheCompany().Path()}).output, Not(HasSubstr(kCopyName)));
        // The first copy is gone, so the second gets the same name. It is kept even though the
        // window is left with Cancel, and is chosen by that name further down.
        selection.Click(kCopy);
        selection.Click(FormButton::kCancel);
    });
    window->Click(kManage);
    // Escape has to leave the window just as Cancel does; an unclosed window would keep the click
    // below from returning.
    user.OnWindow(kSelectStyleWindow, [](ScriptedForm& selection) { selection.PressKey(FormKey::Escape); });
    window->Click(kManage);
    user.OnWindow(kSelectStyleWindow, [&](ScriptedForm& selection) {
        selection.Choose(kList, kCopyName);
        selection.Click(FormButton::kOk);
    });
    window->Click(kManage);

    user.OnWindow(CustomizeWindow::kAdditional, [&](ScriptedForm& additional) {
        // Nothing was selected on the desktop itself, so the name shows that it took over the
        // template confirmed with OK.
        EXPECT_EQ(additional.Text(WindowControl::kName), kCopyName);
        additional.Click(FormButton::kCancel);
    });
    window->Click(kCustomize);
}

TEST_F(MainWindow, EnterInTheDeleteQuestionKeepsTheTemplate)
{
    using namespace SelectStyleControl;
    constexpr const char* kCopyName = "Copy of: Basic Invoice";
    user.OnWindow(kSelectStyleWindow, [&](ScriptedForm& selection) {
        selection.Click(kCopy);
        // The key goes to the question itself and not to one of its buttons, so what is tested is
        // the answer that Enter stands for.
        user.OnDialog("Delete Template",
                      [](ScriptedDialog& question) { QTest::keyClick(&question.Widget(), Qt::Key_Return); });
        selection.Click(kDelete);
        EXPECT_TRUE(CCustomStyle::Named(kCopyName).IsValid());
        EXPECT_EQ(selection.Text(kList), kCopyName);
        // The same question answered with OK does delete, which shows that the copy survived
        // because of the answer and not because it could not be deleted.
        user.OnMessage("Delete the template", UserReply::Ok);
        selection.Click(kDelete);
        EXPECT_FALSE(CCustomStyle::Named(kCopyName).IsValid());
        selection.Click(FormButton::kCancel);
    });
    window->Click(kManage);
}

TEST_F(MainWindow, CreateStatementsProposesTheStatementTemplateThatIsHighlighted)
{
    // A fixed date keeps the statements the same on whatever day the test runs.
    const ManualClock clock(DateType32(2026, 3, 31));
    const StylePtr reminder = NewTemplate(CustomFormType::Statement);
    // The title is what tells this template apart on paper; its name is not what the page is
    // searched for.
    Field(*reminder, StmtField::kTitle).SetScreenTitle("Reminder");
    StoreTemplate(*reminder, "Reminder");
    // The template was stored without the window taking part, so the window is activated to bring
    // its list up to date before a row is looked up.
    FormWinSendEvent(window->Window(), FormEvent::Activate);
    const Util::TString defaultName = ELStyleGetDefaultForView(TViewType::StatementCharge).GetName();
    // If the default were Reminder as well, both cases would propose the same template and the
    // second would prove nothing.
    ASSERT_NE(defaultName, "Reminder");

    struct Case
    {
        const char* kind;
        const char* highlighted;
        std::string proposed;
    };
    // Another kind's template leaves the default to be proposed.
    const Case cases[] = {{"Statements", "Reminder", "Reminder"}, {"Invoices", "Basic Invoice", defaultName}};
    const TestPrinter printer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlighted);
        window->Choose(MainControl::kKinds, c.kind);
        SelectTemplate(c.highlighted);
        user.OnWindow(kStatementWindow, [&](ScriptedForm& statements) {
            EXPECT_EQ(statements.Text(StatementControl::kTemplate), c.proposed);
            user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
            statements.Click(FormButton::kPrint);
        });
        Choose(kStatements);
        const PrintedPages pages = printer.TakePages();
        ASSERT_THAT(pages, Not(IsEmpty()));
        // Both sides must agree: the title is on the page in the first case, and missing in the
        // second, where the default was proposed.
        EXPECT_EQ(pages.front().Contains("Reminder"), c.proposed == "Reminder");
    }
}

// The standard templates come from files that know nothing of the company's custom fields.
TEST_F(MainWindow, ACustomFieldSwitchedOnInACopyOfAStandardTemplatePrintsUnderItsName)
{
    using namespace SelectStyleControl;
    constexpr const char* kCopyName = "Copy of: Product Invoice";
    AddStandardTemplates();
    user.OnWindow(kSelectStyleWindow, [this](ScriptedForm& selection) {
        selection.Choose(kList, "Product Invoice");
        selection.Click(kCopy);
        user.OnWindow(CustomizeWindow::kSetup, [](ScriptedForm& setup) {
            setup.SelectTab(FieldTab::kBoxes);
            // The standard template cannot have supplied this title, so it must come from the
            // company's own custom field.
            EXPECT_EQ(setup.Text(RowOf(CUSTFLDBOX1).title), "Site contact");
            setup.SetChecked(RowOf(CUSTFLDBOX1).print);
            setup.SelectTab(FieldTab::kColumns);
            EXPECT_EQ(setup.Text(RowOf(CUSTFLD1).title), "Timber");
            setup.SetChecked(RowOf(CUSTFLD1).print);
            setup.Click(FormButton::kOk);
        });
        // The name is written out in full because the desktop's commands, which are visible in the
        // whole file, have a kSetUp too.
        selection.Click(SelectStyleControl::kSetUp);
        selection.Click(FormButton::kCancel);
    });
    window->Click(kManage);

    const TempFolder folder;
    const RecNum invoice = FindTransaction(TViewType::Invoice, "1001");
    ExportPdf({CustomFormType::Invoice, {&invoice, 1}, CCustomStyle::Named(kCopyName), folder / "copy.pdf"});
    const PrintedPage page = ReadPages(folder / "copy.pdf").at(0);
    // LineOf finds a row by a text that stands on it: the row of titles by Terms, and the row of
    // values beneath by BC-2291. The new box comes last in both.
    EXPECT_THAT(page.LineOf("Terms"), EndsWith("Project Site contact"));
    EXPECT_THAT(page.LineOf("BC-2291"), EndsWith("Counter Ines"));
    EXPECT_THAT(page.LineOf("Timber"), HasSubstr("Price Each Timber Amount"));
}

// A copy is made of a predefined template before its fields can be changed; one that is cancelled is not kept.
TEST_F(MainWindow, ACopyMadeToCustomizeIsKeptOnlyWhenSavedAndTheDesktopSelectsIt)
{
    constexpr const char* kCopyName = "Copy of: Standard";
    const StylePtr standard = NewTemplate();
    // The flag is what makes Customize ask for a copy instead of opening the template itself.
    standard->SetIsPreDefinedFlag(true);
    StoreTemplate(*standard, "Standard");
    FormWinSendEvent(window->Window(), FormEvent::Activate);
    // Row 1 is the second row, where Standard is listed; the check after the cancelled copy
    // confirms it.
    window->SelectRow(MainControl::kTemplates, 1);
    const auto customizeTheCopy = [&](int button) {
        user.OnWindow(CustomizeWindow::kAdditional, [&, button](ScriptedForm& additional) {
            EXPECT_EQ(additional.Text(WindowControl::kName), kCopyName);
            additional.Click(button);
        });
        window->Click(kCustomize);
    };

    user.OnMessage("make a copy", UserReply::Yes);
    customizeTheCopy(FormButton::kCancel);
    EXPECT_FALSE(CCustomStyle::Named(kCopyName).IsValid());
    EXPECT_EQ(window->Cell(MainControl::kTemplates, 1, 1), "Standard");

    user.OnMessage("make a copy", UserReply::Yes);
    customizeTheCopy(FormButton::kOk);
    EXPECT_TRUE(CCustomStyle::Named(kCopyName).IsValid());
    // No question is expected this time: the saved copy is not predefined, so its own window opens
    // directly. The name checked there shows that the desktop has selected it.
    customizeTheCopy(FormButton::kCancel);
    // The three are Standard, its saved copy and the template that was there before. A cancelled
    // copy that had been kept would make four.
    EXPECT_EQ(TemplateCount(), 3);
}

TEST_F(MainWindow, AppliesADesignAskingTheServiceOnceForTheDesignAndOnceForEachPicture)
{
    constexpr int kImprint = 16461;
    constexpr int kTemplateTable = 107;
    constexpr int kShowAll = 110;
    constexpr int kPreview = 111;
    constexpr int kDesignAppliedWindow = 11300;
    // The logo is filled with this colour, so finding it among the pixels of the preview shows
    // that the picture was drawn.
    constexpr unsigned kSeaBlue = 0x14506B;
    DesignService service;
    service.AddDesign("harbour", SampleDesign("harbour.xml"));
    service.AddPicture("logo", 40, 40, kSeaBlue);
    service.AddPicture("band", 400, 20, 0xA9C7D4);
    user.OnWindow(kImprintWindow, [](ScriptedForm& imprint) {
        imprint.Type(kImprint, "harbour");
        imprint.PressKey(FormKey::Enter);
    });
    // Each row that is chosen shows its template with the design, which was fetched before the window opened.
    user.OnWindow(TemplateSelectionWindow::kApplyDesignList, [](ScriptedForm& selection) {
        selection.Click(kShowAll);
        // Each row differs from the one before it, so each selection has to redraw the preview.
        for (const int row : {1, 3, 0}) {
            selection.SelectRow(kTemplateTable, row);
            EXPECT_THAT(selection.Pixels(selection.Rect(kPreview)), Contains(kSeaBlue)) << row;
        }
        selection.PressKey(FormKey::Enter);
    });
    user.OnWindow(kDesignAppliedWindow, [](ScriptedForm& applied) { applied.Click(FormButton::kOk); });
    // This one command runs through all three windows registered above, from the imprint to the
    // confirmation.
    Choose(kApplyDesign);

    EXPECT_THAT(ELStyleGetDefaultForView(TViewType::Invoice).GetName(), StartsWith("MyDesign "));
    // One request each has to serve the three previews and the templates that are finally stored;
    // a count above one would mean that something was fetched again.
    EXPECT_EQ(service.Requests("design"), 1);
    EXPECT_EQ(service.Requests("logo"), 1);
    EXPECT_EQ(service.Requests("background"), 1);
}

} // namespace
