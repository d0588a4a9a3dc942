/*
 * Opens the forms of single transactions and checks what they show, how editing, saving, printing
 * and previewing behave, and where the focus goes. A form is found by its view and number and
 * wrapped so that a test can type, click and read pixels. What was stored is checked by opening
 * the transaction afresh, independently of the form. Changes to a template or a preference are
 * made before the form concerned is opened, and replies to dialogs are registered before the click
 * that needs them.
 */
#include "application/desktop.h"
#include "customize/controls.h"
#include "customize/screen_form.h"
#include "customize/texts.h"
#include "host/base/settings.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/stored_values.h"
#include "host/windows/form_window.h"
#include "support/customize_fixture.h"
#include "support/form_printing.h"

#include "application/transaction_form_ids.h"

#include <QComboBox>
#include <gmock/gmock.h>

using namespace testing;

namespace {

// The line table of invoices, cash sales, credit memos and purchase orders; sales orders and build
// assemblies have tables with numbers of their own.
constexpr int kTable = 641;
constexpr int kItemColumn = 1;
constexpr int kQuantityColumn = 10;
constexpr int kAmountColumn = 14;
// A footer cell's number is the sum of its row and its part, here the amount in the row of the
// total.
constexpr int kTotal = TxnFooterCell::kTotal + TxnFooterCell::kAmount;
constexpr int kDateLabel = 609;
constexpr int kTermsLabel = 629;

class TransactionForms : public CompanyFixture
{
protected:
    TransactionForms() { UseSampleCompany(); }

    // Closes forms that a test left open, while the scripted user, a member, still exists to
    // answer.
    ~TransactionForms() override { user.CloseModelessWindows(); }

    static ScriptedForm Open(TViewType view, const char* number)
    {
        // The number is looked up within its view, so the caller must name a transaction that the
        // sample company has.
        return ScriptedForm(OpenTransactionForm(FindTransaction(view, number)));
    }

