/*
 * Builds two engines one after the other in one process and compares what the second finds with
 * what the first left behind. The first lives in an inner block, so its destructor has run before
 * the second is built. In between, the test goes through the process-wide accessors of time,
 * input, preferences, ads, scenes and tweens, which is where leftovers would show.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace {

// Each engine starts from a state of its own: what one engine's game changed (time, input,
// settings, installed services, the loaded scene, running tweens) is gone in the next, while
// what belongs to the process (registered scenes) stays.
TEST(EngineState, EachEngineStartsCleanAndRegistrationsOutliveIt) {
    engine::SceneManager::Current().Register("StateProbe", [](engine::Scene&) {});
    // Both are declared outside the block so that they outlive the engine during which they are
    // installed; SetCurrent is handed just their addresses.
    engine::Preferences store;
    engine::SimulatedAdService otherAds;
    {
        engine::Engine engine(3);
        engine::Preferences::SetCurrent(&store);
        engine::VideoAds::SetCurrent(&otherAds);
        engine::Application::SetTargetFrameRate(25);
        engine::Time::SetTimeScale(0.5f);
        engine::Input::QueueTouchDown(4, {1.0f, 2.0f});
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("StateProbe"));
        float value = 0.0f;
        // One 0.1 s frame is too short to finish this tween, so it is still active when the block
        // ends. Its lambdas refer to value, which dies at that brace, so no later frame may run
        // them.
        engine::TweenService::Current().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
        engine.Frame(0.1f);
        EXPECT_EQ(engine::Input::touchCount(), 1);
        EXPECT_GT(engine::Time::time(), 0.0);
        EXPECT_EQ(&engine::Preferences::Current(), &store);
        EXPECT_EQ(engine::TweenService::Current().ActiveCount(), 1);
    }
    engine::Engine engine(3);
    EXPECT_EQ(engine::Time::time(), 0.0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    EXPECT_NE(&engine::Preferences::Current(), &store);
    EXPECT_EQ(&engine::VideoAds::Current(), &engine::VideoAds::Simulated());
    EXPECT_EQ(engine::SceneManager::Current().activeScene(), nullptr);
    EXPECT_EQ(engine::TweenService::Current().ActiveCount(), 0);
    // The frame comes before the check so that a touch still waiting in the queue would be taken
    // in and counted.
    engine.Frame(0.1f);
    EXPECT_EQ(engine::Input::touchCount(), 0) << "the last engine's queued touch is gone";
    EXPECT_TRUE(engine::SceneManager::Current().IsRegistered("StateProbe"));
    EXPECT_TRUE(engine::SceneManager::Current().LoadSceneNow("StateProbe"));
}

}  // namespace
