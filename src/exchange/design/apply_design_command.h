#pragma once

#include "exchange/design/customization_controller.h"
#include "exchange/design/design_records.h"
#include "host/base/command_map.h"
#include "host/company/views.h"

#include <array>

/// The host command "vtw:apply_design_to_templates": it downloads a design, lets the user choose templates, and
/// applies the design to copies of them.
class ApplyDesignToTemplatesCommand : public VTCommand
{
public:
    /// How the templates that receive the design are chosen.
    enum class Choice {
        /// The user chooses the templates, and is shown the outcome.
        ByUser,
        /// No window opens: the default templates of the form list are taken.
        DefaultTemplates
    };

    static constexpr std::string_view m_imprintParameterName = "imprintID";
    static constexpr std::string_view m_formListParameterName = "formList";
    static constexpr std::string_view m_authTokenParameterName = "at";

    ApplyDesignToTemplatesCommand();

    /// Adds the command to the host's. The host calls it at start-up.
    static void InitMod();

    /// Runs the flow. Failures are shown and logged; the answer is always 0.
    Result Execute(const CArguments& arguments, const VTCommandMap* commands) const override;

    /// What a run that failed leaves behind, for a caller that tells the user itself.
    struct Outcome
    {
        /// The picture that did not arrive, in words: "the logo" or "the picture "Band"". Empty when all arrived.
        Util::TString missingPicture;
        /// The names of the plain copies that a design which does not fit the templates leaves in the company file.
        std::vector<Util::TString> keptCopies;
    };

    /// The same flow for a caller that needs to know how it ended; a user who cancels is no failure. `formList` names
    /// the forms whose default templates are chosen at first, such as "Invoice,Credit".
    static Result Run(const Util::TString& imprintId, const Util::TString& formList, Choice choice,
                      Outcome* outcome = nullptr);

    /// Whether a designed copy has become the view's default template since the notice was last cleared.
    static bool MaybeShowDesignChangedMessage(TViewType view);
    /// Marks that notice as given.
    static void ClearShowDesignChangedMessage(TViewType view);

private:
    using Chosen = std::vector<TemplateDesignInfo>;

    static constexpr std::size_t kKindCount = static_cast<std::size_t>(CustomFormType::BillPayment) + 1;

    static bool IsFormThatHasTemplate(TViewType view);
    static bool* FlagOf(TViewType view);
    static void SetShowDesignChangedMessage(bool show);
    static void SetShowDesignChangedMessage(const std::vector<RecNumType>& copies);

    static bool DownloadAndParseDesign(DesignXMLParser& design, const Util::TString& imprintId);
    static Chosen ShowApplyDesignWindow(DesignXMLParser& design, const Util::TString& formList, Choice choice);
    static void GenerateTemplateNames(Chosen& chosen);
    /// `copies` gets the copies that the company file keeps, with their sources.
    static Result ApplyDesignToForms(const DesignXMLParser& design, const Chosen& chosen,
                                     std::vector<RecNumType>& copies);

    static inline std::array<bool, kKindCount> m_maybeShowDesignChangedMessage{};
};

/// The selection window's preview callback: applies the design, a DesignXMLParser, to one template object.
void applyDesignCallback(CFormStyle* style, void* design);
