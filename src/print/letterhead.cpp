/*
 * Copies the company's form print data into the template: whether name, address and logo are
 * printed, and the logo's file and square frame.
 */
#include "core/form_style.h"
#include "core/gfx_functions.h"

namespace {

// Multiplied first, because 3 / 4 alone is 0 in integers.
constexpr std::int32_t kLogoSide = kUnitsPerInch * 3 / 4;

void MakeSquare(FormLogoField& logo)
{
    CPrintResInfo entry = logo.GetDataRes(0);
    const POINT corner = entry.GetRect().TopLeft();
    entry.SetRect({corner.x, corner.y, corner.x + kLogoSide, corner.y + kLogoSide});
    logo.SetDataRes(entry, 0);
}

} // namespace

void CFormStyle::UseGFXData()
{
    const FormPrintData setUp = GfxGetFormPrintData(GetPrinterType(), GetPrinterKind());
    AdoptLetterhead(setUp, !setUp.IsLetterhead());
}

void CFormStyle::AdoptLetterhead(const FormPrintData& setUp, bool print, LetterheadGap gap)
{
    // With LetterheadGap::Stop, a missing name or address field also leaves the logo untouched;
    // otherwise the loop passes over it.
    for (const STYLE_FIELDS id : {GetCompanyNameFieldID(), GetCompanyAddressFieldID()}) {
        if (FormField* field = m_FieldMgr.GetFieldByID(id))
            field->SetIsPrinted(setUp.printCompanyNameAndAddress && print);
        else if (gap == LetterheadGap::Stop)
            return;
    }

    auto* logo = m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID());
    if (!logo || setUp.logoFile.empty())
        return;
    logo->SetIsPrinted(print);
    logo->SetFileName(setUp.logoFile);
    MakeSquare(*logo);
}
