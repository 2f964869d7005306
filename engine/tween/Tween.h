#pragma once
#include <cstdint>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenService;

// What a loop does when it ends: start over from the start value, or play back towards it.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Which clock advances a tween: game time (scaled, stops at time scale 0) or real time.
enum class TimeMode : std::uint8_t { Game, Real };

// Callback of a tween or delayed call.
using TweenCallback = InlineFunction<void()>;

// Handle of a running tween or delayed call: a pool slot and that slot's generation. Once the
// tween ends the generation moves on, so every call on an old handle does nothing (and IsActive
// reads false) instead of touching whatever reuses the slot. Default-constructed: no tween.
// The setters return the handle so that a tween is configured in one chain:
//   service.To(&alpha, 0.0f, 0.3f).SetEase(Ease::InQuad).SetDelay(1.0f).OnComplete([this] { Hide(); });
class Tween {
public:
    Tween() = default;

    // Ease of the value's progress; `overshoot` only matters for the back eases.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Seconds to wait before starting; only before the tween started (ignored after).
    Tween& SetDelay(float seconds);
    // Number of times the tween plays (-1: forever; 0 counts as 1) and how each loop begins.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Clock that advances the tween.
    Tween& SetUpdate(TimeMode mode);
    Tween& SetRealTime() { return SetUpdate(TimeMode::Real); }
    // End value taken as an offset from the start value (e.g. "turn by 360 degrees").
    Tween& SetRelative(bool relative = true);
    // Runs after each advance once the delay is over, the last one and Kill(true) included.
    Tween& OnUpdate(TweenCallback callback);
    // Runs once, after the last loop ended or on Kill(true).
    Tween& OnComplete(TweenCallback callback);
    // Key for TweenService::Kill(key); property tweens start keyed by their target.
    Tween& SetId(const void* key);
    // Object whose death ends the tween silently (no write, no callback) at its next advance.
    Tween& SetOwner(ObjectId owner);

    // Ends the tween. complete = false: stops where it is, runs no callback. complete = true:
    // writes the end value and runs OnUpdate, then OnComplete.
    void Kill(bool complete = false);
    // True until the tween completed or was killed.
    bool IsActive() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

private:
    friend class TweenService;
    Tween(TweenService* service, std::uint32_t index, std::uint32_t generation)
        : service_(service), index_(index), generation_(generation) {}

    TweenService* service_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

}  // namespace engine