    ScriptedUser user;
};

TEST_F(TransactionForms, EachShowsItsTransactionAndFollowsTheSizeOfItsWindow)
{
    struct Case
    {
        TViewType view;
        const char* number;
        int table;
    };
    const Case cases[] = {{TViewType::Invoice, "1001", kTable},   {TViewType::CashSale, "501", kTable},
                          {TViewType::CreditMemo, "601", kTable}, {TViewType::PurchaseOrder, "401", kTable},
                          {TViewType::SalesOrder, "302", 30020},  {TViewType::BuildAssembly, "701", 30509}};
    for (const Case& form : cases) {
        SCOPED_TRACE(form.number);
        ScriptedForm window = Open(form.view, form.number);
        ASSERT_TRUE(window.IsOpen());
        EXPECT_THAT(window.WindowTitle(), EndsWith(form.number));
        // A column is addressed by the screen id of its field, taken here from a new template of
        // the form's own type because the forms do not share one layout.
        const int description = Field(*NewTemplate(ConvertTViewTypeToCFType(form.view)), DESC).GetScreenFieldID();
        // Target 0 is the transaction itself, so its first line is target 1, which belongs in row
        // 0 of the table.
        EXPECT_EQ(window.Cell(form.table, 0, description),
                  OpenTransaction(form.view, form.number)->GetTrans().GetTarget(1)->GetStrMemo());
        ExpectTidy(window, std::string("form-") + form.number);

        const SIZE size = FormWinGetSize(window.Window());
        const RECT table = window.Rect(form.table);
        // Only the part above the table is kept, over the full width, for comparison once the
        // window is back at this size.
        const auto pixels = window.Pixels({0, 0, size.cx, table.top});
        window.Resize(size.cx + 120, size.cy + 90);
        // The table takes up all the added space: its top left corner stays, and its right and
        // bottom edges move by the same 120 and 90 as the window.
        EXPECT_EQ(window.Rect(form.table), (RECT{table.left, table.top, table.right + 120, table.bottom + 90}));
        ExpectTidy(window, std::string("form-wide-") + form.number);
        window.Resize(size.cx - 80, size.cy - 100);
        ExpectTidy(window, std::string("form-narrow-") + form.number);
        // After growing and shrinking, the original size must bring back the original layout
        // exactly. Positions worked out from the previous size instead of the original one could
        // drift here.
        window.Resize(size.cx, size.cy);
        EXPECT_EQ(window.Rect(form.table), table);
        // Compared inside EXPECT_TRUE so that a failure does not print the lists of pixels.
        EXPECT_TRUE(window.Pixels({0, 0, size.cx, table.top}) == pixels);

        window.Close();
        // Nothing was edited, so the form closes without a question and leaves no window behind.
        EXPECT_THAT(user.ModelessWindows(), IsEmpty());
    }
}

TEST_F(TransactionForms, AnEditedLineChangesTheTotalAndIsStoredOnlyWhenSaved)
{
    const auto storedTotal = [] { return Money2Str(OpenTransaction(TViewType::PurchaseOrder, "401")->GetAmount()); };
    // No comes first on purpose: the second round starts by finding 1,216.00 still stored, which
    // shows that the refused change was dropped.
    for (const UserReply reply : {UserReply::No, UserReply::Yes}) {
        ScriptedForm window = Open(TViewType::PurchaseOrder, "401");
        window.TypeInCell(kTable, 1, kQuantityColumn, "20");
        // Twenty at 52.00 make 1,040.00. The total rises by 208.00, from 1,216.00 to 1,424.00,
        // which is four more at that price.
        EXPECT_EQ(window.Cell(kTable, 1, kAmountColumn), "1,040.00");
        EXPECT_THAT(window.Text(kTotal), EndsWith("1,424.00"));
        // The form already shows the new total, but the stored transaction must keep the old one
        // until the question on closing is answered.
        EXPECT_EQ(storedTotal(), "1,216.00");
        user.OnMessage("save it", reply);
        window.Close();
        EXPECT_FALSE(window.IsOpen());
    }
    EXPECT_EQ(storedTotal(), "1,424.00");
}

TEST_F(TransactionForms, ATransactionThatAnotherUserHoldsCannotBeEdited)
{
    OtherUser other("Pat");
    // The lock is taken before the form opens. The form still opens for reading, and the message
    // comes with the first attempt to type.
    other.LockTransaction(FindTransaction(TViewType::Invoice, "1001"));
    ScriptedForm window = Open(TViewType::Invoice, "1001");
    user.OnMessage("Pat is working");
    window.TypeInCell(kTable, 0, kQuantityColumn, "9");
    // The 9 was turned away, so the cell keeps the stored quantity of 3.
    EXPECT_EQ(window.Cell(kTable, 0, kQuantityColumn), "3");
}

TEST_F(TransactionForms, AColumnThatIsRenamedAndMovedShowsSoOnTheFormAndOnPaper)
{
    // Marks the tip about overlapping fields as already shown, so that no message the test has no
    // reply for comes up in between.
    SetOneTimeMessageAsked(CustomizeMessage::kOverlapTip);
    ScriptedForm window = Open(TViewType::Invoice, "1001");
    user.OnWindow(CustomizeWindow::kAdditional, [](ScriptedForm& customization) {
        // The tab is asked of the field itself, so the test does not depend on where the columns
        // are found in the window.
        customization.SelectTab(Field(*NewTemplate(), RATE).GetSetupTabID());
        customization.Type(RowOf(RATE).title, "Price");
        customization.Type(RowOf(RATE).order, "1");
        customization.Click(FormButton::kOk);
    });
    window.Click(TxnFormControl::kCustomize);
    // The case is ignored because the form puts titles in capitals, while the paper keeps them as
    // typed.
    EXPECT_THAT(window.ColumnTitles(kTable).front(), StrCaseEq("Price"));

    const TestPrinter printer;
    user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
    window.Click(FormButton::kPrint);
    EXPECT_THAT(printer.TakePages().at(0).LineOf("Price"), StartsWith("Price Description"));
}

TEST_F(TransactionForms, AnInvoiceThatIsPrintedIsNoLongerToBePrinted)
{
    // Opens the stored invoice on every call, so that the answer never comes from the form under
    // test.
    const auto toBePrinted = [] {
        return OpenTransaction(TViewType::Invoice, "1001")->GetTrans().GetTarget(0)->GetToBePrinted();
    };
    const TestPrinter printer;
    // From its own form, and from the desktop while the form is open.
    const std::function<void(ScriptedForm&)> prints[] = {
        [](ScriptedForm& form) { form.Click(FormButton::kPrint); },
        [](ScriptedForm&) { FormWinSendEvent(OpenMainWindow(), FormEvent::Command, DesktopCommand::kPrint); }};
    // The quantity becomes 5 in the first round and 6 in the second. With the same number twice,
    // the second round would have no change to save.
    int quantity = 4;
    for (const auto& print : prints) {
        const std::string typed = std::to_string(++quantity);
        // The round before has cleared the mark, so it is set again before the form reads the
        // invoice.
        ASSERT_TRUE(SetTransactionToBePrinted(FindTransaction(TViewType::Invoice, "1001"), true));
        ScriptedForm window = Open(TViewType::Invoice, "1001");
        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Cancel(); });
        print(window);
        // Only a print that goes through clears the mark; cancelling the dialog leaves it.
        EXPECT_TRUE(toBePrinted());

