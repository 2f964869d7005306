#pragma once
#include <cstddef>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

// Subscriptions of one owner's methods that end together, so the owner writes no matching
// Unsubscribe: a component's list ends just before its OnDisable (see Component::
// SubscribeWhileEnabled). Ending unsubscribes in subscription order; a handler the owner took
// off by hand meanwhile is simply absent then. Every event must outlive the list.
//
// A copy (a cloned component) starts empty: the copy is not subscribed to anything.
class SubscriptionList {
public:
    SubscriptionList() = default;
    SubscriptionList(const SubscriptionList&) {}
    SubscriptionList& operator=(const SubscriptionList&) = delete;
    ~SubscriptionList() { EndAll(); }

    // event.Subscribe<Method>(target), ended by EndAll.
    template <auto Method, class T, class... Args>
    void Subscribe(Event<Args...>& event, T* target) {
        event.template Subscribe<Method>(target);
        records_.push_back({&event, target, &End<Method, T, Args...>});
    }
    // Ends the most recent such subscription now; does nothing if there is none.
    template <auto Method, class T, class... Args>
    void Unsubscribe(Event<Args...>& event, T* target) {
        for (std::size_t i = records_.size(); i-- > 0;) {
            const Record& r = records_[i];
            if (r.event != &event || r.target != target || r.end != &End<Method, T, Args...>) continue;
            records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
            event.template Unsubscribe<Method>(target);
            return;
        }
    }
    // Ends every subscription in the list, first made first. Keeps the list's buffer, so an
    // owner enabled again subscribes without allocating.
    void EndAll() {
        // Unsubscribing calls no handler, so nothing can add to the list meanwhile.
        for (const Record& r : records_) r.end(*r.event, r.target);
        records_.clear();
    }

    bool IsEmpty() const { return records_.empty(); }

private:
    struct Record {
        EventBase* event;
        void* target;
        void (*end)(EventBase&, void*);  // also tells the method and argument types apart
    };

    template <auto Method, class T, class... Args>
    static void End(EventBase& event, void* target) {
        static_cast<Event<Args...>&>(event).template Unsubscribe<Method>(static_cast<T*>(target));
    }

    std::vector<Record> records_;
};

}  // namespace engine
