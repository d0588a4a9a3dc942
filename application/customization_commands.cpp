#include "host/application/template_windows.h"
#include "host/base/command_map.h"
#include "host/base/messages.h"
#include "host/company/preferences.h"
#include "host/company/stored_values.h"
#include "host/windows/dialog.h"

namespace {

class AccessPointDialog final : public CFormIF
{
public:
    /// The word for the user's choice; empty when they made none.
    std::string_view Ask()
    {
        switch (Run(GetVTWinInstance(), AccessPointWindow::kId, nullptr)) {
        case AccessPointWindow::kCustomize:
            return "DoVTCustomize";
        case AccessPointWindow::kOnline:
            return "DoOnline";
        case AccessPointWindow::kReapply:
            return "DoReapply";
        default:
            return {};
        }
    }

private:
    ClickResult OnObjClick(short id) override
    {
        return id == FormButton::kCancel ? ClickResult::Default : ClickResult::CloseWithId;
    }
};

/// Shows the pages that come with the application; the access point is the only one.
class LocalPageCommand final : public VTCommand
{
public:
    LocalPageCommand() : VTCommand("vtw:browser", "Shows a page of the application", "url") {}

    Result Execute(const CArguments& arguments, const VTCommandMap*) const override
    {
        if (!arguments.GetString("url").ends_with("/CustomizeFormsAccessPoint.htm"))
            return kNotImplemented;
        const std::string_view choice = AccessPointDialog().Ask();
        return CPersistentAggregateValueManager::SetValue("USERPREF_VT_DIALOG_RESPONSE", choice) ? kOk : kFailure;
    }
};

class CompanyInfoDialog final : public CFormIF
{
public:
    void Edit()
    {
        constexpr int kLineLength = 100;
        BindingList bindings;
        for (Util::TString* text : {&m_Info.name, &m_Info.address[0], &m_Info.address[1], &m_Info.address[2],
                                    &m_Info.address[3], &m_Info.phone, &m_Info.fax, &m_Info.email, &m_Info.webSite})
            bindings.push_back(Bind::Text(text, kLineLength));
        if (Run(GetVTWinInstance(), CompanyInfoWindow::kId, nullptr, std::move(bindings)) != FormButton::kOk)
            return;

        constexpr int kNotSaved = 1;
        if (!ChangePreferences([this](Preferences& preferences) { preferences.company = m_Info; }))
            WarnMsgO(GetVTWinInstance(), CompanyInfoWindow::kId, kNotSaved);
    }

private:
    CompanyInfo m_Info = PrefGetPrefHandle()->Values().company;
};

class CompanyInfoCommand final : public VTCommand
{
public:
    CompanyInfoCommand() : VTCommand("vtw:company_info", "Edits the company's name and contact details", "") {}

    Result Execute(const CArguments&, const VTCommandMap*) const override
    {
        CompanyInfoDialog().Edit();
        return kOk;
    }
};

} // namespace

void RegisterCustomizationCommands()
{
    VTCommands().Add(std::make_unique<LocalPageCommand>());
    VTCommands().Add(std::make_unique<CompanyInfoCommand>());
}
