#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ads/VideoAds.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace {

// Each engine starts from a state of its own: what one engine's game changed (time, input,
// settings, installed services, the loaded scene, running tweens) is gone in the next, while
// what belongs to the process (registered scenes) stays.
TEST(EngineState, EachEngineStartsCleanAndRegistrationsOutliveIt) {
    engine::SceneManager::Current().Register("StateProbe", [](engine::Scene&) {});
    engine::Preferences store;
    engine::SimulatedAdService otherAds;
    {
        engine::Engine engine(3);
        engine::Preferences::SetCurrent(&store);
        engine::VideoAds::SetCurrent(&otherAds);
        engine::Application::SetTargetFrameRate(25);
        engine::Time::SetTimeScale(0.5f);
        engine::Input::QueueTouchDown(4, {1.0f, 2.0f});
        engine::Screen::SetSize(600, 1000);
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("StateProbe"));
        float value = 0.0f;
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
    EXPECT_EQ(engine::Screen::width(), 1080) << "the screen's size is the engine's, not the process's";
    EXPECT_EQ(engine::Screen::height(), 1920);
    engine.Frame(0.1f);
    EXPECT_EQ(engine::Input::touchCount(), 0) << "the last engine's queued touch is gone";
    EXPECT_TRUE(engine::SceneManager::Current().IsRegistered("StateProbe"));
    EXPECT_TRUE(engine::SceneManager::Current().LoadSceneNow("StateProbe"));
}

// The random generator's state is the engine's too: an engine's draws start from its seed
// whatever ran before, and between engines the dormant state's generator starts afresh each
// time instead of going on from where the last game left it.
TEST(EngineState, TheRandomGeneratorIsTheEnginesAndBetweenEnginesStartsAfresh) {
    std::uint32_t first = 0;
    {
        engine::Engine engine(11);
        first = engine::Random::NextU32();
        for (int i = 0; i < 100; ++i) engine::Random::NextU32();
    }
    const std::uint32_t betweenA = engine::Random::NextU32();
    {
        engine::Engine engine(11);
        EXPECT_EQ(engine::Random::NextU32(), first);
        for (int i = 0; i < 37; ++i) engine::Random::NextU32();
    }
    EXPECT_EQ(engine::Random::NextU32(), betweenA);
}

}  // namespace
