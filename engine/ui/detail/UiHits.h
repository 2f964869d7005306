#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

// What a touch would hit, written down once a frame for the buttons' looks (Selectable::
// IsPressable): every object the hit test walks, in its order, with where its subtree ends and,
// for a touch target, its screen rectangle and canvas order. The lists are reused.
struct UiHitObject {
    const GameObject* object = nullptr;
    int end = 0;              // the index past its subtree (the walk is depth-first)
    bool target = false;      // a touch target
    int order = 0;            // its canvas's sorting order
    Rect rect;                // its screen rectangle, for a target
};

struct UiHits {
    std::uint64_t frame = UINT64_MAX;  // Time::frameCount when written; UINT64_MAX: never
    int screenWidth = 0;               // the screen it was written for
    int screenHeight = 0;
    std::vector<UiHitObject> objects;
};

}  // namespace engine::detail
