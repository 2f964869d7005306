#pragma once
#include <gtest/gtest.h>

#include "engine/tween/TweenService.h"

namespace engine {

// A private tween service, stepped frame by frame with a chosen delta.
class TweenTest : public testing::Test {
protected:
    // Runs `frames` frames of `delta` seconds, game and real time alike.
    void Step(int frames, float delta) {
        for (int i = 0; i < frames; ++i) tweens.Advance(delta, delta);
    }

    TweenService tweens;
};

}  // namespace engine
