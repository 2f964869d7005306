#pragma once
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Settings for a whole UI subtree. Groups combine down the hierarchy: alphas multiply, and any
// group that is not interactable (or does not block raycasts) makes everything below it so,
// whatever the groups further down say. Only enabled groups count, one per object.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // 0..1, multiplies the colour alpha of every graphic below
    bool interactable = true;    // false: no Selectable below reacts to touches
    bool blocksRaycasts = true;  // false: touches pass through everything below

    // Product of the alphas of the groups on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    // False when a group on `object` or an ancestor is not interactable.
    static bool IsInteractable(const GameObject& object);
    // False when a group on `object` or an ancestor lets touches through.
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
