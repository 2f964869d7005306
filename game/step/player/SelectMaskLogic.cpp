/*
 * Arranges the icons around a centre index and slides them by one place per arrow press. Creation
 * collects and hides the icons, and the start places them without animation. A press locks the
 * arrows, works out each icon's slot before and after the index changes, and tweens the icons that
 * are visible at either end. Slots are computed afresh from the index each time, so an icon's own
 * transform is never read to decide where it belongs.
 */
#include "game/step/player/SelectMaskLogic.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/step/player/MaskIcon.h"

namespace game {
namespace {

// Which slot an icon takes when it names several: current, then its neighbours, then the
// hidden outer slots (slot k stands for the offset k - 2).
constexpr int kPrecedence[] = {2, 1, 3, 0, 4};

// The built-in % keeps the sign of p, so a negative remainder is shifted up: Wrap(-1, 5) gives -1,
// then 4. n must not be zero; both callers test for an empty list first.
int Wrap(int p, int n) {
    const int r = p % n;
    return r < 0 ? r + n : r;
}

}  // namespace

void SelectMaskLogic::Awake() {
    listMask.clear();
    if (engine::RectTransform* parent = MaskListParent.Get()) {
        for (engine::Transform* child : parent->transform().children())
            listMask.emplace_back(child->gameObject().GetComponent<engine::RectTransform>());
    }
    // Icons outside the five slots stay inactive until a slide brings them in; the zero scale
    // keeps a newly activated one invisible until it is given a look.
    for (auto& icon : listMask) {
        if (!icon) continue;
        icon->gameObject().SetActive(false);
        icon->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

// The slots are assigned first because the centred icon's y is read below and given to every
// placed icon.
void SelectMaskLogic::Start() {
    AssignSlots();
    const int n = static_cast<int>(listMask.size());
    if (n == 0) return;
    const float y = current->anchoredPosition().y;
    SlotsFor(position, newSlots_);
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* icon = listMask[static_cast<std::size_t>(i)].Get();
        const int slot = newSlots_[static_cast<std::size_t>(i)];
        if (icon == nullptr || slot < 0) continue;
        const SlotLook look = LookOf(slot);
        icon->SetAnchoredPosition({look.x, y});
        const bool side = slot == 1 || slot == 3;
        const bool centre = slot == 2;
        const engine::Vec2 s = centre ? engine::Vec2{1.0f, 1.0f} : side ? scaleNextAndPrevious : engine::Vec2{0.0f, 0.0f};
        icon->transform().SetLocalScale({s.x, s.y, 0.0f});
    }
}

void SelectMaskLogic::OnEnable() {
    if (engine::Button* b = buttonNext.Get()) b->onClick.AddListener(this, &SelectMaskLogic::OnClickedNext);
    if (engine::Button* b = buttonPrevious.Get()) b->onClick.AddListener(this, &SelectMaskLogic::OnClickedPrevious);
}

void SelectMaskLogic::OnDisable() {
    if (engine::Button* b = buttonNext.Get()) b->onClick.RemoveAllListeners();
    if (engine::Button* b = buttonPrevious.Get()) b->onClick.RemoveAllListeners();
}

void SelectMaskLogic::OnCloned(const engine::CloneMap& map) {
    map.Remap(buttonNext);
    map.Remap(buttonPrevious);
    map.Remap(MaskListParent);
    for (auto& icon : listMask) map.Remap(icon);
    for (auto* slot : {&previousPrevious, &previous, &current, &next, &nextNext}) map.Remap(*slot);
}

engine::RectTransform* SelectMaskLogic::GetPosition(int p) const {
    const int n = static_cast<int>(listMask.size());
    return n == 0 ? nullptr : listMask[static_cast<std::size_t>(Wrap(p, n))].Get();
}

// With the default spacing and scale, slot 3 has offset 1 and gives x 176, scale 0.5; slot 0 has
// offset -2 and gives x -352, scale 0.
SelectMaskLogic::SlotLook SelectMaskLogic::LookOf(int slot) const {
    const int offset = slot - 2;
    const float scale = offset == 0 ? 1.0f : (offset == 1 || offset == -1) ? scaleNextAndPrevious.x : 0.0f;
    return {static_cast<float>(offset) * posPreviousNext, scale};
}

// With three icons and pos 0, slot 2 claims icon 0, slot 1 claims icon 2 and slot 3 claims icon 1;
// slots 0 and 4 then find their icons taken, so the result is {2, 3, 1}.
void SelectMaskLogic::SlotsFor(int pos, std::vector<int>& slotOfIcon) const {
    const int n = static_cast<int>(listMask.size());
    slotOfIcon.assign(static_cast<std::size_t>(n), -1);
    if (n == 0) return;
    for (int slot : kPrecedence) {
        int& taken = slotOfIcon[static_cast<std::size_t>(Wrap(pos + slot - 2, n))];
        if (taken < 0) taken = slot;
    }
}

// Only activates: an icon that drops out of the five slots stays active, hidden by its zero scale.
void SelectMaskLogic::AssignSlots() {
    previousPrevious = GetPosition(position - 2);
    previous = GetPosition(position - 1);
    current = GetPosition(position);
    next = GetPosition(position + 1);
    nextNext = GetPosition(position + 2);
    for (auto* slot : {&previousPrevious, &previous, &current, &next, &nextNext})
        if (engine::RectTransform* icon = slot->Get()) icon->gameObject().SetActive(true);
}

void SelectMaskLogic::OnClickedNext() {
    if (listMask.empty()) return;
    LockArrows();
    Slide(+1);
}

void SelectMaskLogic::OnClickedPrevious() {
    if (listMask.empty()) return;
    LockArrows();
    Slide(-1);
}

// With five icons or more this is the slide of every visible icon one slot over; the icon
// that would only move between the two hidden outer slots stays where it is.
void SelectMaskLogic::Slide(int shift) {
    // Must run before position changes, since both slot lists are derived from it.
    SlotsFor(position, oldSlots_);
    // Moving the icons right brings a lower index to the centre. With five icons and position 0,
    // Next gives -1: icon 4 goes from slot 1 to slot 2, so from x -176 to 0 and from scale 0.5 to
    // 1.
    position -= shift;
    SlotsFor(position, newSlots_);
    const std::size_t n = listMask.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::RectTransform* icon = listMask[i].Get();
        const int from = oldSlots_[i];
        const int to = newSlots_[i];
        if (icon == nullptr || from < 0 || to < 0) continue;
        const SlotLook a = LookOf(from);
        const SlotLook b = LookOf(to);
        // The x left behind on a skipped icon does not matter, because DoPosition writes the start
        // x before the icon next moves.
        if (a.scale == 0.0f && b.scale == 0.0f) continue;
        DoScale(*icon, a.scale, b.scale, kSlideSeconds);
        DoPosition(*icon, a.x, b.x, kSlideSeconds);
    }
    // Activates an icon that has just entered an outer slot, ready for the slide that will show
    // it.
    AssignSlots();
}

void SelectMaskLogic::LockArrows() {
    if (engine::Button* b = buttonNext.Get()) b->SetEnabled(false);
    if (engine::Button* b = buttonPrevious.Get()) b->SetEnabled(false);
    // The reference is tested when the delay ends, as the carousel may be gone by then.
    engine::TweenService::Current()
        .DelayedCall(kArrowLockSeconds,
                     [self = engine::Ref<SelectMaskLogic>(this)] {
                         if (self) self->ReactiveButton();
                     })
        .SetOwner(GetId());
}

void SelectMaskLogic::ReactiveButton() {
    if (engine::Button* b = buttonNext.Get()) b->SetEnabled(true);
    if (engine::Button* b = buttonPrevious.Get()) b->SetEnabled(true);
}

// A refusal shake still running on the icon is completed first, so the slide starts from the
// icon's resting place instead of wherever the shake had it.
void SelectMaskLogic::DoScale(engine::RectTransform& r, float fromS, float toS, float duration) {
    if (MaskIcon* icon = r.GetComponent<MaskIcon>()) icon->CompleteShake();
    r.transform().SetLocalScale({fromS, fromS, 0.0f});
    engine::tweens::Scale(r.transform(), {toS, toS, toS}, duration);
}

void SelectMaskLogic::DoPosition(engine::RectTransform& r, float fromS, float toS, float duration) {
    if (MaskIcon* icon = r.GetComponent<MaskIcon>()) icon->CompleteShake();
    r.SetAnchoredPosition({fromS, r.anchoredPosition().y});
    // The tween drives the local x while the line above sets the anchored x, so the icons need an
    // anchoring for which the two are the same number.
    engine::tweens::LocalMoveX(r.transform(), toS, duration);
}

}  // namespace game
