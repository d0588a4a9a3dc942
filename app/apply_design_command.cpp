#include "exchange/design/apply_design_command.h"
#include "app/changed_company.h"
#include "app/commands.h"
#include "app/failure_reason.h"
#include "exchange/design/design_download.h"
#include "host/base/settings.h"
#include "host/company/company_file.h"

void RunApplyDesign(const Arguments& arguments)
{
    using Choice = ApplyDesignToTemplatesCommand::Choice;

    if (!arguments.url.empty())
        OverrideSetting(IniFile::Remote, "urls", kDesignServiceKey, arguments.url);
    if (RCFAccess::GetURLAddress(kDesignServiceKey).empty())
        throw std::runtime_error("The design service's address is not set: give --url, or " +
                                 std::string(kDesignServiceKey) + " under [urls] in remote.ini.");

    const ChangedCompany company(arguments.company);
    FailureReason reason;
    if (Failed(ApplyDesignToTemplatesCommand::Run(arguments.imprint,
                                                  "Invoice,Credit,Cash,Purchase,Statement,Estimate,Sales,Build",
                                                  arguments.yes ? Choice::DefaultTemplates : Choice::ByUser)))
        reason.Throw("The design could not be applied.");
}
