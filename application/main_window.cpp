// The main window: for one kind of form at a time, the transactions and the templates.
#include "application/desktop.h"
#include "desktop_actions.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/windows/form_window.h"
#include "host/windows/menu.h"
#include "host/windows/table.h"

#include <algorithm>

namespace {

using namespace MainControl;

class MainWindow final : private CNotify<CNotifyDataTransChanged>, public std::enable_shared_from_this<MainWindow>
{
public:
    FormWinTag* Open()
    {
        return FormWinMultiPosCreateWithTxnView(
            {.module = GetVTWinInstance(),
             .itemList = kMainWindow,
             .proc = Proc,
             .refCon = this,
             .bindings = {Bind::Choice(&m_Kind), Bind::Rows(&m_TransactionRow), Bind::Rows(&m_TemplateRow)}});
    }

private:
    static long long Proc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long value1, long long)
    {
        const auto main = FormWinGetRefCon<MainWindow>(window)->shared_from_this();
        main->m_Window = window;
        return main->OnEvent(event, id, value1);
    }

    long long OnEvent(FormEvent event, short id, long long value1)
    {
        switch (event) {
        case FormEvent::Create:
            m_Self = shared_from_this();
            Reload();
            break;
        case FormEvent::Activate:
            Reload();
            break;
        case FormEvent::Destroy:
            m_Self.reset();
            break;
        case FormEvent::GetRowCount:
            return id == kTransactions ? std::ssize(m_Transactions) : std::ssize(m_Templates);
        case FormEvent::GetRow:
            id == kTransactions ? DescribeTransaction(*FormValueAs<RowRequest>(value1))
                                : DescribeTemplate(*FormValueAs<RowRequest>(value1));
            break;
        case FormEvent::DataChanged:
            if (id == kKinds) {
                m_TransactionRow = m_TemplateRow = 0;
                Reload(kNoRecord);
            }
            EnableButtons();
            break;
        case FormEvent::SetMenuState:
            for (const DesktopSelection selection = Selection(); const DesktopAction& action : DesktopActions())
                FormValueAs<MenuState>(value1)->menu.ChangeEnabledStatus(action.command, action.applies(selection));
            break;
        case FormEvent::Command:
            if (value1 == DesktopCommand::kExit)
                FormWinAskToCloseAll();
            else
                Run(value1 == FormCommand::kPrint ? DesktopCommand::kPrint : value1);
            break;
        case FormEvent::BeforeKey:
            return OnKey(FormValueAs<KeyInfo>(value1)->key);
        case FormEvent::Click:
            Run(id == kTransactions ? CommandForDoubleClick() : id == kTemplates ? DesktopCommand::kCustomize : id);
            break;
        default:
            break;
        }
        return 0;
    }

    /// Ctrl+Q quits as Exit does. Esc, which closes the other windows, would close this one and with it the program.
    static bool OnKey(FormKey key)
    {
        if (key == FormKey::CtrlQ)
            FormWinAskToCloseAll();
        return key == FormKey::CtrlQ || key == FormKey::Escape;
    }

    void Notify(const CNotifyDataTransChanged*) override
    {
        TableInval(FormWinGetObjRefHandle(m_Window, kTransactions));
    }

    TViewType View() const { return ConvertCFTypeToTViewType(m_Kind); }
    short CommandForDoubleClick() const
    {
        return HasScreenForm(m_Kind) ? DesktopCommand::kOpen : DesktopCommand::kPreview;
    }

    DesktopSelection Selection() const
    {
        DesktopSelection selection{m_Window, m_Kind, kNoRecord, {}};
        if (m_TransactionRow < m_Transactions.size())
            selection.transaction = m_Transactions[m_TransactionRow];
        if (m_TemplateRow < m_Templates.size())
            selection.style.SetRecNum(m_Templates[m_TemplateRow].GetRecNum());
        return selection;
    }

    void Run(long long command)
    {
        const auto actions = DesktopActions();
        const auto action = std::ranges::find(actions, command, &DesktopAction::command);
        const DesktopSelection selection = Selection();
        if (action == actions.end() || !action->applies(selection))
            return;
        RecNum endedOn = selection.style.GetRecNum();
        if (const auto* toTemplate = std::get_if<DesktopAction::RunToTemplate>(&action->run))
            endedOn = (*toTemplate)(selection).GetRecNum();
        else
            std::get<DesktopAction::Run>(action->run)(selection);
        if (m_Self)
            Reload(endedOn);
    }

    RecNum SelectedTemplate() const
    {
        return m_TemplateRow < m_Templates.size() ? m_Templates[m_TemplateRow].GetRecNum() : kNoRecord;
    }

    void Reload() { Reload(SelectedTemplate()); }

    /// The highlight stays on its template, which a new copy or a deletion moves to another row.
    void Reload(RecNum selected)
    {
        m_Transactions = ListTransactions(View());
        m_Templates = ListCustomStyles({m_Kind});
        const auto row = std::ranges::find(m_Templates, selected, &CCustomStyle::GetRecNum);
        if (row != m_Templates.end())
            m_TemplateRow = static_cast<std::size_t>(row - m_Templates.begin());
        else
            m_TemplateRow = std::min(m_TemplateRow, m_Templates.empty() ? 0 : m_Templates.size() - 1);
        m_Default = ELStyleGetDefaultForView(View()).GetRecNum();
        FormWinSetTitle(m_Window, PrefGetPrefHandle()->GetCompanyName());
        FormWinRefresh(m_Window);
        EnableButtons();
    }

    void EnableButtons() const
    {
        for (const DesktopSelection selection = Selection(); const DesktopAction& action : DesktopActions())
            FormWinEnableObj(m_Window, action.command, action.applies(selection));
    }

    void DescribeTransaction(RowRequest& request) const
    {
        enum Column { kNumber = 1, kDate, kName, kAmount, kToPrint };
        TargType header;
        if (request.row >= std::ssize(m_Transactions) ||
            !ReadHeaderTarget(m_Transactions[static_cast<std::size_t>(request.row)], header))
            return;
        const CurrencyFormat& money = header.GetCurrency().GetForeignCurrencyFormat();
        request.texts = {
            {kNumber, header.GetDocument()},
            {kDate, DateToString(header.GetDate())},
            {kName, header.GetName().IsValid() ? header.GetName().GetFullName() : header.GetItem().GetName()},
            {kAmount, Money2StrWithCurrencyFormat(header.GetAmount().Abs(), money)}};
        request.checks[kToPrint] = header.GetToBePrinted();
    }

    void DescribeTemplate(RowRequest& request) const
    {
        enum Column { kName = 1, kDefault, kPredefined, kInactive };
        if (request.row >= std::ssize(m_Templates))
            return;
        const CCustomStyle& element = m_Templates[static_cast<std::size_t>(request.row)];
        request.texts[kName] = element.GetName();
        request.checks = {{kDefault, element.GetRecNum() == m_Default},
                          {kPredefined, element.GetIsPredefined()},
                          {kInactive, element.GetIsHidden()}};
    }

    /// The open window keeps this object alive.
    std::shared_ptr<MainWindow> m_Self;
    FormWinTag* m_Window = nullptr;
    CustomFormType m_Kind = CustomFormType::Invoice;
    std::vector<RecNum> m_Transactions;
    std::vector<CCustomStyle> m_Templates;
    RecNum m_Default = kNoRecord;
    std::size_t m_TransactionRow = 0;
    std::size_t m_TemplateRow = 0;
};

} // namespace

FormWinTag* OpenMainWindow()
{
    return std::make_shared<MainWindow>()->Open();
}
