/*
 * Sets up the template of a build assembly: its ids, its setup pages and the fields it consists
 * of. The constructor hands the fixed description of the kind to TransactionStyle, adjusts the
 * screen form for companies with sites, and then fills the field manager in three steps: header,
 * columns, and the footer with the rest. Only after that is the needed quantity made the anchor
 * column, and the unit of measure takes its place from that anchor.
 */
#include "forms/orders/build_style.h"

#include "forms/orders/build_fields.h"
#include "host/base/log.h"

namespace {

constexpr short kAddressedToNobody = 255;

constexpr TransactionKind kBuild{.view = CustomFormType::BuildAssembly,
                                 .setupTitleIndex = 8,
                                 .defaultNameIndex = 9,
                                 .titleID = 138,
                                 .screenForm = 30500,
                                 .reportNumber = CFormStyle::StyleReportNumbers::BuildAssembly,
                                 .docType = DOC_TYPE::Order,
                                 .printerType = 25,
                                 .printerKind = PRINTER_KIND::Order,
                                 .nameType = kAddressedToNobody};

// Replaces 30500, the form named in kBuild, when the company uses sites.
constexpr int kScreenFormWithSites = 30587;
constexpr int kScreenTable = 30509;

constexpr TabList kHeaderPage{12324, 12324};
constexpr TabList kColumnsPage{12325, 12325};
constexpr TabList kFooterPage{12326};
constexpr TabList kBoxesPage{12324, 12327};

} // namespace

BuildStyle::BuildStyle(CCustomStyle* record, FeatureType feature) : TransactionStyle(kBuild, record, feature)
{
    m_ScreenFormKind = false;
    m_ScreenTableID = kScreenTable;
    // Form and layout change together, since m_Show passes both when it opens the window. Without
    // sites both keep what the base class set.
    if (SalesField::UsesSites())
        m_ScreenFormListID = m_ScreenFormLayoutID = kScreenFormWithSites;
    m_TabLists = {.header = kHeaderPage, .columns = kColumnsPage, .boxes = kBoxesPage, .others = kFooterPage};

    AddHeaderFields();
    AddColumns();
    AddLaterFields();
    // QTY joins the manager in AddColumns, so the anchor is named after that call.
    // GetUnitMeasureColumnOrder relies on it.
    m_FieldMgr.SetAnchorColumn(QTY);
}

void BuildStyle::AddHeaderFields()
{
    m_FieldMgr.AddEach<FormBuildDateField, FormBuildNumField>();
    m_FieldMgr.AddNumbered<FormBuildCustomBoxField>(kCustomFieldPositions);
    m_FieldMgr.AddEach<FormBuildTitleField, FormBuildQtyField, FormItemNameField, FormAssemblySiteNameField,
                       FormAssemblyRSBNameField, FormAssemblySerialLotNumberNameField>();
}

void BuildStyle::AddColumns()
{
    m_FieldMgr.AddEach<FormBuildItemField, FormBuildDescField, BuildItemTypeColumnField>();
    m_FieldMgr.AddNumbered<FormBuildCustomColumnField>(kCustomFieldPositions);
    m_FieldMgr.AddEach<FormBuildPerItemQtyField, FormBuildUnitMeasureField, FormBuildInventorySiteField,
                       FormBuildRSBField, FormBuildQtyColumnField, FormBuildSerialLotNumberField, FormBuildRateField>();
}

void BuildStyle::AddLaterFields()
{
    m_FieldMgr.AddEach<FormCompanyNameField, BuildFormCompanyAddressField, FormInvoiceLogoField>();
    m_FieldMgr.Add<FormInvoiceStaticTextFooterField>(kLongTextRow);
    m_FieldMgr.AddEach<FormInvoicedInFullArtField, FormInvoiceTextField, FormInvoiceImageField>();
    // The constants name rows for a company without sales tax, and RowAfterTax adapts them for one
    // that has it. The signature, company id and total go through it; the long text and the memo
    // use their rows unchanged.
    m_FieldMgr.Add<FormBuildSignatureField>(RowAfterTax(OrderField::kSignatureRow));
    m_FieldMgr.Add<FormBuildMemoField>(kMessageRow);
    m_FieldMgr.Add<FormCompanyIDField>(RowAfterTax(kContactRow), FieldTitle::CompanyID);
    m_FieldMgr.Add<FormBuildTotalField>(RowAfterTax(kTotalRow));
    AddCompanyContactFields();
    m_FieldMgr.Add<FormAssemblyExpirationDateField>();
}

// The id passed in is ignored. An anchor with order 6 gives 5, which puts the unit just ahead of
// it; if the manager has no such column, the check reports it and the result is 0.
short BuildStyle::GetUnitMeasureColumnOrder(STYLE_FIELDS) const
{
    const FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn());
    return static_cast<short>(Util::Ops::Verify(anchor != nullptr, "pAnchorColumn != 0") ? anchor->GetOrder() - 1 : 0);
}
