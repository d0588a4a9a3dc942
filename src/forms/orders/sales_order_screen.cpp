// The sales order's form on screen.
#include "forms/orders/order_screen_controls.h"
#include "forms/orders/sales_order_style.h"
#include "forms/screen_bindings.h"

using namespace SalesOrderScreen;

FormWinTag* SalesOrderStyle::m_Show(RecNum recNo, CSalesOrder& order, CStyleUI& ui)
{
    if (!ui.GetShipToComboBox())
        return nullptr;

    ScreenBindings form(order, ui);
    form.Stripe().Add(Bind::Pane(m_ScreenForeColor, m_ScreenBackColor)).NameAndClass().TemplateDateAndNumber();
    form.AddressAndShipToCombo().ShipToAddress();
    form.Job().Text(RefDocBinder).List(TermsBinder, FormList::Terms).DeliveryBoxes().CustomBoxes();
    form.TableAndMemo(SalesOrderStyleTableEventProc).TaxCode().Bars(2).NameHistory();

    FormWinTag* window = form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
    LayoutMgrSetMinMaxInfoforGrayBarCtrl(window, kName, kClass, kTemplate, 0);
    return window;
}

long long SalesOrderStyle::m_StyleInvoiceProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                              long long value1, long long value2)
{
    return OrderFormStyleInvoiceProc(*this, window, event, object, id, value1, value2);
}

Result SalesOrderStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    MoveControls(window, SizeChange(window, width, height), kMoves);
    return CFormStyle::m_Resize(window, width, height, force);
}
