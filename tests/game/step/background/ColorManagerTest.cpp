#include "game/step/background/ColorManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenService.h"
#include "game/step/background/ColorPrefs.h"
#include "game/step/core/GameManager.h"
#include "support/EngineTest.h"

using engine::Color;
using game::ColorManager;
using game::ColorPrefs;
using game::GameManager;

namespace {

constexpr float kDelta = 0.025f;          // 40 fps
constexpr int kHoldFrames = 400;          // 10 s
constexpr int kCycleFrames = 520;         // 10 s hold + 3 s blend
constexpr const char* kKey = "BACKGROUND_COLOR";

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};  // in no palette below: any pick moves away from it

void ExpectNear(Color actual, Color expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A main camera and a ColorManager with a given palette, over a private preferences store.
class ColorManagerTest : public EngineTest {
protected:
    void SetUp() override { engine::Preferences::SetCurrent(&store); }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::SetCurrent(nullptr);
    }

    ColorManager& Make(const std::vector<Color>& palette) {
        scene().BeginBuild();
        auto& cameraObject = scene().Create({.name = "Main Camera", .tag = "MainCamera"});
        camera = &cameraObject.AddComponent<engine::Camera>();
        auto& go = scene().Create({.name = "Background"});
        auto& manager = go.AddComponent<ColorManager>();
        manager.colors = palette;  // set while assembling, before Awake reads it
        scene().EndBuild();
        return manager;
    }

    Color Shown() const { return camera->backgroundColor; }

    // Runs 0.025 s frames up to frame `frame`, counted from the start of the test.
    void RunToFrame(int frame) {
        for (; framesRun < frame; ++framesRun) driver.Frame(kDelta);
    }
    // Runs frames one by one until the colour key is written; returns that frame, or the one
    // after `lastFrame` if it never was.
    int RunUntilStored(int lastFrame) {
        while (framesRun <= lastFrame) {
            RunToFrame(framesRun + 1);
            if (store.HasKey(kKey)) return framesRun;
        }
        return framesRun;
    }

    engine::Preferences store;
    engine::Camera* camera = nullptr;
    int framesRun = 0;
};

TEST_F(ColorManagerTest, OpensOnTheStoredColourOrTheFirstPaletteEntryAndStaysPut) {
    const struct {
        const char* stored;  // nullptr: nothing stored
        Color shown;
    } cases[] = {
        {nullptr, kRed},
        {"AAAAgD8AAIA/AACAPwAAgD8=", Color::White()},
        {"", Color::Clear()},  // present but unusable: transparent black, not the palette
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        store.DeleteAll();
        if (c.stored) store.SetString(kKey, c.stored);
        ColorManager& manager = Make({kRed, kBlue});
        EXPECT_EQ(Shown(), c.shown);

        // Nothing moves and nothing is written before the run starts.
        driver.Frames(kCycleFrames + 40, kDelta);  // past one whole cycle
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(store.HasKey(kKey), c.stored != nullptr);
        EXPECT_EQ(engine::TweenService::Current().ActiveCount(), 0);
        scene().Destroy(manager.gameObject());
        scene().Destroy(camera->gameObject());
        driver.Frame(kDelta);
    }
}

TEST_F(ColorManagerTest, ReactivationShowsTheColourStoredMeanwhileAndQuitFlushes) {
    ColorManager& manager = Make({kRed});
    manager.gameObject().SetActive(false);
    EXPECT_TRUE(GameManager::OnGameStart.IsEmpty());
    EXPECT_TRUE(GameManager::OnGameOverStarted.IsEmpty());

    ColorPrefs::SetColor(kKey, kBlue);
    manager.gameObject().SetActive(true);
    EXPECT_EQ(Shown(), kBlue);
    EXPECT_FALSE(GameManager::OnGameStart.IsEmpty());

    const int saves = store.SaveCount();
    driver.engine().Quit();
    EXPECT_EQ(store.SaveCount(), saves + 1);
}

