#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of a live engine object: a slot index and the slot's generation when the object
// took it. Once the object dies the slot's generation moves on, so an old id reads as dead
// instead of dangling. Zero means "no object".
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class Object;

// The table of live objects. Single-threaded, like the rest of the engine.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    // The object with that id, or nullptr once it has died.
    static Object* Resolve(ObjectId id) {
        auto& s = Slots();
        if (id.index >= s.size() || s[id.index].generation != id.generation) return nullptr;
        return s[id.index].object;
    }
    static std::size_t LiveCount();
    // Objects unregistered so far. Unchanged since a check means nothing has died since it, so
    // ids that resolved then still resolve.
    static std::uint64_t DeathCount() { return deaths_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Inline so that Resolve, on every owner check of a pass, costs no call. Made on first use,
    // so objects constructed during static initialisation find it ready.
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots(1);  // slot 0 stays unused so a zero id is always empty
        return slots;
    }
    static std::vector<std::uint32_t>& FreeList();

    static inline std::uint64_t deaths_ = 0;
};

// Base of everything a reference may point at: scene objects and components.
class Object {
public:
    Object() : id_(ObjectRegistry::Register(this)) {}
    Object(const Object&) : id_(ObjectRegistry::Register(this)) {}
    Object& operator=(const Object&) { return *this; }  // identity is never copied
    virtual ~Object() { ObjectRegistry::Unregister(id_); }

    ObjectId GetId() const { return id_; }

private:
    ObjectId id_;
};

// The name of a type as the compiler spells it ("game::PlayerManager"), for messages.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [with T = X]" (g++) or "... [T = X]" (clang)
    const std::size_t start = name.find("T = ");
    if (start == std::string_view::npos) return name;
    name.remove_prefix(start + 4);
    return name.substr(0, name.find_first_of(";]"));
}

// Stops the program with "dereferenced an empty Ref<type>" on standard error.
[[noreturn]] void StopOnEmptyRef(std::string_view type);

// A weak reference that reads as empty once its object is destroyed. Cheap to copy; safe to
// keep across frames. Converts from T* and compares against nullptr like a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->GetId() : ObjectId{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr when empty or destroyed.
    T* Get() const { return id_ ? static_cast<T*>(ObjectRegistry::Resolve(id_)) : nullptr; }
    // Member access through an empty reference is a bug in the caller: debug builds stop with
    // a message naming the type instead of going on through a null pointer.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    ObjectId GetId() const { return id_; }

private:
    T* Checked() const {
        T* object = Get();
#ifndef NDEBUG
        if (!object) StopOnEmptyRef(TypeName<T>());
#endif
        return object;
    }

    ObjectId id_;
};

}  // namespace engine
