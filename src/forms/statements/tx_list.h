#pragma once

#include "host/company/transaction_list.h"

/// One of the host's transaction lists, whose messages arrive as virtual operations.
template <class Item>
class CTxList
{
public:
    CTxList() = default;
    CTxList(const CTxList&) = delete;
    CTxList& operator=(const CTxList&) = delete;
    virtual ~CTxList() { CTxList::Destroy(); }

    /// Closes the list that is open and makes a new one; negative on failure.
    virtual Result Create(const TCritType* criteria)
    {
        const TxListClient client{TxListProc, m_ClientFiltering ? ClientFilterProc : nullptr, this, GetCreateFlags()};
        Destroy();
        return criteria ? CreateTxList(*criteria, client, m_List) : kInvalidArgument;
    }
    /// Closes the list.
    virtual void Destroy() { m_List.reset(); }
    /// Whether a list is open.
    virtual bool IsValid() const { return m_List != nullptr; }

    /// Null when there is no such item.
    virtual Item* GetTxlItem(int index) const
    {
        return index >= 0 && index < GetNumTxlItems() ? &TxListGetItems(m_List.get())[index] : nullptr;
    }
    /// -1 for an item that is not this list's.
    virtual int GetTxlItemIndex(const Item* item) const
    {
        for (int index = 0; index < GetNumTxlItems(); ++index) {
            if (GetTxlItem(index) == item)
                return index;
        }
        return -1;
    }
    virtual std::int64_t GetNumTxlItems() const { return std::ssize(TxListGetItems(m_List.get())); }

    /// These settings take effect with the next Create.
    virtual std::uint32_t GetCreateFlags() const { return m_CreateFlags; }
    virtual void SetCreateFlags(std::uint32_t flags) { m_CreateFlags = flags; }
    virtual void SetClientFiltering(bool filter) { m_ClientFiltering = filter; }
    virtual bool GetClientFiltering() const { return m_ClientFiltering; }

    /// The master set of the open list's criteria, or null.
    virtual SetTag* GetMasterSet() const
    {
        return m_List && TxListGetCriteria(*m_List).masterSet ? &*TxListGetCriteria(*m_List).masterSet : nullptr;
    }
    virtual void SetMasterSet(std::optional<SetTag> set)
    {
        if (m_List)
            TxListGetCriteria(*m_List).masterSet = std::move(set);
    }

    /// Locks and unlocks the list's transactions, and says whether they are locked; nothing without a list.
    virtual void LockList()
    {
        if (m_List)
            TxListLock(*m_List);
    }
    virtual void UnlockList()
    {
        if (m_List)
            TxListUnlock(*m_List);
    }
    virtual bool IsLocked() const { return m_List && IsTxListLocked(*m_List); }

    /// The host's list, or null.
    TxListTag* GetTxListHandle() const { return m_List.get(); }

    /// The procedures that the host is given; they do nothing for a list without a reference value.
    static long long TxListProc(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update, Item* item)
    {
        auto* self = static_cast<CTxList*>(TxListGetRefCon(*list));
        return self && self->Dispatch(list, message, update, item);
    }
    static long long ClientFilterProc(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update, Item*)
    {
        auto* self = static_cast<CTxList*>(TxListGetRefCon(*list));
        return self && self->DispatchFilter(list, message, update);
    }

protected:
    // The messages of the list.
    virtual void OnTxlItemConstruct(Item* item) { *item = {}; }
    virtual void OnTxlItemDestruct(Item*) {}
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual bool OnRegenerate() { return true; }
    virtual void OnFiltered() {}
    virtual void OnTxlItemIndexRead(TxUpdateTag*) {}
    virtual void OnTxlItemRead(TxUpdateTag*) {}
    virtual void OnTxlItemLinkRead(TxUpdateTag*) {}
    virtual void OnTxlItemSetTargNeeds(TxListTag*) {}
    virtual void OnTxlItemSetNeedsDBAccess(TxListTag*) {}
    virtual void OnTxlItemInsert(TxUpdateTag*) {}
    virtual void OnTxlItemUpdate(TxUpdateTag*) {}
    virtual bool OnTxlItemMultiUserUpdate(TxUpdateTag* update)
    {
        OnTxlItemUpdate(update);
        return true;
    }
    virtual bool OnTxlItemMultiUserDelete(TxUpdateTag* update)
    {
        OnTxlItemDelete(update);
        return true;
    }
    virtual void OnTxlItemDelete(TxUpdateTag*) {}

    // Those of its client filter; false drops a target.
    virtual bool OnFilterTxlItemIndex(TxUpdateTag*) { return true; }
    virtual bool OnFilterTxlItem(TxUpdateTag*) { return true; }
    virtual bool OnTxlItemSetClientFilterTargNeeds(TxListTag*) { return true; }
    virtual bool OnTxlItemSetClientFilterNeedsDBAccess(TxListTag*) { return true; }

private:
    bool Dispatch(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update, Item* item)
    {
        using Message = TxListProcMsgTag;
        // clang-format off
        switch (message) {
        case Message::Init:                OnInit(); break;
        case Message::Destroy:             OnDestroy(); break;
        case Message::Filtered:            OnFiltered(); break;
        case Message::Regenerate:          return OnRegenerate();
        case Message::ItemInsert:          OnTxlItemInsert(update); break;
        case Message::ItemDelete:          OnTxlItemDelete(update); break;
        case Message::ItemUpdate:          OnTxlItemUpdate(update); break;
        case Message::ItemIndexRead:       OnTxlItemIndexRead(update); break;
        case Message::ItemRead:            OnTxlItemRead(update); break;
        case Message::ItemLinkRead:        OnTxlItemLinkRead(update); break;
        case Message::ItemDestruct:        OnTxlItemDestruct(item); break;
        case Message::ItemConstruct:       OnTxlItemConstruct(item); break;
        case Message::ItemMultiUserDelete: return OnTxlItemMultiUserDelete(update);
        case Message::ItemMultiUserUpdate: return OnTxlItemMultiUserUpdate(update);
        case Message::SetTargNeeds:        OnTxlItemSetTargNeeds(list); break;
        case Message::SetNeedsDBAccess:    OnTxlItemSetNeedsDBAccess(list); break;
        }
        // clang-format on
        return false;
    }

    bool DispatchFilter(TxListTag* list, TxListProcMsgTag message, TxUpdateTag* update)
    {
        using Message = TxListProcMsgTag;
        if (message == Message::ItemInsert || message == Message::ItemRead)
            return OnFilterTxlItem(update);
        if (message == Message::ItemIndexRead)
            return OnFilterTxlItemIndex(update);
        if (message == Message::SetTargNeeds)
            OnTxlItemSetClientFilterTargNeeds(list);
        else if (message == Message::SetNeedsDBAccess)
            OnTxlItemSetClientFilterNeedsDBAccess(list);
        return false;
    }

    TxListPtr m_List;
    std::uint32_t m_CreateFlags = 0;
    bool m_ClientFiltering = false;
};

extern template class CTxList<ItemInTxListTag>;
