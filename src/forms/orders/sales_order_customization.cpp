// The sales order's own pages in the customization windows, and its rules for the common ones.
#include "core/usage_events.h"
#include "customize/page_binding.h"
#include "customize/page_rules.h"
#include "forms/orders/sales_order_fields.h"
#include "forms/orders/sales_order_style.h"
#include "host/base/log.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/windows/form_manager.h"

bool SalesOrderStyle::m_SetupColumnsOffsets(SubFormTag* page)
{
    FieldList rows = WithCustomFields({ITEM,   DESC,     MANPARTNUM,   INVENTORYSITE, RSB,       SERIALLOTNUMBER,
                                       QTY,    UOM,      COSTPRICE,    BASERATE,      RATE,      ITEMPONUMBER,
                                       AMOUNT, TAX_CODE, BACKORDERQTY, INVOICEDQTY,   TOPICKQTY, QTYPICKED,
                                       CLASS,  OTHER2,   OTHER3,       VENDOR},
                                      GetItemCustomFieldID, FormCustomColumnField::kCount);
    rows.insert(rows.end(), {PICKEDSTATUS, PICKEDQTY});
    FormMgrTag* form = BindFieldPage(page, m_TabLists.columns, m_FieldMgr, rows, RowShape::kColumn);
    return PreparePage(*this, form, {&CFormStyle::m_SetupColumnsTab});
}

bool SalesOrderStyle::m_SetupOthersOffsets(SubFormTag* page)
{
    constexpr std::array kRows{MSG,        SUBTOTAL,   SALESTAX,  SUMMARY,         TOTAL,
                               PREPAYMENT, BALANCEDUE, SIGNATURE, STATICTEXTFOOTER};
    FormMgrTag* form = BindFieldPage(page, m_TabLists.others, m_FieldMgr, kRows, RowShape::kField);
    return PreparePage(*this, form, {&CFormStyle::m_SetupOthersTab});
}

Result SalesOrderStyle::m_SetupColumnsTab(FormMgrTag* page)
{
    if (!SalesOrderField::UsesPickWorkflow()) {
        HideColumn(page, PICKEDSTATUS);
        HideColumn(page, PICKEDQTY);
    }
    if (!PrefGetPrefHandle()->IsSOPOLinkFeatureEnabled())
        HideColumn(page, ITEMPONUMBER);
    return CFormStyle::m_SetupColumnsTab(page);
}

Result SalesOrderStyle::m_SetupHeaderTab(FormMgrTag* page)
{
    const Result result = CFormStyle::m_SetupHeaderTab(page);
    SetRowLabel(page, m_FieldMgr, INVNUM, LoadFieldTitle(FieldTitle::SONumber));
    return result;
}

Result SalesOrderStyle::m_SetupOthersTab(FormMgrTag* page)
{
    CFormStyle::m_SetupOthersTab(page);

    const bool prepayments = SalesOrderField::UsesPrepayments();
    Log(LogLevel::Trace,
        Util::Format("PRPAY_INFODETAIL:: Prepayments is %s UI fields in SalesOrderStyle::m_SetupOthersTab",
                     prepayments ? "enabled, enabling" : "disabled, disabling"));
    ShowControls(page, PageRow::kPayments, prepayments);
    ShowControls(page, PageRow::kBalanceDue, prepayments);
    for (const STYLE_FIELDS id : {PREPAYMENT, BALANCEDUE}) {
        SetFieldUse(id, prepayments, prepayments && IsFieldPrinted(id));
        if (prepayments)
            FormMgrDisableObj(page, m_FieldMgr.GetFieldByID(id)->GetSetupScreenID());
    }
    // The additional window's footer page is shared with the kinds that take payments.
    SetRowLabel(page, m_FieldMgr, PREPAYMENT, LoadFieldTitle(FieldTitle::Prepayments));

    ShowSalesTaxRows(page, RCFAccess::GetFeatureParamAsBool("UTM", "UTM_ExtendedTaxModel"));
    return kOk;
}

void SalesOrderStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    static constexpr FixedScreenState kPaperOnly[] = {{SIGNATURE, false}, {QTYPICKED, false}, {TOPICKQTY, false}};
    OrderStyle::m_SetupOtherCheckBoxes(page, edit);
    FixScreenStates(page, m_FieldMgr, edit, kPaperOnly);
    for (const STYLE_FIELDS id : {PICKEDQTY, PICKEDSTATUS}) {
        if (FormField* field = FieldOnPage(m_FieldMgr, edit, id)) {
            field->SetIsPrinted(false);
            FormMgrDisableObj(page, field->GetSetupPrintID());
        }
    }
}

void SalesOrderStyle::m_SynchronizeCheckBoxes(FormMgrTag* page, StyleEditTag& edit, FormField& field)
{
    OrderStyle::m_SynchronizeCheckBoxes(page, edit, field);
    if (field.GetID() == ACCNUM)
        FixScreenStates(page, m_FieldMgr, edit, std::array{FixedScreenState{ACCNUM, false}});
}

void SalesOrderStyle::SetupOthersFieldDataChanged(FormMgrTag*, FormObjTag*, short id)
{
    OnFooterControlChanged(id);
}

FontIndex SalesOrderStyle::SetupFontTotal(SETUPFONT_TYPE type)
{
    Log(LogLevel::Trace, "PRPAY_INFODETAIL:: Entering SalesOrderStyle::SetupFontTotal");
    return InvSetupTotalFontHelper(type);
}

FontIndex SalesOrderStyle::SetupFontSubtotal(SETUPFONT_TYPE type)
{
    return SetupFontAboveBalance(type);
}

bool SalesOrderStyle::m_SetupSave(FormWinTag* window)
{
    if (SalesOrderField::UsesPrepayments())
        TrackPrepaymentSettings();
    return CFormStyle::m_SetupSave(window);
}

void SalesOrderStyle::TrackPrepaymentSettings() const
{
    const bool hasPrepayments = m_FieldMgr.GetFieldByID(PREPAYMENT) != nullptr;
    const bool hasBalance = m_FieldMgr.GetFieldByID(BALANCEDUE) != nullptr;
    if (!hasPrepayments || !hasBalance) {
        Log(LogLevel::Failure, Util::Format("PRPAY_ERROR::SalesOrderStyle::m_SetupSave: Failed to get template fields "
                                            "PrepaymentsField: %d BalanceDueField: %d",
                                            int{hasPrepayments}, int{hasBalance}));
        return;
    }
    SendUsageEvent(UsageEvent::kTemplates, "PREPAYMENTS", "SO_TEMPLATE_CUSTOMIZATION", "SAVE",
                   Util::Format("PrePaymentsEnabled=%d;BalanceDueEnabled=%d;", int{IsFieldPrinted(PREPAYMENT)},
                                int{IsFieldPrinted(BALANCEDUE)}));
}
