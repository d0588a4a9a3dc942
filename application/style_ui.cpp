/*
 * Carries window events and field choices between a form window and its transaction. StyleUIProc
 * finds the CStyleUI object through the window's reference value, stores the window in it, and
 * only then calls OnEvent, so an override can rely on the window being set. The base OnEvent hands
 * the event on to StyleInvoiceProcShell. The transaction is held by reference and must outlive
 * both the object and the binders made from it.
 */
#include "host/application/style_ui.h"

#include "application/transaction_form_ids.h"
#include "company/addresses.h"
#include "core/form_style.h"
#include "customize/screen_form.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/windows/form_window.h"

namespace {

/// The values of the ship-to combo box.
enum class ShipToChoice { Typed, Delivery, Billing, Company };

Address AddressOf(ShipToChoice choice, const CName& name)
{
    return choice == ShipToChoice::Delivery  ? ShipToAddressOf(name)
           : choice == ShipToChoice::Billing ? name.GetAddress()
                                             : CompanyAddress();
}

} // namespace

CStyleUI::CStyleUI(CTransaction& transaction) : m_Transaction(transaction) {}

CStyleUI::~CStyleUI() = default;

CCustomStyle CStyleUI::GetCustomStyle() const
{
    return m_Transaction.GetCustomStyle();
}

void CStyleUI::SetCustomStyle(const CCustomStyle& style)
{
    m_Transaction.UseCustomStyle(style);
}

void CStyleUI::SetFormStyle(std::unique_ptr<CFormStyle> style)
{
    m_FormStyle = std::move(style);
}

std::optional<ValueList> CStyleUI::GetShipToComboBox() const
{
    if (m_Transaction.GetView() == TViewType::BuildAssembly)
        return std::nullopt;
    // The number of the choice travels as the item's value, and ComboBoxBinder casts it back, so
    // both must use the same enumeration: Delivery is 1, Billing 2, Company 3.
    const auto item = [](ShipToChoice choice, TxnFormText text) {
        return ChoiceItem{TextOf(text), static_cast<long long>(choice)};
    };
    if (m_Transaction.GetView() == TViewType::PurchaseOrder)
        return ValueList{item(ShipToChoice::Company, TxnFormText::OurAddress)};
    return ValueList{item(ShipToChoice::Delivery, TxnFormText::DeliveryAddress),
                     item(ShipToChoice::Billing, TxnFormText::BillingAddress)};
}

Binder CStyleUI::ComboBoxBinder() const
{
    // Capturing this reference instead of the object keeps the binder dependent on the transaction
    // alone.
    CTransaction& transaction = m_Transaction;
    return std::make_shared<FOBinder<int>>(
        [&transaction](int choice, const CBFunctor0&) {
            transaction.Edit().GetMaster()->Data().shipTo =
                AddressOf(static_cast<ShipToChoice>(choice), transaction.GetName());
            return kOk;
        },
        [&transaction] {
            const Address& shipTo = transaction.GetTrans().GetMaster()->GetShipToAddress();
            // The transaction stores an address, not a choice, so the choice is found by
            // comparison and the first match wins: when the delivery and billing addresses are
            // equal, Delivery is reported. An address with an empty first line counts as Typed.
            for (const ShipToChoice choice : {ShipToChoice::Delivery, ShipToChoice::Billing, ShipToChoice::Company})
                if (!shipTo.front().empty() && AddressOf(choice, transaction.GetName()) == shipTo)
                    return static_cast<int>(choice);
            return static_cast<int>(ShipToChoice::Typed);
        });
}

std::optional<ValueList> CStyleUI::GetPaymentLinkCombo() const
{
    const auto* invoice = dynamic_cast<const CInvoice*>(&m_Transaction);
    if (!invoice)
        return std::nullopt;
    // An invoice without a link gets a list of one entry, and one with a link gets two.
    ValueList links{{""}};
    if (!invoice->GetPaymentLink().empty())
        links.push_back({invoice->GetPaymentLink()});
    return links;
}

long long CStyleUI::OnEvent(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                            long long value2)
{
    return StyleInvoiceProcShell(window, event, object, id, value1, value2);
}

TEditTag* StyleGetTEdit(FormWinTag* window)
{
    const CStyleUI* form = FormWinGetRefCon<CStyleUI>(window);
    return form ? form->GetTransaction().GetTEditHandle() : nullptr;
}

long long StyleUIProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                      long long value2)
{
    // An event for a window that has no form object attached is answered with 0.
    CStyleUI* form = FormWinGetRefCon<CStyleUI>(window);
    if (!form)
        return 0;
    form->SetWindow(window);
    return form->OnEvent(window, event, object, id, value1, value2);
}
