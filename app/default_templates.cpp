#include "app/default_templates.h"

#include "app/form_kinds.h"
#include "application/estimate_kind.h"
#include "application/template_sets.h"
#include "core/form_style.h"
#include "core/style_registry.h"
#include "forms/orders/order_invoice_styles.h"
#include "host/company/company_file.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"

#include <set>

namespace {

constexpr CustomFormType kKinds[] = {
    CustomFormType::Invoice,       CustomFormType::CashSale,      CustomFormType::CreditMemo,
    CustomFormType::Estimate,      CustomFormType::BuildAssembly, CustomFormType::Statement,
    CustomFormType::PurchaseOrder, CustomFormType::SalesOrder,    CustomFormType::PaymentReceipt,
    CustomFormType::BillPayment,
};

/// A new company's forms tell the customer how to reach it, when to pay, and when that day is over.
void PrintCompanyDetails(CFormStyle& style)
{
    PrintCompanyContacts(style);
    if (style.GetView() == CustomFormType::Invoice)
        for (const STYLE_FIELDS id : {DUEDATE, PASTDUE})
            style.GetFieldManager().GetFieldByID(id)->SetIsPrinted(true);
}

/// Its orders say when the goods are due, and what has been paid in advance.
void PrintOrderDetails(CFormStyle& style)
{
    if (style.GetView() != CustomFormType::SalesOrder && style.GetView() != CustomFormType::PurchaseOrder)
        return;
    const FormFieldManager& fields = style.GetFieldManager();
    for (const STYLE_FIELDS id : {SHIPDATE, SHIPVIA}) {
        fields.GetFieldByID(id)->SetIsOnScreen(true);
        fields.GetFieldByID(id)->SetIsPrinted(true);
    }
    if (FormField* balance = fields.GetFieldByID(BALANCEDUE); balance && balance->GetIsOnScreen()) {
        fields.GetFieldByID(PREPAYMENT)->SetIsPrinted(true);
        balance->SetIsPrinted(true);
        // Without a font of its own the total hands the large one on, as it does after a click on the footer page.
        fields.GetFieldByID(TOTAL)->ResetDefaults(false);
        style.SetupOthersFieldDataChanged(nullptr, nullptr, static_cast<short>(balance->GetSetupPrintID()));
    }
}

/// Columns start in the order of their fields, which may have the tax code before the quantity and the unit last.
void EndWithTheAmount(CFormStyle& style)
{
    if (!style.GetFieldManager().GetColumnFieldByID(TAX_CODE))
        return;
    StyleEditTag edit;
    style.m_CollapseOrders(edit);
}

/// Stores the template under its name as this company's own: with its letterhead and details.
void StoreWithLetterhead(CFormStyle& style)
{
    PrintCompanyDetails(style);
    PrintOrderDetails(style);
    EndWithTheAmount(style);
    style.GetPageInfo()->SetShowTotalOnLastPageOnly(style.IsOkToShowTotalOnLastPageOnlyPref());
    // The company's name and address move aside for its logo.
    style.UseGFXData();
    style.SetAttributesDefaults(true);
    if (!style.m_Write(style.m_GetStyleName()))
        throw CompanyError("The template " + Util::Quoted(style.m_GetStyleName()) + " could not be stored.");
}

void CreateDefaultTemplate(CustomFormType kind)
{
    const StylePtr style = MakeStyle(kind, nullptr, kInternalFeature);
    if (!style) {
        const Util::TString why = WhyKindIsUnavailable(kind);
        throw CompanyError("There is no template for " + Util::TString(KindWord(kind)) + " forms" +
                           (why.empty() ? "." : ": " + why + '.'));
    }
    const Util::TString name = style->m_GetStyleName();
    if (style->m_Read(name, true, true)) {
        StoreWithLetterhead(*style);
        if (ELStyleSetDefaultForView(ConvertCFTypeToTViewType(kind), *style->GetSpecifiedStyle()))
            return;
    }
    throw CompanyError("The template " + Util::Quoted(name) + " could not be stored.");
}

RecNum OrderInvoiceTemplate(bool severalOrders)
{
    CCustomStyle record =
        PrefGetPrefHandle()->GetStyle(severalOrders ? TemplateUse::SOsInvoice : TemplateUse::SOInvoice);
    if (!record.IsValid()) {
        const StylePtr style =
            ReadStyle(severalOrders ? CreateSOsInvoiceStyle(&record) : CreateSOInvoiceStyle(&record));
        if (!style)
            throw CompanyError("The template for invoicing sales orders could not be stored.");
        StoreWithLetterhead(*style);
    }
    return record.GetRecNum();
}

std::size_t CountSalesOrders(const CTransaction& invoice)
{
    std::set<Util::TString> orders;
    for (const TargType& line : invoice.GetTrans().Lines())
        if (line.GetItemFromSalesOrder())
            orders.insert(line.GetLinkedTxDoc());
    return orders.size();
}

} // namespace

void CreateDefaultTemplates()
{
    for (const CustomFormType kind : kKinds)
        CreateDefaultTemplate(kind);
}

void AssignOrderInvoiceTemplates()
{
    if (ListTransactions(TViewType::SalesOrder).empty())
        return;
    for (const RecNum number : ListTransactions(TViewType::Invoice)) {
        const auto invoice = CTransaction::Create(number);
        const std::size_t orders = invoice ? CountSalesOrders(*invoice) : 0;
        if (orders == 0)
            continue;
        invoice->Edit().GetMaster()->Data().customStyle = OrderInvoiceTemplate(orders > 1);
        if (!invoice->Save())
            throw CompanyError("Invoice " + invoice->GetDocNumber() + " could not be given its template.");
    }
}
