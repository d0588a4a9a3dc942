#include "core/form_style.h"

#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/external_files.h"

#include <cmath>

namespace {

namespace LogoText {
constexpr int kList = 14304;
constexpr int kTooLarge = 10;
constexpr int kCannotLoad = 16;
constexpr int kNotSquareOnPredefined = 17;
constexpr int kNotSquare = 18;
} // namespace LogoText

constexpr std::uintmax_t kLargeFileSize = std::uintmax_t{2} * 1024 * 1024;
constexpr std::int32_t kPredefinedLogoSide = kUnitsPerInch * 3 / 4;

bool IsAboutSquare(const Image& image)
{
    constexpr double kTolerance = 0.9;
    return std::max(image.Width(), image.Height()) * kTolerance <= std::min(image.Width(), image.Height());
}

/// A picture without a resolution is taken at the usual one, and a side is at least one unit long, so that sizing
/// never divides by zero.
double LengthOnPaper(int pixels, double resolution)
{
    constexpr double kUsualResolution = 96;
    return std::max(1.0, std::trunc(pixels / (resolution > 0 ? resolution : kUsualResolution) * kUnitsPerInch));
}

/// The picture's own size, made smaller in proportion until neither side is over an inch.
SIZE SizeWithinAnInch(const Image& image)
{
    const double width = LengthOnPaper(image.Width(), image.HorizontalResolution());
    const double height = LengthOnPaper(image.Height(), image.VerticalResolution());
    const double longest = std::max({width, height, double{kUnitsPerInch}});
    const auto fit = [&](double side) { return std::max(1, static_cast<int>(side * kUnitsPerInch / longest)); };
    return {fit(width), fit(height)};
}

void PlaceFirstDataEntry(FormField& field, const D_RECT& rect)
{
    field.ChangeEntry(EntrySide::Data, 0, [&](CPrintResInfo& entry) { entry.SetRect(rect); });
}

/// The rectangle's width and height with both edges counted.
SIZE InclusiveSize(const D_RECT& rect)
{
    return {std::abs(rect.Width() + 1), std::abs(rect.Height() + 1)};
}

} // namespace

bool CFormStyle::LoadLogoImage(std::string_view fileName)
{
    UnloadLogoImage();
    const std::optional<std::filesystem::path> path = PicturePath(fileName);
    if (path)
        m_pLogo = Image::Load(*path);
    if (!m_pLogo)
        return false;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    m_LogoFileSize = error ? 0 : size;
    return true;
}

void CFormStyle::UnloadLogoImage()
{
    m_pLogo.reset();
    m_LogoFileSize = 0;
}

bool CFormStyle::AddLogo(const Util::TString& fileName, FormLogoField& logo, bool showMessages)
{
    m_Changed = true;
    if (!LoadLogoImage(fileName)) {
        if (showMessages)
            VTWarnMsgO(Util::Substitute(HostString(LogoText::kList, LogoText::kCannotLoad), {fileName}));
        logo.SetFileName({});
        return false;
    }

    if (m_LogoFileSize >= kLargeFileSize)
        VTWarnMsgO(HostString(LogoText::kList, LogoText::kTooLarge));
    if (showMessages && !IsAboutSquare(*m_pLogo))
        VTWarnMsgO(
            HostString(LogoText::kList, IsPredefined() ? LogoText::kNotSquareOnPredefined : LogoText::kNotSquare));

    // The entry is sized as the print engine's record of it, which keeps its corner.
    CPrintResInfo entry = logo.GetDataRes(0);
    CF_FIELD record;
    entry.SaveCFFAttributes(record);
    const SIZE size = IsPredefined() ? SIZE{kPredefinedLogoSide, kPredefinedLogoSide} : SizeWithinAnInch(*m_pLogo);
    record.width = size.cx;
    record.height = size.cy;
    entry.LoadCFFAttributes(record);
    logo.SetDataRes(entry, 0);
    logo.SetFileName(fileName);
    return true;
}

void CFormStyle::AdjustNameAndAddress(FormField& logo)
{
    FormField* name = m_FieldMgr.GetFieldByID(GetCompanyNameFieldID());
    FormField* address = m_FieldMgr.GetFieldByID(GetCompanyAddressFieldID());
    if (!name || !address)
        return;

    std::int32_t left = 0;
    if (logo.GetIsVisible() || logo.GetIsPrinted()) {
        // No layout is run for an entry-level form, so its logo is given a place here.
        if (IsLumastepForm()) {
            logo.SetLockedState(true);
            PlaceFirstDataEntry(
                logo, RectAt(name->GetDataRes(0).GetRect().TopLeft(), InclusiveSize(logo.GetDataRes(0).GetRect())));
        }
        const D_RECT logoRect = logo.GetDataRes(0).GetRect();
        left = logoRect.left + InclusiveSize(logoRect).cx;
    } else if (const FormField* billTo = m_FieldMgr.GetFieldByID(BILLTO)) {
        left = billTo->GetDataRes(0).GetRect().left;
    } else {
        return;
    }

    for (FormField* field : {name, address}) {
        D_RECT rect = field->GetDataRes(0).GetRect();
        rect.left = left;
        PlaceFirstDataEntry(*field, rect);
    }
}
