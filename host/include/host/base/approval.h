#pragma once

#include "host/base/status.h"

#include <memory>
#include <vector>

class ApprovalBase;

/// The approvers of one kind of approval, in the order in which they came.
using ApproveLinkedList = std::vector<ApprovalBase*>;

/// Somebody who has a say before something is done.
class ApprovalBase
{
public:
    ApprovalBase(const ApprovalBase&) = delete;
    ApprovalBase& operator=(const ApprovalBase&) = delete;

    /// Asks the approvers in turn and answers the first refusal; success when there is none, or no list.
    static Util::Status ApproveHelper(const ApproveLinkedList* approvers, const void* approval);

protected:
    ApprovalBase() = default;
    virtual ~ApprovalBase() = default;

private:
    virtual Util::Status ApprovePasser(const void* approval) = 0;
};

/// The base of the approvers of one kind of approval. An approver is asked for as long as it lives.
template <typename Approval>
class Approve : public ApprovalBase
{
public:
    /// The combined answer of all approvers of this kind.
    static Util::Status ApproveAll(const Approval* approval) { return ApproveHelper(s_pApproveList.get(), approval); }

    /// The approvers; null while there is none.
    static inline std::unique_ptr<ApproveLinkedList> s_pApproveList;

protected:
    Approve()
    {
        if (!s_pApproveList)
            s_pApproveList = std::make_unique<ApproveLinkedList>();
        s_pApproveList->push_back(this);
    }

    ~Approve() override
    {
        std::erase(*s_pApproveList, this);
        if (s_pApproveList->empty())
            s_pApproveList.reset();
    }

    /// This approver's answer: success, or the reason for a refusal.
    virtual Util::Status Decide(const Approval& approval) = 0;

private:
    Util::Status ApprovePasser(const void* approval) final { return Decide(*static_cast<const Approval*>(approval)); }
};
