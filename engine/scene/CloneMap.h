#pragma once
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

// Original -> clone, for every scene object and component of a cloned hierarchy.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { map_[original] = clone; }
    // The clone of `original`, or `original` itself when it lies outside the cloned hierarchy.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    // Points a reference at the clone of what it pointed at, when that lies in the hierarchy.
    template <class T>
    void Remap(Ref<T>& ref) const {
        ref = Map(ref.Get());
    }
    template <class T>
    void Remap(T*& ptr) const {
        ptr = Map(ptr);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
