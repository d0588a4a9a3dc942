#include "statement_fixture.h"

#include "application/statement_window.h"
#include "customize/texts.h"
#include "designer/designer_ids.h"
#include "host/base/clock.h"
#include "host/company/stored_values.h"
#include "support/customize_fixture.h"
#include "support/message_script.h"
#include "support/system_colors.h"

#include <QPushButton>

using namespace testing;
using namespace StmtField;

namespace {

class StatementWindows : public StatementFixture
{
protected:
    StatementWindows()
    {
        UseLedger(Sale("invoice", "1", "2026-03-02", "Ash", "5.00") +
                  Sale("invoice", "2", "2026-03-02", "Beech", "7.00"));
        SetOneTimeMessageAsked(CustomizeMessage::kOverlapTip);
    }

    static FieldRow Row(STYLE_FIELDS id) { return RowOf(id, CustomFormType::Statement); }

    static void VisitEveryPage(ScriptedForm& window, const std::string& name)
    {
        for (const int tab : window.Tabs()) {
            window.SelectTab(tab);
            ExpectTidy(window, name + '-' + std::to_string(tab));
        }
    }

    ScriptedUser m_User;
};

TEST_F(StatementWindows, TheAdditionalWindowEditsTheTemplateAndItsPreviewFollows)
{
    m_User.OnWindow(CustomizeWindow::kAdditional, [](ScriptedForm& window) {
        VisitEveryPage(window, "statement-additional");
        window.SelectTab(FieldTab::kAdvancedHeader);
        const auto before = PreviewOf(window);
        window.SetChecked(Row(kTerms).print);
        window.Type(Row(kAmountEnclosed).title, "Paid");
        EXPECT_NE(PreviewOf(window), before);

        window.SelectTab(FieldTab::kColumns);
        EXPECT_FALSE(window.IsVisible(Row(kUnit).print));
        window.SetChecked(Row(kRate).print);
        window.Type(Row(kBalance).title, "Owing");

        window.SelectTab(FieldTab::kFooter);
        window.SetChecked(Row(kCurrentDue).print, false);
        window.SetChecked(Row(kStaticText).print);
        window.Type(Row(kStaticText).print + 1, "Thanks");
        window.Click(FormButton::kOk);
    });
    ReadTemplate(kTemplate)->m_AdvancedCustomization(nullptr, nullptr, {});

    m_User.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
    const PrintedPage page = Print().at(0);
    EXPECT_EQ(page.LineOf("Terms"), "Terms Amount Due Paid");
    EXPECT_EQ(page.LineOf("Description"), "Date Description Amount Owing Rate");
    EXPECT_TRUE(page.Contains("Thanks"));
    EXPECT_FALSE(page.Contains("Past Due"));
}

TEST_F(StatementWindows, TheSetupWindowOffersDecimalsOnlyForAPrintedQuantity)
{
    using namespace FormatControl;
    const MessageScript messages;
    m_User.OnWindow(CustomizeWindow::kSetup, [this](ScriptedForm& window) {
        VisitEveryPage(window, "statement-setup");
        window.SelectTab(FieldTab::kFormat);
        EXPECT_THAT(window.Items(kFontChoice), SizeIs(5));
        EXPECT_FALSE(window.IsEnabled(kPrintZeros));

        window.SelectTab(FieldTab::kColumns);
        window.SetChecked(Row(kQuantity).print);
        window.SelectTab(FieldTab::kFormat);
        window.SetChecked(kPrintZeros);
        EXPECT_THAT(window.Items(kDecimalPlaces), ElementsAre("One", "Two", "Three", "Four", "Five"));
        window.Choose(kDecimalPlaces, "Four");

        m_User.OnMessage("Reset this template");
        window.Click(FormButton::kDefault);
        EXPECT_EQ(window.Text(kDecimalPlaces), "Two");
        EXPECT_FALSE(window.IsEnabled(kPrintZeros));
        window.Click(FormButton::kCancel);
    });
    ReadTemplate(kTemplate)->m_Setup(nullptr);
    // The statement's own question, which names its columns.
    constexpr StringEntry kResetStatement{54, 84};
    EXPECT_THAT(messages.Entries(), ElementsAre(kResetStatement));
}

TEST_F(StatementWindows, TheAdditionalPrintPageHasNoFontsAndAfterDefaultItsDecimalsWaitUntilItIsShownAgain)
{
    using namespace FormatControl;
    const StylePtr style = ReadTemplate(kTemplate);
    const LogRecorder log;
    m_User.OnWindow(CustomizeWindow::kAdditional, [this, &style, &log](ScriptedForm& window) {
        window.SelectTab(FieldTab::kColumns);
        window.SetChecked(Row(kQuantity).print);
        window.SelectTab(FieldTab::kAdvancedPrint);
        window.SetChecked(kPrintZeros);
        window.Choose(kDecimalPlaces, "Four");

        // The page has no list of fonts to take the statement's two labels out of.
        EXPECT_THAT(log.lines, Contains(HasSubstr("hPick")));
        EXPECT_THAT(window.Items(kDecimalPlaces), ElementsAre("One", "Two", "Three", "Four", "Five"));

        // Only the Format page of the setup window asks for the statement's decimals at once.
        m_User.OnMessage("Reset this template");
        window.Click(FormButton::kDefault);
        EXPECT_EQ(style->GetPageInfo()->GetMinTrailingZeros(), 0);
        EXPECT_EQ(window.Text(kDecimalPlaces), "");
        EXPECT_FALSE(window.IsEnabled(kDecimalPlaces));

        window.SelectTab(FieldTab::kColumns);
        window.SelectTab(FieldTab::kAdvancedPrint);
        EXPECT_EQ(window.Text(kDecimalPlaces), "Two");
        window.Click(FormButton::kCancel);
    });
    style->m_AdvancedCustomization(nullptr, nullptr, {});
}

TEST_F(StatementWindows, TheBasicWindowSwitchesTheStatementsOwnLetterhead)
{
    m_User.OnWindow(CustomizeWindow::kBasic, [this](ScriptedForm& window) {
        ExpectTidy(window, "statement-basic");
        window.SetChecked(CompanyControl::kName, false);
        m_User.OnDialog("Preview", [](ScriptedDialog& preview) { preview.Cancel(); });
        window.Click(WindowControl::kPrintPreview);
        window.Click(FormButton::kOk);
    });
    ReadTemplate(kTemplate)->m_BasicCustomization(nullptr, nullptr, nullptr, {});
    EXPECT_FALSE(ReadTemplate(kTemplate)->IsFieldPrinted(kCompanyName));
}

TEST_F(StatementWindows, TheCompanyPagesPictureLiesOnTheDesktopsButtonFaceMadeLighter)
{
    struct Case
    {
        COLORREF face;
        std::uint32_t ground;
    };
    // Each channel rises by 0x0F0F of 0xFFFF; one that would pass the top stays there.
    for (const auto& [face, ground] :
         {Case{MakeColor(0xD4, 0xD0, 0xC8), 0xE3DFD7}, Case{MakeColor(0x20, 0xF0, 0xF1), 0x2FFFFF}}) {
        const ButtonFaceColor desktop(face);
        m_User.OnWindow(CustomizeWindow::kSetup, [ground](ScriptedForm& window) {
            window.SelectTab(FieldTab::kCompany);
            ASSERT_FALSE(window.IsChecked(CompanyControl::kUseLogo));
            const RECT pane = window.Rect(CompanyControl::kLogoPicture);
            const POINT middle{(pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2};
            EXPECT_THAT(window.Pixels({middle.x, middle.y, middle.x + 1, middle.y + 1}), ElementsAre(ground));
            window.Click(FormButton::kCancel);
        });
        ReadTemplate(kTemplate)->m_Setup(nullptr);
    }
}

// The preview shows the statement without a customer, which is not meant for paper.
TEST_F(StatementWindows, TheCustomizationPreviewOffersOnlyToClose)
{
    const auto buttons = [](const ScriptedDialog& preview) {
        std::vector<std::string> texts;
        for (const QPushButton* button : preview.Widget().findChildren<QPushButton*>())
            texts.push_back(button->text().remove('&').toStdString());
        return texts;
    };
    const auto preview = [&](ScriptedForm& window) {
        m_User.OnDialog("Preview", [&](ScriptedDialog& shown) {
            EXPECT_THAT(buttons(shown), Not(Contains("Print...")));
            EXPECT_THAT(buttons(shown), Contains("Close"));
            shown.Click("Close");
        });
        window.Click(WindowControl::kPrintPreview);
        window.Click(FormButton::kCancel);
    };
    m_User.OnWindow(CustomizeWindow::kBasic, preview);
    ReadTemplate(kTemplate)->m_BasicCustomization(nullptr, nullptr, nullptr, {});
    m_User.OnWindow(CustomizeWindow::kAdditional, preview);
    ReadTemplate(kTemplate)->m_AdvancedCustomization(nullptr, nullptr, {});
    EXPECT_THAT(m_Printer.TakePages(), IsEmpty());
}

TEST_F(StatementWindows, APreviewWhoseJobIsRefusedPrintsNothing)
{
    const StylePtr style = ReadTemplate(kTemplate);
    EXPECT_FALSE(style->PrintForm(nullptr, nullptr, true, DoRegisterFlagTag::IntoDevice, nullptr, {}));
}

TEST_F(StatementWindows, TheApplicationsWindowPrintsTheChosenRun)
{
    using namespace StatementControl;
    const ManualClock clock(DateType32(2026, 3, 31));
    m_User.OnWindow(kStatementWindow, [this](ScriptedForm& window) {
        ExpectTidy(window, "statement-run");
        EXPECT_EQ(window.Text(kFrom), "03/01/2026");
        window.Type(kTo, "02/30/2026");
        m_User.OnMessage("Enter the dates");
        window.Click(FormButton::kPrint);

        window.Type(kTo, "3/31/2026");
        window.Click(kOneCustomer);
        window.Choose(kName, "Beech");
        m_User.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
        window.Click(FormButton::kPrint);
    });
    ShowStatementWindow(nullptr);
    EXPECT_THAT(Addressees(m_Printer.TakePages()), ElementsAre("Beech"));
}

TEST_F(StatementWindows, FieldsSwitchedOnInSetupAndLaidOutInTheDesignerPrintInTheirRow)
{
    m_User.OnWindow(CustomizeWindow::kSetup, [this](ScriptedForm& window) {
        window.SelectTab(FieldTab::kBoxes);
        window.SetChecked(Row(kTerms).print);
        window.SetChecked(Row(kRep).print);
        // A field moved and moved back is a change all the same.
        m_User.OnWindow(DesignerWindow::kEditor, [](ScriptedForm& designer) {
            designer.Play(MouseScript().Key(FormKey::Tab).Key(FormKey::Right).Key(FormKey::Left));
            designer.Click(FormButton::kOk);
        });
        window.Click(WindowControl::kLayoutDesigner);
        window.Click(FormButton::kOk);
    });
    ReadTemplate(kTemplate)->m_Setup(nullptr);

    m_User.OnDialog("Print", [](ScriptedDialog& dialog) { dialog.Accept(); });
    const PrintedPage page = Print().at(0);
    EXPECT_EQ(page.LineOf("Terms"), "Terms Rep Amount Due Amount Enclosed");
    EXPECT_EQ(page.LineOf("Net"), "Net 30 $5.00");
    EXPECT_THAT(LayoutProblems({page}), IsEmpty());
}

} // namespace
