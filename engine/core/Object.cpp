/*
 * Hands out and retires the table slots behind object ids: Register fills a slot, Unregister
 * empties it and raises its generation, and the freed index waits on a list for a later Register.
 */
#include "engine/core/Object.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

std::vector<std::uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        // The index freed last is reused first. Its generation rose on release, so a slot first
        // handed out as {5, 1} comes back as {5, 2}.
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    // Repeating a call with the same id fails the generation test, so the index is not freed
    // twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Skip 0 on wrap so that a live id never reads as empty.
    if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
    FreeList().push_back(id.index);
    ++deaths_;
}

std::size_t ObjectRegistry::LiveCount() {
    std::size_t n = 0;
    for (const auto& s : Slots()) n += s.object != nullptr;
    return n;
}

void StopOnEmptyRef(std::string_view type) {
    std::fprintf(stderr, "dereferenced an empty Ref<%.*s>: its object is gone or was never set\n",
                 static_cast<int>(type.size()), type.data());
    std::abort();
}

}  // namespace engine
