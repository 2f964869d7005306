// End-to-end runs of the step game's "Game" scene through the runner. They skip while content/
// does not register that scene yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "engine/prefs/Preferences.h"
#include "game/step/background/ColorManager.h"
#include "game/step/background/ColorPrefs.h"

using nlohmann::json;
using runner_test::Lines;

namespace {

class GameRunTest : public runner_test::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        session::RegisterContentScenes();
        if (!engine::SceneManager::Current().IsRegistered("Game")) GTEST_SKIP() << "content/ registers no \"Game\" scene yet";
    }

    struct GameRun {
        runner::RunResult result;
        json summary;
        std::vector<json> trace;
    };

    GameRun Play(int frames, const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--frames", std::to_string(frames), "--trace", Path("trace.jsonl")};
        if (!script.empty()) {
            args.push_back("--script");
            args.push_back(WriteFile("script.txt", script));
        }
        args.insert(args.end(), extra.begin(), extra.end());
        GameRun run;
        run.result = Run(args);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        if (run.result.exitCode == 0) run.summary = json::parse(run.result.out);
        run.trace = ReadTrace(Path("trace.jsonl"));
        return run;
    }

    // Event lines from `fromFrame` on whose names are among `names`, as names.
    static std::vector<std::string> EventNames(const std::vector<json>& trace, int fromFrame,
                                               const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const json& line : trace)
            if (line.contains("event") && line["frame"] >= fromFrame &&
                std::find(names.begin(), names.end(), line["event"]) != names.end())
                out.push_back(line["event"]);
        return out;
    }
    static std::vector<json> Events(const std::vector<json>& trace, const std::string& name) {
        return Lines(trace, "event", name);
    }
};

TEST_F(GameRunTest, TheSceneOpensItsCurtainOnceAndWaitsForATouch) {
    const GameRun run = Play(120, "");
    const auto loads = Lines(run.trace, "load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], json::parse(R"({"frame":0,"time":0,"load":"Game"})"));
    EXPECT_EQ(Events(run.trace, "OnAnimationTransitionOutStart").size(), 1u);
    EXPECT_TRUE(Events(run.trace, "OnGameStart").empty());
    EXPECT_TRUE(Lines(run.trace, "log", "error").empty());
    EXPECT_EQ(run.summary["score"], 0);
    EXPECT_EQ(run.summary["active_platforms"], 50);
}

// The first tap starts the run before it makes the player jump; the landing scores a point.
TEST_F(GameRunTest, TheFirstTapStartsTheRunThenJumpsAndTheLandingScores) {
    const GameRun run = Play(80, "40 tap 270 960\n");
    const std::vector<std::string> names = {"OnTouchScreen", "OnGameStart",         "OnSetPoint",  "OnTouchLeft",
                                            "OnTouchRight",  "OnPlayerJumpStarted", "OnPlayerJump"};
    const std::vector<std::string> seen = EventNames(run.trace, 40, names);
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 6),
              (std::vector<std::string>{"OnTouchScreen", "OnGameStart", "OnSetPoint", "OnTouchLeft",
                                        "OnPlayerJumpStarted", "OnPlayerJump"}));
    const auto points = Events(run.trace, "OnSetPoint");
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[0]["frame"], 40);
    EXPECT_EQ(points[0]["args"], json::parse("[0]"));
    EXPECT_EQ(points[1]["args"], json::parse("[1]"));  // landed on the next step
    // With no further tap the wall catches the player in the end, but only after the landing.
    for (const json& over : Events(run.trace, "OnGameOverStarted")) EXPECT_GT(over["frame"], points[1]["frame"]);
    EXPECT_EQ(run.summary["score"], 1);
    EXPECT_EQ(run.summary["objects_created_after_start"], 0);
}

