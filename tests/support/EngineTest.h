#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/events/EventRegistry.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "platform/headless/HeadlessDriver.h"

// A clean engine per test, a fresh in-memory preferences store, a captured log, and a check that the test left every static event
// list empty (static events outlive scenes, so a handler left behind leaks into the next test).
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::Preferences::SetCurrent(&prefs); }
    ~EngineTest() override { engine::Preferences::SetCurrent(nullptr); }

    void TearDown() override {
        engine::SceneManager::Current().UnloadAll();
        const auto leftovers = engine::EventRegistry::NonEmptyEventNames();
        std::string names;
        for (const auto& n : leftovers) names += n + " ";
        EXPECT_TRUE(leftovers.empty()) << "events still subscribed after the test: " << names;
        engine::EventRegistry::ClearAll();
    }

    // The loaded scene, made on first use for tests that build by hand.
    engine::Scene& scene() {
        auto& sm = engine::SceneManager::Current();
        if (!sm.activeScene()) {
            sm.Register("Test", [](engine::Scene&) {});
            sm.LoadSceneNow("Test");
        }
        return *sm.activeScene();
    }

    engine::Preferences prefs;  // in memory, fresh for every test
    platform::HeadlessDriver driver;
    engine::CapturingLogSink log;
};