        user.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Click("Print"); });
        print(window);
        EXPECT_THAT(printer.TakePages(), SizeIs(1));
        EXPECT_FALSE(toBePrinted());

        // The form does not put the mark back when it saves a change made afterwards.
        window.TypeInCell(kTable, 0, kQuantityColumn, typed);
        window.Click(TxnFormControl::kSave);
        // The sign is dropped, so that the comparison is with the quantity as typed, however it is
        // stored.
        EXPECT_EQ(OpenTransaction(TViewType::Invoice, "1001")->GetTrans().GetTarget(1)->GetQuantity().Abs(),
                  BalType::Parse(typed));
        EXPECT_FALSE(toBePrinted());
        // The next round needs a form that has read the mark as set again, so this one must not
        // stay open.
        user.CloseModelessWindows();
    }
}

TEST_F(TransactionForms, APrintFromThePreviewThatIsCancelledGoesBackToThePreview)
{
    const TestPrinter printer;
    ScriptedForm window = Open(TViewType::Invoice, "1001");
    const auto onPreview = [this](const char* button) {
        // Each call answers one appearance of the preview. Registering it twice therefore means
        // that the preview is expected to come back.
        user.OnDialog("Print Preview", [button](ScriptedDialog& preview) { preview.Click(button); });
    };
    const auto onPrintDialog = [this](bool print) {
        user.OnDialog("Print", [print](ScriptedDialog& dialog) { print ? dialog.Click("Print") : dialog.Cancel(); });
    };

    onPreview("Print...");
    onPrintDialog(false);
    // This reply is needed only because the cancelled print returns to the preview; the click
    // below runs through all three replies.
    onPreview("Close");
    window.Click(TxnFormControl::kPreview);
    EXPECT_THAT(printer.TakePages(), IsEmpty());

    onPreview("Print...");
    onPrintDialog(false);
    onPreview("Print...");
    onPrintDialog(true);
    window.Click(TxnFormControl::kPreview);
    EXPECT_THAT(printer.TakePages(), SizeIs(1));
}

TEST_F(TransactionForms, TheAddressBoxesShowTheFocusAsTheOtherBoxesDo)
{
    constexpr int kDate = 610;
    constexpr int kShipTo = 622;
    const StylePtr style = ReadDefaultTemplate();
    // The ship-to box is switched on so that there are two address boxes to compare.
    Field(*style, SHIPTO).SetIsOnScreen(true);
    ASSERT_TRUE(style->m_Write(""));
    ScriptedForm window = Open(TViewType::Invoice, "1001");
    const auto edge = [&window](int id) {
        const RECT box = window.Rect(id);
        const int middle = (box.left + box.right) / 2;
        // Reads a single pixel, at the middle of the box's top edge.
        return window.Pixels({middle, box.top, middle + 1, box.top + 1}).at(0);
    };
    const auto focus = [&window](int id) {
        // Twenty presses are the limit, so a box that Tab never reaches makes the check below fail
        // instead of looping forever. That check ends only this lambda and not the test.
        for (int presses = 0; presses < 20 && window.FocusedId() != id; ++presses)
            window.PressKey(FormKey::Tab);
        ASSERT_EQ(window.FocusedId(), id);
    };
    focus(kDate);
    const std::uint32_t focused = edge(kDate);
    for (const int box : {static_cast<int>(ScreenControl::kBillTo), kShipTo}) {
        SCOPED_TRACE(box);
        const std::uint32_t before = edge(box);
        focus(box);
        EXPECT_EQ(edge(box), focused);
        EXPECT_NE(before, focused);
        // The date box has lost the focus by now and must look as the address box did before it
        // got it.
        EXPECT_EQ(edge(kDate), before);
    }
}

