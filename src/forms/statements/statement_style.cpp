/*
 * Sets up the statement form for the shared style code and keeps its fields within the page. The
 * constructor passes the fixed settings to the base class and fills the field manager, and the
 * later methods find their fields there by ID. Width fitting only ever narrows entries of the
 * print resource it is given, whereas switching units changes the fields themselves and can write
 * the template back to its record. The due date worked out at the end from a customer's terms is
 * the one that the printing run puts on charges.
 */
#include "forms/statements/statement_style.h"

#include "forms/statements/aging.h"
#include "forms/statements/statement_fields.h"
#include "forms/statements/statement_lists.h"
#include "host/base/log.h"
#include "host/base/settings.h"
#include "print/printed_fields.h"

#include <string_view>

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
    // A statement prints them whole.
    .contactLength = std::string_view::npos,
    .columnClickKeepsPositions = true};

constexpr TabLists kPages{.header = {28625}, .columns = {15400}, .boxes = {15350}, .others = {15450}};

void AddFields(FormFieldManager& fields)
{
    constexpr int kAgingRow = 1;
    constexpr int kLongTextRow = 2;
    constexpr int kContactRow = 3;
    // The row of the company ID depends on the sales tax setting when the style is constructed: 7
    // with sales tax, 5 without.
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
    // With an excess of 5 and three wide pairs, the first round takes 3 and the second takes 2, so
    // the pairs lose 2, 2 and 1. Pairs that have run out are dropped before each round, which ends
    // the loop even when the excess cannot be met.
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
        // Only the bill-to block is held to the right edge. Half the excess is rounded up, so an
        // overhang of 7 narrows it by 4.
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
    // When the boxes fit, the excess is zero or negative and nothing changes.
    NarrowEvenly(std::move(pairs), width - pageWidth);
}

/// A row that is too wide narrows every printed footer field, whichever row it is on.
void FitFooterRows(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    // Fetched once for all rows; the entries point into the resource, so widths read later include
    // the narrowing done for earlier rows.
    const auto footers = PrintedFields(resource, fields, &FormFieldManager::GetFooterFieldByID);
    std::vector<PrintResourcePair*> pairs;
    pairs.reserve(footers.size());
    for (const auto& footer : footers)
        pairs.push_back(footer.pair);
    for (int row = 1; row <= FormFooterField::kRowCount; ++row) {
        int width = 0;
        for (const auto& [field, pair] : footers) {
            if (field->GetFooterRowNumber() == row)
                width += SpanOf(*pair);
        }
        // The vector is passed by copy, so pairs dropped while fitting one row are offered again
        // for the next, while the narrowing itself stays because the copies point at the same
        // pairs.
        NarrowEvenly(pairs, width - pageWidth);
    }
}

/// The printed column, other than the unit, whose order comes last before the unit's.
const FormColumnField* PrintedColumnBefore(const FormFieldManager& fields, const FormColumnField& unit)
{
    // With printed columns at 1, 2 and 4 and the unit at 3, this finds the one at 2. Orders of 0
    // or below do not count as a place. Null means that the unit comes first.
    const FormColumnField* before = nullptr;
    for (const FormColumnField* column : fields.GetColumns()) {
        if (column != &unit && column->GetIsPrinted() && column->GetOrder() > 0 &&
            column->GetOrder() < unit.GetOrder() && (!before || column->GetOrder() > before->GetOrder()))
            before = column;
    }
    return before;
}

/// The unit takes the font and border of the column beside it, label from label and data from data.
void TakeLookOf(FormColumnField& unit, const FormColumnField& model)
{
    for (const EntrySide side : kEntrySides) {
        // Starts from the unit's own entry, so everything except font and border is kept when it
        // is set back.
        CPrintResInfo entry = unit.GetRes(side, 0);
        const CPrintResInfo from = model.GetRes(side, 0);
        entry.SetFontPrinterIndex(from.GetFontPrinterIndex());
        entry.SetBorder(from.GetBorder());
        entry.SetFontRef(from.GetFontRef());
        unit.SetRes(side, entry, 0, true);
    }
}

} // namespace

// The debug setting is read once per style, so changing it in the file affects only styles
// constructed afterwards. Any nonzero number turns on the recalculation of aging balances during a
// run.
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

// Copies what describes the style, not what a run has gathered, so a copy needs its own
// PreparePrintStatements before it can print.
CStatementStyle& CStatementStyle::operator=(const CStatementStyle& source)
{
    if (this == &source)
        return *this;
    CFormStyle::operator=(source);
    // Both styles now point at the same print information; neither owns it through this pointer.
    m_pPrintInfo = source.m_pPrintInfo;
    m_LineKind = source.m_LineKind;
    // The lists and the aging query of a run stay with the style that made them: each style deletes its own.
    m_SpecifiedName = source.m_SpecifiedName;
    m_ValidateAging = source.m_ValidateAging;
    return *this;
}

// The three steps work on different kinds of field against the same page width.
void CStatementStyle::CalcFieldWidths(PrintResource& resource)
{
    const int pageWidth = NormalizePageMetric().width;
    FitAddress(resource, m_FieldMgr, pageWidth);
    FitBoxes(resource, m_FieldMgr, pageWidth);
    FitFooterRows(resource, m_FieldMgr, pageWidth);
}

