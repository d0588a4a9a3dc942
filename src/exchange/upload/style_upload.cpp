#include "core/form_style.h"
#include "exchange/upload/upload_templates.h"

void CFormStyle::UploadStoredTemplate()
{
    Util::TString error;
    UploadTemplates(nullptr, {}, error, m_CustomStyle.GetRecNum(), true);
}
