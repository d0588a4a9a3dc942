// The credit memo's form on screen.
#include "forms/sales/credit_memo_style.h"
#include "forms/sales/sales_screen_controls.h"
#include "forms/screen_bindings.h"
#include "host/windows/table.h"

using namespace CreditMemoScreen;

FormWinTag* CreditMemoStyle::m_Show(RecNum recNo, CCreditMemo& memo, CStyleUI& ui)
{
    // Checked before anything is bound, so a failure here leaves no window behind.
    if (!ui.GetShipToComboBox())
        return nullptr;

    ScreenBindings form(memo, ui);
    form.Stripe().NameAndClass().List(AccountBinder, FormList::Receivables).TemplateDateAndNumber();
    form.AddressAndShipToCombo().ShipToAddress();
    form.Text(RefDocBinder).List(TermsBinder, FormList::Terms).DeliveryBoxes().Job().CustomBoxes();
    form.TableAndMemo(CredMemoUITableProc).TaxCode().Check(IsOnlinePaymentBinder).Bars(2).NameHistory();

    FormWinTag* window = form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
    LayoutMgrSetMinMaxInfoforGrayBarCtrl(window, kName, kClass, kTemplate, kAccount);
    return window;
}

Result CreditMemoStyle::m_Create(FormWinTag* window)
{
    const Result result = CFormStyle::m_Create(window);
    // The footer cell belongs to the table inside the window, so the base class sets the window up
    // first. Its result is passed on unchanged.
    TableFtrHide(FormWinGetObjRefHandle(window, m_ScreenTableID), kTypedMessageCell);
    return result;
}

Result CreditMemoStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    // The change is worked out before the base class handles the new size, and the same difference
    // serves the sales controls and the online payment controls.
    const SIZE change = SizeChange(window, width, height);
    MoveControls(window, change, SalesScreen::MovesFor(change, kMoves));
    // The payment controls are shifted by the difference, so an unchanged size skips them; the
    // base call below still runs, with `force` handed through.
    if (change != SIZE{})
        COnlinePaymentParentFormUI::RepositionFormElements(window, change.cx, change.cy, kOnlinePaymentControls);
    return CFormStyle::m_Resize(window, width, height, force);
}