// A damaged stored colour is reported once per read: once when the component starts (Awake
// and its first OnEnable once read it twice), and once more at each re-activation.
TEST_F(ColorManagerTest, ADamagedStoredColourIsReportedOncePerRead) {
    engine::CapturingLogSink log;
    const std::string corrupt = std::string("Corrupt preference file for ") + kKey;
    store.SetString(kKey, "not base64!");
    ColorManager& manager = Make({kRed});
    EXPECT_EQ(Shown(), Color::Clear());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, corrupt));

    manager.gameObject().SetActive(false);
    manager.gameObject().SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(ColorManagerTest, HoldsThenBlendsLinearlyThenStoresAndGoesOn) {
    ColorPrefs::SetColor(kKey, kGrey);
    Make({kRed, kBlue});
    store.DeleteKey(kKey);  // shown grey; the key now tells when a change completes
    GameManager::OnGameStart.Raise();

    RunToFrame(kHoldFrames - 1);
    EXPECT_EQ(Shown(), kGrey) << "held for 10 s";
    RunToFrame(kHoldFrames + 2);
    EXPECT_NE(Shown(), kGrey) << "blending after 10 s";

    RunToFrame(kHoldFrames + 60);  // 11.5 s: halfway through the blend
    const Color halfway = Shown();
    EXPECT_FALSE(store.HasKey(kKey));

    EXPECT_NEAR(RunUntilStored(kCycleFrames + 10), kCycleFrames, 1) << "stored when the 3 s blend ends";
    const Color target = Shown();
    EXPECT_TRUE(target == kRed || target == kBlue) << "ends exactly on a palette colour";
    EXPECT_EQ(ColorPrefs::GetColor(kKey), target);
    // Linear: halfway in time is halfway in colour (one frame of slack is 1/120 of the way).
    ExpectNear(halfway, Color::Lerp(kGrey, target, 0.5f), 0.5f / 120.0f + 1e-5f);

    // The next change follows: held, blended and stored 13 s later.
    const int firstStored = framesRun;
    store.DeleteKey(kKey);
    EXPECT_NEAR(RunUntilStored(firstStored + kCycleFrames + 10), firstStored + kCycleFrames, 1);
}

// Each change picks any colour of the palette, the last one included.
TEST_F(ColorManagerTest, EveryPaletteColourIsPicked) {
    const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    const std::vector<Color> palette{kRed, kBlue, kGreen};
    engine::Random::Seed(7);
    Make(palette);
    GameManager::OnGameStart.Raise();
    int reached[3] = {};
    for (int change = 0; change < 40; ++change) {
        store.DeleteKey(kKey);
        RunUntilStored(framesRun + kCycleFrames + 10);
        ASSERT_TRUE(store.HasKey(kKey)) << "change " << change;
        for (std::size_t i = 0; i < palette.size(); ++i) reached[i] += Shown() == palette[i];
    }
    for (std::size_t i = 0; i < palette.size(); ++i) EXPECT_GT(reached[i], 0) << "colour " << i;
    EXPECT_EQ(reached[0] + reached[1] + reached[2], 40);
}

TEST_F(ColorManagerTest, GameOverDuringTheHoldLetsThatChangeFinishAndStartsNoOther) {
    ColorManager& manager = Make({kRed, kBlue});
    camera->backgroundColor = kGrey;
    GameManager::OnGameStart.Raise();
    RunToFrame(kHoldFrames / 2);  // 5 s into the hold
    GameManager::OnGameOverStarted.Raise();
    EXPECT_TRUE(manager.isGameOver);

    EXPECT_NEAR(RunUntilStored(kCycleFrames + 10), kCycleFrames, 1)
        << "the blend still begins 10 s after the change started";
    const Color reached = Shown();
    EXPECT_TRUE(reached == kRed || reached == kBlue);

    store.DeleteKey(kKey);
    RunToFrame(framesRun + 3 * kCycleFrames);
    EXPECT_FALSE(store.HasKey(kKey)) << "no change after the game over";
    EXPECT_EQ(Shown(), reached);
    EXPECT_EQ(engine::TweenService::Current().ActiveCount(), 0);

    // A new run starts the chain again.
    GameManager::OnGameStart.Raise();
    EXPECT_FALSE(manager.isGameOver);
    const int restartedAt = framesRun;
    EXPECT_NEAR(RunUntilStored(restartedAt + kCycleFrames + 10), restartedAt + kCycleFrames, 1);
}

TEST_F(ColorManagerTest, OneColourPaletteStoresItEveryThirteenSeconds) {
    Make({kBlue});
    GameManager::OnGameStart.Raise();
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const int cycleStart = framesRun;
        store.DeleteKey(kKey);
        EXPECT_NEAR(RunUntilStored(cycleStart + kCycleFrames + 10), cycleStart + kCycleFrames, 1);
        EXPECT_EQ(ColorPrefs::GetColor(kKey), kBlue);
        EXPECT_EQ(Shown(), kBlue);
    }
}

}  // namespace
