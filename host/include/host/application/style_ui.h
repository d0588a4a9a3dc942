#pragma once

#include "host/base/handles.h"
#include "host/company/custom_style.h"

class CTransaction;
struct TEditTag;

/// The application's side of an open transaction form, and the reference value of its window.
class CStyleUI
{
public:
    /// The transaction must outlive this object.
    explicit CStyleUI(CTransaction& transaction) : m_Transaction(transaction) {}
    CStyleUI(const CStyleUI&) = delete;
    CStyleUI& operator=(const CStyleUI&) = delete;
    virtual ~CStyleUI() = default;

    CTransaction& GetTransaction() const { return m_Transaction; }
    /// The form's window; null until it is open.
    HWND GetWindow() const { return m_Window; }
    void SetWindow(HWND window) { m_Window = window; }

    /// The template that the form shows its transaction through.
    CCustomStyle GetCustomStyle() const;
    /// Has the form use this template, as it is stored now.
    virtual void SetCustomStyle(const CCustomStyle& style);

private:
    CTransaction& m_Transaction;
    HWND m_Window = nullptr;
};

/// The edit record of a transaction form's window; null when the window has no CStyleUI.
TEditTag* StyleGetTEdit(FormWinTag* window);
