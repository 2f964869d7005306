#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/session/GameEventListeners.h"

using nlohmann::json;
using runner_test::kProbeScene;
using runner_test::Lines;

namespace {

class RunTest : public runner_test::RunnerTest {
protected:
    // Runs the probe scene with `script` for `frames` frames, traced, plus `extra` flags.
    runner::RunResult RunProbe(const std::string& script, int frames, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--scene", kProbeScene, "--frames", std::to_string(frames),
                                         "--trace", Path("trace.jsonl")};
        if (!script.empty()) {
            args.push_back("--script");
            args.push_back(WriteFile("script.txt", script));
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args);
    }
    std::vector<json> Trace() const { return ReadTrace(Path("trace.jsonl")); }
};

// A tap goes down before frame F and up before F + 1; a held finger goes down and up at the
// frames of its own commands. Frame F runs at game time (F + 1) x dt.
TEST_F(RunTest, TouchesBeginAndEndAtTheirScriptFrames) {
    const auto result = RunProbe("5 tap 100 200\n9 down 3 700 800\n12 up 3\n", 20);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::vector<std::vector<int>> seen;  // frame, phase, finger
    for (const json& line : Lines(Trace(), "event", "OnProbeTouch")) {
        seen.push_back({line["frame"].get<int>(), line["args"][0].get<int>(), line["args"][1].get<int>()});
        EXPECT_NEAR(line["time"].get<double>(), (line["frame"].get<int>() + 1) * 0.025, 1e-6);
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{5, 0, 0}, {6, 1, 0}, {9, 0, 3}, {12, 1, 3}}));

    // The game's touch events are traced although nothing in this scene listens to them.
    std::vector<std::pair<int, std::string>> sides;
    for (const json& line : Lines(Trace(), "event"))
        if (line["event"] != "OnProbeTouch") sides.emplace_back(line["frame"], line["event"]);
    EXPECT_EQ(sides, (std::vector<std::pair<int, std::string>>{
                         {5, "OnTouchScreen"}, {5, "OnTouchLeft"}, {9, "OnTouchScreen"}, {9, "OnTouchRight"}}));
}

TEST_F(RunTest, TraceHasEventLogLoadAndDumpLinesInTheirFormat) {
    const auto result = RunProbe("2 tap 10 10\n3 click PressMe\n7 press PressMe\n8 click Missing\n", 10,
                                 {"--dump-at", "4"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<json> trace = Trace();
    ASSERT_FALSE(trace.empty());
    for (const json& line : trace) ASSERT_TRUE(line.contains("frame") && line.contains("time")) << line.dump();

    // The scene is built before frame 0: its objects wake (and log), then the load is reported.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], json::parse(R"({"frame":0,"time":0,"log":"info","text":"probe awake"})"));
    EXPECT_EQ(trace[1], json::parse(R"({"frame":0,"time":0,"load":"RunnerProbe"})"));

    // The raw text keeps the keys in the documented order.
    const std::string text = ReadText(Path("trace.jsonl"));
    EXPECT_NE(text.find(R"({"frame":2,"time":0.0750000011,"event":"OnProbeTouch","args":[0,0]})"), std::string::npos)
        << text;

    // A click is a tap at the button's centre: it clicks when the finger lifts, one frame on. A
    // press runs the listeners in the frame it is given for. A click at nothing is a warning.
    const auto clicked = Lines(trace, "text", "PressMe clicked");
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0]["frame"], 4);
    EXPECT_EQ(clicked[1]["frame"], 7);
    const std::string warning = "script line 4: click: no active UI object named 'Missing'";
    const auto warned = Lines(trace, "text", warning);
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0]["log"], "warning");
    EXPECT_EQ(warned[0]["frame"], 8);
    EXPECT_NE(result.err.find("[warning] " + warning), std::string::npos);

    const auto dumps = Lines(trace, "dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["frame"], 4);
    std::vector<std::string> paths;
    for (const json& entry : dumps[0]["dump"]) paths.push_back(entry["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Probe", "Probe/Body", "EventSystem", "Input", "Canvas", "Canvas/Panel",
                                                "Canvas/Panel/PressMe", "Canvas/Reload", "Spawned", "Spawned"}));
    const json& probe = dumps[0]["dump"][0];
    EXPECT_EQ(probe, json::parse(R"({"path":"Probe","active":true,"position":[1,2,0],"scale":[1,1,1],"rotation_z":0})"));
    const json& body = dumps[0]["dump"][1];
    EXPECT_EQ(body["position"], json::parse("[1,2,0]"));
    EXPECT_EQ(body["scale"], json::parse("[2,2,1]"));
    EXPECT_EQ(body["sprite"], "probe-square");
    EXPECT_EQ(body["sorting"], 3);
    EXPECT_EQ(body["color"], json::parse("[1,0.5,0.25,1]"));
    const json& panel = dumps[0]["dump"][5];
    EXPECT_EQ(panel["alpha"], 0.5);
    EXPECT_EQ(panel["interactable"], true);
    const json& button = dumps[0]["dump"][6];
    EXPECT_EQ(button["text"], "Press me");
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["color"], json::parse("[1,1,1,1]"));
    EXPECT_FALSE(button.contains("sprite"));
}

