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
// ready as a copy of that handler, so such a raise is one test and the call.
template <class... Args>
class Event final : public EventBase {
public:
    using DelegateType = Delegate<void(Args...)>;

    explicit Event(const char* name) : EventBase(name) {}

    void Subscribe(const DelegateType& handler) {
        if (!handler) return;
        if (raiseDepth_ > 0 && entries_.size() == entries_.capacity()) {
            // A raise is walking this buffer: grow into a new one and keep the old one alive
            // until the outermost raise ends.
            std::vector<Entry> grown;
            grown.reserve(entries_.capacity() * 2 + 4);
            grown.assign(entries_.begin(), entries_.end());
            retired_.push_back(std::move(entries_));
            entries_ = std::move(grown);
        }
        entries_.push_back({handler, kNotRemoved});
        ++live_;
        RefreshOnlyHandler();
    }
    void Unsubscribe(const DelegateType& handler) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& entry = entries_[i];
            if (entry.removedAt != kNotRemoved || !(entry.handler == handler)) continue;
            if (raiseDepth_ > 0) {
                entry.removedAt = clock_;  // raises that began up to now still call it
                ++marked_;
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            --live_;
            RefreshOnlyHandler();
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
        if (EventRegistry::observer_) [[unlikely]]
            Observe(args...);
        // The buffer stays valid for the whole raise (see Subscribe), and what is added lands
        // past `end`.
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
        }
        live_ = 0;
        RefreshOnlyHandler();
    }

private:
    void RefreshOnlyHandler() override {
        // With no raise in progress nothing is marked, so the one entry is live.
        const bool direct = !EventRegistry::observer_ && entries_.size() == 1 && raiseDepth_ == 0;
        onlyHandler_ = direct ? entries_.front().handler : DelegateType{};
    }

    static constexpr std::uint64_t kNotRemoved = ~std::uint64_t{0};

    struct Entry {
        DelegateType handler;
        // Clock value when it was removed during a raise; a raise that started at or before it
        // still calls the handler.
        std::uint64_t removedAt;
    };

    // Keeps the raise depth right even if a handler throws.
    struct RaiseScope {
        // No need to clear onlyHandler_: it is empty whenever a raise takes the general path.
        explicit RaiseScope(Event& e) : event(e) { ++event.raiseDepth_; }
        ~RaiseScope() {
            if (--event.raiseDepth_ > 0) return;
            if (event.marked_ > 0 || !event.retired_.empty()) event.Compact();
            event.RefreshOnlyHandler();
        }
        Event& event;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.removedAt != kNotRemoved; });
        marked_ = 0;
        retired_.clear();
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
    std::uint64_t clock_ = 0;     // advances with each raise that has to skip marked entries
};

}  // namespace engine
