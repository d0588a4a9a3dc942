#pragma once

#include "host/base/approval.h"

class PrintGeneric;

/// The question that the print engine asks before it starts a job: may this be printed?
class GenericPrintApproval
{
public:
    explicit GenericPrintApproval(const PrintGeneric* printed) : m_Printed(printed) {}

    /// What is about to be printed.
    const PrintGeneric* GetPrintGeneric() const { return m_Printed; }
    /// The combined answer of all approvers.
    Util::Status ApproveAll() const { return Approve<GenericPrintApproval>::ApproveAll(this); }

private:
    const PrintGeneric* m_Printed;
};
