#pragma once
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/events/EventRegistry.h"

namespace engine {

// A multicast list of delegates, meant as a static member of the class that raises it:
//   static inline engine::Event<int> OnSetPoint{"OnSetPoint"};
//
// Subscribe appends; Unsubscribe removes the most recently added equal delegate and ignores one
// that is absent. Raise calls the handlers synchronously, in subscription order, over the list
// as it stood when the raise began: a handler removed during the raise is still called in it,
// one added during the raise is not. A nested raise sees the list as it is at that moment.
// An event with no handlers is not raised at all (and the raise observer is not told).
//
// During a raise removals only mark their entry, and a buffer outgrown by Subscribe is kept;
// both are cleaned up when the outermost raise ends. So a raise copies nothing and never
// allocates, and in the usual case (nothing removed mid-raise) it is a plain loop of calls.
// The commonest case, one handler, no observer and no raise of this event in progress, is kept
// ready as a copy of that handler, so such a raise is one test and the call. That copy is
// worked out only when the list, the observer or a raise's changes call for it, never per raise.
template <class... Args>
class Event final : public EventBase {
public:
    using DelegateType = Delegate<void(Args...)>;

    explicit Event(const char* name) : EventBase(name) {}

    void Subscribe(const DelegateType& handler) {
        if (!handler) return;
        if (entries_.size() == entries_.capacity()) [[unlikely]]
            Grow();
        entries_.push_back({handler, kNotRemoved});
        // The direct call changes only when the list goes from none to one or one to two.
        if (++live_ <= 2) RefreshOnlyHandler();
    }
    void Unsubscribe(const DelegateType& handler) {
        // Pointers, not indices: no division by the entry size.
        Entry* const begin = entries_.data();
        for (Entry* entry = begin + entries_.size(); entry != begin;) {
            --entry;
            if (!(entry->handler == handler) || entry->removedAt != kNotRemoved) continue;
            if (raiseDepth_ > 0) {
                entry->removedAt = clock_;  // raises that began up to now still call it
                ++marked_;
                settle_ = true;
            } else {
                entries_.erase(entries_.begin() + (entry - begin));
            }
            if (--live_ <= 1) RefreshOnlyHandler();
            return;
        }
    }

    void Subscribe(typename DelegateType::FreeFunction function) { Subscribe(DelegateType(function)); }
    void Unsubscribe(typename DelegateType::FreeFunction function) { Unsubscribe(DelegateType(function)); }

    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Subscribe(T* target, void (C::*method)(Args...)) {
        Subscribe(DelegateType(target, method));
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Unsubscribe(T* target, void (C::*method)(Args...)) {
        Unsubscribe(DelegateType(target, method));
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Subscribe(const T* target, void (C::*method)(Args...) const) {
        Subscribe(DelegateType(target, method));
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void Unsubscribe(const T* target, void (C::*method)(Args...) const) {
        Unsubscribe(DelegateType(target, method));
    }

    // Subscribe(target, Method) with Method bound at compile time (see Delegate::Bind); equal to
    // the member-pointer form, so either form unsubscribes the other.
    template <auto Method, class T>
    void Subscribe(T* target) {
        Subscribe(DelegateType::template Bind<Method>(target));
    }
    template <auto Method, class T>
    void Unsubscribe(T* target) {
        Unsubscribe(DelegateType::template Bind<Method>(target));
    }

    // Calls every handler subscribed when the raise begins; does nothing when there is none.
    void Raise(Args... args) {
        // No observer, one handler, no raise of this event in progress: the raise is the call.
        // The delegate copies what it calls before calling it, so the handler may change the
        // list (and with it onlyHandler_); a nested raise then sees it as it would inside the
        // general path below (a removal there is an erase here, an addition lands in the list
        // either way).
        if (onlyHandler_) [[likely]] {
            onlyHandler_(args...);
            return;
        }
        if (live_ == 0) return;
        RaiseAll(args...);
    }

    bool IsEmpty() const { return live_ == 0; }
    int HandlerCount() const override { return live_; }
    bool Contains(const DelegateType& handler) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
            return entry.removedAt == kNotRemoved && entry.handler == handler;
        });
    }
    void Clear() override {
        if (raiseDepth_ == 0) {
            entries_.clear();
        } else {
            for (Entry& entry : entries_) {
                if (entry.removedAt != kNotRemoved) continue;
                entry.removedAt = clock_;
                ++marked_;
            }
            settle_ = true;
        }
        live_ = 0;
        RefreshOnlyHandler();
    }

private:
    // Called whenever what the direct path depends on may have changed: the list's length, a
    // raise ending, the observer. During a raise the direct path stays off (a raise in
    // progress takes the general path) and is worked out again when the outermost one ends.
    void RefreshOnlyHandler() override {
        if (raiseDepth_ > 0) {
            settle_ = true;
            return;
        }
        // With no raise in progress nothing is marked, so the one entry is live.
        const bool direct = !EventRegistry::observer_ && entries_.size() == 1;
        onlyHandler_ = direct ? entries_.front().handler : DelegateType{};
    }