// Switches the unit column on or off together with the order, positions and look of the columns
// around it. Without writeRecord the change stays in this object.
void CStatementStyle::SetUnitsVisible(bool turnOn, bool writeRecord)
{
    constexpr int kNotReadError = 2118;
    constexpr int kNotReadMessage = 387;
    const Util::TString name = m_GetStyleName();
    // The stored template is read before anything is changed, because the whole style is written
    // back at the end.
    if (writeRecord && (name.empty() || !m_Read(name, true, true)))
        ErrorHandler(kNotReadError, kNotReadMessage, AbortType::Operation, {"CStatementStyle::SetUnitsVisible"});

    FormColumnField* unit = m_FieldMgr.GetColumnFieldByID(kUnit);
    FormColumnField* quantity = m_FieldMgr.GetColumnFieldByID(kQuantity);
    FormColumnField* rate = m_FieldMgr.GetColumnFieldByID(kRate);
    if (!Util::Ops::Verify(unit != nullptr, "pUnitColumn != 0") ||
        !Util::Ops::Verify(quantity != nullptr, "pQtyColumn != 0") ||
        !Util::Ops::Verify(rate != nullptr, "pRateColumn != 0"))
        return;

    // Tells whether the printed columns change, and so whether positions need fixing below. When
    // turning off, it must be read before the flag is cleared.
    bool printed = false;
    if (!turnOn) {
        printed = unit->GetIsPrinted();
        if (printed) {
            unit->SetIsPrinted(false);
            // Closes the gap that the unit leaves in the column order.
            m_CollapseOrders(m_hStyleFields);
        }
    } else {
        // Turning on starts from a hidden unit column, so a leftover flag cannot make it print
        // when neither quantity nor rate does.
        if (unit->GetIsOnScreen() || unit->GetIsPrinted()) {
            Log(LogLevel::Warning, "Turning on UOM, however, the Unit Column is errorneously either OnScreen or "
                                   "Printed.  Setting both to FALSE.");
            unit->SetIsOnScreen(false);
            unit->SetIsPrinted(false);
        }
        // The unit prints only beside a printed quantity or rate, and its place is taken from the
        // quantity when both are printed.
        if (quantity->GetIsPrinted() || rate->GetIsPrinted()) {
            unit->SetIsPrinted(true);
            unit->SetOrder(GetUnitMeasureColumnOrder(quantity->GetIsPrinted() ? kQuantity : kRate));
        }
        printed = unit->GetIsPrinted();
        if (printed) {
            // Makes room at the unit's place: if it gets order 3, columns at 1, 2, 3 and 4 become
            // 1, 2, 4 and 5. Collapsing afterwards removes any gaps.
            for (FormColumnField* column : m_FieldMgr.GetColumns()) {
                if (column != unit && column->GetOrder() >= unit->GetOrder())
                    column->SetOrder(static_cast<short>(column->GetOrder() + 1));
            }
            m_CollapseOrders(m_hStyleFields);
            unit->SetWidth(unit->GetDefaultWidth());
        }
    }

    // Positions are adjusted only for a template that has been in the layout editor, and only if
    // the unit was or is now printed.
    if (printed && GetHasBeenToLayoutEditor()) {
        if (!turnOn) {
            FixupColumnPositions(m_hStyleFields, unit);
            unit->SetLockedState(false);
        } else {
            SetAttributesDefaults(true);
            unit->SetLockedState(true);
            FixupColumnPositions(m_hStyleFields, nullptr);
            // The look is copied last, so that setting the defaults above does not replace it.
            const FormColumnField* model = PrintedColumnBefore(m_FieldMgr, *unit);
            // With no printed column before the unit, the look comes from the quantity or, failing
            // that, from the rate.
            if (!model)
                model = quantity->GetIsPrinted() ? quantity : rate->GetIsPrinted() ? rate : nullptr;
            if (model)
                TakeLookOf(*unit, *model);
        }
    }

    if (!writeRecord)
        return;
    CCustomStyle& record = *GetSpecifiedStyle();
    // A write lock that is already held is used as it is. If none can be had, the failure is only
    // logged: the columns stay changed in memory and the record keeps its old content.
    if (!record.IsWriteLocked() && !record.AcquireWriteLock()) {
        Log(LogLevel::HardFailure, Util::Format("Could not update template %s", name.c_str()));
        return;
    }
    m_Write(name);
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

// Only predefined templates are changed, so titles in a user's own templates stay as typed.
void CStatementStyle::TivaneStyleUpdate(UTagBufReader&, const UTag&)
{
    if (IsPredefined())
        MakeTitlesMixedCase();
}

// The company ID is set up with the stock font of the company, and only for its data side.
FontIndex CStatementStyle::SetupFontCompanyId(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, kCompanyID, EntrySide::Data, StockFont::kCompany);
}

// The terms come from the topmost parent, so a job is due by the terms of the customer it belongs
// to. An invalid name gives a default date.
DateType32 DueDateByTerms(const CName& name, DateType32 statementDate)
{
    return name.IsValid() ? name.GetParentRoot().GetTerms().CalculateDueDate(statementDate) : DateType32();
}
