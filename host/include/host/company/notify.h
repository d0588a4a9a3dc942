#pragma once

#include <algorithm>
#include <vector>

/// An observer of one kind of notification, subscribed while it lives. It may be a global object.
template <typename Data>
class CNotify
{
public:
    CNotify() { Observers().push_back(this); }
    CNotify(const CNotify&) = delete;
    CNotify& operator=(const CNotify&) = delete;
    virtual ~CNotify() { std::erase(Observers(), this); }

    /// Tells every observer, in the order in which they subscribed.
    static void NotifyAll(const Data* data)
    {
        // An observer may subscribe or end another.
        const std::vector<CNotify*> observers = Observers();
        for (CNotify* observer : observers) {
            if (std::find(Observers().begin(), Observers().end(), observer) != Observers().end())
                observer->Notify(data);
        }
    }

protected:
    /// Receives a notification.
    virtual void Notify(const Data* data) = 0;

private:
    // Made by the first observer, so it outlives them all.
    static std::vector<CNotify*>& Observers()
    {
        static std::vector<CNotify*> observers;
        return observers;
    }
};
