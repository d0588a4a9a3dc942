#include "core/form_style.h"

#include "customize/controls.h"
#include "customize/pictures.h"
#include "host/windows/form_manager.h"

namespace {

Util::TString FileSizeText(std::uintmax_t bytes)
{
    const BalType kilobytes = Double2Bal(static_cast<double>(bytes) / 1024, 1);
    return LoadPictureText(PictureText::FileSize, {FormatDecimal(kilobytes, 0, 1)});
}

} // namespace

void CFormStyle::LoadLogo(FormMgrTag* page, FormLogoField& logo)
{
    if (!m_pLogo)
        LoadLogoImage(logo.GetFileName());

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
