#include "forms/screen_bindings.h"

#include "forms/sales/sales_custom_fields.h"
#include "host/base/lists.h"
#include "host/windows/palette.h"
#include "host/windows/table.h"

ScreenBindings& ScreenBindings::Add(Binding binding)
{
    m_List.push_back(std::move(binding));
    return *this;
}

ScreenBindings& ScreenBindings::Stripe(std::optional<GlueColorTag> frame)
{
    constexpr GlueColorTag kSlate = GlueColorRefToColor(MakeColor(99, 128, 160));
    return Add(Bind::Pane(frame.value_or(kSlate), kSlate));
}

ScreenBindings& ScreenBindings::Bars(int count)
{
    m_List.insert(m_List.end(), static_cast<std::size_t>(count),
                  Bind::Pane(GetZoritColor(ZoritColor::Bar), GetZoritColor(ZoritColor::Bar)));
    return *this;
}

ScreenBindings& ScreenBindings::NameAndClass()
{
    return List(NameBinder, IsForVendor() ? FormList::Vendors : FormList::Customers)
        .List(ClassBinder, FormList::Classes);
}

ScreenBindings& ScreenBindings::TemplateDateAndNumber()
{
    const CustomFormType kind = ConvertTViewTypeToCFType(m_Transaction.GetView());
    return Add(Bind::Choice(CustomStyleBinder(m_Transaction), TemplateChoices(kind, m_UI.GetCustomStyle().GetRecNum())))
        .Date(DateBinder)
        .Add(Bind::DocNumber(DocNumBinder(m_Transaction)));
}

ScreenBindings& ScreenBindings::AddressAndShipToCombo()
{
    return Add(Bind::WholeAddress(WholeAddressBinder(m_Transaction)))
        .Add(Bind::Choice(m_UI.ComboBoxBinder(), m_UI.GetShipToComboBox().value()));
}

ScreenBindings& ScreenBindings::ShipToAddress()
{
    return Add(Bind::WholeAddress(WholeShipToAddressBinder(m_Transaction)));
}

ScreenBindings& ScreenBindings::DeliveryBoxes()
{
    Date(DueDateBinder);
    if (!IsForVendor())
        List(SalesRepBinder, FormList::Reps);
    return Date(ShipDateBinder).List(ShipViaBinder, FormList::ShipMethods).Text(FOBBinder);
}

ScreenBindings& ScreenBindings::Job()
{
    return List(NameBinder, FormList::Customers);
}

ScreenBindings& ScreenBindings::CustomBoxes()
{
    const CustomFieldRow row = IsForVendor() ? CustomFieldRow::Vendor : CustomFieldRow::Customer;
    for (int position = 0; position < FormCustomBoxField::kCount; ++position)
        Add(Bind::Choice(NameCustomFieldBinder(m_Transaction, position), CustomFieldChoices(row, position)));
    return Text(CustomSalesFieldBinder);
}

ScreenBindings& ScreenBindings::TableAndMemo(TableProc proc)
{
    return Add(Bind::Table(proc, StyleUITblFooterProc)).Add(Bind::Memo(MemoBinder(m_Transaction)));
}

ScreenBindings& ScreenBindings::TaxCode()
{
    return List(SalesTaxCodeBinder, FormList::TaxCodes);
}

ScreenBindings& ScreenBindings::NameHistory()
{
    return Add(Bind::SubForm(NameHistorySubform::GetSubFormProc()));
}

FormWinTag* ScreenBindings::Open(int itemList, int layout, RecNum recNo)
{
    return FormWinMultiPosCreateWithTxnView({.module = GetTxnFormInstance(),
                                             .itemList = itemList,
                                             .layout = layout,
                                             .proc = StyleUIProc,
                                             .data = &m_Transaction,
                                             .refCon = &m_UI,
                                             .bindings = std::move(m_List),
                                             .view = static_cast<int>(m_Transaction.GetView()),
                                             .recNo = recNo});
}

long long OrderTableEventProc(ZoritTableTag* table, TableMessage message, long long value1, long long value2)
{
    // What these mean is the form's own business; the template only says who gets them.
    constexpr int kOrderMessages[] = {69, 71, 128, 129, 130, 131};
    constexpr int kSalesOrderMessage = 132;

    CStyleUI& ui = *FormWinGetRefCon<CStyleUI>(FormWinGetHandleFromTable(table));
    if (message == TableMessage::BeforeRowEdit)
        return !ui.CanEditCell(static_cast<int>(value1), static_cast<int>(value2));
    const int number = static_cast<int>(message);
    if (IsIn(number, kOrderMessages) ||
        (number == kSalesOrderMessage && ui.GetTransaction().GetView() == TViewType::SalesOrder))
        return ui.OnOrderTableMessage(table, message, value1, value2);
    return StyleUITableProc(table, message, value1, value2);
}
