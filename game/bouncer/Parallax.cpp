/*
 * Shifts each layer by the camera's movement since the previous frame, multiplied by a factor
 * fixed in Start. Start must run first, as it supplies both the factors and the first camera
 * position.
 */
#include "game/bouncer/Parallax.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void Parallax::Start() {
    if (engine::Camera* camera = scene().mainCamera()) cam = &camera->transform();
    if (const engine::Transform* c = cam.Get()) previousCamPos = c->GetPosition();
    parallaxScales.clear();
    // An empty layer still gets an entry, keeping both lists aligned by index.
    for (const auto& layer : backgrounds) parallaxScales.push_back(layer ? -layer->GetPosition().z : 0.0f);
}

void Parallax::LateUpdate() {
    const engine::Transform* c = cam.Get();
    if (!c) return;
    const engine::Vec3 camPos = c->GetPosition();
    const float t = std::clamp(smoothing * engine::Time::deltaTime(), 0.0f, 1.0f);
    const std::size_t n = std::min(backgrounds.size(), parallaxScales.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform* layer = backgrounds[i].Get();
        if (!layer) continue;
        const engine::Vec3 p = layer->GetPosition();
        // For z = -2 the factor is 2: a camera step of +0.5 gives a target 1 unit left, and t =
        // 0.1 moves the layer 0.1.
        const engine::Vec3 target{p.x + (previousCamPos.x - camPos.x) * parallaxScales[i], p.y, p.z};
        layer->SetPosition(engine::Vec3::Lerp(p, target, t));
    }
    previousCamPos = camPos;
}

}  // namespace game
