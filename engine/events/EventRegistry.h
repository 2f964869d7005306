#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/events/Delegate.h"

namespace engine {

// What the registry sees of an event: its name and its handler list, without the argument types.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    const char* Name() const { return name_; }
    virtual int HandlerCount() const = 0;
    // Removes every handler. A raise in progress still finishes over the list it started with.
    virtual void Clear() = 0;

protected:
    friend class EventRegistry;
    // Re-evaluates the raise's direct path; the registry calls it when the observer changes.
    virtual void RefreshOnlyHandler() = 0;

    explicit EventBase(const char* name);  // name: a string literal, kept by pointer
    ~EventBase();

private:
    const char* name_;
};

// Every event of the process, so that tests can check that static handler lists are left empty
// and a tracer can see every raise. Single-threaded, like the rest of the engine.
class EventRegistry {
public:
    // Called once per raise that reaches at least one handler, before the handlers run. `args`
    // holds the arithmetic and enum arguments converted to double, in order; others are left out.
    // The delegate carries its target, so a tracer needs no global to find itself.
    using RaiseObserver = Delegate<void(const char* name, const double* args, int count)>;

    // Installs the observer (an empty delegate removes it).
    static void SetRaiseObserver(RaiseObserver observer);
    static RaiseObserver GetRaiseObserver() { return observer_; }

    // Calls visit(const EventBase&) for every live event, in construction order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        for (const EventBase* event : Events()) visit(*event);
    }
    // Handlers subscribed across all events.
    static int TotalHandlers();
    // Names of the events that have handlers, each once per event.
    static std::vector<std::string> NonEmptyEventNames();
    // Clears every event's handler list.
    static void ClearAll();

private:
    friend class EventBase;
    template <class... Args>
    friend class Event;

    static std::vector<EventBase*>& Events();  // function-local static: safe from any static initialiser

    static inline RaiseObserver observer_;
};

}  // namespace engine
