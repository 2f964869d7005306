#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A UI element that reacts to touches (Button, Toggle). It needs a RectTransform on its
// object; the object counts as a touch target by itself, and so do the graphics below it.
//
// It shows whether it can be pressed: the front ends draw its object's graphics and everything
// below it multiplied by CurrentTint(), so a button that ignores touches (its own flag, a
// CanvasGroup above it, or a touch target drawn over it that takes its taps) looks dimmed and
// comes to full colour when it starts to take them.
class Selectable : public Component {
public:
    // The usual toolkit tint of a selectable that cannot be pressed: light grey, half alpha.
    static constexpr Color kDefaultDisabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5f};  // 200/255, 128/255

    bool interactable = true;                // false: touches do nothing (scripts may still act on it)
    Color normalColor = Color::White();      // multiplies its look while interactable
    Color disabledColor = kDefaultDisabledColor;  // multiplies its look while not

    // Its own flag and every CanvasGroup above it allow interaction.
    bool IsInteractable() const;
    // Interactable, and a tap at its centre reaches it: no touch target drawn above it (a panel
    // still blocking input while it fades out, say) takes the tap first.
    bool IsPressable() const;
    // What its look is multiplied by now: normalColor while pressable, else disabledColor.
    Color CurrentTint() const { return IsPressable() ? normalColor : disabledColor; }
    // What a completed touch does; UIInput calls it only when interactable and active. Every
    // implementation ends with NotifyClickHandlers().
    virtual void OnPointerClick() = 0;
    // Calls OnPointerClick of every enabled PointerClickHandler on this object, in component
    // order. UIInput calls it alone for a touch that this Selectable refuses (not interactable).
    void NotifyClickHandlers();
};

}  // namespace engine
