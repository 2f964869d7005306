/*
 * Starts CameraShake::Shake as a routine on a separate object and follows the target's position
 * and rotation frame by frame, against a copy of the intensity that the test lowers in step. The
 * shake records its origin and intensity in static members, which carry over from one run to the
 * next. SetUp therefore plants a wrong origin, and the main test puts the target back before each
 * case, since a finished shake leaves it displaced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/step/player/CameraShake.h"
#include "support/EngineTest.h"

namespace {

using game::CameraShake;

const engine::Vec3 kOrigin{1.0f, 2.0f, -10.0f};

// Runs the shake as one of its own routines, as the player does.
class ShakeRunner : public engine::Component {};

class CameraShakeTest : public EngineTest {
protected:
    void SetUp() override {
        auto& object = scene().Create({.name = "Main Camera", .localPosition = kOrigin});
        // The roll makes the starting rotation differ from the default planted below, so a missing
        // recording would be noticed.
        object.transform().SetLocalEulerZ(30.0f);
        target = &object.transform();
        runner = &scene().Create({.name = "Player"}).AddComponent<ShakeRunner>();
        // Left over from an earlier shake, so that the recording shows.
        CameraShake::originPosition = {99.0f, 99.0f, 99.0f};
        CameraShake::originRotation = {};
    }

    engine::Transform* target = nullptr;
    ShakeRunner* runner = nullptr;
};

TEST_F(CameraShakeTest, ShakesOnePerFrameUntilTheIntensityHasDecayedThenStaysWhereItWas) {
    struct Case {
        const char* name;
        // A plain function pointer drops default arguments, so each case wraps the call in a
        // lambda; that lets the second one use the real default intensity.
        engine::Routine (*make)(engine::Transform&);
        float intensity;
        int shakenFrames;
    };
    // Divided exactly, 0.1 / 0.002 is 50 and 0.3 / 0.002 is 150. Repeated float subtraction leaves
    // a tiny positive rest after 50 steps from 0.1, which gives a 51st shaken step. Changing the
    // decay or the way it is subtracted changes these counts.
    const Case cases[] = {
        {"intensity 0.1", [](engine::Transform& t) { return CameraShake::Shake(t, 0.1f); }, 0.1f, 51},
        {"the default 0.3", [](engine::Transform& t) { return CameraShake::Shake(t); }, 0.3f, 150},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        target->SetPosition(kOrigin);
        target->SetLocalEulerZ(30.0f);
        const engine::Quat rotation = target->GetRotation();

        engine::Routine routine = k.make(*target);
        EXPECT_EQ(target->GetPosition(), kOrigin) << "nothing happens before it is started";
        const engine::RoutineHandle handle = runner->StartCoroutine(std::move(routine));
        EXPECT_EQ(CameraShake::originPosition, kOrigin);
        EXPECT_EQ(CameraShake::originRotation, rotation);

        // Step 0 ran on start; each frame runs one more. The intensity of step n is the start
        // intensity lowered n times by 0.002 in float.
        float intensity = k.intensity;
        engine::Vec3 previous = kOrigin;
        int moves = 0;
        int lastMove = -1;
        int axesMoved[3] = {};
        engine::Vec3 lastShaken;
        // The 30 extra steps show that nothing moves once the shake is over.
        for (int step = 0; step < k.shakenFrames + 30; ++step) {
            if (step > 0) driver.Frame();
            const engine::Vec3 p = target->GetPosition();
            const engine::Quat q = target->GetRotation();
            if (p != previous) {
                ++moves;
                lastMove = step;
            }
            previous = p;
            // Skips only the bounds; moves are still counted above, so a late one would fail the
            // checks after the loop.
            if (step >= k.shakenFrames) continue;
            lastShaken = p;
            const engine::Vec3 offset = p - kOrigin;
            EXPECT_LE(offset.Length(), intensity + 1e-5f) << "step " << step;
            axesMoved[0] += offset.x != 0.0f;
            axesMoved[1] += offset.y != 0.0f;
            axesMoved[2] += offset.z != 0.0f;
            // Each quaternion component may stray by a fifth of the intensity: 0.06 at 0.3, plus a
            // little for rounding.
            const float bound = 0.2f * intensity + 1e-6f;
            EXPECT_LE(std::fabs(q.x - rotation.x), bound) << "step " << step;
            EXPECT_LE(std::fabs(q.y - rotation.y), bound) << "step " << step;
            EXPECT_LE(std::fabs(q.z - rotation.z), bound) << "step " << step;
            EXPECT_LE(std::fabs(q.w - rotation.w), bound) << "step " << step;
            // Lowered after the checks, so step n is held to the intensity before its own decay.
            intensity -= CameraShake::shakeDecay;
        }
        EXPECT_EQ(moves, k.shakenFrames);
        EXPECT_EQ(lastMove, k.shakenFrames - 1) << "the moves are consecutive from the start";
        // One miss per axis is allowed: near -10 neighbouring floats are about 1e-6 apart, so a
        // very small last offset can round away.
        for (int moved : axesMoved) EXPECT_GE(moved, k.shakenFrames - 1) << "all three axes move";
        EXPECT_FALSE(engine::RoutineScheduler::Current()->IsRunning(handle));
        EXPECT_LE(CameraShake::shakeIntensity, 0.0f);
        EXPECT_EQ(target->GetPosition(), lastShaken) << "the end restores nothing";
    }
}

TEST_F(CameraShakeTest, AnIntensityOfZeroOrLessEndsAtOnceWithoutMoving) {
    for (float intensity : {0.0f, -0.5f}) {
        SCOPED_TRACE(intensity);
        const engine::Quat rotation = target->GetRotation();
        const engine::RoutineHandle handle = runner->StartCoroutine(CameraShake::Shake(*target, intensity));
        EXPECT_FALSE(handle) << "it ended in its first step";
        // The recording happens before the intensity is tested, so even a shake that never moves
        // replaces the stored origin.
        EXPECT_EQ(CameraShake::originPosition, kOrigin) << "the origin is still recorded";
        // The value is stored as given, neither clamped to 0 nor lowered by a decay step.
        EXPECT_EQ(CameraShake::shakeIntensity, intensity);
        driver.Frames(3);
        EXPECT_EQ(target->GetPosition(), kOrigin);
        EXPECT_EQ(target->GetRotation(), rotation);
    }
}

}  // namespace
