#pragma once
#include "engine/platform/Application.h"

namespace platform::web {

// The phone's buzz through navigator.vibrate (a browser without it does nothing).
class WebVibrator final : public engine::Vibrator {
public:
    void Vibrate(int milliseconds) override;
};

}  // namespace platform::web
