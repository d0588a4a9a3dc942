// The application's side of the transaction forms, which their templates open and lay out.
#pragma once

#include "host/base/handles.h"
#include "host/company/custom_style.h"
#include "host/windows/binder.h"
#include "host/windows/bindings.h"
#include "host/windows/window_transaction.h"

#include <cstdint>
#include <span>

class CFormStyle;
class CTransaction;
struct TEditTag;

/// The part of a form that tells about its customer or vendor. It lies along the form's right edge.
class NameHistorySubform
{
public:
    static constexpr short kControl = 1550;
    static constexpr int kWidth = 240;

    /// The procedure of the subform that lists the latest transactions with the form's name.
    static FormMgrProc GetSubFormProc();
    /// NameHistory in the section [Display] of data.ini; on unless it says so.
    static bool PreferenceIsToBeVisible();
    /// Follows a change of the window's size.
    static void ResizeIfShown(FormWinTag* window, int dx, int dy);

    /// The latest transactions with a name. They are looked for again only when the name is another.
    const std::vector<RecNum>& LatestWith(RecNum name);

private:
    RecNum m_Name = kNoRecord;
    std::vector<RecNum> m_Latest;
};

/// The application's side of an open transaction form, and the reference value of its window.
class CStyleUI
{
public:
    /// The transaction must outlive this object.
    explicit CStyleUI(CTransaction& transaction);
    CStyleUI(const CStyleUI&) = delete;
    CStyleUI& operator=(const CStyleUI&) = delete;
    virtual ~CStyleUI();

    /// The transaction that the form shows.
    CTransaction& GetTransaction() const { return m_Transaction; }
    /// The form's window; null until it is open.
    HWND GetWindow() const { return m_Window; }
    void SetWindow(HWND window) { m_Window = window; }

    /// The template that the form shows its transaction through.
    CCustomStyle GetCustomStyle() const;
    /// Has the form use this template, as it is stored now.
    virtual void SetCustomStyle(const CCustomStyle& style);

    /// The template object that lays the window out, or null. Setting another deletes it.
    CFormStyle* GetFormStyle() const { return m_FormStyle.get(); }
    void SetFormStyle(std::unique_ptr<CFormStyle> style);

    /// The form's list of the latest transactions with its name.
    NameHistorySubform& GetNameHistory() { return m_NameHistory; }

    /// The addresses that can be picked as the ship-to address; nothing when the form cannot offer them.
    virtual std::optional<ValueList> GetShipToComboBox() const;
    /// Which of those the transaction has.
    Binder ComboBoxBinder() const;
    /// The payment links that can be picked; nothing for any form but an invoice.
    virtual std::optional<ValueList> GetPaymentLinkCombo() const;

    /// This application neither sends forms later nor builds sub-assemblies: the two controls stay unbound and hidden.
    static Binder ToBeSentBinder() { return nullptr; }
    static Binder BuildSubAssemblyBinder() { return nullptr; }

    /// Answers an event of the window. What it does not deal with goes to the template object.
    virtual long long OnEvent(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
    /// Whether the user may change a cell of the table.
    bool CanEditCell(int row, int column) const;
    /// Answers one of the messages that only the tables of orders and builds pass on (69, 71 and 128 to 132), with
    /// its arguments as the table's procedure splits them: the table's data word and halves of the message's values.
    /// What they mean is the form's own; this application has none of them and answers 0.
    virtual std::int32_t OnOrderTableMessage(ZoritTableTag*, TableMessage, std::span<const std::int64_t>) { return 0; }

private:
    CTransaction& m_Transaction;
    HWND m_Window = nullptr;
    std::unique_ptr<CFormStyle> m_FormStyle;
    NameHistorySubform m_NameHistory;
};

/// The procedures of a transaction form's window, of its table of lines, and of that table's footer.
long long StyleUIProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                      long long value2);
long long StyleUITableProc(ZoritTableTag* table, TableMessage message, long long value1, long long value2);
long long StyleUITblFooterProc(FormMgrTag* footer, FormEvent event, FormObjTag* object, short id, long long value1,
                               long long value2);
/// The procedures of the tables of invoices, sales receipts and credit memos; their lines are those of every form.
inline constexpr TableProc InvoiceUITableProc = StyleUITableProc;
inline constexpr TableProc CashSaleUITableProc = StyleUITableProc;
inline constexpr TableProc CredMemoUITableProc = StyleUITableProc;

/// The links of an invoice: to the settings of online billing, to how late it is, and to its payments.
void EInvoiceEditLinkCallback(FormWinTag* window);
void PastDueLinkCallback(FormWinTag* window);
void SeeHistoryLinkCallback(FormWinTag* window);

/// The merchant service's part of a cash sale or credit memo.
namespace COnlinePaymentParentFormUI {

/// The procedure of the part in which the payment method is chosen.
FormMgrProc GetSubFormProc();
/// Moves the service's controls with the window's lower right corner.
void RepositionFormElements(FormWinTag* window, int dx, int dy, std::initializer_list<short> ids);

} // namespace COnlinePaymentParentFormUI
