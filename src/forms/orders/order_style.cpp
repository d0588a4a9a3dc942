/*
 * Handles the columns that report how far an order's lines have been delivered, both while
 * printing and in the customization window. Registering a print job hides the columns that the
 * derived class calls idle, printing the table puts them back, and the list of hidden ids carries
 * that state from one step to the other. In the customization window such a column needs an order
 * only while it prints. Each id in the tracking list must belong to a column the derived class has
 * added, because the code uses the lookups unchecked.
 */
#include "forms/orders/order_style.h"

#include "customize/page_rules.h"
#include "customize/texts.h"
#include "forms/sales/company_traits.h"
#include "forms/sales/sales_field_groups.h"
#include "host/base/resources.h"
#include "host/company/transaction_record.h"
#include "host/windows/form_manager.h"

#include <algorithm>
#include <utility>

OrderStyle::OrderStyle(const TransactionKind& kind, std::span<const STYLE_FIELDS> trackingColumns, CCustomStyle* record,
                       FeatureType feature)
    : TransactionStyle(kind, record, feature), m_TrackingColumns(trackingColumns)
{}

bool OrderStyle::IsTrackingColumn(const FormField& field) const
{
    return std::ranges::find(m_TrackingColumns, field.GetID()) != m_TrackingColumns.end();
}

std::span<const STYLE_FIELDS> OrderStyle::GetFooterFields(bool texts) const
{
    return texts ? SalesField::FooterTexts() : FooterAmounts();
}

// ---- Printing ----

bool OrderStyle::RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit)
{
    // A job that was registered but never reached its table may have left columns hidden, so they
    // return before this order is judged. Without an edit there is no order to judge and nothing
    // is hidden.
    RestoreAfterPrintJob();
    if (edit)
        HideIdleColumns(edit->trans);
    return CFormStyle::RegisterForm(job, error, edit);
}

bool OrderStyle::PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job)
{
    const bool accepted = CFormStyle::PrintTableData(userData, info, job);
    RestoreAfterPrintJob();
    return accepted;
}

// Columns that are absent or not printed are never listed, so restoring can neither meet a null
// column nor turn on one that the user had switched off.
void OrderStyle::HideForJob(STYLE_FIELDS id)
{
    FormColumnField* column = m_FieldMgr.GetColumnFieldByID(id);
    if (!column || !column->GetIsPrinted())
        return;
    m_HiddenForJob.push_back(id);
    column->SetHideOnPrint(true);
    if (GetHasBeenToLayoutEditor())
        FixupColumnPositions(column);
}

void OrderStyle::RestoreAfterPrintJob()
{
    // Emptying the member first makes a second call harmless: it finds nothing to restore.
    std::vector<STYLE_FIELDS> hidden = std::exchange(m_HiddenForJob, {});
    const std::span<const STYLE_FIELDS> order = PutBackOrder();
    // The sort key is the id's position in the put-back order, and ids missing from it go last.
    // With the default empty order each key is 0, and the stable sort keeps the order of hiding.
    std::ranges::stable_sort(hidden, {}, [&](STYLE_FIELDS id) { return std::ranges::find(order, id) - order.begin(); });
    for (const STYLE_FIELDS id : hidden) {
        FormColumnField* column = m_FieldMgr.GetColumnFieldByID(id);
        column->SetHideOnPrint(false);
        if (GetHasBeenToLayoutEditor())
            FixupColumnPositions(column);
    }
}

bool OrderStyle::CanShowBackorderColumn(const TransTag& order, bool (TargType::*isDelivered)() const)
{
    bool begun = false;
    bool unfinished = false;
    for (const TargType& line : order.Lines()) {
        if (!IsPhysicalItem(line.GetItem().GetType()))
            continue;
        const bool delivered = (line.*isDelivered)();
        begun = begun || delivered || line.GetManuallyClosed() || !line.GetOpenQty().IsZero();
        unfinished = unfinished || !delivered;
    }
    // An order without physical items leaves both flags false, and one whose physical lines are
    // all delivered is not unfinished, so neither shows the column.
    return begun && unfinished;
}

// ---- Customization ----

void OrderStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    CFormStyle::m_SetupOtherCheckBoxes(page, edit);
    for (const STYLE_FIELDS id : m_TrackingColumns)
        FixScreenStates(page, m_FieldMgr, edit, std::array{FixedScreenState{id, true}});
}

void OrderStyle::m_SynchronizeCheckBoxes(FormMgrTag* page, StyleEditTag& edit, FormField& field)
{
    CFormStyle::m_SynchronizeCheckBoxes(page, edit, field);
    if (field.GetSetupTabID() != edit.tabID || !IsTrackingColumn(field) || field.GetIsPrinted())
        return;
    FormColumnField& column = *m_FieldMgr.GetColumnFieldByID(field.GetID());
    // Order 0 stands for no order; SetupColumnValidate refuses it once the column is printed
    // again.
    column.SetOrder(0);
    FormMgrDisableObj(page, column.GetSetupOrderID());
}

bool OrderStyle::SetupColumnValidate(FormMgrTag* page, FormColumnField& column)
{
    if (!IsTrackingColumn(column))
        return CFormStyle::SetupColumnValidate(page, column);
    if (!column.GetIsPrinted() || column.GetOrder() != 0)
        return true;
    FormMgrDelayedWarnMsg(GetVTWinInstance(), page, column.GetSetupOrderID(), EntryWarning::kList,
                          EntryWarning::kMissingOrder);
    return false;
}

bool OrderStyle::CompareColumns(const FormColumnField& a, const FormColumnField& b) const
{
    // A tracking column competes for an order only with columns that print. If it prints with
    // order 3, an ordinary column with order 3 that is only on screen does not clash with it.
    const bool competing = (!IsTrackingColumn(a) && !IsTrackingColumn(b)) || (a.GetIsPrinted() && b.GetIsPrinted());
    return competing && a.GetID() != b.GetID() && CFormStyle::CompareColumns(a, b);
}

void OrderStyle::m_CollapseOrders(StyleEditTag& edit)
{
    // The page holds these columns' screen boxes on, which is not a choice of the user's, so the
    // flag is cleared before the common code deals with the orders.
    for (const STYLE_FIELDS id : m_TrackingColumns)
        m_FieldMgr.GetFieldByID(id)->SetIsOnScreen(false);
    CFormStyle::m_CollapseOrders(edit);
}
