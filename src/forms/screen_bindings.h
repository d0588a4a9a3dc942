// The binding lists of the transaction forms, in the runs that several kinds share.
#pragma once

#include "customize/screen_form.h"
#include "host/application/list_choices.h"
#include "host/application/style_ui.h"
#include "host/company/transaction.h"
#include "host/company/transaction_binders.h"
#include "host/windows/form_window.h"

/// Builds a form's binding list in the order of the calls, and opens the form with it.
class ScreenBindings
{
public:
    ScreenBindings(CTransaction& transaction, CStyleUI& ui) : m_Transaction(transaction), m_UI(ui) {}

    /// Adds a binding; each call gives the list back, so that calls can be chained.
    ScreenBindings& Add(Binding binding);
    /// A control on a property of the transaction.
    using Property = Binder (*)(CTransaction&);
    /// A text box, a date box, a check box or a drop-down of a list on the property.
    ScreenBindings& Text(Property property) { return Add(Bind::Title(property(m_Transaction))); }
    ScreenBindings& Date(Property property) { return Add(Bind::Date(property(m_Transaction))); }
    ScreenBindings& Check(Property property) { return Add(Bind::Check(property(m_Transaction))); }
    ScreenBindings& List(Property property, FormList list) { return Add(Bind::List(property(m_Transaction), list)); }

    /// The coloured stripe along the window's upper edge, which may have a frame of another colour.
    ScreenBindings& Stripe(std::optional<GlueColorTag> frame = {});
    /// `count` panes in the colour of the grey bar.
    ScreenBindings& Bars(int count);
    /// The customer or vendor, and the class.
    ScreenBindings& NameAndClass();
    ScreenBindings& TemplateDateAndNumber();
    /// The bill-to address and the ship-to combo box; then, after a purchase order's site, the ship-to address.
    ScreenBindings& AddressAndShipToCombo();
    ScreenBindings& ShipToAddress();
    /// Due date, representative, ship date, shipping method and FOB.
    ScreenBindings& DeliveryBoxes();
    ScreenBindings& Job();
    /// The twelve custom fields of the name, and the free box.
    ScreenBindings& CustomBoxes();
    ScreenBindings& TableAndMemo(TableProc proc = StyleUITableProc);
    ScreenBindings& TaxCode();
    ScreenBindings& NameHistory();

    /// Opens the modeless window; null when that fails.
    FormWinTag* Open(int itemList, int layout, RecNum recNo);

private:
    bool IsForVendor() const { return m_Transaction.GetView() == TViewType::PurchaseOrder; }

    CTransaction& m_Transaction;
    CStyleUI& m_UI;
    BindingList m_List;
};

/// The window procedure that the sales order and the build share: a click in their forms is the form's own business,
/// and every other event goes to the base.
long long OrderFormStyleInvoiceProc(CFormStyle& style, FormWinTag* window, FormEvent event, FormObjTag* object,
                                    short id, long long value1, long long value2);

/// The table procedure of the sales order, which the build shares: it hands the messages of ordered lines to the form
/// with their values split, and the rest to StyleUITableProc.
long long SalesOrderStyleTableEventProc(ZoritTableTag* table, TableMessage message, long long a, long long b);
