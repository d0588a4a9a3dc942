/*
 * Follows the way through the customization windows, from an entry or an open form to a template
 * that is stored, copied or left alone. A test first queues what the user will do with OnWindow,
 * Presses, OnMessage and the like, and then starts the process with Enter or
 * FormsCustomizationProcess. The windows open inside that call and use up the queued scripts, so
 * these must be in place beforehand and, for a window that opens several times, in the order of
 * its openings. Stored templates, log lines and shown messages are checked afterwards. The
 * designer, the print preview and the command line are reached in the same manner.
 */
#include "support/customize_fixture.h"

#include "customize/texts.h"
#include "designer/designer_ids.h"
#include "host/application/payment_forms.h"
#include "host/application/style_ui.h"
#include "host/application/template_windows.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "host/windows/form_window.h"
#include "print/form_approval.h"
#include "support/message_script.h"
#include "support/recorders.h"
#include "support/run_program.h"
#include "support/tests_folder.h"

#include <QComboBox>
#include <gmock/gmock.h>

namespace {

using CustomizeWindow::kAdditional;
using CustomizeWindow::kBasic;
using FormButton::kCancel;
using FormButton::kOk;

long long Ignore(FormWinTag*, FormEvent, FormObjTag*, short, long long, long long)
{
    return 0;
}

/// Stands in for the invoice's form: a modeless window whose reference value is a CStyleUI.
class OpenInvoice
{
public:
    // The window carries the address of m_Form as its reference value, through which the
    // customization finds the form's template and transaction. The object must therefore stay
    // where it is while the window is open.
    OpenInvoice()
    {
        m_Form.SetWindow(FormWinMultiPosCreateWithTxnView(
            {.module = GetVTWinInstance(), .itemList = AccessPointWindow::kId, .proc = Ignore, .refCon = &m_Form}));
    }
    // The body of the destructor runs before the members are destroyed, so the window is closed
    // while the form it points to still exists.
    ~OpenInvoice() { FormWinClose(m_Form.GetWindow()); }

