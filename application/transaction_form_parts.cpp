// The parts that the application puts into a transaction form: footer, name history, payment method and links.
#include "transaction_form_parts.h"

#include "application/transaction_form_ids.h"
#include "company/view_traits.h"
#include "host/application/list_choices.h"
#include "host/application/style_ui.h"
#include "host/base/clock.h"
#include "host/base/command_map.h"
#include "host/base/messages.h"
#include "host/base/settings.h"
#include "host/company/ledger.h"
#include "host/company/transaction.h"
#include "host/company/transaction_binders.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"
#include "host/windows/tabs.h"

#include <utility>

namespace {

constexpr int kFooter = 13081;
constexpr int kOrderFooter = 13082;
constexpr int kPaymentMethodPart = 14363;

namespace HistoryControl {
constexpr short kName = 1551;
constexpr short kContact = 1552;
constexpr short kPhone = 1553;
constexpr short kEmail = 1554;
constexpr short kBalance = 1555;
constexpr short kCreditLimit = 1556;
constexpr short kCreditLimitTitle = 1557;
} // namespace HistoryControl

// The window's reference value must be its CStyleUI. It is followed without a test, so these
// helpers suit transaction form windows alone.
CTransaction& TransactionOf(FormWinTag* window)
{
    return FormWinGetRefCon<CStyleUI>(window)->GetTransaction();
}

CTransaction& TransactionOf(FormMgrTag* part)
{
    return TransactionOf(FormMgrGetWindow(part));
}

// The page arrives as the plain number that a BindPage event carries. The negation reverses what
// SubFormSetOffsets reports, so its zero becomes 1 and anything else becomes 0, and the procedures
// below pass that on as their own answer.
long long BindPart(long long page, int itemList, BindingList bindings)
{
    return !SubFormSetOffsets(FormValueAs<SubFormTag>(page), GetTxnFormInstance(), itemList, 0, std::move(bindings));
}

Util::TString Money(const BalType& amount, const CCurrency& currency)
{
    return Money2StrWithCurrencyFormat(amount, currency.GetForeignCurrencyFormat());
}

// Reads the name from the transaction anew on each call and keeps nothing, so the panel follows
// whatever name the form holds at that moment.
void ShowNameHistory(FormMgrTag* part)
{
    using namespace HistoryControl;
    const CName name = TransactionOf(part).GetName();
    const BalType owed = name.GetTotalEndingBal();
    FormMgrSetObjTitle(part, kName, name.GetFullName());
    FormMgrSetObjTitle(part, kContact, name.GetContact1());
    FormMgrSetObjTitle(part, kPhone, name.GetTel1());
    FormMgrSetObjTitle(part, kEmail, name.GetEmail());
    // A vendor's balance is shown with its sign turned, so an ending balance of -250 reads as 250.
    FormMgrSetObjTitle(part, kBalance, Money(name.IsVendor() ? -owed : owed, name.GetCurrency()));
    FormMgrSetObjTitle(part, kCreditLimit, Money(name.GetCreditLimit(), name.GetCurrency()));
    // The limit's text is written even when it is unset, so the amount and its title have to be
    // hidden together afterwards.
    FormMgrShowMultObj(part, std::array{kCreditLimit, kCreditLimitTitle}, !name.GetCreditLimit().IsUnset());
}

// A header that cannot be read leaves request.texts as it came. Amounts lose their sign, so -80 is
// shown as 80.
void DescribeTransaction(RecNum transaction, RowRequest& request)
{
    // Columns count from 1, while the rows asked for count from 0.
    enum Column { kDate = 1, kKind, kAmount };
    if (TargType header; ReadHeaderTarget(transaction, header))
        request.texts = {{kDate, DateToString(header.GetDate())},
                         {kKind, NameOfView(header.GetView())},
                         {kAmount, Money(header.GetAmount().Abs(), header.GetCurrency())}};
}

// What value1 carries depends on the event: the page for BindPage, a RowRequest for GetRow. The
// row count and the rows come from the same cached list, so they agree as long as the
// transaction's name stays the same between the two events.
long long NameHistoryProc(FormMgrTag* part, FormEvent event, FormObjTag*, short, long long value1, long long)
{
    // Binding is answered before the form and its transaction are looked up, since it needs
    // neither.
    if (event == FormEvent::BindPage)
        return BindPart(value1, NameHistorySubform::kControl, {Bind::Rows(nullptr)});
    CStyleUI& form = *FormWinGetRefCon<CStyleUI>(FormMgrGetWindow(part));
    const std::vector<RecNum>& latest = form.GetNameHistory().LatestWith(form.GetTransaction().GetName().GetRecNum());
    if (event == FormEvent::GetRowCount) {
        // The table asks whenever the form is refreshed, which is when the name or its balance may have changed.
        ShowNameHistory(part);
        return std::ssize(latest);
    }
    // The value is converted for other events too, but the request is read only once the event has
    // proved to be GetRow, so the order of the two tests matters. With 30 transactions the last
    // row served is 29.
    if (auto* request = FormValueAs<RowRequest>(value1);
        event == FormEvent::GetRow && request->row < std::ssize(latest))
        DescribeTransaction(latest[static_cast<std::size_t>(request->row)], *request);
    return 0;
}

long long PaymentMethodProc(FormMgrTag* part, FormEvent event, FormObjTag*, short, long long value1, long long)
{
    if (event != FormEvent::BindPage)
        return 0;
    return BindPart(value1, kPaymentMethodPart,
                    {Bind::List(PaymentMethodBinder(TransactionOf(part)), FormList::PaymentMethods)});
}

} // namespace

FormMgrProc NameHistorySubform::GetSubFormProc()
{
    return NameHistoryProc;
}

