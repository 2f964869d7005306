/*
 * Drifts a row of tiles against the camera and recycles its left end. Start records the camera
 * position and, when looping, gathers the tiles in order of x. Update moves the parent first, then
 * tests the front tile, so the test sees this frame's positions. The list must stay sorted,
 * because its front and back are taken as the ends of the row.
 */
#include "game/bouncer/Parallaxing.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RendererExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void Parallaxing::Start() {
    if (const engine::Transform* c = camTransform()) previousCamPos = c->GetPosition();
    if (!isLooping) return;
    // Rebuilt from the children, so entries already in the list are not kept.
    backgroundPart.clear();
    for (engine::Transform* child : transform().children())
        if (child->gameObject().GetComponent<engine::SpriteRenderer>()) backgroundPart.emplace_back(child);
    // Left to right; tiles at the same x keep their child order.
    std::stable_sort(backgroundPart.begin(), backgroundPart.end(), [](const auto& a, const auto& b) {
        return a->GetPosition().x < b->GetPosition().x;
    });
}

void Parallaxing::Update() {
    const engine::Transform* c = camTransform();
    if (!c) return;
    const engine::Vec3 camPos = c->GetPosition();
    const engine::Vec3 p = transform().GetPosition();
    // The target lies 100 times the camera's step the other way: a step of +0.01 aims 1 unit left,
    // of which Lerp covers the clamped fraction.
    const engine::Vec3 target{p.x + (previousCamPos.x - camPos.x) * kFactor, p.y, p.z};
    transform().SetPosition(engine::Vec3::Lerp(p, target, std::clamp(smoothing * engine::Time::deltaTime(), 0.0f, 1.0f)));

    if (isLooping && !backgroundPart.empty()) {
        engine::Transform* first = backgroundPart.front().Get();
        engine::Transform* last = backgroundPart.back().Get();
        const engine::Camera* camera = cam();
        const auto* firstLook = first ? first->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        const auto* lastLook = last ? last->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        // Being out of view is not enough: a tile still ahead on the right is invisible too, hence
        // the x comparison.
        if (camera && firstLook && lastLook && first->GetPosition().x < camPos.x &&
            !engine::RendererExtensions::IsVisibleFrom(*firstLook, *camera)) {
            const engine::Bounds bounds = lastLook->bounds();
            const float width = bounds.max().x - bounds.min().x;
            // One width of the last tile past its position: with the last at x = 20 and 10 wide,
            // the moved tile goes to 30.
            first->SetPosition({last->GetPosition().x + width, camPos.y - camera->orthographicSize, first->GetPosition().z});
            // The moved tile becomes the back entry, and the next leftmost comes to the front for
            // a later frame.
            std::rotate(backgroundPart.begin(), backgroundPart.begin() + 1, backgroundPart.end());
        }
    }
    previousCamPos = camPos;
}

}  // namespace game