    CStyleUI* operator->() { return &m_Form; }

private:
    // Must be declared before m_Form, which is built on the transaction and has to be destroyed
    // ahead of it.
    std::unique_ptr<CTransaction> m_Invoice = OpenTransaction(TViewType::Invoice, "1001");
    CStyleUI m_Form{*m_Invoice};
};

/// Stands in for the form on which payments are received.
FormWinTag* OpenReceivePayments()
{
    // Folder and module are static because the window that is returned goes on using the module
    // after this function ends. The caller closes the window.
    static const std::string folder = TestsFolder() / "customize/resources";
    static const Module module{folder};
    // Unlike OpenInvoice, this window gets no reference value; its template is set through
    // CReceivePaymentsForm::SetCurrentTemplate.
    return FormWinMultiPosCreateWithTxnView(
        {.module = &module, .itemList = PaymentWindow::kReceivePayments, .proc = Ignore});
}

// Makes a small change in the designer with the keyboard and accepts it. On the test template the
// field that moves is DESC, which is found locked afterwards.
void MoveAField(ScriptedForm& designer)
{
    designer.Play(MouseScript().Key(FormKey::Tab).Key(FormKey::Down));
    designer.Click(kOk);
}

class Sequence : public CustomizeFixture
{
protected:
    // Starts the process without an open form. Success is expected even where nothing opens or the
    // user declines: an unknown entry, a missing permission or a refused copy is not an error of
    // the process.
    static void Enter(std::string_view entry, const std::string& name = kMine)
    {
        EXPECT_TRUE(FormsCustomizationProcess(Util::TString(entry), CCustomStyle::Named(name), nullptr).Succeeded());
    }
};

TEST_F(Sequence, TheWindowsLeadToOneAnotherAndBackAndEachStepSaves)
{
    StoreTemplate(*NewTemplate(), "Yours");
    // The selection starts on the template the process was entered with; choosing another one
    // makes the following windows work on that.
    m_User.OnWindow(kSelectStyleWindow, [](ScriptedForm& window) {
        EXPECT_EQ(window.Text(SelectStyleControl::kList), kMine);
        ExpectTidy(window, "select");
        window.Choose(SelectStyleControl::kList, "Yours");
        window.Click(kOk);
    });
    m_User.OnWindow(kBasic, [](ScriptedForm& window) {
        EXPECT_EQ(window.Text(WindowControl::kName), "Yours");
        window.Click(CompanyControl::kPhone);
        window.Click(WindowControl::kAdditionalCustomization);
    });
    m_User.OnWindow(kAdditional, [](ScriptedForm& window) {
        // A window reached from the basic one has no button that leads there again; Cancel goes
        // back.
        EXPECT_FALSE(window.IsVisible(WindowControl::kBasicCustomization));
        window.Click(RowOf(SHIPTO).print);
        window.Click(kCancel);
    });
    // The basic window opens three times: first with the script above, then on the return from the
    // additional window, and last on the return from the selection, where OK ends the process.
    Presses(kBasic, WindowControl::kManageTemplates);
    Presses(kSelectStyleWindow, kCancel);
    Presses(kBasic, kOk);
    Enter(CustomizeEntry::kTemplateSelection);

    EXPECT_TRUE(ReadTemplate("Yours")->IsFieldPrinted(PHONE));
    // Cancel dropped the additional window's change only; the phone chosen in the basic window is
    // kept.
    EXPECT_FALSE(ReadTemplate("Yours")->IsFieldPrinted(SHIPTO));
    EXPECT_FALSE(ReadTemplate(kMine)->IsFieldPrinted(PHONE));
}

TEST_F(Sequence, TemplatesAreCopiedRenamedAndDeletedInTheSelection)
{
    using namespace SelectStyleControl;
    LogRecorder log;
    // This window opens while the selection is still open, when its script clicks kSetUp, and
    // gives the copy its name.
    m_User.OnWindow(CustomizeWindow::kSetup, [](ScriptedForm& window) {
        window.Type(WindowControl::kName, "Second");
        window.Click(kOk);
    });
    m_User.OnMessage("Delete the template \"Mine\"");
    m_User.OnWindow(kSelectStyleWindow, [](ScriptedForm& window) {
        // A template that is alone in the list can't be deleted. Once the copy exists, "Mine" can
        // be.
        EXPECT_FALSE(window.IsEnabled(kDelete));
        window.Click(kCopy);
        window.Click(kSetUp);
        EXPECT_THAT(window.Items(kList), testing::ElementsAre(kMine, "Second"));
        window.Choose(kList, kMine);
        window.Click(kDelete);
        // Cancel does not bring the deleted template back. The basic window then opens on
        // "Second", the one that is left.
        window.Click(kCancel);
    });
    m_User.OnWindow(kBasic, [](ScriptedForm& window) {
        EXPECT_EQ(window.Text(WindowControl::kName), "Second");
        window.Click(WindowControl::kManageTemplates);
    });
    // The second opening of the selection leaves by the download button, which is seen in the log
    // as the command for the templates page.
    Presses(kSelectStyleWindow, kDownload);
    Enter(CustomizeEntry::kTemplateSelection);

    EXPECT_FALSE(CCustomStyle::Named(kMine).IsValid());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("vtw:templates_page")));
}

TEST_F(Sequence, APredefinedTemplateIsCopiedAndTheOpenFormGetsTheCopy)
{
    StorePredefined("Standard");
    const Bytes before = StoredRecord("Standard");
    OpenInvoice invoice;
    invoice->SetCustomStyle(CCustomStyle::Named("Standard"));
    // Created before the first question, since it has to record both of them.
    const MessageScript messages;

    // Declining the copy ends the process: no window opens and the invoice keeps the predefined
    // template.
    m_User.OnMessage("make a copy", UserReply::Cancel);
    FormsCustomizationProcess("AdvancedBody", invoice->GetWindow());
    EXPECT_EQ(invoice->GetCustomStyle().GetName(), "Standard");

    m_User.OnMessage("make a copy", UserReply::Yes);
    m_User.OnWindow(kAdditional, [](ScriptedForm& window) {
        window.Click(RowOf(SHIPTO).print);
        ExpectTidy(window, "additional-on-invoice");
        window.Click(kOk);
    });
    FormsCustomizationProcess("AdvancedBody", invoice->GetWindow());

    EXPECT_EQ(invoice->GetCustomStyle().GetName(), "Copy of: Standard");
    EXPECT_TRUE(ReadTemplate("Copy of: Standard")->IsFieldPrinted(SHIPTO));
    EXPECT_EQ(StoredRecord("Standard"), before);
    const auto asked = [](Answer answer) {
        return testing::AllOf(testing::Field(&ShownMessage::id, CustomizeMessage::kOfferCopy),
                              testing::Field(&ShownMessage::answer, static_cast<int>(answer)));
    };
    // The user's Cancel on the first question is recorded as the answer No.
    EXPECT_THAT(messages.Shown(), testing::ElementsAre(asked(Answer::No), asked(Answer::Yes)));
}

