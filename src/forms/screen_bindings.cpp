/*
 * Collects the bindings that tie a transaction form's controls to its data, opens the window with
 * them, and routes the events of order forms. The chained calls append to one list, which Open
 * hands over together with the transaction and the UI object. Once the window is up, its table
 * messages reach SalesOrderStyleTableEventProc, which gets that UI object back from the window and
 * passes it the messages that concern ordered lines.
 */
#include "forms/screen_bindings.h"

#include "core/form_style.h"
#include "forms/sales/sales_custom_fields.h"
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
    // `count` must not be negative, because the cast would turn it into a huge number of panes.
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
    // The transaction's view decides which kind of template is offered, and the current template's
    // record number goes along with it.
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
    // A purchase order has no representative, so its list is one binding shorter here and whatever
    // follows moves up one place.
    if (!IsForVendor())
        List(SalesRepBinder, FormList::Reps);
    return Date(ShipDateBinder).List(ShipViaBinder, FormList::ShipMethods).Text(FOBBinder);
}

ScreenBindings& ScreenBindings::Job()
{
    // Binds the same property as NameAndClass, but offers customers whatever the view is, and adds
    // no class.
    return List(NameBinder, FormList::Customers);
}

ScreenBindings& ScreenBindings::CustomBoxes()
{
    const CustomFieldRow row = IsForVendor() ? CustomFieldRow::Vendor : CustomFieldRow::Customer;
    // The position picks both the property and its choices, so the two must count alike, from 0 to
    // kCount - 1.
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
    // The list is moved out, so a second window needs a new ScreenBindings. The window gets plain
    // addresses: m_UI must live as long as the table can send messages, since
    // SalesOrderStyleTableEventProc fetches it back through refCon.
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

namespace {

// How much of the form's 32-bit result goes back to the table: nothing (0), the low 16 bits with
// their sign, or all of it.
enum class Answer { None, Short, Long };

// Drops the sign along with the upper bits: -1 becomes 65535.
std::int64_t Low16(long long value)
{
    return static_cast<std::uint16_t>(value);
}

// Takes bits 16 to 31. A value of 0x00030005 gives 3 here and 5 from Low16.
std::int64_t High16(long long value)
{
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) >> 16);
}

/// Hands an order-table message to the form with the arguments `split`, and answers as wide as the message does.
long long Forward(CStyleUI& ui, ZoritTableTag* table, TableMessage message, std::initializer_list<std::int64_t> split,
                  Answer answer)
{
    const std::int32_t handled = ui.OnOrderTableMessage(table, message, split);
    switch (answer) {
    case Answer::Short:
        return static_cast<std::int16_t>(handled);
    case Answer::Long:
        return handled;
    case Answer::None:
        break;
    }
    return 0;
}

} // namespace

long long OrderFormStyleInvoiceProc(CFormStyle& style, FormWinTag* window, FormEvent event, FormObjTag* object,
                                    short id, long long value1, long long value2)
{
    if (event == FormEvent::Click)
        return 0;
    // The qualified name calls CFormStyle's own version even where a derived class overrides it,
    // so an override can call this function without ending up in itself again.
    return style.CFormStyle::m_StyleInvoiceProc(window, event, object, id, value1, value2);
}

long long SalesOrderStyleTableEventProc(ZoritTableTag* table, TableMessage message, long long a, long long b)
{
    // What these mean is the form's own business; the template only says who gets them, and with what.
    constexpr short kSalesOrderMessage = 132;

    CStyleUI& ui = *FormWinGetRefCon<CStyleUI>(FormWinGetHandleFromTable(table));
    const std::int64_t data = TableGetDataWord(table);
    // Compared as numbers, since most of the messages handled here are known by number only.
    switch (static_cast<short>(message)) {
    case static_cast<short>(TableMessage::BeforeRowEdit):
        // The answer is turned round: the table gets 1 when the cell must not be edited and 0 when
        // it may.
        return !ui.CanEditCell(static_cast<int>(a), static_cast<std::int32_t>(b));
    case 69:
        return Forward(ui, table, message, {data, Low16(a)}, Answer::Short);
    case 71:
        // Here `b` goes before `a`, and `a` keeps its full width.
        return Forward(ui, table, message, {data, Low16(b), a}, Answer::None);
    case 128:
        return Forward(ui, table, message, {data, Low16(a)}, Answer::Long);
    case 129:
    case 130:
        return Forward(ui, table, message, {data, Low16(a), Low16(b)}, Answer::None);
    case 131:
        // `b` carries two values, and the upper one goes first.
        return Forward(ui, table, message, {data, Low16(a), High16(b), Low16(b)}, Answer::Long);
    case kSalesOrderMessage:
        // The one forwarded message that goes without the table's data word.
        return Forward(ui, table, message, {Low16(a)}, Answer::Short);
    default:
        return StyleUITableProc(table, message, a, b);
    }
}
