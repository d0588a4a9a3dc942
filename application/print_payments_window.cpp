/*
 * Lets the user check payments in a table, choose a template and preview or print them. The rows
 * are read once when the window object is made; the table works on them through a single shared
 * record, which is filled from a row to show it and copied back when its check changes. Printing
 * then hands over the rows with their checks.
 */
#include "application/payment_printing.h"
#include "host/base/resources.h"
#include "host/company/ledger.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"

namespace {

using namespace PrintPaymentsControl;
using namespace PrintPaymentsColumn;

struct PaymentRow
{
    RecNum payment = kNoRecord;
    bool checked = false;
    Util::TString date{};
    Util::TString number{};
    Util::TString name{};
    Util::TString amount{};
};

/// Those that are marked "to be printed" start checked.
std::vector<PaymentRow> ListPayments(TViewType view)
{
    std::vector<PaymentRow> rows;
    TargType header;
    for (const RecNum payment : ListTransactions(view)) {
        // A payment whose header cannot be read is left out of the table, and so can never be
        // printed from it.
        if (!ReadHeaderTarget(payment, header))
            continue;
        const CurrencyFormat& format = header.GetCurrency().GetForeignCurrencyFormat();
        // The amount is shown without its sign, in the format of the payment's own currency: -25
        // appears as 25 behind the currency symbol.
        rows.push_back({payment, header.GetToBePrinted(), DateToString(header.GetDate()), header.GetDocument(),
                        header.GetName().GetFullName(),
                        format.symbol + Money2StrWithCurrencyFormat(header.GetAmount().Abs(), format)});
    }
    return rows;
}

class PrintPaymentsWindow
{
public:
    explicit PrintPaymentsWindow(TViewType view)
        : m_View(view), m_Template(ELStyleGetDefaultForView(view).GetRecNum()), m_Rows(ListPayments(view))
    {}

    void Run(HWND parent)
    {
        ValueList templates;
        for (const CCustomStyle& element : ListCustomStyles({ConvertTViewTypeToCFType(m_View)}))
            templates.push_back({element.GetName(), element.GetRecNum()});
        FormWinCreate({.module = GetVTWinInstance(),
                       .itemList = kPrintPaymentsWindow,
                       .proc = WindowProc,
                       .refCon = this,
                       .parent = parent,
                       .bindings = {Bind::Choice(&m_Template, std::move(templates)), Bind::Table(RowsProc)}});
    }

private:
    static long long WindowProc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long, long long)
    {
        constexpr int kReceiptsTitle = 1;
        constexpr int kStubsTitle = 2;
        PrintPaymentsWindow& self = *FormWinGetRefCon<PrintPaymentsWindow>(window);
        if (event == FormEvent::Create)
            FormWinSetTitle(window, HostString(kPrintPaymentsWindow,
                                               self.m_View == TViewType::Payment ? kReceiptsTitle : kStubsTitle));
        return event == FormEvent::Click ? ToAnswer(self.OnClick(window, id)) : 0;
    }

    /// The table's one record is this object's own.
    static long long RowsProc(ZoritTableTag* table, TableMessage message, long long row, long long)
    {
        PrintPaymentsWindow& self = *FormWinGetRefCon<PrintPaymentsWindow>(FormWinGetHandleFromTable(table));
        if (message == TableMessage::GetRowCount)
            return static_cast<long long>(self.m_Rows.size());
        if (message == TableMessage::NewRecord)
            return ToFormValue(&self.m_Record);
        // GetRow copies a whole row into the shared record, to which the columns are bound. SetRow
        // copies back only the check, the one column that can be edited.
        if (message == TableMessage::BindColumns)
            self.BindColumns(table);
        else if (message == TableMessage::GetRow)
            self.m_Record = self.m_Rows.at(row);
        else if (message == TableMessage::SetRow)
            self.m_Rows.at(row).checked = self.m_Record.checked;
        return 0;
    }

    void BindColumns(ZoritTableTag* table)
    {
        // The lambda refers to a field of the shared record rather than copying its text, so each
        // row shows what GetRow has just put there. The empty second function means that edits are
        // not stored.
        const auto shown = [](const Util::TString& text) {
            return Bind::LongText(ValueSource([&text] { return ControlValue(text); }, {}));
        };
        TableSetOffsets(table, {{kCheck, Bind::Check(&m_Record.checked)},
                                {kDate, shown(m_Record.date)},
                                {kNumber, shown(m_Record.number)},
                                {kName, shown(m_Record.name)},
                                {kAmount, shown(m_Record.amount)}});
    }

    // When printing does not succeed the window stays open with its checks intact, so the user can
    // try again.
    ClickResult OnClick(FormWinTag* window, short id)
    {
        if (id == kPreview || id == FormButton::kPrint)
            return Print(id == kPreview) ? ClickResult::CloseWithId : ClickResult::StayOpen;
        if (id != kSelectAll && id != kSelectNone)
            return ClickResult::Default;
        for (PaymentRow& row : m_Rows)
            row.checked = id == kSelectAll;
        // The checks were changed in the rows and not through the table, which therefore has to be
        // told to draw them again.
        TableInval(FormWinGetObjRefHandle(window, kTable));
        return ClickResult::StayOpen;
    }

    bool Print(bool preview) const
    {
        FOTxlTag list;
        // Unchecked rows are passed along too, with their flag; choosing among them is left to the
        // printing.
        for (const PaymentRow& row : m_Rows)
            list.rows.push_back({row.payment, m_View, row.checked});
        return PrintPaymentForms(list, CCustomStyle(m_Template), preview);
    }

    TViewType m_View;
    RecNum m_Template;
    std::vector<PaymentRow> m_Rows;
    // The table and its columns hold addresses inside this record, so it has to stay in place
    // while the window is open.
    PaymentRow m_Record;
};

} // namespace

void ShowPrintPaymentsWindow(HWND parent, TViewType view)
{
    PrintPaymentsWindow(view).Run(parent);
}