// Visible is the default: just a value that compares equal to "off" hides the panel, and an
// unknown word leaves it on.
bool NameHistorySubform::PreferenceIsToBeVisible()
{
    return Util::CompareStrings(GetPrivateProfileString(IniFile::Data, "Display", "NameHistory"), "off") != 0;
}

// Width that the window gains moves the control sideways, and height makes it taller: 40 and 25
// shift it by 40 and stretch it by 25.
void NameHistorySubform::ResizeIfShown(FormWinTag* window, int dx, int dy)
{
    FMOffsetObjRect(FormWinGetMgrHandle(window), kControl, dx, 0);
    FMResizeObjRect(FormWinGetMgrHandle(window), kControl, 0, dy);
}

// Remembers the list of one name. std::exchange stores the new name and yields the old one, so
// asking for 7, 7 and 9 in turn queries at most once for 7 and once for 9. The list is not renewed
// while the name stays the same. The reference returned is to the cache itself, so a later call
// with another name changes what it shows.
const std::vector<RecNum>& NameHistorySubform::LatestWith(RecNum name)
{
    constexpr int kMostRows = 30;
    if (std::exchange(m_Name, name) != name)
        m_Latest = ListLatestTransactions(CName(name), kMostRows);
    return m_Latest;
}

FormMgrProc COnlinePaymentParentFormUI::GetSubFormProc()
{
    return PaymentMethodProc;
}

void COnlinePaymentParentFormUI::RepositionFormElements(FormWinTag* window, int dx, int dy,
                                                        std::initializer_list<short> ids)
{
    for (const short id : ids)
        FMOffsetObjRect(FormWinGetMgrHandle(window), id, dx, dy);
}

// The layout is chosen while the page is bound, from the view that the transaction has then. A
// sales order gets its own item list with the customer message alone; other views bind the vendor
// message as well.
long long StyleUITblFooterProc(FormMgrTag* footer, FormEvent event, FormObjTag*, short, long long value1, long long)
{
    if (event != FormEvent::BindPage)
        return 0;
    CTransaction& transaction = TransactionOf(footer);
    const Binding message = Bind::List(CustomerMessageBinder(transaction), FormList::Messages);
    if (transaction.GetView() == TViewType::SalesOrder)
        return BindPart(value1, kOrderFooter, {message});
    return BindPart(value1, kFooter, {message, Bind::Memo(VendorMessageBinder(transaction))});
}

// The total is the amount of target 0, and the other figures follow from it. An invoice with a
// total of 107, a tax total of -7 and a balance of 50 gives tax 7, subtotal 107 - 7 = 100 and
// payments 50 - 107 = -57.
void ShowTotals(FormMgrTag* footer, CTransaction& transaction)
{
    using namespace TxnFooterCell;
    const TransTag& trans = transaction.GetTrans();
    const TViewType view = trans.GetView();
    // A title and its amount are two controls whose numbers lie kAmount apart, so both are shown
    // or hidden as one. Credits have their sign turned: -107 reads as 107.
    const auto show = [&](short cell, const BalType& amount, bool applies) {
        const BalType readable = IsCredit(view) ? -amount : amount;
        FormMgrSetObjTitle(footer, cell + kAmount, Money(readable, trans.GetTarget(0)->GetCurrency()));
        FormMgrShowObj(footer, cell, applies);
        FormMgrShowObj(footer, cell + kAmount, applies);
    };
    const BalType total = trans.GetTarget(0)->GetAmount();
    const BalType tax = -trans.GetTaxTotal();
    // Invoices and credit memos show payments and balance even while nothing is linked to them;
    // other views need a link first.
    const bool hasBalance = view == TViewType::Invoice || view == TViewType::CreditMemo || !trans.GetLinks().empty();
    // Without tax the subtotal would equal the total, so both lines disappear.
    show(kSubtotal, total - tax, !tax.IsZero());
    show(kTax, tax, !tax.IsZero());
    show(view == TViewType::SalesOrder ? kOrderTotal : kTotal, total, true);
    show(kPayments, trans.GetTransBalance() - total, hasBalance);
    show(kBalance, trans.GetTransBalance(), hasBalance);
    // This sets the caption, whereas show() has written to the amount beside it. Trim removes the
    // joining space when the percentage text is empty.
    FormMgrSetObjTitle(footer, kTax,
                       Util::Trim(TextOf(TxnFormText::Tax) + ' ' + GetTaxPercentString(transaction.GetTEditHandle())));
}

void EInvoiceEditLinkCallback(FormWinTag*)
{
    ExecuteCommand(CCommandAndArgs("vtw:online_billing_settings"));
}

// Reckons with a due date that has passed: the count runs from that date to today, and goes into
// the text after the date.
void PastDueLinkCallback(FormWinTag* window)
{
    const DateType32 due = TransactionOf(window).GetTrans().GetTarget(0)->GetDueDate();
    VTInfoMsgO(Util::Substitute(TextOf(TxnFormText::DaysLate),
                                {DateToString(due), std::to_string(DaysBetween(due, Today()))}));
}

// The heading ends with a line break and each entry begins with one, which leaves a blank line
// between the heading and the first entry. With no links the heading stands alone. Amounts are in
// the currency of this transaction.
void SeeHistoryLinkCallback(FormWinTag* window)
{
    const TransTag& trans = TransactionOf(window).GetTrans();
    Util::TString text = TextOf(TxnFormText::PaymentsSoFar) + '\n';
    for (const TransactionLink& link : trans.GetLinks())
        text += '\n' + DateToString(link.date) + "   " + NameOfView(link.otherView) + "   " +
                Money(link.amount, trans.GetTarget(0)->GetCurrency());
    VTInfoMsgO(text);
}
