// Shows and hides the fields of sales tax, prepayments, classes, linked purchase orders and enhanced pricing in one
// stored template.
#include "core/form_style.h"

#include "core/switches/switch_steps.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"

namespace {

/// The standard template that never shows sales tax.
constexpr int kSpecialTemplateList = 9550;
constexpr int kUntaxedTemplate = 3;

/// One of the three states of a field.
struct FieldState
{
    bool (FormField::*get)() const;
    Result (FormField::*set)(bool, CBFunctor0);
};

constexpr FieldState kOnScreen{&FormField::GetIsOnScreen, &FormField::SetIsOnScreen};
constexpr FieldState kVisible{&FormField::GetIsVisible, &FormField::SetIsVisible};
constexpr FieldState kPrinted{&FormField::GetIsPrinted, &FormField::SetIsPrinted};

/// The fields that come and go with sales tax; none when the template lacks any that a tax model has.
std::vector<FormField*> FindTaxFields(const FormFieldManager& fields)
{
    std::vector<FormField*> group{fields.GetFieldByID(SUBTOTAL), fields.GetFieldByID(SALESTAX),
                                  fields.GetColumnFieldByID(TAX_CODE), fields.GetFieldByID(SUMMARY)};
    if (std::ranges::count(group, nullptr) > 0)
        group.clear();
    else if (!RCFCachedValues::UsingExtendedTaxModel())
        group.resize(2);
    return group;
}

/// Puts all of the fields into the state or out of it; true when that changed one.
bool SetAll(const std::vector<FormField*>& group, FieldState state, bool on)
{
    bool changed = false;
    for (FormField* field : group) {
        changed = changed || (field->*state.get)() != on;
        (field->*state.set)(on, {});
    }
    return changed;
}

/// Visibility takes the place of printing whenever it has to change.
bool SwitchTaxFields(const std::vector<FormField*>& group, bool on)
{
    const bool screenChanged = SetAll(group, kOnScreen, on);
    return SetAll(group, kVisible, on) || SetAll(group, kPrinted, on) || screenChanged;
}

} // namespace

void CFormStyle::m_TurnOffSalesTax()
{
    if (!m_ColumnFormKind || !ReadStoredTemplate())
        return;
    if (m_FieldMgr.GetAnchorColumn() == TAX_CODE)
        m_FieldMgr.SetAnchorColumn(AMOUNT);
    if (SwitchTaxFields(FindTaxFields(m_FieldMgr), false))
        WriteBack(*this);
}

void CFormStyle::m_TurnOnSalesTax()
{
    if (!m_ColumnFormKind)
        return;
    const bool extended = RCFCachedValues::UsingExtendedTaxModel();
    // The template is read before it may be handed over, which reads it once more; each read reports its failure.
    const bool read = ReadStoredTemplate();
    if ((m_ScreenFormLayoutID == ScreenForm::kPurchaseOrder && !extended) ||
        Util::CompareStrings(m_GetStyleName(), HostString(kSpecialTemplateList, kUntaxedTemplate)) == 0) {
        m_TurnOffSalesTax();
        return;
    }
    if (!read || (IsPredefined() && !extended) || !SwitchTaxFields(FindTaxFields(m_FieldMgr), true))
        return;

    // A column that did not print has no width.
    FormColumnField* taxCode = m_FieldMgr.GetColumnFieldByID(TAX_CODE);
    if (taxCode->GetIsPrinted() && taxCode->GetWidth().IsZero())
        taxCode->SetWidth(taxCode->GetDefaultWidth());
    if (m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn()) && m_FieldMgr.GetColumnFieldByID(AMOUNT)) {
        m_FieldMgr.SetAnchorColumn(TAX_CODE);
        m_CollapseOrders(m_hStyleFields);
    }
    WriteBack(*this);
}

void CFormStyle::m_TurnPrePayments(bool on)
{
    if (m_ScreenFormListID != ScreenForm::kSalesOrder && m_ScreenFormListID != ScreenForm::kEstimate)
        return;
    const auto logFailure = [](const char* what) {
        Log(LogLevel::Failure, Util::Format("PRPAY_ERROR: Failed to %s in CFormStyle::m_TurnPrePayments", what));
    };
    // The log hears of the failure before the user does.
    if (!m_Loaded && (ForgetLastRead(), !m_Read(m_GetStyleName(), true, true))) {
        logFailure("read style template");
        ReportStyleError(StyleError::NotRead);
        return;
    }

    std::vector<FormField*> amounts;
    for (const STYLE_FIELDS id : {BALANCEDUE, PREPAYMENT}) {
        if (FormField* field = m_FieldMgr.GetFieldByID(id))
            amounts.push_back(field);
        else
            logFailure(id == BALANCEDUE ? "obtain BalanceDue field" : "obtain Prepayments field");
    }
    const bool screenChanged = SetAll(amounts, kOnScreen, on);
    if (SetAll(amounts, kPrinted, false) || screenChanged)
        WriteBack(*this);
}

void CFormStyle::m_SetClasses(bool on)
{
    FormColumnField* column = m_FieldMgr.GetColumnFieldByID(CLASS);
    FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn());
    if (!m_ColumnFormKind || !ReadStoredTemplate() || !column || !anchor)
        return;

    SetFieldUse(CLASS, on, on && column->GetIsPrinted());
    if (on) {
        PlaceBeforeAnchor(*column, *anchor);
        m_CollapseOrders(m_hStyleFields);
    }
    WriteBack(*this);
}

void CFormStyle::m_SetItemPONumber(bool on, StyleFormSaveType save)
{
    FormColumnField* column = m_FieldMgr.GetColumnFieldByID(ITEMPONUMBER);
    FormColumnField* anchor = m_FieldMgr.GetColumnFieldByID(m_FieldMgr.GetAnchorColumn());
    if (!m_ColumnFormKind || m_View != CustomFormType::SalesOrder || !ReadStoredTemplate() || !column || !anchor)
        return;

    SetFieldUse(ITEMPONUMBER, on, on && column->GetIsPrinted());
    if (on)
        PlaceBeforeAnchor(*column, *anchor);
    else
        column->SetOrder(0);
    if (save == StyleFormSaveType::IfChanged) {
        m_CollapseOrders(m_hStyleFields);
        WriteBack(*this);
    }
}

void CFormStyle::ResetBaseRateColumnDefaults(bool on)
{
    const FormColumnField* rate = m_FieldMgr.GetColumnFieldByID(RATE);
    FormColumnField* baseRate = m_FieldMgr.GetColumnFieldByID(BASERATE);
    if (!on || !ReadStoredTemplate() || !rate || !baseRate)
        return;

    baseRate->ResetDefaults(false);
    if (const short order = baseRate->GetSuggestedOrder(); rate->GetIsOnScreen() && order > 0) {
        m_FieldMgr.ShiftAllColumnFieldOrderBy(1, order);
        baseRate->SetOrder(order);
    } else {
        baseRate->SetIsOnScreen(false);
    }
    WriteBack(*this);
}
