// The Format, Company, Printer and Print pages.
#include "core/form_style.h"
#include "core/screen_colors.h"
#include "customize/controls.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"
#include "host/windows/palette.h"
#include "host/windows/tabs.h"

namespace {

/// The Printer page gives both buttons of a pair one binder; the Print page gives each a binder of its own.
BindingList BindPrinterSettings(CPageInfo& pageInfo, bool binderPerButton)
{
    // Both pages start with these eight bindings, in this order; the Print page adds its own after
    // them.
    const Binder specified = pageInfo.UseSpecifiedPrinterSettingsBinder();
    const Binder landscape = pageInfo.IsLandscapeBinder();
    return {Bind::Radio(specified),
            Bind::Radio(binderPerButton ? pageInfo.UseSpecifiedPrinterSettingsBinder() : specified),
            Bind::Radio(landscape),
            Bind::Radio(binderPerButton ? pageInfo.IsLandscapeBinder() : landscape),
            Bind::Number(pageInfo.NumberOfCopiesBinder()),
            Bind::Choice(pageInfo.PaperSizeBinder()),
            Bind::Decimal(pageInfo.PaperWidthBinder()),
            Bind::Decimal(pageInfo.PaperLengthBinder())};
}

void NameKindInPrinterChoices(FormMgrTag* page, CustomFormType kind)
{
    constexpr int kKindNames = 14100;
    constexpr std::string_view kPlaceholder = "%1";
    for (const short id : {PrinterControl::kUsePrinterSetup, PrinterControl::kUseSpecified}) {
        // Only the first placeholder is replaced. Once it is gone, a later call finds nothing to
        // fill in and sets the same title again.
        Util::TString title = FormMgrGetObjTitle(page, id);
        if (const auto place = title.find(kPlaceholder); place != Util::TString::npos)
            title.replace(place, kPlaceholder.size(), HostString(kKindNames, static_cast<int>(kind)));
        FormMgrSetObjTitle(page, id, title);
    }
}

// Offsets are relative to where a control stands now, so each further call moves it again.
void MoveUp(FormMgrTag* page, std::initializer_list<short> ids, int pixels)
{
    for (const short id : ids)
        FMOffsetObjRect(page, id, 0, -pixels);
}

/// Hides what does not apply on the Format page, and closes the gaps.
void ArrangeFormatPage(FormMgrTag* page, const FormFieldManager& fields)
{
    using namespace FormatControl;
    // Heights are in form units, and FormPosition2PixelV turns them into pixels before anything is
    // moved.
    constexpr int kTaxableMarkUnits = 20;
    constexpr int kLineUnits = 15;
    constexpr int kStampLines = 4;

    // The mark needs both the extended tax model and sales tax switched on. Otherwise its row is
    // left out and what stands below it moves up by 20 units.
    if (RCFCachedValues::UsingExtendedTaxModel() && PrefGetPrefHandle()->GetSalesTaxEnabled()) {
        FormMgrShowObj(page, kTaxableMark);
    } else {
        // The example of fixed places is this module's own, and moves with the texts that it explains.
        MoveUp(page,
               {kPrintOptionsLine, kPageNumbers, kStatusStampGroup, kStatusStamp, kStatusStampNote, kPastDueStamp,
                kPastDueStampNote, kZerosGroup, kFixedZerosGroup, kPrintZeros, kZerosNote, kFixedZerosNote,
                kMinimumPlacesLabel, kFixedPlacesLabel, kDecimalPlaces, kFixedZerosExample},
               FormPosition2PixelV(kTaxableMarkUnits));
    }
    // This move adds to the one above. The stamp takes four lines of 15 units, so with neither
    // mark nor stamp the zeros group rises by about 20 + 60 = 80 units. One line is converted to
    // pixels and then multiplied, so any rounding happens per line.
    if (!HasStatusStamp(fields)) {
        ShowControls(page, kStatusStampControls, false);
        MoveUp(page, {kZerosGroup, kPrintZeros, kZerosNote, kMinimumPlacesLabel, kDecimalPlaces},
               kStampLines * FormPosition2PixelV(kLineUnits));
    }
    if (!fields.GetFieldByID(PASTDUE))
        ShowControls(page, kPastDueStampControls, false);
}

} // namespace

bool CFormStyle::m_SetupFormatOffsets(SubFormTag* page)
{
    // The font choice is bound to the edit record, not to the template, because SetupFont reads it
    // there. The binding holds the address of that member, so the record has to outlive the page.
    StyleEditTag& edit = EditRecordOf(SubFormGetFormMgrHandle(page));
    FormMgrTag* form = BindPage(
        page, {PageList::kFormat},
        {Bind::Choice(&edit.fontChoice), Bind::Check(m_PageInfo.PrintTaxableMarkBinder()),
         Bind::Check(m_PageInfo.PrintPageNumbersBinder()), Bind::Check(PrintStatusStampBinder()),
         Bind::Check(m_PageInfo.PrintTrailingZerosBinder()), Bind::Choice(m_PageInfo.MinTrailingZerosBinder())});
    return PreparePage(*this, form, {&CFormStyle::m_SetupFormatTab});
}

bool CFormStyle::m_SetupCompanyOffsets(SubFormTag* page)
{
    return BindCompanyPage(page, {});
}

