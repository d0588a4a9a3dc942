// Brings the templates of older releases up to date.
#include "core/form_style.h"

#include "core/dim.h"
#include "core/gfx_functions.h"
#include "core/style_storage.h"
#include "host/base/log.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"
#include "host/company/preferences.h"

namespace {

constexpr int kOldRecordError = 1468;

/// A format flag that earlier releases set on the prior quantity.
constexpr CF_FORMAT kRetiredQuantityFlag = 0x400;

// Puts the class column where the anchor column stands and moves the anchor one place on. Without
// either column nothing changes.
void ShowClassColumn(FormFieldManager& fields)
{
    FormColumnField* classColumn = fields.GetColumnFieldByID(CLASS);
    FormColumnField* anchor = fields.GetColumnFieldByID(fields.GetAnchorColumn());
    if (!classColumn || !anchor)
        return;
    classColumn->SetScreenTitle(classColumn->GetDefaultTitle());
    classColumn->SetIsOnScreen(true);
    // The class column has to take the anchor's order before that is raised. With the anchor at 3
    // the class column gets 3 and the anchor 4; the other way round both would end at 4.
    classColumn->SetOrder(anchor->GetOrder());
    anchor->SetOrder(static_cast<short>(anchor->GetOrder() + 1));
}

/// Logos used to lie beside the company file.
void CopyLogoToPicturesFolder(std::string_view fileName)
{
    // FileInFolder and PicturePath may both give no path. The pictures folder is asked for last,
    // so a logo whose file is missing never gets that far. The result of the copy is not used, and
    // the update goes on whatever comes of it.
    const auto source = FileInFolder(GetVTCurDataFSSpec().parent_path(), fileName);
    const auto destination = PicturePath(fileName);
    if (source && destination && GFileExists(*source) && !CExternalFiles::MakeDirectory().empty())
        Util::VTCopyFile(*source, *destination, WrittenFile::Picture);
}

// Takes null, so that callers can pass the result of a field lookup straight in.
bool PrintsAPicture(const FormLogoField* logo)
{
    return logo && logo->GetIsPrinted() && !logo->GetFileName().empty();
}

} // namespace

// The updates run while the style info part of a record is read, after the parts for fields, fonts
// and page setup. This one therefore works on the fields in memory and needs neither the reader
// nor the tag.
void CFormStyle::PelornStyleUpdate(UTagBufReader&, const UTag&)
{
    ResetFields({EMAIL, FAX, PHONE, COMPANYWEBSITE});
}

void CFormStyle::MordaneStyleUpdate(UTagBufReader&, const UTag&)
{
    ResetFields({SONUM, SOQTY, PREVINVQTY, SONO, BACKORDERQTY});
}

void CFormStyle::MakeTitlesMixedCase()
{
    for (FormField* field : m_FieldMgr.GetFields()) {
        // What these call their title is a file name or the user's own text.
        if (field && !dynamic_cast<FormLogoField*>(field) && !dynamic_cast<FormItemListField*>(field))
            field->SetScreenTitle(Util::MakeMixedcase(field->GetScreenTitle()));
    }
}

// Only predefined templates get new titles and the class column, but the logo is copied for the
// user's own templates too.
void CFormStyle::TivaneStyleUpdate(UTagBufReader&, const UTag&)
{
    if (IsPredefined()) {
        // The class column is given its default title before the titles are converted, so that
        // title is put in mixed case with the rest.
        if (PrefGetPrefHandle()->GetUseClasses())
            ShowClassColumn(m_FieldMgr);
        MakeTitlesMixedCase();
    }
    if (const auto* logo = m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID()); PrintsAPicture(logo))
        CopyLogoToPicturesFolder(logo->GetFileName());
}

void CFormStyle::TivaneMRStyleUpdate(UTagBufReader&, const UTag&)
{
    m_FontMgr.ConvertFontHeights();
}

void CFormStyle::PriorQtyFieldUpdate(UTagBufReader&, const UTag&)
{
    // The field is used without a null check, which relies on a printed field being present. Only
    // the first data entry is changed, and only one bit of its format: 0x402 becomes 0x002.
    if (IsFieldPrinted(PREVQTY))
        m_FieldMgr.GetFieldByID(PREVQTY)->ChangeEntry(EntrySide::Data, 0, [](CPrintResInfo& entry) {
            entry.SetFormat(entry.GetFormat() & ~kRetiredQuantityFlag);
        });
}

