#pragma once
#include <array>
#include <cstddef>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/scene/GameObject.h"

namespace engine {

// The first live component of each of the types Ts on an object, as GetComponent<T> would find
// each one, from a single pass over its components. Which of Ts a component's dynamic type is
// (a dynamic_cast per T) is worked out once per type and then looked up by its type_info: the
// drawing and touch walks ask several such questions of every object in every frame.
// Main thread only: the per-type table is not locked.
template <class... Ts>
class FirstComponents {
    static_assert(sizeof...(Ts) <= 32, "one bit per type");

public:
    explicit FirstComponents(const GameObject& object) {
        for (const auto& owned : object.components()) {
            Component* c = owned.get();
            if (c->destroying()) continue;
            if (const unsigned kinds = KindsOf(*c)) Take(c, kinds, std::index_sequence_for<Ts...>{});
        }
    }

    template <class T>
    T* get() const {
        return std::get<T*>(found_);
    }

private:
    static unsigned KindsOf(const Component& c) {
        struct Known {
            const std::type_info* type;
            unsigned kinds;
        };
        static std::array<Known, 64> known{};
        static std::size_t count = 0;
        const std::type_info& type = typeid(c);
        for (std::size_t i = 0; i < count; ++i)
            if (*known[i].type == type) return known[i].kinds;
        unsigned kinds = 0, bit = 1;
        ((kinds |= dynamic_cast<const Ts*>(&c) != nullptr ? bit : 0u, bit <<= 1), ...);
        if (count < known.size()) known[count++] = {&type, kinds};
        return kinds;
    }

    template <std::size_t... I>
    void Take(Component* c, unsigned kinds, std::index_sequence<I...>) {
        ((((kinds >> I) & 1u) != 0 && std::get<I>(found_) == nullptr ? void(std::get<I>(found_) = static_cast<Ts*>(c))
                                                                       : void()),
         ...);
    }

    std::tuple<Ts*...> found_{};
};

}  // namespace engine