TEST_F(Sequence, ACopyThatCannotBeMadeIsAsIfItWereDeclined)
{
    StorePredefined("Standard");
    const Bytes before = StoredRecord("Standard");
    // Writes fail from here to the end of the test, so the template has to be stored and its bytes
    // read before this line.
    const FailingWrites failing;
    MessageScript messages;
    messages.AnswerNext(Answer::Yes);
    Enter(CustomizeEntry::kBody, "Standard");

    // The offer is the only message: the failure is not reported separately, and no window is
    // expected after it.
    EXPECT_THAT(messages.Ids(), testing::ElementsAre(CustomizeMessage::kOfferCopy));
    EXPECT_EQ(StoredRecord("Standard"), before);
}

TEST_F(Sequence, APaymentWindowCustomizesItsOwnTemplateOrElseTheDefault)
{
    for (const char* name : {"Usual", "Special"})
        StoreTemplate(*NewTemplate(CustomFormType::PaymentReceipt), name);
    ASSERT_TRUE(PrefsTag::SetStyle(TemplateUse::PaymentReceipt, CCustomStyle::Named("Usual")));
    FormWinTag* payments = OpenReceivePayments();

    // In the first round the form has a template of its own, which wins over the default "Usual".
    // In the second it has none, and "Usual" is taken. The first pair spells out its type so that
    // the braces of the second can be converted to it.
    for (const auto& [current, name] :
         {std::pair(CCustomStyle::Named("Special").GetRecNum(), "Special"), {kNoRecord, "Usual"}}) {
        CReceivePaymentsForm::SetCurrentTemplate(current);
        m_User.OnWindow(kAdditional, [expected = name](ScriptedForm& window) {
            EXPECT_EQ(window.Text(WindowControl::kName), expected);
            window.Click(kOk);
        });
        FormsCustomizationProcess("AdvancedBody", payments);
    }
    FormWinClose(payments);
}

TEST_F(Sequence, APaymentFormWithoutATemplateGoesOnWithANewOneWhenTheSelectionLeavesNone)
{
    StoreTemplate(*NewTemplate(CustomFormType::PaymentReceipt), "Usual");
    FormWinTag* payments = OpenReceivePayments();
    // The current template is kept by the class and not by the window, so the test sets it rather
    // than rely on what was there.
    CReceivePaymentsForm::SetCurrentTemplate(kNoRecord);

    // The company has no default receipt template until one is chosen while the selection is open; the form, which
    // uses none, goes on with a new template rather than that default.
    m_User.OnWindow(kSelectStyleWindow, [](ScriptedForm& window) {
        ASSERT_TRUE(PrefsTag::SetStyle(TemplateUse::PaymentReceipt, CCustomStyle::Named("Usual")));
        window.Click(kCancel);
    });
    m_User.OnWindow(kBasic, [](ScriptedForm& window) {
        EXPECT_EQ(window.Text(WindowControl::kName), "");
        window.Click(kCancel);
    });
    FormsCustomizationProcess(Util::TString(CustomizeEntry::kTemplateSelection), payments);
    FormWinClose(payments);
}

TEST_F(Sequence, TheAccessPointDecidesWhereToCustomize)
{
    // Each button of the access point that leads away from customizing, with the command that must
    // be the last one in the log. The recorder is made anew in each round, so an earlier command
    // cannot satisfy the check.
    const std::pair<short, std::string> elsewhere[] = {{AccessPointWindow::kOnline, "vtw:FormCustIMLaunchFromCust"},
                                                       {AccessPointWindow::kReapply, "vtw:FormCustReApplyDesignLaunch"},
                                                       {kCancel, "vtw:browser"}};
    for (const auto& [button, lastCommand] : elsewhere) {
        LogRecorder log;
        Presses(AccessPointWindow::kId, button);
        Enter(CustomizeEntry::kBasic);
        EXPECT_THAT(log.lines.back(), testing::HasSubstr(lastCommand));
    }

    m_User.OnWindow(AccessPointWindow::kId, [](ScriptedForm& window) {
        ExpectTidy(window, "access-point");
        window.Click(AccessPointWindow::kCustomize);
    });
    // Choosing to customize opens the additional window first. From there the way goes to the
    // basic window, whose OK returns to the additional one, and a second OK ends it.
    Presses(kAdditional, WindowControl::kBasicCustomization);
    m_User.OnWindow(kBasic, [](ScriptedForm& window) {
        EXPECT_FALSE(window.IsVisible(WindowControl::kAdditionalCustomization));
        window.Click(kOk);
    });
    Presses(kAdditional, kOk);
    OpenInvoice invoice;
    FormsCustomizationProcess("basiccustomization", invoice->GetWindow());
}

