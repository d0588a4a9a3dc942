// The invoice's form on screen.
#include "forms/sales/invoice_style.h"
#include "forms/sales/sales_screen_controls.h"
#include "forms/screen_bindings.h"
#include "host/net/merchant_service.h"
#include "host/net/online_payment.h"
#include "host/windows/palette.h"
#include "host/windows/table.h"

using namespace InvoiceScreen;

FormWinTag* InvoiceStyle::m_Show(RecNum recNo, CInvoice& invoice, CStyleUI& ui)
{
    // Both the ship-to box and the list of payment links must exist before binding starts; the
    // list is dereferenced further down without another test.
    const std::optional<ValueList> paymentLinks = ui.GetPaymentLinkCombo();
    if (!ui.GetShipToComboBox() || !paymentLinks)
        return nullptr;

    ScreenBindings form(invoice, ui);
    form.Stripe(GetZoritColor(ZoritColor::Bar));
    form.NameAndClass().List(AccountBinder, FormList::Receivables).TemplateDateAndNumber();
    form.AddressAndShipToCombo().ShipToAddress();
    form.Text(SODocBinder).Text(RefDocBinder).List(TermsBinder, FormList::Terms).DeliveryBoxes().Job().CustomBoxes();
    form.TableAndMemo(InvoiceUITableProc).Add(Bind::Choice(PaymentLinkBinder(invoice), *paymentLinks));
    // One binding serves three controls that share the callback. The bindings are added in
    // sequence, so keep their number and order when changing this list.
    const Binding billingLink = Bind::Link(EInvoiceEditLinkCallback);
    form.Add(billingLink).Add(billingLink).Add(billingLink);
    form.TaxCode().Check(PayableOnlineBinder).Bars(1).NameHistory();
    form.Add(Bind::Link()).Add(Bind::Link());
    form.Add(Bind::Link(PastDueLinkCallback)).Add(Bind::Link(PastDueLinkCallback));
    form.Add(Bind::Link(SeeHistoryLinkCallback));

    FormWinTag* window = form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
    LayoutMgrSetMinMaxInfoforGrayBarCtrl(window, kName, kClass, kTemplate, kAccount);
    // The name label lies on the coloured stripe, so its text takes the colour that goes with the
    // bar.
    FormObjSetColor(FormWinGetObjHandle(window, kNameLabel), GetZoritColor(ZoritColor::BarText));
    return window;
}

Result InvoiceStyle::m_Create(FormWinTag* window)
{
    const Result result = CFormStyle::m_Create(window);
    TableFtrHide(FormWinGetObjRefHandle(window, m_ScreenTableID), kTypedMessageCell);
    // Which controls show depends on services whose state can change while the form is open, so
    // this is repeated on restart and on each activation.
    ShowHideObjects(window);
    return result;
}

bool InvoiceStyle::m_Restart(FormWinTag* window, short how)
{
    const bool result = CFormStyle::m_Restart(window, how);
    ShowHideObjects(window);
    return result;
}

Result InvoiceStyle::m_WinActivate(FormWinTag* window)
{
    ShowHideObjects(window);
    return kOk;
}

Result InvoiceStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    const SIZE change = SizeChange(window, width, height);
    MoveControls(window, change, SalesScreen::MovesFor(change, kMoves));
    return CFormStyle::m_Resize(window, width, height, force);
}

void InvoiceStyle::ShowHideObjects(FormWinTag* window)
{
    FormMgrTag* form = FormWinGetMgrHandle(window);
    FormMgrShowObj(form, kMailService, IsVTOBMailServiceEnabled());
    const bool deluxe = IsVTOBDeluxeEnabled();
    // Where the payment link itself is offered, the controls below keep the state they have; only
    // the mail service control has been set by then.
    if (XSellOPL::IsOPLFeatureEnabled() && !deluxe)
        return;

    // At most one of the three offers shows. Deluxe without online payments or a merchant account
    // gives the setup offer; without deluxe, a merchant account leads to the billing offer and no
    // account to the merchant service. The last one does not depend on the home currency, the
    // other two do.
    const bool online = deluxe && IsOnlinePaymentEnabled();
    const bool merchant = CreditCardPayment::UserHasKPS();
    const bool mayOffer = COutgoingMessage::CanXsellVTBSGivenHomeCurrency();
    FormMgrShowObj(form, kOnlinePaymentsOn, online);
    FormMgrShowObj(form, kOnlinePaymentsDetail, online);
    FormMgrShowObj(form, kSetUpOnlinePayments, deluxe && !online && !merchant && mayOffer);
    FormMgrShowObj(form, kOfferBilling, !deluxe && merchant && mayOffer);
    FormMgrShowObj(form, kOfferMerchantService, !deluxe && !merchant);
    // Hidden on every pass that gets this far, whatever the services say.
    FormMgrHideObj(form, kPaymentsPending);
}
