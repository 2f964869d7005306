#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/scene/CloneMap.h"

namespace engine {

// Names one listener of a UIEvent, to remove it later. Zero means none.
struct ListenerId {
    std::uint32_t value = 0;

    constexpr bool operator==(const ListenerId&) const = default;
    constexpr explicit operator bool() const { return value != 0; }
};

// The listeners of one UI element (a button's clicks, a toggle's changes). A listener is a
// small callable, removed by the id AddListener returned, or a (target, member function) pair,
// removed by the same pair.
//
// Invoke calls the listeners in the order they were added, over the list as it stood when the
// invoke began: one removed during the invoke is still called in it, one added is not.
//
// Copying (a cloned button) copies the listeners. A member listener whose target is a scene
// object or component of the cloned hierarchy is pointed at the clone's counterpart by Remap;
// a callable listener keeps calling whatever it captured.
template <class... Args>
class UIEvent {
public:
    using Function = InlineFunction<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent& other) { CopyFrom(other); }
    UIEvent& operator=(const UIEvent& other) {
        if (this != &other) {
            RemoveAllListeners();
            CopyFrom(other);
        }
        return *this;
    }
    ~UIEvent() = default;

    // Adds a callable; an empty one is ignored and gets no id.
    ListenerId AddListener(Function function) {
        if (!function) return {};
        auto entry = std::make_unique<Entry>();
        entry->call = std::move(function);
        return Append(std::move(entry));
    }
    // Adds `(target->*method)(args...)`; the target must outlive the listener.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    ListenerId AddListener(T* target, void (C::*method)(Args...)) {
        if (!target || !method) return {};
        auto entry = std::make_unique<Entry>();
        Bind<T, C>(*entry, target, method);
        return Append(std::move(entry));
    }

    void RemoveListener(ListenerId id) {
        if (!id) return;
        for (auto& e : entries_)
            if (e->removedAt == kNotRemoved && e->id == id) return Remove(*e);
    }
    // Removes the most recently added listener with this target and member function.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void RemoveListener(T* target, void (C::*method)(Args...)) {
        Entry key;
        Bind<T, C>(key, target, method);
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = *entries_[i];
            if (e.removedAt == kNotRemoved && e.SameMember(key)) return Remove(e);
        }
    }
    void RemoveAllListeners() {
        if (invokeDepth_ == 0) {
            entries_.clear();
            live_ = 0;
            return;
        }
        for (auto& e : entries_)
            if (e->removedAt == kNotRemoved) Remove(*e);  // only marks while invoking
    }

    int listenerCount() const { return live_; }

    void Invoke(Args... args) {
        if (live_ == 0) return;
        const std::uint64_t startedAt = ++clock_;
        const std::size_t count = entries_.size();
        InvokeScope scope(*this);
        // Entries live on the heap, so a listener that adds listeners (and so moves the list)
        // does not move the callable that is running.
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            if (e.removedAt >= startedAt) e.call(args...);
        }
    }

    // After a clone: member listeners aimed into the cloned hierarchy aim at the clones.
    void Remap(const CloneMap& map) {
        for (auto& e : entries_) {
            if (!e->object || e->removedAt != kNotRemoved) continue;
            if (Object* clone = map.Map(e->object); clone != e->object) e->retarget(*e, clone);
        }
    }

private:
    static constexpr std::uint64_t kNotRemoved = ~std::uint64_t{0};
    class AnyClass;
    static constexpr std::size_t kMethodBytes = sizeof(void (AnyClass::*)());

    struct Entry {
        Function call;
        ListenerId id;
        std::uint64_t removedAt = kNotRemoved;  // invokes begun up to this clock value still call it
        // Member listeners only: what identifies the pair, and how to aim it elsewhere.
        const void* target = nullptr;
        void (*retarget)(Entry&, Object*) = nullptr;  // also tells the member's type apart
        Object* object = nullptr;                     // the target as an engine object, if it is one
        alignas(void*) unsigned char method[kMethodBytes] = {};

        bool SameMember(const Entry& o) const {
            return retarget && target == o.target && retarget == o.retarget &&
                   std::memcmp(method, o.method, kMethodBytes) == 0;
        }
    };

    template <class T, class C>
    static void Bind(Entry& e, T* target, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= kMethodBytes);
        e.call = [target, method](Args... args) { (target->*method)(args...); };
        e.target = static_cast<const void*>(target);
        e.retarget = &Retarget<T, C>;
        std::memcpy(e.method, &method, sizeof method);
        if constexpr (std::is_base_of_v<Object, T>) e.object = target;
    }
    template <class T, class C>
    static void Retarget(Entry& e, Object* clone) {
        if constexpr (std::is_base_of_v<Object, T>) {
            void (C::*method)(Args...);
            std::memcpy(&method, e.method, sizeof method);
            Bind<T, C>(e, static_cast<T*>(clone), method);
        }
    }

    ListenerId Append(std::unique_ptr<Entry> entry) {
        entry->id = ListenerId{++lastId_};
        entries_.push_back(std::move(entry));
        ++live_;
        return entries_.back()->id;
    }
    void Remove(Entry& e) {
        --live_;
        if (invokeDepth_ > 0) {
            e.removedAt = clock_;
            ++marked_;
            return;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].get() == &e) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    // Copies keep their ids, so an id names the same listener on the original and the copy.
    void CopyFrom(const UIEvent& other) {
        for (const auto& e : other.entries_) {
            if (e->removedAt != kNotRemoved) continue;
            entries_.push_back(std::make_unique<Entry>(*e));
            ++live_;
        }
        if (other.lastId_ > lastId_) lastId_ = other.lastId_;
    }

    struct InvokeScope {
        explicit InvokeScope(UIEvent& ev) : event(ev) { ++event.invokeDepth_; }
        ~InvokeScope() {
            if (--event.invokeDepth_ == 0 && event.marked_ > 0) {
                std::erase_if(event.entries_, [](const auto& e) { return e->removedAt != kNotRemoved; });
                event.marked_ = 0;
            }
        }
        UIEvent& event;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
    int live_ = 0;
    int marked_ = 0;
    int invokeDepth_ = 0;
    std::uint64_t clock_ = 0;
    std::uint32_t lastId_ = 0;
};

}  // namespace engine