/// Another home folder while it lives, with the settings of its own that say where its documents are: the user's
/// would name their own folders, which may be anywhere.
class HomeFolder
{
public:
    explicit HomeFolder(const std::filesystem::path& home)
    {
        for (const auto& [variable, value] : {std::pair{"HOME", home}, {"XDG_CONFIG_HOME", home / ".config"}}) {
            const char* before = std::getenv(variable);
            // The value is copied, since the pointer from getenv may no longer be valid after
            // setenv. A variable that was not set is kept apart from one that was set to nothing.
            m_Before.emplace_back(variable, before ? std::optional<std::string>(before) : std::nullopt);
            setenv(variable, value.c_str(), 1);
        }
    }
    // A copy would put the variables back a second time, possibly while the other one is still in
    // use.
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;
    ~HomeFolder()
    {
        // What was not set before is removed again and not left behind empty.
        for (const auto& [variable, before] : m_Before)
            before ? setenv(variable, before->c_str(), 1) : unsetenv(variable);
    }

private:
    // The names are string literals, so keeping the pointers is enough.
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Before;
};

TEST_F(TransactionForms, AFileIsProposedInTheFolderLastSavedIntoAndTheUserIsToldWhereItWent)
{
    const TempFolder home;
    // Declared after the folder, so the variables are put back before the folder object is
    // destroyed.
    const HomeFolder homeScope(home.Path());
    std::filesystem::create_directory(home / "Documents");
    ASSERT_TRUE(WritePrivateProfileString(IniFile::Data, "Files", "SaveFolder", ""));
    const TempFolder chosen;
    ScriptedForm window = Open(TViewType::Invoice, "1001");

    std::string proposed;
    // The second argument receives the path that the dialog was opened with, while the first is
    // the one the user picks.
    user.OnFileDialog(chosen / "saved.pdf", proposed);
    user.OnMessage("saved as " + (chosen / "saved.pdf").string() + '.');
    window.Click(TxnFormControl::kSaveAsPdf);
    // Without a folder to remember, the proposal is the Documents folder of the home set above,
    // with the kind and number as the name.
    EXPECT_EQ(proposed, home / "Documents" / "Invoice 1001.pdf");
    EXPECT_THAT(ReadPages(chosen / "saved.pdf"), SizeIs(1));

    // The folder is kept in the settings, and printing to a file proposes it and the same name.
    ReloadSettings();
    user.OnDialog("Print", [](ScriptedDialog& dialog) {
        auto* printers = dialog.Widget().findChild<QComboBox*>();
        // Printing to a file is the last entry in the list of printers, whatever printers come
        // before it.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.Click("Print");
    });
    user.OnFileDialog(chosen / "printed.pdf", proposed);
    user.OnMessage("saved as " + (chosen / "printed.pdf").string() + '.');
    window.Click(FormButton::kPrint);
    // The folder comes from the save before and the name from the invoice: saved.pdf, the name
    // picked then, is not proposed again.
    EXPECT_EQ(proposed, chosen / "Invoice 1001.pdf");
    EXPECT_THAT(ReadPages(chosen / "printed.pdf"), SizeIs(1));
}