void CFormStyle::VarnickStyleUpdate(UTagBufReader&, const UTag&)
{
    FormColumnField* taxCode = m_FieldMgr.GetColumnFieldByID(TAX_CODE);
    const FormColumnField* amount = m_FieldMgr.GetColumnFieldByID(AMOUNT);
    // Order 0 means that the column has no place yet. With the amount at 5 the tax code goes to 6;
    // a tax code that already has a place keeps it.
    if (PrefGetPrefHandle()->GetSalesTaxEnabled() && taxCode && amount && taxCode->GetOrder() == 0)
        taxCode->SetOrder(static_cast<short>(amount->GetOrder() + 1));
}

// Fills the fields from the old record, checks them, completes what it lacked and stores the
// result as a record. Returns kNoRecord when the old record is damaged or the new one cannot be
// written.
RecNum CFormStyle::CreateRecordFrom54(const CustomStyleTag54& old)
{
    for (FormField* field : m_FieldMgr.GetFields())
        field->GetEdlistData54(old);
    // A width that no column can have is damage, and the sum of the widths would overflow printing it.
    const auto damagedWidth = [](const FormColumnField* column) {
        return !FormColumnField::IsPossibleWidth(column->GetWidth().Abs());
    };
    // This comes before any default is set or anything is written, so a damaged record leaves
    // nothing behind in the company file.
    if (std::ranges::any_of(m_FieldMgr.GetColumns(), damagedWidth)) {
        ErrorHandler(kOldRecordError, kUnreadableRecordMessage, AbortType::Operation);
        return kNoRecord;
    }

    // A column that is in use needs an order above 0. One without it is enough to have the order
    // and width defaults set.
    const auto lacksAPlace = [](const FormColumnField* column) { return column->IsInUse() && column->GetOrder() == 0; };
    if (std::ranges::any_of(m_FieldMgr.GetColumns(), lacksAPlace))
        m_SetOrderAndWidthDefaults();

    CDim::SetDim(m_PageInfo, GetPrinterKind());
    m_PageInfo.SetDefaults(m_PrinterType, true);
    UseGFXData();
    return WriteRecord();
}

// Sets up three groups of fonts with stock fonts switched off. The switch is on afterwards,
// whatever it was before.
bool CFormStyle::UpdateFontsFrom82()
{
    m_UseStockFonts = false;
    SetupFontCompanyName(SETUPFONT_TYPE::Quiet);
    SetupFontCompanyAddress(SETUPFONT_TYPE::Quiet);
    SetupFontData(SETUPFONT_TYPE::Quiet);
    m_UseStockFonts = true;
    return true;
}

// Returns false when there is no logo field, the picture cannot be converted or the template
// cannot be written. Each of the first two leaves before m_Write, so the fonts updated above are
// then not stored either.
bool CFormStyle::UpdateLogoFrom82(UpdateInfoTag& info)
{
    // A template that cannot be read must not stop the conversion of the company file.
    if (!m_Read({}, false, true))
        return true;
    UpdateFontsFrom82();

    auto* logo = m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID());
    if (!logo)
        return false;
    if (PrintsAPicture(logo)) {
        info.flags |= UpdateInfoTag::kHasLogo;
        // The conversion works on a copy of the name. Unless it failed, that copy goes back to the
        // field before the template is written.
        Util::TString fileName = logo->GetFileName();
        switch (GfxConvertLogoFile(fileName)) {
        case LogoConversion::Failed:
            return false;
        case LogoConversion::Kept:
            info.flags |= UpdateInfoTag::kLogoKept;
            break;
        case LogoConversion::Rewritten:
            info.flags |= UpdateInfoTag::kLogoRewritten;
            break;
        case LogoConversion::Unchanged:
            break;
        }
        logo->SetFileName(fileName);
    }
    return m_Write({});
}

void CFormStyle::UpdateOplFooter(bool print)
{
    // Reading by name with creation allowed looks the template up in the list again. If the list
    // has none of that name, a default template is made, and it is written below under the name.
    const Util::TString name = m_GetStyleName();
    if (!m_Read(name, true, true))
        return;
    FormField* link = m_FieldMgr.GetFieldByID(FOOTERURL);
    if (!link)
        return;
    link->SetIsPrinted(print);
    m_Write(name);
}
