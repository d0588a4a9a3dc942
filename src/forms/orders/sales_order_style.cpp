#include "forms/orders/sales_order_style.h"

#include "forms/orders/sales_order_fields.h"
#include "host/base/log.h"

namespace {

constexpr TransactionKind kSalesOrder{.view = CustomFormType::SalesOrder,
                                      .setupTitleIndex = 6,
                                      .defaultNameIndex = 8,
                                      .titleID = 100,
                                      .screenForm = 30000,
                                      .reportNumber = CFormStyle::StyleReportNumbers::SalesOrder,
                                      .docType = DOC_TYPE::Order,
                                      .printerType = 22,
                                      .printerKind = PRINTER_KIND::Order,
                                      .totalOnLastPageOption = true};

constexpr STYLE_FIELDS kTrackingColumns[] = {BACKORDERQTY, INVOICEDQTY};

constexpr int kScreenTable = 30020;
constexpr int kColumnsPage = 12322;
constexpr int kFooterPage = 12323;

} // namespace

SalesOrderStyle::SalesOrderStyle(CCustomStyle* record, FeatureType feature)
    : OrderStyle(kSalesOrder, kTrackingColumns, record, feature)
{
    m_ScreenFormKind = false;
    m_ScreenTableID = kScreenTable;
    m_TabLists.columns = {kColumnsPage, kColumnsPage};
    m_TabLists.others.itemList = kFooterPage;

    // The fields are stored in this order, and the columns in use are numbered by it.
    AddHeaderFields();
    AddColumns();
    AddFooterFields();
    AddLaterFields();
    SetAnchorBySalesTax();
}

void SalesOrderStyle::AddHeaderFields()
{
    m_FieldMgr.AddEach<FormSalesOrderDateField, FormSalesOrderInvNumField, FormSalesOrderBillToField,
                       FormSalesOrderPONumField, FormSalesOrderTermsField, FormSalesOrderDueDateField,
                       FormSalesOrderRepField>();
    m_FieldMgr.AddNumbered<FormSalesOrderCustomBoxField>(FormCustomBoxField::kCount);
}

void SalesOrderStyle::AddColumns()
{
    m_FieldMgr.AddEach<FormSalesOrderItemField, FormSalesOrderDescField, FormManPartNumField>();
    m_FieldMgr.AddNumbered<FormSalesOrderCustomColumnField>(FormCustomColumnField::kCount);
    m_FieldMgr.AddEach<FormSalesOrderClassField, FormSalesOrderOther2Field, FormSalesOrderQtyField,
                       FormSalesOrderSerialLotNumberField, FormSalesOrderBackorderField, FormSOUnitMeasureField,
                       FormSOInventorySiteField, FormSORSBField, FormSOPickedStatusField, FormSOPickedQuantityField,
                       FormSalesOrderOther3Field, FormSalesOrderVendorField, FormCostPriceField>();
    m_FieldMgr.Add<FormBaseRateField>(true);
    m_FieldMgr.AddEach<FormSalesOrderRateField, FormSalesOrderItemPONumberField, FormSalesOrderAmountField,
                       FormInvoicedQtyField, FormQtyPickedField, FormToPickQtyField>();
}

void SalesOrderStyle::AddFooterFields()
{
    AddCompanyContactFields();
    m_FieldMgr
        .AddEach<FormSalesOrderShipToField, FormSalesOrderShipDateField, FormSalesOrderShipViaField,
                 FormSalesOrderFOBField, FormSalesOrderJobField, FormSalesOrderOther1Field, FormSalesOrderTitleField>();
    m_FieldMgr.Add<FormSalesOrderMsgField>(kMessageRow);
    m_FieldMgr.Add<FormSalesOrderTotalField>(RowAfterTax(kTotalRow));
    m_FieldMgr.Add<FormSOPrePaymentsField>(RowAfterTax(kPaymentsRow), FieldTitle::Prepayments);
    m_FieldMgr.Add<FormSOBalanceDueField>(RowAfterTax(kBalanceRow), FieldTitle::BalanceDue);
    m_FieldMgr.Add<FormSalesOrderSignatureField>(RowAfterTax(OrderField::kSignatureRow));
}

void SalesOrderStyle::AddLaterFields()
{
    m_FieldMgr.AddEach<FormCompanyNameField, FormCompanyAddressField, FormInvoiceLogoField>();
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.Add<FormInvoicedInFullArtField>();
    m_FieldMgr.Add<FormSubtotalField>(kSubtotalRow);
    m_FieldMgr.Add<FormSalesTaxField>(kSalesTaxRow);
    m_FieldMgr.AddEach<FormAccNumField, FormInvoiceTextField, FormInvoiceImageField>();
    AddNameFields(FieldTitle::Customer);
    m_FieldMgr.AddEach<FormTaxIDField, FormSalesOrderTaxCodeField>();
    m_FieldMgr.Add<FormSalesTaxSummaryField>(kTaxSummaryRow);
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
}

void SalesOrderStyle::m_GetDefaults(StyleGetDefaultOption option)
{
    CFormStyle::m_GetDefaults(option);
    const bool complete = option == StyleGetDefaultOption::Complete;
    if (complete) {
        ShowTrackingColumns();
        if (SalesOrderField::UsesPickWorkflow()) {
            SetFieldUse(PICKEDSTATUS, true, false);
            SetFieldUse(PICKEDQTY, true, false);
        }
    }

    const bool prepayments = SalesOrderField::UsesPrepayments();
    if (prepayments)
        Log(LogLevel::Trace,
            "PRPAY_INFODETAIL:: Prepayments is enabled, defaulting UI fields in SalesOrderStyle::m_GetDefaults");
    SetFieldUse(BALANCEDUE, prepayments, false);
    SetFieldUse(PREPAYMENT, prepayments, false);

    if (complete)
        SetupIndividualFont(SETUPFONT_TYPE::Quiet, TOTAL, EntrySide::Label, StockFont::kTotal);
}

std::span<const STYLE_FIELDS> SalesOrderStyle::GetFooterFields(bool texts) const
{
    static constexpr STYLE_FIELDS kAmountsAndSignature[] = {
        SUBTOTAL, SALESTAX, TOTAL, PREPAYMENT, BALANCEDUE, SIGNATURE, CUSTOMERTOTAL_BALANCE, JOBTOTAL_BALANCE};
    if (texts || SalesField::UsesExtendedTax())
        return OrderStyle::GetFooterFields(texts);
    return kAmountsAndSignature;
}
