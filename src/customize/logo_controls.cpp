// The logo's controls on the Company page and in the basic window.
#include "core/form_style.h"

#include "customize/controls.h"
#include "customize/page_rules.h"
#include "customize/pictures.h"
#include "host/graphics/device_context.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"

#include <algorithm>

namespace {

/// The size in whole kilobytes.
Util::TString FileSizeText(std::uintmax_t bytes)
{
    constexpr double kBytesPerKilobyte = 1024;
    constexpr int kWhole = 0;
    // The division is done in floating point, so that any rounding to whole kilobytes is left to
    // Double2Bal: 10240 bytes give 10.
    const BalType kilobytes = Double2Bal(static_cast<double>(bytes) / kBytesPerKilobyte, kWhole);
    return LoadPictureText(PictureText::FileSize, {FormatDecimal(kilobytes, kWhole, kWhole)});
}

} // namespace

// Reads the picture only when none is held yet and the field names a file. Everything after that
// goes by m_pLogo, so a file that could not be loaded looks the same as no logo: name and size
// stay hidden.
void CFormStyle::LoadLogo(FormMgrTag* page, FormLogoField& logo)
{
    if (!m_pLogo && !logo.GetFileName().empty())
        LoadLogoImage(logo.GetFileName());

    // Enabled even without a picture, since this button is how the user gets one.
    FormMgrEnableObj(page, CompanyControl::kSelectLogo);
    if (m_pLogo) {
        FormMgrSetObjTitle(page, CompanyControl::kLogoFileName, logo.GetFileName());
        FormMgrSetObjTitle(page, CompanyControl::kLogoFileSize, FileSizeText(m_LogoFileSize));
    } else {
        FormMgrHideObj(page, CompanyControl::kLogoNote);
    }
    FormMgrShowObj(page, CompanyControl::kLogoFileName, m_pLogo != nullptr);
    FormMgrShowObj(page, CompanyControl::kLogoFileSize, m_pLogo != nullptr);
}

// For callers that cannot go on without the field; they must still test for null.
// UpdateLogoControls looks the field up itself, as it has a way to show a template without a logo.
FormLogoField* CFormStyle::RequireLogoField() const
{
    FormLogoField* logo = m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID());
    Util::Ops::Verify(logo != nullptr, "pLogoField != NULL");
    return logo;
}

bool CFormStyle::SetupLogo(FormMgrTag* page, FormLogoField& logo)
{
    // The dialog works on a copy of the name, so cancelling leaves the field's own name alone.
    Util::TString name = logo.GetFileName();
    if (!DoImageSelection(name, FormMgrGetWindow(page)))
        return false;
    AddLogo(name, logo, true);
    FormMgrInvalObj(page, CompanyControl::kLogoPicture);
    // The answer is read back from the field after AddLogo, not taken from the name that was
    // picked.
    return !logo.GetFileName().empty();
}

void CFormStyle::ChooseLogo(FormMgrTag* page, short id, FormLogoField& logo)
{
    // Ticking the box has already switched the logo on. If no picture came of it, the tick is
    // taken back and the box redrawn. Cancelling from the select button leaves the logo switched
    // on.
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
    // The field already holds the state after the click: a tick goes on to choose a file, while
    // clearing the box only rearranges the name and address.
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
    // Has to follow ChooseLogo, which may have switched the logo off again.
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
    FormMgrRefreshObj(page, CompanyControl::kSelectLogo);
    for (int id = CompanyControl::kLogoTexts.first; id <= CompanyControl::kLogoTexts.last; ++id)
        FormMgrRefreshObj(page, id);
    FormMgrInvalObj(page, CompanyControl::kLogoPicture);
}

void CFormStyle::m_SetupBasicCustomizationCheckBoxes(FormMgrTag* page, StyleEditTag&)
{
    UpdateLogoControls(page);
}

void CFormStyle::m_SetupEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice* device)
{
    // The picture is drawn only in its own pane on the Company page, and only while one is loaded.
    if (EditRecordOf(page).tabID != FieldTab::kCompany || id != CompanyControl::kLogoPicture || !m_pLogo)
        return;
    const RECT rect = FormMgrGetObjRect(page, id);
    // Kept as double so that the ratios below are not cut to whole numbers.
    const double width = rect.Width();
    const double height = rect.Height();
    const double pictureWidth = m_pLogo->Width();
    const double pictureHeight = m_pLogo->Height();
    // Made smaller to fit, never larger; the part of the picture that the control shows has it in the middle.
    const double scale =
        std::min(std::min(pictureWidth, width) / pictureWidth, std::min(pictureHeight, height) / pictureHeight);
    // The area is in picture units and may reach beyond the picture, which is what centres it. A
    // 200 by 200 picture in a 100 by 50 control gets scale 0.25, so the area is 400 by 200 with
    // left -100 and top 0, and the picture fills the middle 50 pixels. A 40 by 20 picture keeps
    // scale 1, with left -30 and top -15.
    const Image::Area shown{.left = -(width / scale - pictureWidth) * 0.5,
                            .top = -(height / scale - pictureHeight) * 0.5,
                            .width = width / scale,
                            .height = height / scale};
    m_pLogo->Draw(device, {.left = double(rect.left), .top = double(rect.top), .width = width, .height = height},
                  shown);
}
