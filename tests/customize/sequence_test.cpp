#include "support/customize_fixture.h"

#include "host/application/payment_forms.h"
#include "host/application/style_ui.h"
#include "host/application/template_windows.h"
#include "host/base/approval.h"
#include "host/base/settings.h"
#include "host/company/records.h"
#include "host/windows/form_window.h"
#include "support/recorders.h"
#include "support/run_program.h"

#include <gmock/gmock.h>

namespace {

using CustomizeWindow::kAdditional;
using CustomizeWindow::kBasic;
using FormButton::kCancel;
using FormButton::kOk;

/// Stands in for the invoice's form: a modeless window whose reference value is a CStyleUI.
class OpenInvoice
{
public:
    OpenInvoice()
    {
        m_Form.SetWindow(FormWinMultiPosCreateWithTxnView(
            {.module = GetVTWinInstance(), .itemList = AccessPointWindow::kId, .proc = Ignore, .refCon = &m_Form}));
    }
    ~OpenInvoice() { FormWinClose(m_Form.GetWindow()); }

    CStyleUI* operator->() { return &m_Form; }

private:
    static long long Ignore(FormWinTag*, FormEvent, FormObjTag*, short, long long, long long) { return 0; }

    std::unique_ptr<CTransaction> m_Invoice = OpenTransaction(TViewType::Invoice, "1001");
    CStyleUI m_Form{*m_Invoice};
};

class Sequence : public CustomizeFixture
{
protected:
    static void Enter(std::string_view entry, const std::string& name = kMine)
    {
        EXPECT_TRUE(FormsCustomizationProcess(Util::TString(entry), CCustomStyle::Named(name), nullptr).Succeeded());
    }
};

TEST_F(Sequence, TheWindowsLeadToOneAnotherAndBackAndEachStepSaves)
{
    StoreTemplate(*NewTemplate(), "Yours");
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
        EXPECT_FALSE(window.IsVisible(WindowControl::kBasicCustomization));
        window.Click(RowOf(SHIPTO).print);
        window.Click(kCancel);
    });
    Presses(kBasic, WindowControl::kManageTemplates);
    Presses(kSelectStyleWindow, kCancel);
    Presses(kBasic, kOk);
    Enter(CustomizeEntry::kTemplateSelection);

    EXPECT_TRUE(ReadTemplate("Yours")->IsFieldPrinted(PHONE));
    EXPECT_FALSE(ReadTemplate("Yours")->IsFieldPrinted(SHIPTO));
    EXPECT_FALSE(ReadTemplate(kMine)->IsFieldPrinted(PHONE));
}

TEST_F(Sequence, TemplatesAreCopiedRenamedAndDeletedInTheSelection)
{
    using namespace SelectStyleControl;
    LogRecorder log;
    m_User.OnWindow(CustomizeWindow::kSetup, [](ScriptedForm& window) {
        window.Type(WindowControl::kName, "Second");
        window.Click(kOk);
    });
    m_User.OnMessage("Delete the template \"Mine\"");
    m_User.OnWindow(kSelectStyleWindow, [](ScriptedForm& window) {
        EXPECT_FALSE(window.IsEnabled(kDelete));
        window.Click(kCopy);
        window.Click(kSetUp);
        EXPECT_THAT(window.Items(kList), testing::ElementsAre(kMine, "Second"));
        window.Choose(kList, kMine);
        window.Click(kDelete);
        window.Click(kCancel);
    });
    m_User.OnWindow(kBasic, [](ScriptedForm& window) {
        EXPECT_EQ(window.Text(WindowControl::kName), "Second");
        window.Click(WindowControl::kManageTemplates);
    });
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
}

TEST_F(Sequence, TheAccessPointDecidesWhereToCustomize)
{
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
    ReloadSettings();
    OverrideSetting(IniFile::Data, "Launch", "CustomizeForms", "off");
    Enter(CustomizeEntry::kHeader);
    EXPECT_FALSE(ReadTemplate(kMine)->m_Setup(nullptr));
}

TEST_F(Sequence, TheDesignerDoesNotOpenOnATemplateThatCannotBeRead)
{
    Bytes cut = StoredRecord(kMine);
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(DBRecord(DBRecordType::Template, CCustomStyle::Named(kMine).GetStyleRecNum()).Write(cut));

    MessageRecorder messages;
    Enter(CustomizeEntry::kLayoutDesigner);
    EXPECT_THAT(messages.ids, testing::Contains(387));
    EXPECT_EQ(StoredRecord(kMine), cut);
}

TEST_F(Sequence, TheCommandRefusesAnUnknownTemplate)
{
    const ProgramResult result = RunVtforms({"customize", TheCompany().Path(), "Nobody's"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, testing::HasSubstr("no template named"));
}

} // namespace
