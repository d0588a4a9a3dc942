/*
 * Sets up a form template from the constants of its kind, and gives derived templates shared steps
 * for adding fields, showing columns and choosing footer fonts. Company settings are asked for at
 * each call: sales tax shifts footer rows and the anchor column, and tracking of sites, bins and
 * serial numbers decides which columns appear. The footer fonts depend on whether the balance due
 * prints.
 */
#include "forms/transaction_style.h"

#include "forms/sales/company_traits.h"
#include "forms/sales/sales_party_fields.h"
#include "host/windows/palette.h"

// The kind is kept by pointer as well as copied from, because the getters go on reading it. The
// title has its own member, so changing it leaves the shared constant alone.
TransactionStyle::TransactionStyle(const TransactionKind& kind, CCustomStyle* record, FeatureType feature)
    : CFormStyle(record, feature), m_Kind(&kind), m_JobTitleID(kind.titleID)
{
    m_View = kind.view;
    m_SetupTitleIndex = kind.setupTitleIndex;
    m_DefaultNameIndex = kind.defaultNameIndex;
    m_ScreenFormListID = kind.screenForm;
    m_ScreenFormLayoutID = kind.screenForm;
    m_DocType = kind.docType;
    m_SubDocType = kind.subDocType;
    m_PrinterType = kind.printerType;
    m_ScreenBackColor = GetZoritColor(ZoritColor::White);
    m_ScreenForeColor = GlueColorRefToColor(MakeColor(0x66, 0x66, 0x66));
}

GFX_JOBEND_DIALOG_TYPE TransactionStyle::GetJobEndDialogType(bool singleForm) const
{
    return singleForm ? GFX_JOBEND_DIALOG_TYPE::SingleForm : GFX_JOBEND_DIALOG_TYPE::None;
}

int TransactionStyle::RowAfterTax(int rowWithoutTax)
{
    // Subtotal and sales tax take rows 1 and 2 when there is sales tax, so the total moves from
    // row 1 to 3.
    return SalesField::UsesSalesTax() ? rowWithoutTax + 2 : rowWithoutTax;
}

void TransactionStyle::AddCompanyContactFields()
{
    const int row = RowAfterTax(kContactRow);
    m_FieldMgr.Add<CFormEmailField>(row, FieldTitle::Email);
    m_FieldMgr.Add<CFormPhoneField>(row, FieldTitle::Phone);
    m_FieldMgr.Add<CFormFaxField>(row, FieldTitle::Fax);
    m_FieldMgr.Add<CFormCompanyWebsiteField>(row, FieldTitle::WebSite);
}

void TransactionStyle::AddNameFields(FieldTitle prefix)
{
    m_FieldMgr.AddEach<FormNameContactField, FormNamePhoneField, FormNameFaxField, FormNameAltPhoneField,
                       FormNameAltContactField, FormNameEmailField, FormNamePriceLevelField, FormNameResaleNumberField,
                       FormNameCreditLimitField>(prefix);
}

void TransactionStyle::SetAnchorBySalesTax()
{
    m_FieldMgr.SetAnchorColumn(SalesField::UsesSalesTax() ? TAX_CODE : AMOUNT);
}

void TransactionStyle::ShowTrackingColumns()
{
    // A column that the company does not track is left as it was, not switched off; those shown go
    // on screen but not on the page.
    if (SalesField::UsesSites())
        SetFieldUse(INVENTORYSITE, true, false);
    if (SalesField::UsesBins())
        SetFieldUse(RSB, true, false);
    if (SalesField::TracksSerialOrLotNumbersOnSales())
        SetFieldUse(SERIALLOTNUMBER, true, false);
}

void TransactionStyle::ShowBalanceDue()
{
    SetFieldUse(BALANCEDUE, true, true);
    SetFieldUse(PREPAYMENT, false, true);
}

void TransactionStyle::SetupBalanceFonts()
{
    SetupIndividualFont(SETUPFONT_TYPE::Quiet, TOTAL, EntrySide::Label, StockFont::kSubtotal);
    SetupIndividualFont(SETUPFONT_TYPE::Quiet, BALANCEDUE, EntrySide::Label, StockFont::kTotal);
}

void TransactionStyle::RetireFieldsNewInCastrel(bool keepPrinted)
{
    for (const STYLE_FIELDS id : {BALANCEDUE, SUBTOTAL, SALESTAX, PREPAYMENT, ACCNUM}) {
        ResetFields({id});
        // Even with `keepPrinted`, a field that does not print after the reset is not switched on.
        SetFieldUse(id, false, keepPrinted && IsFieldPrinted(id));
    }
}

std::span<const STYLE_FIELDS> TransactionStyle::FooterAmounts()
{
    // Static, because the span returned refers to this array after the call.
    static constexpr STYLE_FIELDS kAmounts[] = {
        SUBTOTAL, SALESTAX, TOTAL, PREPAYMENT, BALANCEDUE, CUSTOMERTOTAL_BALANCE, JOBTOTAL_BALANCE};
    return kAmounts;
}

FontIndex TransactionStyle::SetupFontAboveBalance(SETUPFONT_TYPE type)
{
    // When the balance due prints, it comes last and the total joins the amounts above it.
    // Otherwise the total is last and is left out here, and the balance due takes its place in the
    // list.
    const STYLE_FIELDS amounts[] = {SUBTOTAL, SALESTAX, PREPAYMENT, IsFieldPrinted(BALANCEDUE) ? TOTAL : BALANCEDUE};
    return SetupSubtotalFontsHelper(type, amounts);
}

void TransactionStyle::OnFooterControlChanged(short id)
{
    const FormField* balance = m_FieldMgr.GetFieldByID(BALANCEDUE);
    // Other controls change nothing here, nor does any control when the template has no balance
    // due field.
    if (balance && id == balance->GetSetupPrintID())
        SwapTotalFontsHelper(*this);
}
