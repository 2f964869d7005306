#pragma once
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The mask shop's carousel: the icons (the direct children of MaskListParent, in order) sit in
// five slots around the centre, and the two arrow buttons slide them one slot right (Next:
// the icon before the centred one comes to the centre) or left (Previous).
//
//   slot              icon              anchored x   scale
//   previousPrevious  position - 2      -2d          0 (hidden)
//   previous          position - 1      -d           s
//   current           position          0            1
//   next              position + 1      d            s
//   nextNext          position + 2      2d           0 (hidden)
//
// with d = posPreviousNext, s = scaleNextAndPrevious and indices taken modulo the icon count
// (position itself grows and shrinks without bound). Every slide lasts kSlideSeconds and first
// puts each moving icon at its start values, so a press late in a slide starts from the slots'
// start values. The arrows take no presses for kArrowLockSeconds of game time after a press.
//
// With fewer than five icons several slots name the same icon. Each icon then takes the first
// of its slots in the order current, previous, next, previousPrevious, nextNext (so the centred
// icon is always shown at the centre), and a slide moves each icon once, to its new slot. With
// no icons the arrows do nothing.
class SelectMaskLogic : public engine::Component {
public:
    engine::Ref<engine::Button> buttonNext;                  // runs OnClickedNext; set in the scene
    engine::Ref<engine::Button> buttonPrevious;              // runs OnClickedPrevious; set in the scene
    engine::Ref<engine::RectTransform> MaskListParent;       // its direct children are the icons
    std::vector<engine::Ref<engine::RectTransform>> listMask;  // the icons, filled at creation
    engine::Vec2 scaleNextAndPrevious{0.5f, 0.5f};           // scale of the icons beside the centre
    float posPreviousNext = 176.0f;                          // canvas units between neighbouring slots
    int position = 0;                                        // the centred icon, modulo the count
    engine::Ref<engine::RectTransform> previousPrevious, previous, current, next, nextNext;

    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kArrowLockSeconds = 0.2f;

    // Slide right: the icon before the centred one comes to the centre; position - 1.
    void OnClickedNext();
    // Slide left: the icon after the centred one comes to the centre; position + 1.
    void OnClickedPrevious();
    // Lets both arrows take presses again.
    void ReactiveButton();
    // The icon listMask[p mod n] (null without icons).
    engine::RectTransform* GetPosition(int p) const;
    // Sets r's uniform scale to fromS, then tweens it to toS over `duration`.
    void DoScale(engine::RectTransform& r, float fromS, float toS, float duration);
    // Sets r's anchored x to fromS (its y kept), then tweens it to toS over `duration`.
    void DoPosition(engine::RectTransform& r, float fromS, float toS, float duration);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    static constexpr int kSlots = 5;
    // Slot k (0..4) stands for the offset k - 2 from the centre.
    struct SlotLook {
        float x;
        float scale;
    };
    SlotLook LookOf(int slot) const;
    // The slot of each icon of listMask for `pos` (-1: in no slot), by the precedence above.
    void SlotsFor(int pos, std::vector<int>& slotOfIcon) const;
    // Names the five slots' icons and activates them.
    void AssignSlots();
    // Moves each icon from its slot at the old position to its slot at `position`; `shift` is
    // the slide's direction in slots (+1 Next, -1 Previous).
    void Slide(int shift);
    void LockArrows();

    std::vector<int> oldSlots_;  // reused by Slide
    std::vector<int> newSlots_;
};

}  // namespace game
