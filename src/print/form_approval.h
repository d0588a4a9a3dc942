#pragma once

#include "host/base/handles.h"
#include "host/printing/print_approval.h"

/// The question whether a form window may be printed. Other libraries answer it by deriving from
/// Approve<FormPrintApproval>.
class FormPrintApproval
{
public:
    explicit FormPrintApproval(FormWinTag* window) : m_Window(window) {}

    /// The window that is about to be printed; null for a print without one.
    FormWinTag* GetFormWinHandle() const { return m_Window; }
    /// The combined answer of all approvers.
    Util::Status ApproveAll() const { return Approve<FormPrintApproval>::ApproveAll(this); }

private:
    FormWinTag* m_Window;
};

/// While it lives, turns the print engine's question about one template into that question about its window.
class FormGenericPrintHandler : public Approve<GenericPrintApproval>
{
public:
    FormGenericPrintHandler(const PrintGeneric* style, FormWinTag* window) : m_Style(style), m_Window(window) {}

private:
    Util::Status Decide(const GenericPrintApproval& approval) override
    {
        if (approval.GetPrintGeneric() != m_Style)
            return Util::Status::GetSucceeded();
        return FormPrintApproval(m_Window).ApproveAll();
    }

    const PrintGeneric* m_Style;
    FormWinTag* m_Window;
};
