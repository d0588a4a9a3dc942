#include "browser_command.h"

#include "host/base/command_map.h"
#include "host/base/messages.h"
#include "host/net/http.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class BrowserCommand final : public VTCommand
{
public:
    BrowserCommand() : VTCommand("vtw:vtbrowser", "Opens a web page", "url") {}

    Result Execute(const CArguments& arguments, const VTCommandMap*) const override
    {
        const Util::TString address = arguments.GetString("url");
        if (IsWebAddress(address) && QDesktopServices::openUrl(QUrl(QString::fromStdString(address))))
            return kOk;
        VTWarnMsgO("The page could not be opened in a web browser.");
        return kFailure;
    }
};

} // namespace

void RegisterBrowserCommand()
{
    VTCommands().Add(std::make_unique<BrowserCommand>());
}
