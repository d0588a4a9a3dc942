#include "host/base/approval.h"

Util::Status ApprovalBase::ApproveHelper(const ApproveLinkedList* approvers, const void* approval)
{
    if (!approvers)
        return Util::Status::GetSucceeded();
    // An approver may print something itself, which adds to the list for a while.
    for (ApprovalBase* approver : ApproveLinkedList(*approvers))
        if (const Util::Status answer = approver->ApprovePasser(approval); answer.Failed())
            return answer;
    return Util::Status::GetSucceeded();
}
