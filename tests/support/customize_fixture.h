#pragma once

#include "customize/controls.h"
#include "customize/customization.h"
#include "support/page_reader.h"
#include "support/scripted_user.h"
#include "support/style_fixture.h"

using Script = std::function<void(ScriptedForm&)>;

/// The controls of a field's row.
struct FieldRow
{
    int label = kNoControl;
    int screen = kNoControl;
    int print = kNoControl;
    int order = kNoControl;
    int title = kNoControl;
};

FieldRow RowOf(STYLE_FIELDS id, CustomFormType kind = CustomFormType::Invoice);

/// What the window's preview shows.
std::vector<std::uint32_t> PreviewOf(const ScriptedForm& window);

/// Checks that nothing in the window is cut or overlaps. With $VTFORMS_SCREENSHOTS it saves a picture there too.
void ExpectTidy(const ScriptedForm& window, const std::string& pictureName);

/// A user at a company with the invoice 1001 and the invoice template kMine, who has had every one-time message.
class CustomizeFixture : public CompanyFixture
{
protected:
    static constexpr const char* kMine = "Mine";

    CustomizeFixture() { UsePreferences("{}"); }

    /// Starts afresh with a company that has these preferences and further members of its data file.
    void UsePreferences(const std::string& preferences, const std::string& members = {});
    /// Stores a default invoice template that is marked as predefined.
    static void StorePredefined(const std::string& name);

    /// Open one window on a stored template, and answer what it answers.
    bool InSetup(const Script& script, const std::string& name = kMine);
    short InBasic(const Script& script, const std::string& name = kMine);
    short InAdditional(const Script& script, const std::string& name = kMine);
    /// Expects a window in which one button is pressed.
    void Presses(int windowId, int button);

    /// The first page of the invoice as the template prints it.
    PrintedPage PrintInvoice(const std::string& name = kMine);
    std::filesystem::path PdfPath() { return TheCompany().Folder().Path() / "invoice.pdf"; }

    ScriptedUser m_User;
};
