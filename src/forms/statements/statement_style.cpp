#include "forms/statements/statement_style.h"

#include "forms/statements/aging.h"
#include "forms/statements/statement_fields.h"
#include "forms/statements/statement_lists.h"
#include "host/base/settings.h"
#include "print/printed_fields.h"

namespace {

using namespace StmtField;

constexpr PrintOnlyKind kStatement{
    .view = CustomFormType::Statement,
    .setupTitleIndex = 5,
    .defaultNameIndex = 5,
    .titleID = 55,
    .printResource = 13203,
    .docType = DOC_TYPE::Statement,
    .subDocType = 3,
    .printerType = 3,
    .printerKind = PRINTER_KIND::Statement,
    .letterhead = {kLogo, kCompanyName, kCompanyAddress, kCompanyID, kPhone, kFax, kEmail, kWebSite},
    .textField = kText,
    .imageField = kImage,
    .columnClickKeepsPositions = true};

constexpr TabLists kPages{.header = {28625}, .columns = {15400}, .boxes = {15350}, .others = {15450}};

void AddFields(FormFieldManager& fields)
{
    constexpr int kAgingRow = 1;
    constexpr int kLongTextRow = 2;
    constexpr int kContactRow = 3;
    const int companyIdRow = SalesField::UsesSalesTax() ? 7 : 5;

    fields.AddEach<CFormStmtTitleField, CFormStmtDateField, CFormStmtBillToField, CFormStmtTermsField,
                   CFormStmtDueDateField, CFormStmtRepField, CFormStmtAmountDueField, CFormStmtAmountEnclosedField>();
    fields.AddEach<CFormStmtServiceDateField, CFormStmtDescField, CFormStmtItemField, CFormStmtQtyField,
                   CFormStmtRateField, CFormStmtAmountField, CFormStmtBalanceField>();
    fields.AddEach<CFormStmtCurrentDueField, CFormStmtDue130Field, CFormStmtDue3160Field, CFormStmtDue6190Field,
                   CFormStmtDueOver90Field, CFormStmtAmountDueFooterField>(kAgingRow);
    fields.AddEach<CFormStmtCompanyNameField, CFormStmtCompanyAddressField, CFormStmtLogoField>();
    fields.Add<CFormStmtStaticTextFooterField>(kLongTextRow);
    fields.Add<CFormStmtAccNumField>();
    fields.Add<CFormStmtEmailField>(kContactRow, FieldTitle::Email);
    fields.Add<CFormStmtPhoneField>(kContactRow, FieldTitle::Phone);
    fields.Add<CFormStmtFaxField>(kContactRow, FieldTitle::Fax);
    fields.Add<CFormStmtCompanyWebsiteField>(kContactRow, FieldTitle::WebSite);
    fields.AddEach<CFormStmtTextField, CFormStmtImageField>();
    fields.AddEach<CFormStmtNameContactField, CFormStmtNamePhoneField, CFormStmtNameFaxField,
                   CFormStmtNameAltPhoneField, CFormStmtNameAltContactField, CFormStmtNameEmailField,
                   CFormStmtNamePriceLevelField, CFormStmtNameResaleNumberField, CFormStmtNameCreditLimitField>(
        FieldTitle::Customer);
    fields.Add<CFormStmtCompanyID>(companyIdRow, FieldTitle::CompanyID);
    fields.AddEach<CFormUnitMeasureField, CFormStmtInventorySiteField>();
}

/// Takes one unit from each pair in turn, until the excess is gone or none has any left.
void NarrowEvenly(std::vector<PrintResourcePair*> pairs, int excess)
{
    while (excess > 0 && !pairs.empty()) {
        std::erase_if(pairs, [](const auto* pair) { return pair->data.width <= 0 || pair->label.width <= 0; });
        for (auto pair = pairs.begin(); pair != pairs.end() && excess > 0; ++pair, --excess)
            Narrow(**pair, 1);
    }
}

void FitAddress(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    for (const auto& [field, pair] : PrintedFields(resource, fields, &FormFieldManager::GetFieldByID)) {
        const int excess = pair->data.x + pair->data.width - pageWidth;
        if (field->GetID() == kBillTo && excess > 0)
            Narrow(*pair, (excess + 1) / 2);
    }
}

void FitBoxes(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    std::vector<PrintResourcePair*> pairs;
    int width = 0;
    for (const auto& box : PrintedFields(resource, fields, &FormFieldManager::GetBoxFieldByID)) {
        pairs.push_back(box.pair);
        width += box.pair->data.width;
    }
    NarrowEvenly(std::move(pairs), width - pageWidth);
}

/// A row that is too wide narrows every printed footer field, whichever row it is on.
void FitFooterRows(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    const auto footers = PrintedFields(resource, fields, &FormFieldManager::GetFooterFieldByID);
    std::vector<PrintResourcePair*> pairs;
    for (const auto& footer : footers)
        pairs.push_back(footer.pair);
    for (int row = 1; row <= FormFooterField::kRowCount; ++row) {
        int width = 0;
        for (const auto& [field, pair] : footers) {
            if (field->GetFooterRowNumber() == row)
                width += SpanOf(*pair);
        }
        NarrowEvenly(pairs, width - pageWidth);
    }
}

} // namespace

CStatementStyle::CStatementStyle(CCustomStyle* record, FeatureType feature)
    : PrintOnlyStyle(kStatement, record, feature),
      m_ValidateAging(Util::LeadingNumber(
                          GetPrivateProfileString(IniFile::Debug, "debugging", "ValidateStatementAgingBalances")) != 0)
{
    m_TabLists = kPages;
    m_UnitColumnIDs = {kUnit, kQuantity, kRate, kItem, kDescription};
    AddFields(m_FieldMgr);
}

CStatementStyle::~CStatementStyle() = default;

CStatementStyle& CStatementStyle::operator=(const CStatementStyle& source)
{
    if (this != &source)
        CFormStyle::operator=(source);
    return *this;
}

void CStatementStyle::CalcFieldWidths(PrintResource& resource)
{
    const int pageWidth = NormalizePageMetric().width;
    FitAddress(resource, m_FieldMgr, pageWidth);
    FitBoxes(resource, m_FieldMgr, pageWidth);
    FitFooterRows(resource, m_FieldMgr, pageWidth);
}

void CStatementStyle::CastrelStyleUpdate(UTagBufReader&, const UTag&)
{
    ResetFields({kAccountNumber});
    SetFieldUse(kAccountNumber, false, false);
}

void CStatementStyle::PelornStyleUpdate(UTagBufReader&, const UTag&)
{
    ResetFields({kEmail, kFax, kPhone, kWebSite});
}

void CStatementStyle::TivaneStyleUpdate(UTagBufReader&, const UTag&)
{
    if (IsPredefined())
        MakeTitlesMixedCase();
}

FontIndex CStatementStyle::SetupFontCompanyId(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, kCompanyID, EntrySide::Data, StockFont::kCompany);
}

DateType32 DueDateByTerms(const CName& name, DateType32 statementDate)
{
    return name.IsValid() ? name.GetParentRoot().GetTerms().CalculateDueDate(statementDate) : DateType32();
}