TEST_F(Sequence, TheFooterEntryStartsOnTheFooterOnlyWithPrepayments)
{
    for (const bool prepayments : {false, true}) {
        UsePreferences(prepayments ? R"({"prepayments": true})" : "{}");
        m_User.OnWindow(kAdditional, [prepayments](ScriptedForm& window) {
            // The footer entry opens the same window in both rounds; only the page it starts on
            // depends on the preference.
            EXPECT_EQ(window.ActiveTab(), prepayments ? FieldTab::kFooter : FieldTab::kAdvancedHeader);
            window.Click(kCancel);
        });
        Enter(CustomizeEntry::kFooter);
    }
}

TEST_F(Sequence, NothingOpensWithoutApprovalPermissionOrAKnownEntry)
{
    Enter("Elsewhere");
    OverrideSetting(IniFile::Data, "Permissions", "CustomizeTemplates", "off");
    Enter(CustomizeEntry::kHeader);
    // Takes the permission override back, so that the next refusal comes from the launch setting
    // alone.
    ReloadSettings();
    OverrideSetting(IniFile::Data, "Launch", "CustomizeForms", "off");
    Enter(CustomizeEntry::kHeader);
    // The template's own setup is refused too, not just the process that would call it.
    EXPECT_FALSE(ReadTemplate(kMine)->m_Setup(nullptr));
}

TEST_F(Sequence, PrintInThePreviewRecordsOnePrintUnlessAnApproverRefuses)
{
    // Takes part in the approval of form prints and refuses each one.
    struct Refuser : Approve<FormPrintApproval>
    {
        Util::Status Decide(const FormPrintApproval&) override { return Util::Status(kFailure); }
    };
    OpenInvoice invoice;
    m_User.OnWindow(kAdditional, [&](ScriptedForm& window) {
        // Queued inside the script because the preview opens while the customization window is
        // still open. This first preview is closed without printing and must leave the count at 0.
        m_User.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Close"); });
        window.Click(WindowControl::kPrintPreview);
        EXPECT_EQ(invoice->GetTransaction().GetPrintCount(), 0);

        m_User.OnDialog("Print Preview", [](ScriptedDialog& preview) { preview.Click("Print..."); });
        m_User.OnDialog("Print", [](ScriptedDialog& dialog) {
            auto* printers = dialog.Widget().findChild<QComboBox*>();
            // The last printer in the list is the one that asks for a file, which the file dialog
            // below answers.
            printers->setCurrentIndex(printers->count() - 1);
            dialog.Click("Print");
        });
        m_User.OnFileDialog(PdfPath());
        m_User.OnMessage("saved as " + PdfPath().string());
        window.Click(WindowControl::kPrintPreview);

        // From here on printing is refused. No further preview is queued, and the count must stay
        // at 1 after this third click.
        const Refuser refuser;
        window.Click(WindowControl::kPrintPreview);
        window.Click(kCancel);
    });
    FormsCustomizationProcess("AdvancedHeader", invoice->GetWindow());

    EXPECT_EQ(invoice->GetTransaction().GetPrintCount(), 1);
    EXPECT_TRUE(ReadPages(PdfPath()).at(0).Contains("Birch Cafe"));
}

