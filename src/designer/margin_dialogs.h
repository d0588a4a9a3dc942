#pragma once

#include "host/printing/print_types.h"
#include "host/windows/dialog.h"

class CPageInfo;

/// The "Margins" dialog. It refuses a margin that leaves less than four inches to print on.
class CMarginDlg final : public CFormIF
{
public:
    /// Runs the dialog; `changed` tells whether `margins` were updated. With `checkPrinter`, OK compares them with
    /// what the printer can reach.
    CMarginDlg(HWND parent, bool& changed, D_RECT& margins, const CPageInfo& page, bool checkPrinter);

    /// Whether no margin is below the printer's. With `ask` the user is offered to raise those that are.
    bool ValidateMargins(bool ask);

private:
    /// Places the dialog over its parent, centred across and a third of the way down.
    bool OnCreate() override;
    bool OnValidateField(short id, long long value) override;
    ClickResult OnObjClick(short id) override;
    void OnDataChanged(short id) override;

    HWND m_Parent;
    bool m_Changed = false;
    D_RECT m_Margins;
    const D_RECT& m_Original;
    bool m_CheckPrinter;
    const CPageInfo& m_Page;
};

/// Shows the user's margins beside the printer's, and asks whether to use the printer's.
class CMarginErrorDlg final : public CFormIF
{
public:
    /// Runs the dialog; `result` is FormButton::kOk for Yes.
    CMarginErrorDlg(HWND parent, short& result, const D_RECT& user, const PR_MARGINS& printer);

private:
    /// Places the dialog over its parent as the margins dialog is placed, and shows the margins.
    bool OnCreate() override;

    HWND m_Parent;
    const D_RECT& m_User;
    const PR_MARGINS& m_Printer;
};