bool CFormStyle::BindCompanyPage(SubFormTag* page, const LetterheadFields& fields)
{
    // The order of this array is the order of the rows. With the single Print column it gives
    // eight bindings, and the pane and the color scheme follow as the ninth and tenth.
    const std::array boxes{fields.name, fields.address, fields.companyId, fields.phone,
                           fields.fax,  fields.email,   fields.webSite,   fields.logo};
    BindingList bindings = BindRows(m_FieldMgr, boxes, std::array{RowColumn::Print});
    bindings.push_back(Bind::Pane(GetZoritColor(ZoritColor::Black), LightButtonFace()));
    bindings.push_back(Bind::Choice(GetColorSchemeBinder()));

    FormMgrTag* form = BindPage(page, {PageList::kCompany}, std::move(bindings));
    return PreparePage(*this, form, {&CFormStyle::m_SetupCompanyTab});
}

bool CFormStyle::m_SetupPrintSetupOffsets(SubFormTag* page)
{
    FormMgrTag* form = BindPage(page, {PageList::kPrinter}, BindPrinterSettings(m_PageInfo, false));
    // Without a manager there are no controls to name or set up, so the steps below must not run.
    if (!form)
        return false;
    NameKindInPrinterChoices(form, m_View);
    m_SetupPrintSetupTab(form);
    return true;
}

bool CFormStyle::m_SetupAdvPrintOffsets(SubFormTag* page)
{
    // This page joins the printer settings with part of the Format page: eight bindings from the
    // helper and four more make twelve. It therefore runs the set-up steps of both pages at the
    // end.
    BindingList bindings = BindPrinterSettings(m_PageInfo, true);
    bindings.insert(bindings.end(), {Bind::Check(m_PageInfo.ShowTotalOnLastPageOnlyBinder()),
                                     Bind::Check(m_PageInfo.PrintPageNumbersBinder()),
                                     Bind::Check(m_PageInfo.PrintTrailingZerosBinder()),
                                     Bind::Choice(m_PageInfo.MinTrailingZerosBinder())});
    FormMgrTag* form = BindPage(page, {PageList::kAdditionalPrint}, std::move(bindings));
    if (!form)
        return false;
    NameKindInPrinterChoices(form, m_View);
    FormMgrShowObj(form, FormatControl::kTotalOnLastPage, IsOkToShowTotalOnLastPageOnlyPref());
    m_SetupPrintSetupTab(form);
    // The tab here is not kFormat, so this takes the short branch: no controls are moved and no
    // font example is painted.
    m_SetupFormatTab(form);
    return true;
}

// Serves the Format page and the Print page, and tells them apart by the tab in the edit record.
// Only the Format page has its controls arranged, and since those moves add up, the step should
// run once for each page that is bound.
Result CFormStyle::m_SetupFormatTab(FormMgrTag* page)
{
    StyleEditTag& edit = EditRecordOf(page);
    if (edit.tabID == FieldTab::kFormat) {
        ArrangeFormatPage(page, m_FieldMgr);
        m_SetupOtherCheckBoxes(page, edit);
        // Quiet shows the font of the chosen group without opening the dialog.
        SetupFont(page, SETUPFONT_TYPE::Quiet);
    } else {
        m_SetupOtherCheckBoxes(page, edit);
    }
    ShowPrintTrailingZerosUI(page);
    return kOk;
}

Result CFormStyle::m_SetupCompanyTab(FormMgrTag* page)
{
    // In a predefined template the contact controls cannot be edited.
    if (IsPredefined())
        EnableControls(page, CompanyControl::kContacts, false);
    // Under the extended tax model the company id is switched on in the template itself, not just
    // shown. This comes before m_SetupOtherCheckBoxes so that the other boxes are set from the new
    // state.
    if (FormField* companyId = m_FieldMgr.GetFieldByID(COID); companyId && RCFCachedValues::UsingExtendedTaxModel()) {
        FormMgrShowObj(page, CompanyControl::kCompanyId);
        companyId->SetIsPrinted(true);
    }
    m_SetupOtherCheckBoxes(page, EditRecordOf(page));
    return kOk;
}

// The counterpart of the Format and Company steps for the basic window: it sets up the logo
// controls and the font example together.
Result CFormStyle::m_SetupBasicCustomization(FormMgrTag* page)
{
    if (IsPredefined())
        EnableControls(page, CompanyControl::kContacts, false);
    m_SetupBasicCustomizationCheckBoxes(page, EditRecordOf(page));
    SetupFont(page, SETUPFONT_TYPE::Quiet);
    return kOk;
}

void CFormStyle::SetupCompanyFieldDataChanged(FormMgrTag* page, FormObjTag*, short id)
{
    // Of the controls on this page, only the logo box has others that depend on it.
    if (id == CompanyControl::kUseLogo)
        m_SetupOtherCheckBoxes(page, EditRecordOf(page));
}

// Called for the Print page as well as the Format page, which is why paper types are handled here.
// Picking another group only repaints the example; the dialog opens from the change button.
void CFormStyle::SetupFormatFieldDataChanged(FormMgrTag* page, FormObjTag*, short id)
{
    if (id == FormatControl::kFontChoice)
        SetupFont(page, SETUPFONT_TYPE::Quiet);
    else if (id == FormatControl::kPrintZeros)
        SetupPrintTrailingZero(page);
    else if (PrinterControl::kPaperTypes.Contains(id))
        m_SetupOtherCheckBoxes(page, EditRecordOf(page));
}
