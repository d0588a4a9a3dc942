// The cash sale's form on screen.
#include "forms/sales/cash_sale_style.h"
#include "forms/sales/sales_screen_controls.h"
#include "forms/screen_bindings.h"
#include "host/windows/table.h"

using namespace CashSaleScreen;

FormWinTag* CashSaleStyle::m_Show(RecNum recNo, CCashSale& sale, CStyleUI& ui)
{
    if (!ui.GetShipToComboBox())
        return nullptr;

    ScreenBindings form(sale, ui);
    form.Add(Bind::SubForm(COnlinePaymentParentFormUI::GetSubFormProc()));
    form.Stripe().NameAndClass().List(AccountBinder, FormList::Banks).TemplateDateAndNumber();
    form.AddressAndShipToCombo().ShipToAddress();
    form.Text(RefDocBinder).DeliveryBoxes().Job().CustomBoxes().TableAndMemo(CashSaleUITableProc);
    form.Check(ToPrintBinder).Add(Bind::Check(CStyleUI::ToBeSentBinder())).TaxCode();
    form.Check(IsOnlinePaymentBinder).Check(IsOnlinePaymentBinder).Bars(2).NameHistory();

    FormWinTag* window = form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
    FormWinHideObj(window, kProcessOnSave);
    LayoutMgrSetMinMaxInfoforGrayBarCtrl(window, kName, kClass, kTemplate, kDepositAccount);
    return window;
}

Result CashSaleStyle::m_Create(FormWinTag* window)
{
    const Result result = CFormStyle::m_Create(window);
    TableFtrHide(FormWinGetObjRefHandle(window, m_ScreenTableID), kTypedMessageCell);
    // Here and not on opening: choosing a template lays the form out again from its layout, which hides them.
    if (const FormField* method = m_FieldMgr.GetFieldByID(TERMS); method && method->GetIsOnScreen())
        FormMgrShowMultObj(FormWinGetMgrHandle(window), kPaymentMethodControls);
    return result;
}

Result CashSaleStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    const SIZE change = SizeChange(window, width, height);
    MoveControls(window, change, SalesScreen::MovesFor(change, kMoves));
    if (change != SIZE{})
        COnlinePaymentParentFormUI::RepositionFormElements(window, change.cx, change.cy, kOnlinePaymentControls);
    return CFormStyle::m_Resize(window, width, height, force);
}