// A bot that always picks the wrong side soon jumps into a gap: one game-over sequence whose
// end comes about a second after its start and stores the score; then it continues with a
// life, and once it cannot continue any more it restarts, which reloads the scene on the
// background colour it had stored.
TEST_F(GameRunTest, AMissEndsTheRunThenALifeContinuesItAndARestartReloadsTheScene) {
    const int frames = 40 * 180;
    const GameRun run = Play(frames, "", {"--bot", "--bot-miss", "1"});
    const auto started = Events(run.trace, "OnGameOverStarted");
    const auto ended = Events(run.trace, "OnGameOverEnded");
    ASSERT_FALSE(started.empty());
    ASSERT_FALSE(ended.empty());
    const double t0 = started[0]["time"], t1 = ended[0]["time"];
    EXPECT_NEAR(t1 - t0, 1.0, 0.3);
    EXPECT_TRUE(started.size() == 1 || started[1]["time"] > t1) << "a second game over inside the first";
    EXPECT_TRUE(run.summary["prefs"].contains("SCORE"));
    EXPECT_TRUE(Lines(run.trace, "log", "error").empty());

    // Continue with a life: lives go from 3 to 2 after the first game over, and play resumes.
    bool continued = false;
    for (const json& line : Events(run.trace, "OnSetLife"))
        if (line["time"] > t1 && line["args"] == json::parse("[2]")) continued = true;
    EXPECT_TRUE(continued);
    const auto jumps = Events(run.trace, "OnPlayerJumpStarted");
    EXPECT_TRUE(std::any_of(jumps.begin(), jumps.end(), [&](const json& j) { return j["time"] > t1; }));

    // Restart: the scene loads again. Replaying the same seed up to that load shows the reloaded
    // camera on the stored background colour.
    const auto loads = Lines(run.trace, "load", "Game");
    ASSERT_GE(loads.size(), 2u);
    const int reloadFrame = loads[1]["frame"];
    const GameRun replay =
        Play(reloadFrame + 1, "", {"--bot", "--bot-miss", "1", "--dump-at", std::to_string(reloadFrame)});
    ASSERT_TRUE(replay.summary["prefs"].contains(game::ColorManager::kColorKey));
    engine::Preferences stored;
    stored.SetString(game::ColorManager::kColorKey, replay.summary["prefs"][game::ColorManager::kColorKey].get<std::string>());
    engine::Preferences::SetCurrent(&stored);
    const engine::Color kept = game::ColorPrefs::GetColor(game::ColorManager::kColorKey);
    engine::Preferences::SetCurrent(nullptr);

    const auto dumps = Lines(replay.trace, "dump");
    ASSERT_EQ(dumps.size(), 1u);
    bool sawCamera = false;
    for (const json& entry : dumps[0]["dump"]) {
        if (!entry.contains("color") || entry["path"].get<std::string>().find("Camera") == std::string::npos) continue;
        sawCamera = true;
        EXPECT_NEAR(entry["color"][0].get<double>(), kept.r, 1e-6);
        EXPECT_NEAR(entry["color"][1].get<double>(), kept.g, 1e-6);
        EXPECT_NEAR(entry["color"][2].get<double>(), kept.b, 1e-6);
        break;
    }
    EXPECT_TRUE(sawCamera);
}

// Ten minutes of bot play: no error, points scored all along (the wall gets faster with every
// point, so runs end and restart), a full pool and nothing created after the start; the same
// seed gives the same summary.
TEST_F(GameRunTest, TenMinutesOfBotPlayAreCleanAndRepeatable) {
    const int frames = 40 * 600;
    const GameRun first = Play(frames, "", {"--bot"});
    EXPECT_TRUE(Lines(first.trace, "log", "error").empty());
    EXPECT_EQ(first.summary["active_platforms"], 50);
    EXPECT_EQ(first.summary["objects_created_after_start"], 0);
    // It keeps scoring: landings in the first and in the second five minutes.
    int firstHalf = 0, secondHalf = 0;
    for (const json& line : Events(first.trace, "OnSetPoint"))
        if (line["args"][0] > 0) ++(line["frame"] < frames / 2 ? firstHalf : secondHalf);
    EXPECT_GT(firstHalf, 100);
    EXPECT_GT(secondHalf, 100);
    EXPECT_GT(first.summary["best"].get<int>(), 0);

    const GameRun second = Play(frames, "", {"--bot"});
    EXPECT_EQ(second.result.out, first.result.out);
}

}  // namespace
