// Choosing pictures, and the logo controls.
#include "customize/pictures.h"

#include "core/form_style.h"
#include "customize/controls.h"
#include "customize/page_rules.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/external_files.h"
#include "host/graphics/device_context.h"
#include "host/windows/choosers.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

namespace {

enum class PictureText {
    DialogTitle = 7,
    NotCopied = 11,
    CopyFailed = 12,
    ConfirmCopy = 13,
    ReplaceTitle = 14,
    AskToReplace = 15
};

Util::TString LoadText(PictureText text, std::initializer_list<std::string_view> values = {})
{
    constexpr int kPictureTexts = 14304;
    return Util::Substitute(HostString(kPictureTexts, static_cast<int>(text)), values);
}

bool CopyPicture(const std::filesystem::path& chosen, const std::filesystem::path& target, const Util::TString& folder)
{
    if (!CExternalFiles::MakeDirectory(ExternalDirectory::Pictures).empty() && Util::VTCopyFile(chosen, target))
        return true;
    VTWarnMsgO(LoadText(PictureText::CopyFailed, {target.filename().string(), folder}));
    return false;
}

/// Sees to it, as far as the user agrees, that the folder has a picture of the chosen file's name.
bool BringIntoFolder(const std::filesystem::path& chosen, const Util::TString& folder)
{
    const auto target = FileInFolder(folder, chosen.filename().string());
    if (!target)
        return false;
    if (std::error_code error; std::filesystem::equivalent(chosen, *target, error))
        return true;

    if (GFileExists(*target)) {
        const Answer replace =
            YesNoCancelMsgO(LoadText(PictureText::ReplaceTitle), LoadText(PictureText::AskToReplace, {folder}));
        return replace == Answer::Yes ? CopyPicture(chosen, *target, folder) : replace == Answer::No;
    }

    constexpr int kTitles = 2000;
    constexpr int kApplicationTitle = 1;
    if (VTConfirmMsgO(HostString(kTitles, kApplicationTitle), LoadText(PictureText::ConfirmCopy, {folder})))
        return CopyPicture(chosen, *target, folder);
    VTWarnMsgO(LoadText(PictureText::NotCopied, {folder}));
    return false;
}

} // namespace

void DrawPictureFitted(HDC dc, const Image& picture, const RECT& area)
{
    const double scale =
        std::min({1.0, double(area.Width()) / picture.Width(), double(area.Height()) / picture.Height()});
    const int width = std::max(1, static_cast<int>(picture.Width() * scale));
    const int height = std::max(1, static_cast<int>(picture.Height() * scale));
    picture.Draw(dc, RECT{0, 0, width, height}.Moved(area.left + (area.Width() - width) / 2,
                                                     area.top + (area.Height() - height) / 2));
}

bool CFormStyle::DoImageSelection(Util::TString& name, HWND owner)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    const auto chosen = DoFileOpenDlg({.owner = owner,
                                       .title = LoadText(PictureText::DialogTitle),
                                       .filterName = "All Image Files",
                                       .patterns = kImageFilePatterns,
                                       .startPath = FileInFolder(folder, name).value_or(folder)});
    name = chosen && BringIntoFolder(*chosen, folder) ? std::filesystem::path(*chosen).filename().string() : "";
    return !name.empty();
}

FormLogoField* CFormStyle::RequireLogoField() const
{
    FormLogoField* logo = m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID());
    Util::Ops::Verify(logo != nullptr, "pLogoField != NULL");
    return logo;
}

bool CFormStyle::SetupLogo(FormMgrTag* page, FormLogoField& logo)
{
    Util::TString name = logo.GetFileName();
    if (!DoImageSelection(name, FormMgrGetWindow(page)))
        return false;
    AddLogo(name, logo, true);
    FormMgrInvalObj(page, CompanyControl::kLogoPicture);
    return !logo.GetFileName().empty();
}

void CFormStyle::ChooseLogo(FormMgrTag* page, short id, FormLogoField& logo)
{
    if (!SetupLogo(page, logo) && id == CompanyControl::kUseLogo) {
        logo.SetIsPrinted(false);
        FormMgrRefreshObj(page, CompanyControl::kUseLogo);
    }
    m_SetupOtherCheckBoxes(page, EditRecordOf(page));
}

void CFormStyle::m_FormClickLogoCheckBox(FormWinTag* window, short id, StyleEditTag& edit)
{
    FormLogoField* logo = RequireLogoField();
    if (!logo)
        return;
    if (logo->GetIsPrinted())
        m_FormClickSpecifyLogo(window, id, edit);
    else
        AdjustNameAndAddress(*logo);
}

void CFormStyle::m_FormClickSpecifyLogo(FormWinTag* window, short id, StyleEditTag&)
{
    FormLogoField* logo = RequireLogoField();
    if (!logo || !m_LockStyle(nullptr))
        return;
    ChooseLogo(FormWinGetMgrHandle(window), id, *logo);
    AdjustNameAndAddress(*logo);
}

void CFormStyle::UpdateLogoControls(FormMgrTag* page)
{
    FormLogoField* logo = m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID());
    if (logo && logo->GetIsPrinted()) {
        LoadLogo(page, *logo);
    } else {
        FormMgrDisableObj(page, CompanyControl::kSelectLogo);
        ShowControls(page, CompanyControl::kLogoTexts, false);
        UnloadLogoImage();
    }
    FormMgrInvalObj(page, CompanyControl::kLogoPicture);
}

void CFormStyle::m_SetupBasicCustomizationCheckBoxes(FormMgrTag* page, StyleEditTag&)
{
    UpdateLogoControls(page);
}

void CFormStyle::m_SetupEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice* device)
{
    if (EditRecordOf(page).tabID == FieldTab::kCompany && id == CompanyControl::kLogoPicture && m_pLogo)
        DrawPictureFitted(device, *m_pLogo, FormObjGetClientRect(FormMgrGetObjHandle(page, id)));
}
