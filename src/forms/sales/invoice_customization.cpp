// What the invoice adds to the footer page of the customization windows.
#include "customize/page_rules.h"
#include "forms/sales/invoice_style.h"
#include "host/company/preferences.h"
#include "host/net/online_payment.h"

Result InvoiceStyle::m_SetupOthersTab(FormMgrTag* page)
{
    CFormStyle::m_SetupOthersTab(page);
    // An invoice shows the customer's and the job's balance besides its own payments and balance
    // due.
    for (const ControlRange row :
         {PageRow::kPayments, PageRow::kBalanceDue, PageRow::kCustomerBalance, PageRow::kJobBalance})
        ShowControls(page, row);
    ShowSalesTaxRows(page, RCFCachedValues::UsingExtendedTaxModel());
    // The row is hidden where the deluxe service is on, even if the payment link feature is
    // enabled. No open company is asked for here, unlike in SalesField::OffersPaymentLink.
    ShowControls(page, PageRow::kPaymentLink, XSellOPL::IsOPLFeatureEnabled() && !IsVTOBDeluxeEnabled());
    return kOk;
}

void InvoiceStyle::m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit)
{
    // Of these six amounts only sales tax and the balance due are on when the invoice is on
    // screen. They are applied after the base class, whose own settings would otherwise stand.
    static constexpr FixedScreenState kAmounts[] = {{SUBTOTAL, false},
                                                    {SALESTAX, true},
                                                    {PREPAYMENT, false},
                                                    {BALANCEDUE, true},
                                                    {CUSTOMERTOTAL_BALANCE, false},
                                                    {JOBTOTAL_BALANCE, false}};
    CFormStyle::m_SetupOtherCheckBoxes(page, edit);
    FixScreenStates(page, m_FieldMgr, edit, kAmounts);
}
