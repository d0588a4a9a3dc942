// An open transaction form: it keeps the transaction, saves it, and leads to printing and customization.
#include "application/desktop.h"
#include "application/transaction_form_ids.h"
#include "core/style_registry.h"
#include "customize/customization.h"
#include "desktop_actions.h"
#include "forms/orders/build_style.h"
#include "forms/orders/purchase_order_style.h"
#include "forms/orders/sales_order_style.h"
#include "forms/sales/cash_sale_style.h"
#include "forms/sales/credit_memo_style.h"
#include "forms/sales/invoice_style.h"
#include "host/application/list_choices.h"
#include "host/application/style_ui.h"
#include "host/base/messages.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/printing/pdf_support.h"
#include "host/windows/choosers.h"
#include "host/windows/form_window.h"
#include "host/windows/palette.h"
#include "host/windows/table.h"
#include "print/pdf_output.h"
#include "transaction_form_parts.h"

#include <algorithm>

namespace {

using namespace TxnFormControl;

/// A control of a form and the label before it.
struct Labelled
{
    // Both numbers stay kNoControl where a kind of form lacks the control, as the site does on an
    // invoice.
    short label = kNoControl;
    short control = kNoControl;
};

/// What differs between the forms.
struct FormKind
{
    TViewType view;
    FormWinTag* (*show)(CStyleUI&);
    short table;
    // A change in this control reshapes the whole form through UseTemplate, while a change in
    // another one only refreshes it.
    short templateChoice;
    Labelled classChoice{};
    Labelled taxCode{};
    Labelled site{};
    Labelled receivable{};
};

template <typename Style, typename Transaction>
FormWinTag* Show(CStyleUI& form)
{
    // Neither cast is checked. They hold because the row of kFormKinds is chosen by the
    // transaction's own view and the style is made for that same view, so the view, style and
    // transaction class in a row must agree.
    return static_cast<Style*>(form.GetFormStyle())
        ->m_Show(form.GetTransaction().GetRecNum(), static_cast<Transaction&>(form.GetTransaction()), form);
}

// The purchase order's template decides about its tax code.
// clang-format off
constexpr FormKind kFormKinds[] = {
    {TViewType::Invoice,       Show<InvoiceStyle, CInvoice>,             641,   696,   {606, 607},     {698, 660}, {}, {604, 605}},
    {TViewType::CashSale,      Show<CashSaleStyle, CCashSale>,           641,   696,   {606, 607},     {698, 660}},
    {TViewType::CreditMemo,    Show<CreditMemoStyle, CCreditMemo>,       641,   696,   {606, 607},     {698, 660}, {}, {604, 605}},
    {TViewType::PurchaseOrder, Show<PurchaseOrderStyle, CPurchaseOrder>, 641,   696,   {606, 607},     {},         {716, 715}},
    {TViewType::SalesOrder,    Show<SalesOrderStyle, CSalesOrder>,       30020, 30060, {30024, 30025}, {30026, 30027}},
    {TViewType::BuildAssembly, Show<BuildStyle, CBuildAssembly>,         30509, 30523},
};
// clang-format on

const FormKind* FindFormKind(TViewType view)
{
    // The result points into a constant table that lasts as long as the program, so a form can
    // keep a reference to its row. A view without a row gives null.
    const auto* kind = std::ranges::find(kFormKinds, view, &FormKind::view);
    return kind == std::end(kFormKinds) ? nullptr : kind;
}

std::optional<TxnFormText> StateOfOrder(const TargType& header)
{
    // Closing by hand takes precedence: an order that is both closed by hand and fully invoiced is
    // shown as closed.
    if (header.GetManuallyClosed())
        return TxnFormText::Closed;
    if (!header.GetInvoiced())
        return std::nullopt;
    return header.GetView() == TViewType::PurchaseOrder ? TxnFormText::ReceivedInFull : TxnFormText::InvoicedInFull;
}

/// What a stamp would say across the printed form.
std::optional<TxnFormText> StatusOf(const CTransaction& transaction)
{
    // The first state that applies hides the later ones, so the order matters: a voided invoice
    // that is also settled says void, not paid.
    if (transaction.IsVoid())
        return TxnFormText::Void;
    if (transaction.IsPending())
        return TxnFormText::Pending;
    if (const auto* invoice = dynamic_cast<const CInvoice*>(&transaction); invoice && invoice->IsSettled())
        return TxnFormText::Paid;
    if (GiveRefundForm::IsTransactionLinkedToRefund(transaction))
        return TxnFormText::Refunded;
    return StateOfOrder(*transaction.GetTrans().GetTarget(0));
}

// A form owns its transaction and is itself owned by s_Open from a successful Open until the
// Destroy event. It must be created as a shared pointer, because Open and OnEvent both call
// shared_from_this. Events come in through OnEvent; a change of template goes through UseTemplate
// and a change of data through Refresh.
class TransactionForm final : public CStyleUI,
                              private CNotify<CNotifyDataTransChanged>,
                              public std::enable_shared_from_this<TransactionForm>
{
public:
    // The base class is initialized first, while the parameter still holds the transaction. Moving
    // the pointer afterwards does not move the object, so the base's reference stays valid.
    TransactionForm(std::unique_ptr<CTransaction> transaction, const FormKind& kind)
        : CStyleUI(*transaction), m_Owned(std::move(transaction)), m_Kind(kind)
    {}

    /// The forms that are open. Each takes itself out with its window.
    static inline std::vector<std::shared_ptr<TransactionForm>> s_Open;

    FormWinTag* Open()
    {
        FormWinTag* window = MakeFormStyle() ? m_Kind.show(*this) : nullptr;
        if (!window)
            return nullptr;
        // Until here the caller's pointer keeps the form alive, also for events sent while the
        // window is being made. If no window came, the form is not listed and goes away with that
        // pointer.
        s_Open.push_back(shared_from_this());
        // Only now does the template spread the boxes, and know the limits of the bar.
        FinishLayout();
        return window;
    }

    void SetCustomStyle(const CCustomStyle& style) override
    {
        // Choosing the template already in use does not edit the transaction, but the form is
        // still laid out anew.
        if (style != GetCustomStyle())
            GetTransaction().Edit().GetMaster()->Data().customStyle = style.GetRecNum();
        UseTemplate();
    }

    long long OnEvent(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                      long long value2) override
    {
        // The Destroy event removes the list's pointer to this form. Without this second one, the
        // object could be deleted while its own method is still running.
        const auto keptAlive = shared_from_this();
        // The base handles the event first, so Furnish works on controls that the template has
        // already arranged. Its answer is returned only where the switch gives none of its own.
        const long long answer = CStyleUI::OnEvent(window, event, object, id, value1, value2);
        switch (event) {
        case FormEvent::Create:
        case FormEvent::Reposition:
            Furnish();
            break;
        case FormEvent::Lock:
            // The window expects the opposite of the method's result: 0 when the lock is held, 1
            // when it was refused. Save is answered in the same way.
            return !Lock();
        case FormEvent::DataChanged:
            id == m_Kind.templateChoice ? UseTemplate() : Refresh();
            break;
        case FormEvent::Click:
            return ToAnswer(OnClick(id));
        case FormEvent::IsDirty:
            return GetTransaction().IsChanged();
        case FormEvent::QueryClose:
            // When value2 is 0, the user is not asked and the answer is 0.
            return value2 == 0 ? 0 : ToAnswer(AskToSave());
        case FormEvent::Save:
            return !Save();
        case FormEvent::Destroy:
            std::erase(s_Open, keptAlive);
            break;
        default:
            break;
        }
        return answer;
    }

private:
    /// A transaction that has been printed, from this form or elsewhere, is no longer to be printed: in the company
    /// file, and on this form, so that a later save does not put the mark back.
    void Notify(const CNotifyDataTransChanged* change) override
    {
        TEditTag& edit = *GetTransaction().GetTEditHandle();
        // A stored transaction is recognized by its record number. One that is not in the file yet
        // is recognized by its edit object instead.
        const bool ofThis = edit.ExistsInFile() ? change->recNum == edit.trans.GetRecNum() : change->edit == &edit;
        if (change->change != TransChange::Printed || !ofThis || !edit.trans.GetTarget(0)->GetToBePrinted())
            return;
        // For a stored transaction the file is changed first, and the form's mark is cleared only
        // if that succeeds, so the two do not drift apart. An unsaved one has only the form's mark
        // to clear.
        if (!edit.ExistsInFile() || SetTransactionToBePrinted(edit.trans.GetRecNum(), false))
            edit.trans.GetTarget(0)->Data().toBePrinted = false;
    }

    FormMgrTag* Controls() const { return FormWinGetMgrHandle(GetWindow()); }
    ZoritTableTag* Table() const { return FormWinGetObjRefHandle(GetWindow(), m_Kind.table); }
    CustomFormType Kind() const { return ConvertTViewTypeToCFType(m_Kind.view); }

    bool MakeFormStyle()
    {
        // A transaction without a valid template passes null to StyleNew instead of an element.
        CCustomStyle element = GetCustomStyle();
        SetFormStyle(
            std::unique_ptr<CFormStyle>(StyleNew(Kind(), element.IsValid() ? &element : nullptr, kDefaultFeature)));
        return GetFormStyle() != nullptr;
    }

    /// A template only ever hides and moves up, so the next one starts from the layout's own controls.
    void UseTemplate()
    {
        // The new style must exist before the layout is reset and finished, since those steps
        // arrange the controls for the current template.
        MakeFormStyle();
        FormObjSetChoices(FormWinGetObjHandle(GetWindow(), m_Kind.templateChoice),
                          TemplateChoices(Kind(), GetCustomStyle().GetRecNum()));
        FormWinResetLayout(GetWindow());
        FinishLayout();
    }

    void FinishLayout()
    {
        constexpr short kLayOutAgain = -1;
        if (FormWinGetObjHandle(GetWindow(), NameHistorySubform::kControl) &&
            !NameHistorySubform::PreferenceIsToBeVisible()) {
            // The template gives the history's room to the other controls, as if the window were that much wider.
            const SIZE size = FormWinGetSize(GetWindow());
            FormWinHideObj(GetWindow(), NameHistorySubform::kControl);
            // The event reports a width that the window does not have: with a window 800 wide and
            // a history 150 wide, the controls are arranged for 950. FMSetSize then puts the real
            // 800 back.
            FormWinSendEvent(GetWindow(), FormEvent::Resize, size.cx + NameHistorySubform::kWidth, size.cy);
            FMSetSize(Controls(), size.cx, size.cy);
        }
        FormWinRestart(GetWindow(), kLayOutAgain);
    }

    // Only hides, and never shows a control again; that is left to the layout reset in
    // UseTemplate.
    void HideUnless(bool needed, Labelled controls) const
    {
        if (!needed)
            FormMgrShowMultObj(Controls(), std::array{controls.label, controls.control}, false);
    }

    /// Does what is not the template's business, once the template has shaped the form.
    void Furnish()
    {
        FormObjSetColor(FormWinGetObjHandle(GetWindow(), kSheet), GetZoritColor(ZoritColor::White));
        FormObjSetColor(FormWinGetObjHandle(GetWindow(), kBuildBar), GetZoritColor(ZoritColor::Bar));
        const PrefsTag& preferences = *PrefGetPrefHandle();
        HideUnless(preferences.GetUseClasses(), m_Kind.classChoice);
        HideUnless(preferences.GetSalesTaxEnabled(), m_Kind.taxCode);
        HideUnless(preferences.GetMultiSite(), m_Kind.site);
        // With a single receivable account there is nothing to choose, so the control appears from
        // two accounts on.
        HideUnless(ListChoices(FormList::Receivables).size() > 1, m_Kind.receivable);
        if (m_Kind.view == TViewType::SalesOrder)
            ShowOrderProgress();
        ShowState();
    }

    void ShowOrderProgress() const
    {
        constexpr int kInvoicedColumn = 14;
        constexpr int kBackorderedColumn = 16;
        const TransTag& order = GetTransaction().GetTrans();
        // A new order cannot have been invoiced yet, so this column waits until the order is
        // stored.
        if (!order.GetMaster()->IsNew())
            TableShowColumn(Table(), kInvoicedColumn);
        const auto started = [](const TargType& line) { return !line.Data().fulfilledQuantity.IsZero(); };
        // Backorders are shown only for an order in progress: one fulfilled line out of three is
        // enough, but once the whole order is invoiced the column stays hidden.
        if (std::ranges::any_of(order.Lines(), started) && !order.GetTarget(0)->GetInvoiced())
            TableShowColumn(Table(), kBackorderedColumn);
    }

    // Sets every item anew at each call, including those that no longer apply, so that a status or
    // card from before an edit does not linger.
    void ShowState() const
    {
        CTransaction& transaction = GetTransaction();
        FormWinSetTitle(GetWindow(), NameOfTransaction(m_Kind.view, transaction.GetDocNumber()));
        ShowTotals(TableGetFooterForm(Table()), transaction);
        const auto status = StatusOf(transaction);
        FormMgrSetObjTitle(Controls(), kStatus, status ? Util::MakeUppercase(TextOf(*status)) : "");
        const CARCreditCardPmtData* card = transaction.GetCreditCardPmtData();
        FormMgrSetObjTitle(Controls(), kCard, card ? card->GetCreditCardNumber() : "");
        if (const auto* invoice = dynamic_cast<const CInvoice*>(&transaction)) {
            FormMgrShowObj(Controls(), kPastDue, TxnUtilIsPastDue(*invoice));
            FormMgrShowObj(Controls(), kSeeHistory, !invoice->GetTrans().GetLinks().empty());
        }
        // The save button follows the transaction's changes only when this runs, so code that
        // edits or saves has to end in a refresh.
        FormMgrEnableObj(Controls(), kSave, transaction.IsChanged());
    }

    void Refresh() const
    {
        ShowState();
        FormWinRefresh(GetWindow());
    }

    ClickResult OnClick(short id)
    {
        CFormStyle& style = *GetFormStyle();
        switch (id) {
        case FormButton::kPrint:
            // Printing is sent to the window as a command, whereas the preview calls the style
            // directly.
            FormWinSendEvent(GetWindow(), FormEvent::Command, FormCommand::kPrint);
            break;
        case kPreview:
            style.PrintForm(GetWindow(), true);
            break;
        case kSaveAsPdf:
            SaveAsPdf(style);
            break;
        case kCustomize:
            FormsCustomizationProcess(Util::TString(CustomizeEntry::kHeader), GetWindow());
            // Customizing can leave a record lock behind without any edit. It is released then,
            // but kept if there are changes still to be saved.
            if (!GetTransaction().IsChanged())
                m_Lock.reset();
            break;
        case kSave:
            // The result is not needed: a failed save has already been explained to the user, and
            // the form stays open either way.
            Save();
            break;
        case kClose:
            return OnCloseButton();
        default:
            return ClickResult::Default;
        }
        return ClickResult::StayOpen;
    }

    /// Proposes the form's kind and number as the file's name, and says where the file went.
    void SaveAsPdf(const CFormStyle& style)
    {
        const std::optional<std::string> file =
            AskWherePdfGoes(GetWindow(), m_Kind.view, GetTransaction().GetDocNumber());
        if (!file)
            return;
        // Stays in scope during SaveAsPDF, which is not given the file name itself.
        const PresetPdfFile chosen(*file);
        if (SaveAsPDF(&GetTransaction(), GetWindow(), style.m_GetDocType(), GFX_JOBEND_DIALOG_TYPE::None))
            TellWherePdfWasSaved(*file);
    }

    ClickResult OnCloseButton() const
    {
        using enum FormQueryCloseActionType;
        // An unchanged transaction closes without a question. Otherwise yes becomes CloseWithId,
        // no becomes Cancel, which drops the changes, and anything else keeps the form open.
        // Nothing is saved here.
        const FormQueryCloseActionType action = GetTransaction().IsChanged() ? AskToSave() : Discard;
        return action == Discard  ? ClickResult::Cancel
               : action == Accept ? ClickResult::CloseWithId
                                  : ClickResult::StayOpen;
    }

    static FormQueryCloseActionType AskToSave()
    {
        using enum FormQueryCloseActionType;
        const Answer answer = YesNoCancelMsgO(TextOf(TxnFormText::SaveTitle), TextOf(TxnFormText::SaveQuestion));
        return answer == Answer::Yes ? Accept : answer == Answer::No ? Discard : StayOpen;
    }

    static void Explain(const LockReturnInfoType& refusal)
    {
        VTWarnMsgO(refusal.state == LockState::InUse ? Util::Substitute(TextOf(TxnFormText::InUse), {refusal.holder})
                   : refusal.state == LockState::Changed ? TextOf(TxnFormText::ChangedElsewhere)
                                                         : TextOf(TxnFormText::NotSaved));
    }

    bool Lock()
    {
        LockReturnInfoType answer;
        // A lock that is already held is reused, so only the first edit asks for one. A refusal is
        // explained here, and the caller just learns that it failed.
        if (!m_Lock && !(m_Lock = LockTransaction(GetTransaction().GetRecNum(), &answer)))
            Explain(answer);
        return m_Lock != nullptr;
    }

    bool Save()
    {
        // An unchanged transaction skips the write but still gives up its lock. After a failed
        // write the lock is kept, so the user can go on editing and try again.
        if (LockReturnInfoType answer; GetTransaction().IsChanged() && !GetTransaction().Save(&answer)) {
            Explain(answer);
            return false;
        }
        m_Lock.reset();
        Refresh();
        return true;
    }

    // Declared before the lock, so the lock is released first when the form is destroyed.
    std::unique_ptr<CTransaction> m_Owned;
    const FormKind& m_Kind;
    /// Held from the first edit until the transaction is saved.
    RecordLock m_Lock;
};

} // namespace

bool HasScreenForm(CustomFormType kind)
{
    return FindFormKind(ConvertCFTypeToTViewType(kind)) != nullptr;
}

FormWinTag* OpenTransactionForm(RecNum transaction)
{
    // A transaction that is already open gives back its existing window, so that two forms do not
    // edit separate copies of it.
    for (const auto& form : TransactionForm::s_Open)
        if (form->GetTransaction().GetRecNum() == transaction)
            return form->GetWindow();

    std::unique_ptr<CTransaction> read = CTransaction::Create(transaction);
    const FormKind* kind = read ? FindFormKind(read->GetView()) : nullptr;
    // The temporary pointer lasts until Open returns, and by then s_Open holds the form if it has
    // a window. A record that cannot be read, or a view without a screen form, gives null.
    return kind ? std::make_shared<TransactionForm>(std::move(read), *kind)->Open() : nullptr;
}