// Without the game's pieces the game keys are null (0 for the platforms); the quit command
// sends the quit notification and ends the run before its frame.
TEST_F(RunTest, SummaryHasEveryKeyInOrder) {
    const std::string prefs = WriteFile("prefs.json", R"({"version":1,"values":{"SCORE":{"int":12},"VOL":{"float":0.5},"NAME":{"string":"a\"b"}}})");
    const auto result = RunProbe("10 quit\n", 40, {"--prefs", prefs});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              R"({"frames":10,"score":null,"best":null,"last":null,"lives":null,"diamonds":null,"game_overs":0,)"
              R"("player":null,"camera":null,"active_platforms":0,"objects_created_after_start":0,)"
              R"("prefs":{"NAME":"a\"b","SCORE":12,"VOL":0.5},"scene":"RunnerProbe","build_index":7,"bouncer":null})"
              "\n");
    const auto quit = Lines(Trace(), "text", "probe quit");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0]["frame"], 10);
}

// Objects made after a scene's first touch count, in every scene of the run: the first scene
// makes one (tap at 2) before it is reloaded at the end of frame 4; the new scene makes two.
TEST_F(RunTest, ObjectsCreatedAfterTheFirstTouchAddUpAcrossReloads) {
    const auto result = RunProbe("2 tap 10 10\n4 press Reload\n6 tap 10 10\n8 tap 10 10\n", 12);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(json::parse(result.out)["objects_created_after_start"], 3);
    const auto loads = Lines(Trace(), "load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["frame"], 4);
}

TEST_F(RunTest, TheSameSeedGivesTheSameOutputAndTrace) {
    const std::string script = "1 tap 10 10\n3 tap 900 10\n6 tap 10 10\n";
    auto runOnce = [&](const char* seed) {
        const auto result = RunProbe(script, 12, {"--seed", seed, "--dump-at", "7"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out + ReadText(Path("trace.jsonl"));
    };
    const std::string first = runOnce("7");
    EXPECT_EQ(runOnce("7"), first);
    EXPECT_NE(runOnce("8"), first);  // the probe logs a random number per touch
}

// In a scene without the game's pieces the bot cannot look, so it only taps: left of the
// middle, about once per reaction time, the same way for the same seed.
TEST_F(RunTest, TheBotOnlyTapsInASceneWithoutTheGame) {
    auto began = [&]() {
        const auto result = RunProbe("", 80, {"--bot"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<int> frames;
        for (const json& line : Lines(Trace(), "event", "OnProbeTouch"))
            if (line["args"][0] == 0) frames.push_back(line["frame"]);
        return frames;
    };
    const std::vector<int> frames = began();
    // 2 s of play; a reaction of 0.15 to 0.3 s plus the frame the finger is down.
    EXPECT_GE(frames.size(), 6u);
    EXPECT_LE(frames.size(), 12u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 6);
    EXPECT_EQ(began(), frames);
}

}  // namespace

namespace {

// Every static event of the game in this program gets the runner's do-nothing handler, so that
// every raise is traced; an event added to the game but not to the list fails here.
TEST(GameEventListeners, HoldAHandlerOnEveryGameEventWhileAlive) {
    {
        const session::GameEventListeners listeners;
        engine::EventRegistry::ForEach([](const engine::EventBase& event) {
            if (std::string(event.Name()) != "OnProbeTouch") {
                EXPECT_EQ(event.HandlerCount(), 1) << event.Name();
            }
        });
    }
    EXPECT_EQ(engine::EventRegistry::TotalHandlers(), 0);
}

}  // namespace