TEST_F(Sequence, TheDesignersChangeIsStoredWithTheSerialColumnStillPrinted)
{
    UsePreferences(R"({"serialNumbers": true})");
    m_User.OnWindow(kAdditional, [](ScriptedForm& window) {
        window.SelectTab(FieldTab::kColumns);
        // The column is printed but not shown on the screen, the combination that has to survive
        // the designer.
        window.SetChecked(RowOf(SERIALLOTNUMBER).screen, false);
        window.Click(RowOf(SERIALLOTNUMBER).print);
        window.Click(WindowControl::kLayoutDesigner);
    });
    m_User.OnWindow(DesignerWindow::kEditor, MoveAField);
    // Cancel comes after the designer has accepted its change, and that change stays stored.
    Presses(kAdditional, kCancel);
    Enter(CustomizeEntry::kBody);

    const StylePtr style = ReadTemplate(kMine);
    EXPECT_TRUE(style->GetHasBeenToLayoutEditor());
    EXPECT_TRUE(Field(*style, DESC).GetLockedState());
    EXPECT_TRUE(style->IsFieldPrinted(SERIALLOTNUMBER));
    EXPECT_THAT(ColumnOrder(*style), testing::ElementsAre(ITEM, DESC, QTY, SERIALLOTNUMBER, RATE, AMOUNT));
    EXPECT_TRUE(FontCountsMatchEntries(*style));

    // A column that is added now gets its room among those that were placed.
    InAdditional([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kColumns);
        window.Click(RowOf(ITEM).print);
        window.Click(kOk);
    });
    const PrintedPage page = PrintInvoice();
    // The item now prints first and the other texts keep their order; the line is also checked for
    // layout problems, since the placed columns had to make room.
    EXPECT_EQ(page.LineOf("Oak"), "Shelf Oak 2 12.50 25.00");
    EXPECT_THAT(LayoutProblems({page}), testing::IsEmpty());
}

TEST_F(Sequence, ADesignThatCannotBeStoredIsReported)
{
    const Bytes before = StoredRecord(kMine);
    // Opens the designer, accepts a moved field and expects the save to fail with a message.
    // Messages queued before the call are shown first.
    const auto design = [this] {
        const StylePtr style = ReadTemplate(kMine);
        StyleEditTag edit;
        style->GetStyleData(edit);
        m_User.OnWindow(DesignerWindow::kEditor, MoveAField);
        m_User.OnMessage("could not be saved");
        EXPECT_FALSE(style->SpawnLayoutEditor(nullptr, &edit));
    };
    {
        // The block ends the write failure, so the second attempt fails only because of the other
        // user's lock.
        const FailingWrites failing;
        design();
    }
    OtherUser pat("Pat");
    pat.LockTemplateList();
    // The message that names the user who holds the lock comes ahead of the one that the design
    // could not be saved.
    m_User.OnMessage("Pat");
    design();
    EXPECT_EQ(StoredRecord(kMine), before);
}

TEST_F(Sequence, ADesignRenamedButRefusedTheListLockKeepsTheOldName)
{
    const StylePtr style = ReadTemplate(kMine);
    StyleEditTag edit;
    style->GetStyleData(edit);
    // The new name is only in the edit data. As the lock is refused, neither the template in
    // memory nor the stored list may take it over.
    edit.SetName("Renamed");
    OtherUser pat("Pat");
    pat.LockTemplateList();
    m_User.OnMessage("Pat");
    m_User.OnWindow(DesignerWindow::kEditor, MoveAField);
    m_User.OnMessage("could not be saved");
    EXPECT_FALSE(style->SpawnLayoutEditor(nullptr, &edit));
    EXPECT_EQ(style->m_GetStyleName(), kMine);
    EXPECT_FALSE(CCustomStyle::Named("Renamed").IsValid());
}

TEST_F(Sequence, TheDesignerDoesNotOpenOnATemplateThatCannotBeRead)
{
    Bytes cut = StoredRecord(kMine);
    // Half a record is enough to find the template by name but not to read it.
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(DBRecord(DBRecordType::Template, CCustomStyle::Named(kMine).GetStyleRecNum()).Write(cut));

    MessageRecorder messages;
    Enter(CustomizeEntry::kLayoutDesigner);
    EXPECT_THAT(messages.ids, testing::Contains(387));
    // The damaged record is left as it is and not replaced by a default template.
    EXPECT_EQ(StoredRecord(kMine), cut);
}

TEST_F(Sequence, TheCommandRefusesAnUnknownTemplate)
{
    // The command ends with exit code 1 and names the reason among its errors instead of opening a
    // window.
    const ProgramResult result = RunVtforms({"customize", TheCompany().Path(), "Nobody's"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, testing::HasSubstr("no template named"));
}

} // namespace
