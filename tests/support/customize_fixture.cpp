/*
 * Drives the customization windows with scripts and shows what they leave behind in the stored
 * template. UsePreferences makes the company, its invoice and the template; the In... methods
 * register a script and then open the window on a template read by name; PrintInvoice prints with
 * the stored one. A script's changes therefore reach a later call only if the window stored them.
 */
#include "support/customize_fixture.h"

#include "application/pdf_export.h"
#include "customize/texts.h"
#include "host/company/ledger.h"
#include "host/company/stored_values.h"

#include <gmock/gmock.h>

#include <cstdlib>

FieldRow RowOf(STYLE_FIELDS id, CustomFormType kind)
{
    constexpr int kTitleAfterLabel = 3;
    const StylePtr style = MakeStyle(kind, nullptr);
    const FormField& field = Field(*style, id);
    const FormColumnField* column = style->GetFieldManager().GetColumnFieldByID(id);
    // A field without a title control of its own gets the one 3 after its label: label 40 gives
    // title 43.
    const int title = field.GetSetupTitleID();
    return {.label = field.GetSetupLabelID(),
            .screen = field.GetSetupScreenID(),
            .print = field.GetSetupPrintID(),
            .order = column ? column->GetSetupOrderID() : kNoControl,
            .title = title != kNoControl ? title : field.GetSetupLabelID() + kTitleAfterLabel};
}

std::vector<std::uint32_t> PreviewOf(const ScriptedForm& window)
{
    return window.Pixels(window.Rect(WindowControl::kPreview));
}

void ExpectTidy(const ScriptedForm& window, const std::string& pictureName)
{
    EXPECT_THAT(window.LayoutProblems(), testing::IsEmpty()) << pictureName;
    if (const char* folder = std::getenv("VTFORMS_SCREENSHOTS"))
        window.Screenshot(std::string(folder) + "/" + pictureName + ".png");
}

void CustomizeFixture::UsePreferences(const std::string& preferences, const std::string& members)
{
    // `members` is followed by a comma only when it is not empty, so it must not end with one
    // itself.
    UseCompany(
        SmallCompanyData(R"("preferences": )" + preferences + ", " + members + (members.empty() ? "" : ", ") + R"(
        "transactions": [{"kind": "invoice", "number": "1001", "date": "2026-03-02", "name": "Birch Cafe",
                          "lines": [{"item": "Shelf", "description": "Oak", "quantity": "2", "rate": "12.50"}]}])"));
    // Stored after UseCompany, because the template belongs to the company just made.
    StoreTemplate(*NewTemplate(), kMine);
    SetOneTimeMessageAsked(CustomizeMessage::kOverlapTip);
    SetOneTimeMessageAsked(CustomizeMessage::kPredefinedTemplateTip);
}

void CustomizeFixture::StorePredefined(const std::string& name)
{
    const StylePtr style = NewTemplate();
    style->SetIsPreDefinedFlag(true);
    StoreTemplate(*style, name);
}

bool CustomizeFixture::InSetup(const Script& script, const std::string& name)
{
    // The script has to be registered first: the next call opens the window and returns only with
    // its answer.
    m_User.OnWindow(CustomizeWindow::kSetup, script);
    return ReadTemplate(name)->m_Setup(nullptr);
}

short CustomizeFixture::InBasic(const Script& script, const std::string& name)
{
    m_User.OnWindow(CustomizeWindow::kBasic, script);
    return ReadTemplate(name)->m_BasicCustomization(nullptr, nullptr, nullptr, {});
}

short CustomizeFixture::InAdditional(const Script& script, const std::string& name)
{
    m_User.OnWindow(CustomizeWindow::kAdditional, script);
    return ReadTemplate(name)->m_AdvancedCustomization(nullptr, nullptr, {});
}

void CustomizeFixture::Presses(int windowId, int button)
{
    // The button is captured by value, as the script runs after this method has returned.
    m_User.OnWindow(windowId, [button](ScriptedForm& window) { window.Click(button); });
}

PrintedPage CustomizeFixture::PrintInvoice(const std::string& name)
{
    const RecNum invoice = FindTransaction(TViewType::Invoice, "1001");
    // The export takes a pointer to one record number, so `invoice` must outlive the call. Each
    // print uses the same path, so a page has to be read before the next one.
    ExportPdf({CustomFormType::Invoice, {&invoice, 1}, CCustomStyle::Named(name), PdfPath()});
    return ReadPages(PdfPath()).at(0);
}
