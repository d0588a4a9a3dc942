#include "forms/sales/cash_sale_style.h"

#include "customize/page_rules.h"
#include "forms/sales/sales_field_groups.h"
#include "forms/sales/sales_fields.h"

namespace {

constexpr TransactionKind kCashSale{.view = CustomFormType::CashSale,
                                    .setupTitleIndex = 3,
                                    .defaultNameIndex = 3,
                                    .titleID = 37,
                                    .screenForm = 700,
                                    .reportNumber = CFormStyle::StyleReportNumbers::CashSale,
                                    .subDocType = 8,
                                    .printerType = 13};

constexpr FieldTraits kSaleNumber{.title = FieldTitle::SaleNumber};
constexpr FieldTraits kSoldTo{.title = FieldTitle::SoldTo};
constexpr FieldTraits kCheckNumber{.title = FieldTitle::CheckNumber};
constexpr FieldTraits kPaymentMethod{.title = FieldTitle::CashSalePaymentMethod};
constexpr FieldTraits kSalesReceipt{.title = FieldTitle::SalesReceipt};

using FormCashSaleInvNumField = FieldOf<FormInvNumField, kSaleNumber>;
using FormCashSaleBillToField = FieldOf<FormBillToField, kSoldTo>;
using FormCashSalePONumField = FieldOf<FormPONumField, kCheckNumber>;
using FormCashSaleTermsField = FieldOf<FormTermsField, kPaymentMethod>;
using FormCashSaleTitleField = FieldOf<FormTitleField, kSalesReceipt>;

} // namespace

CashSaleStyle::CashSaleStyle(CCustomStyle* record, FeatureType feature) : TransactionStyle(kCashSale, record, feature)
{
    AddHeaderFields();
    AddColumnsAndContacts();
    AddLaterFields();
    SetAnchorBySalesTax();
}

void CashSaleStyle::AddHeaderFields()
{
    m_FieldMgr.AddEach<FormDateField, FormCashSaleInvNumField, FormCashSaleBillToField, FormShipToField,
                       FormCashSalePONumField, FormCashSaleTermsField>();
    SalesField::AddDetailBoxes(m_FieldMgr);
}

void CashSaleStyle::AddColumnsAndContacts()
{
    SalesField::AddItemColumns(m_FieldMgr);
    m_FieldMgr.AddEach<FormTaxIDField, FormOther2Field, FormInventorySiteField, FormRSBField, FormQtyField,
                       FormSalesSerialLotNumberField, FormOther3Field, FormCostPriceField>();
    m_FieldMgr.Add<FormBaseRateField>(true);
    m_FieldMgr.Add<FormRateField>();
    AddCompanyContactFields();
    m_FieldMgr.Add<FormAmountField>();
}

void CashSaleStyle::AddLaterFields()
{
    m_FieldMgr.Add<FormCashSaleTitleField>();
    m_FieldMgr.Add<FormMsgField>(kMessageRow);
    m_FieldMgr.Add<FormTotalField>(RowAfterTax(kTotalRow));
    m_FieldMgr.AddEach<FormCompanyNameField, FormCompanyAddressField, FormInvoiceLogoField>();
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.Add<FormPendingArtField>();
    m_FieldMgr.Add<FormSubtotalField>(kSubtotalRow);
    m_FieldMgr.Add<FormSalesTaxField>(kSalesTaxRow);
    m_FieldMgr.AddEach<FormAccNumField, FormInvoiceTextField, FormInvoiceImageField>();
    AddNameFields(FieldTitle::Customer);
    SalesField::AddCardPaymentFields(m_FieldMgr);
    m_FieldMgr.Add<FormSalesTaxSummaryField>(kTaxSummaryRow);
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
    m_FieldMgr.Add<FormUnitOfMeasureField>();
}

void CashSaleStyle::m_GetDefaults(StyleGetDefaultOption option)
{
    CFormStyle::m_GetDefaults(option);
    if (option == StyleGetDefaultOption::Complete)
        ShowTrackingColumns();
}

void CashSaleStyle::CastrelStyleUpdate(UTagBufReader&, const UTag&)
{
    RetireFieldsNewInCastrel(false);
}

void CashSaleStyle::FixupFooterFieldRows()
{
    // Only with the extended tax model are the amounts below the total renumbered too.
    static constexpr STYLE_FIELDS kAmounts[] = {SUBTOTAL, SALESTAX, TOTAL};
    FixupFooterFieldRowsHelper(SalesField::FooterTexts());
    if (SalesField::UsesExtendedTax())
        FixupFooterFieldRowsHelper(FooterAmounts());
    else
        FixupFooterFieldRowsHelper(kAmounts);
}

FontIndex CashSaleStyle::SetupFontSubtotal(SETUPFONT_TYPE type)
{
    return SetupSubtotalFontsHelper(type, std::array{SUBTOTAL, SALESTAX});
}

Result CashSaleStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    const Result result = CFormStyle::m_SetupHeaderTab(page);
    SetRowLabel(page, m_FieldMgr, INVNUM, LoadFieldTitle(FieldTitle::SaleNumberCaption));
    SetRowLabel(page, m_FieldMgr, BILLTO, LoadFieldTitle(FieldTitle::SoldTo));
    return result;
}

Result CashSaleStyle::m_SetupBoxesTab(FormMgrTag* page)
{
    const Result result = CFormStyle::m_SetupBoxesTab(page);
    SetRowLabel(page, m_FieldMgr, TERMS, LoadFieldTitle(FieldTitle::CashSalePaymentMethod));
    SetRowLabel(page, m_FieldMgr, PONUM, LoadFieldTitle(FieldTitle::CheckNumberCaption));
    return result;
}

Result CashSaleStyle::m_SetupOthersTab(FormMgrTag* page)
{
    CFormStyle::m_SetupOthersTab(page);
    ShowSalesTaxRows(page, SalesField::UsesExtendedTax());
    return kOk;
}

void CashSaleStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    static constexpr FixedScreenState kAmounts[] = {{SUBTOTAL, false}, {SALESTAX, true}};
    CFormStyle::m_SetupOtherCheckBoxes(page, edit);
    FixScreenStates(page, m_FieldMgr, edit, kAmounts);
}