    static constexpr std::uint64_t kNotRemoved = ~std::uint64_t{0};

    struct Entry {
        DelegateType handler;
        // Clock value when it was removed during a raise; a raise that started at or before it
        // still calls the handler.
        std::uint64_t removedAt;
    };

    // Keeps the raise depth right even if a handler throws. The direct path is off for as long
    // as a raise runs the general path (RefreshOnlyHandler keeps it so).
    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e) { ++event.raiseDepth_; }
        ~RaiseScope() {
            if (--event.raiseDepth_ == 0 && event.settle_) [[unlikely]]
                event.Settle();
        }
        Event& event;
    };

    // The general path: an observer, several handlers, or a raise of this event in progress.
    void RaiseAll(const Args&... args) {
        if (EventRegistry::observer_) [[unlikely]]
            Observe(args...);
        // The buffer stays valid for the whole raise (see Grow), and what is added lands past
        // `end`.
        const Entry* entry = entries_.data();
        const Entry* const end = entry + entries_.size();
        RaiseScope scope(*this);
        if (marked_ == 0) [[likely]] {
            // Every entry was live when the raise began; later removals are still called.
            for (; entry != end; ++entry) entry->handler(args...);
        } else {
            // Inside another raise that removed handlers: skip what was removed before now.
            const std::uint64_t startedAt = ++clock_;
            for (; entry != end; ++entry)
                if (entry->removedAt >= startedAt) entry->handler(args...);
        }
    }

    // The list is full. Outside a raise it simply grows; while a raise walks this buffer, the
    // list moves to a new one and the old one stays alive until the outermost raise ends.
    void Grow() {
        if (raiseDepth_ == 0) {
            entries_.reserve(entries_.capacity() * 2 + 4);
            return;
        }
        std::vector<Entry> grown;
        grown.reserve(entries_.capacity() * 2 + 4);
        grown.assign(entries_.begin(), entries_.end());
        retired_.push_back(std::move(entries_));
        entries_ = std::move(grown);
        settle_ = true;
    }

    // After the outermost raise: drops the marked entries and the outgrown buffers, and works
    // out the direct path again.
    void Settle() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.removedAt != kNotRemoved; });
        marked_ = 0;
        retired_.clear();
        settle_ = false;
        RefreshOnlyHandler();
    }

    template <class A>
    static constexpr bool kTraced = std::is_arithmetic_v<A> || std::is_enum_v<A>;

    template <class A>
    static double ToDouble(const A& value) {
        if constexpr (std::is_enum_v<A>)
            return static_cast<double>(static_cast<std::underlying_type_t<A>>(value));
        else
            return static_cast<double>(value);
    }

    void Observe(const Args&... args) const {
        double values[sizeof...(Args) > 0 ? sizeof...(Args) : 1] = {};
        int count = 0;
        (
            [&](const auto& arg) {
                using A = std::remove_cvref_t<decltype(arg)>;
                if constexpr (kTraced<A>) values[count++] = ToDouble(arg);
            }(args),
            ...);
        EventRegistry::observer_(Name(), values, count);
    }

    // The handler a raise calls directly: set while the list holds exactly one entry, no raise
    // of this event is in progress and no observer is installed; empty otherwise.
    DelegateType onlyHandler_;
    std::vector<Entry> entries_;
    std::vector<std::vector<Entry>> retired_;  // buffers outgrown during a raise
    int live_ = 0;                // entries not marked removed
    int marked_ = 0;              // entries marked removed, waiting for the raise to end
    int raiseDepth_ = 0;          // raises of this event in progress (nested raises count each)
    bool settle_ = false;         // a raise in progress changed something Settle must tidy
    std::uint64_t clock_ = 0;     // advances with each raise that has to skip marked entries
};

}  // namespace engine
