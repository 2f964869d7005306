/*
 * Events enter one shared list when constructed and leave it when destroyed; every query or reset
 * here walks that list.
 */
#include "engine/events/EventRegistry.h"

#include <algorithm>

namespace engine {

EventBase::EventBase(const char* name) : name_(name ? name : "") { EventRegistry::Events().push_back(this); }

EventBase::~EventBase() {
    auto& events = EventRegistry::Events();
    events.erase(std::remove(events.begin(), events.end(), this), events.end());
}

std::vector<EventBase*>& EventRegistry::Events() {
    // The first event's constructor completes this list before that event itself is complete, so
    // the list outlives static events and their destructors can still erase from it.
    static std::vector<EventBase*> events;
    return events;
}

int EventRegistry::TotalHandlers() {
    int total = 0;
    for (const EventBase* event : Events()) total += event->HandlerCount();
    return total;
}

std::vector<std::string> EventRegistry::NonEmptyEventNames() {
    std::vector<std::string> names;
    for (const EventBase* event : Events())
        if (event->HandlerCount() > 0) names.emplace_back(event->Name());
    return names;
}

void EventRegistry::SetRaiseObserver(RaiseObserver observer) {
    // Stored before the loop, so that an event consulting the observer while it refreshes finds
    // the new one.
    observer_ = observer;
    for (EventBase* event : Events()) event->RefreshOnlyHandler();
}

void EventRegistry::ClearAll() {
    for (EventBase* event : Events()) event->Clear();
}

}  // namespace engine
