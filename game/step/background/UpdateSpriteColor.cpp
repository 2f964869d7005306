#include "game/step/background/UpdateSpriteColor.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"

namespace game {
namespace {

// One channel on the 0..255 scale, clamped first and truncated toward zero, back on 0..1.
float Quantised(float channel) {
    const int byte = static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

void UpdateSpriteColor::Start() {
    started_ = true;
    StartPainting();
}

// Before Start the routine is Start's to begin; after it, a re-activation begins it again.
void UpdateSpriteColor::OnEnable() {
    if (started_) StartPainting();
}

void UpdateSpriteColor::StartPainting() {
    StopCoroutine(painting_);  // a component re-enabled on a live object keeps one routine
    painting_ = StartCoroutine(Paint());
}

engine::Routine UpdateSpriteColor::Paint() {
    for (;;) {
        const engine::Color c = cam()->backgroundColor;
        image->color = {Quantised(c.r), Quantised(c.g), Quantised(c.b), Quantised(c.a)};
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace game
