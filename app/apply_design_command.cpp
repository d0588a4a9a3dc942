#include "exchange/design/apply_design_command.h"
#include "app/changed_company.h"
#include "app/commands.h"
#include "app/failure_reason.h"
#include "exchange/design/design_download.h"
#include "host/base/settings.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"

void RunApplyDesign(const Arguments& arguments)
{
    using Choice = ApplyDesignToTemplatesCommand::Choice;
    RequireHttp("The design cannot be downloaded");

    if (!arguments.url.empty())
        OverrideSetting(IniFile::Remote, "urls", kDesignServiceKey, arguments.url);
    if (RCFAccess::GetURLAddress(kDesignServiceKey).empty())
        throw std::runtime_error("The design service's address is not set: give --url, or " +
                                 std::string(kDesignServiceKey) + " under [urls] in remote.ini.");

    const ChangedCompany company(arguments.company);
    FailureReason reason;
    const WriteOutcomeOf pictures(CExternalFiles::GetDirectory(), WriteOutcomeOf::Of::FilesInFolder);
    ApplyDesignToTemplatesCommand::Outcome outcome;
    if (!Failed(ApplyDesignToTemplatesCommand::Run(
            arguments.imprint, "Invoice,Credit,Cash,Purchase,Statement,Estimate,Sales,Build",
            arguments.yes ? Choice::DefaultTemplates : Choice::ByUser, &outcome)))
        return;
    if (outcome.keptCopies.empty())
        reason.Throw("The design could not be applied.");

    // The copies are made before the design is applied to them, and a design that does not fit leaves them plain.
    std::string kept = "; their plain copies were kept as ";
    for (std::size_t copy = 0; copy < outcome.keptCopies.size(); ++copy) {
        if (copy > 0)
            kept += copy + 1 == outcome.keptCopies.size() ? " and " : ", ";
        kept += Util::Quoted(outcome.keptCopies[copy]);
    }
    // A picture that came but could not be put into the pictures folder is the folder's fault, or the disk's.
    if (!outcome.missingPicture.empty() && pictures.Outcome() && !*pictures.Outcome())
        reason.ThrowInstead(pictures.WhyNotWritten(", so the design could not be applied to the templates" + kept));
    std::string sentence = "The design could not be applied to the templates";
    if (!outcome.missingPicture.empty())
        sentence += ", as " + outcome.missingPicture + " of the design could not be downloaded as a picture";
    reason.ThrowInstead(sentence + kept + '.');
}