TEST_F(TransactionForms, NeitherSaveAsPdfNorPrintToFileLandsOnTheCompanyFile)
{
    const std::filesystem::path company = TheCompany().Path();
    const std::string before = ContentOf(company);
    ScriptedForm window = Open(TViewType::Invoice, "1001");

    user.OnFileDialog(company);
    user.OnMessage("would replace the company file.");
    window.Click(TxnFormControl::kSaveAsPdf);

    // The print dialog stays, for another file or printer, and is cancelled.
    user.OnDialog("Print", [](ScriptedDialog& dialog) {
        auto* printers = dialog.Widget().findChild<QComboBox*>();
        printers->setCurrentIndex(printers->count() - 1);
        dialog.Click("Print");
        // Runs after the refusal, so the replies for the file and the message, registered below,
        // have been used while this dialog was up.
        ASSERT_TRUE(dialog.Widget().isVisible());
        dialog.Click("Cancel");
    });
    user.OnFileDialog(company.string() + "-shm");
    user.OnMessage("\", which goes with the company file.");
    window.Click(FormButton::kPrint);
    EXPECT_EQ(ContentOf(company), before);
}

TEST_F(TransactionForms, TitlesGoToTheirOwnControlsInCapitals)
{
    const StylePtr style = ReadDefaultTemplate();
    Field(*style, TERMS).SetScreenTitle("Pay by");
    ASSERT_TRUE(style->m_Write(""));
    ScriptedForm window = Open(TViewType::Invoice, "1001");
    // The template holds the title as Pay by; only the form shows it in capitals.
    EXPECT_EQ(window.Text(kTermsLabel), "PAY BY");
    EXPECT_EQ(window.Text(kDateLabel), "DATE");

    // The barcode column has the number of the Cancel button, and this window has neither fields nor a table.
    user.OnWindow(kImprintWindow, [](ScriptedForm& other) {
        // A purchase order's template is applied to a window that is not its form. A conversion
        // that went by control numbers alone would turn the button into CANCEL.
        NewTemplate(CustomFormType::PurchaseOrder)->ConvertFormLabelsToUpperCase(other.Window());
        EXPECT_EQ(other.Text(FormButton::kCancel), "Cancel");
        other.Click(FormButton::kCancel);
    });
    FormWinSendEvent(OpenMainWindow(), FormEvent::Command, DesktopCommand::kApplyDesign);
}

TEST_F(TransactionForms, APurchaseOrdersListsLeaveOutWhatCannotBeOrdered)
{
    ScriptedForm plain = Open(TViewType::PurchaseOrder, "401");
    // Without the preference the tax item is offered, which proves that the sample company has it
    // and that its absence below is the preference's doing.
    EXPECT_THAT(plain.CellItems(kTable, kItemColumn), Contains("County Sales Tax"));
    plain.Close();

    // The form is closed before the preference changes, and a new one is opened to build its lists
    // under it.
    SetPreference("extendedTax", "on");
    const ScriptedForm window = Open(TViewType::PurchaseOrder, "401");
    EXPECT_THAT(window.CellItems(kTable, kItemColumn), AllOf(Contains("Oak Board"), Not(Contains("County Sales Tax"))));
    EXPECT_THAT(window.Items(ScreenControl::kTaxCode), AllOf(Contains("Tax"), Not(Contains("Non"))));
}

} // namespace

TEST_F(TransactionForms, TabGoesThroughTheInvoiceInReadingOrder)
{
    // The ids as the invoice's layout names them; the header boxes are where its template spread them.
    using namespace ScreenControl;
    using namespace TxnFormControl;
    // The list begins and ends with the name box, so it covers one full round, including the step
    // from the last control back to the first.
    const int expected[] = {kName,
                            kTemplate,
                            610, // date
                            612, // number
                            kBillTo,
                            628, // the left header box, then the right one
                            630,
                            kTable,
                            kPickedMessageCell,
                            kMemo,
                            kTaxCode,
                            24480, // the online payment link
                            kPastDue,
                            kSeeHistory,
                            24482, // allow online payment
                            57,    // print
                            kPreview,
                            kSaveAsPdf,
                            kCustomize,
                            ScreenControl::kClose,
                            kSaveAndClose,
                            1558, // the name history's table, at the side
                            kName};
    ScriptedForm window = Open(TViewType::Invoice, "1001");
    // The first entry is where the focus is on opening, before any key. The other 22 of the 23
    // follow from one Tab each.
    std::vector<int> visited{window.FocusedId()};
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        window.PressKey(FormKey::Tab);
        visited.push_back(window.FocusedId());
    }
    EXPECT_THAT(visited, ElementsAreArray(expected));
    window.Close();
}
