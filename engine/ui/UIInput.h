#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

// Turns touches into UI clicks. Place one per scene (content does); each frame it looks at
// Input::touches(): a touch that begins over a Selectable is remembered, and when it ends
// still over that same Selectable, which is then interactable and active, it clicks it.
// The touches stay in Input untouched, so the game still sees them as raw touches. A key's tap
// (Input::kKeyTapFinger) never presses anything.
//
// What a touch is over: among the touch targets whose screen rectangle contains the point,
// the topmost one (highest canvas sortingOrder, then last in hierarchy order, which draws
// last); then the first enabled Selectable on it or its parents up to its canvas. Touch
// targets are active objects with a RectTransform below an enabled Canvas that carry an
// enabled Graphic with raycastTarget or an enabled Selectable, and have no CanvasGroup above
// them that lets touches through. A target that is not a Selectable nor under one (a panel)
// shields whatever lies behind it.
//
// A click goes to the Selectable (only while it is interactable), then to every enabled
// PointerClickHandler on the Selectable's object (also while it is not). A script's press
// (Selectable::OnPointerClick without a touch) reaches both too.
class UIInput : public Component {
public:
    // The topmost touch target at `pixel` (origin bottom-left), in the loaded scene and the
    // persistent one, or null.
    static GameObject* ObjectAt(Vec2 pixel);
    // The Selectable a touch at `pixel` would press, or null.
    static Selectable* SelectableAt(Vec2 pixel);
    // Whether a touch target drawn above `selectable` (not itself nor below it) would take a
    // touch at its centre. Answers from the touch targets as they stood at the first call of
    // this frame at this screen size (the drawers ask once the frame has run): one walk of the
    // canvases a frame, however many buttons ask.
    static bool IsCovered(const Selectable& selectable);

    void Update() override;
    void OnDisable() override { pressed_.clear(); }

private:
    void Click(Selectable& pressed);

    struct Press {
        int fingerId;
        Ref<Selectable> target;
    };
    std::vector<Press> pressed_;  // touches that began over a Selectable and have not ended
};

}  // namespace engine
