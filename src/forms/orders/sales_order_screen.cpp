// The sales order's form on screen.
#include "forms/orders/sales_order_style.h"
#include "forms/screen_bindings.h"

namespace {

constexpr short kFrame = 30001;
constexpr short kName = 30003;
constexpr short kTitle = 30006;
constexpr short kClass = 30025;
constexpr short kTemplate = 30060;

} // namespace

FormWinTag* SalesOrderStyle::m_Show(RecNum recNo, CSalesOrder& order, CStyleUI& ui)
{
    if (!ui.GetShipToComboBox())
        return nullptr;

    ScreenBindings form(order, ui);
    form.Stripe().Add(Bind::Pane(m_ScreenForeColor, m_ScreenBackColor)).NameAndClass().TemplateDateAndNumber();
    form.AddressAndShipToCombo().ShipToAddress();
    form.Job().Text(RefDocBinder).List(TermsBinder, FormList::Terms).DeliveryBoxes().CustomBoxes();
    form.TableAndMemo(OrderTableEventProc).TaxCode().Bars(2).NameHistory();

    FormWinTag* window = form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
    LayoutMgrSetMinMaxInfoforGrayBarCtrl(window, kName, kClass, kTemplate, 0);
    return window;
}

Result SalesOrderStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    // The bill-to block goes right; tax code, memo and the controls below them go down.
    MoveControls(window, SizeChange(window, width, height),
                 {.widened = {kTitle, ScreenControl::kGreyBar},
                  .grown = {kFrame},
                  .right = {70, 30013, 30015, 30014},
                  .down = {30026, 30027, 30004, 30005, 30080, 30077}});
    return CFormStyle::m_Resize(window, width, height, force);
}
