// End-to-end runs of the cloud-bouncer's levels through the runner.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"

using nlohmann::json;
using runner_test::Lines;

namespace {

class BouncerRunTest : public runner_test::RunnerTest {
protected:
    struct BouncerRun {
        runner::RunResult result;
        json summary;
        std::vector<json> trace;
    };

    BouncerRun Play(const std::string& scene, int frames, const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--game", "bouncer", "--frames", std::to_string(frames), "--trace",
                                         Path("trace.jsonl")};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!script.empty()) args.insert(args.end(), {"--script", WriteFile("script.txt", script)});
        args.insert(args.end(), extra.begin(), extra.end());
        BouncerRun run;
        run.result = Run(args);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        if (run.result.exitCode == 0) run.summary = json::parse(run.result.out);
        run.trace = ReadTrace(Path("trace.jsonl"));
        return run;
    }
    static std::vector<std::string> Loads(const std::vector<json>& trace) {
        std::vector<std::string> out;
        for (const json& line : Lines(trace, "load")) out.push_back(line["load"]);
        return out;
    }
};

TEST_F(BouncerRunTest, TheBotGoesRoundTheLevelChainWithoutAWarning) {
    const BouncerRun run = Play("SkyClouds", 24000, "", {"--bot"});
    const std::vector<std::string> loads = Loads(run.trace);
    ASSERT_GE(loads.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(loads.begin(), loads.begin() + 4)),
              (std::vector<std::string>{"SkyClouds", "FurForest", "Dusk", "SkyClouds"}));
    EXPECT_EQ(std::set<std::string>(loads.begin(), loads.end()).size(), 3u);
    // Each level is played through well within two minutes (40 frames a second).
    for (std::size_t i = 1; i < 4; ++i) {
        const int frames = Lines(run.trace, "load")[i]["frame"].get<int>() - Lines(run.trace, "load")[i - 1]["frame"].get<int>();
        EXPECT_LT(frames, 60 * 40) << loads[i - 1];
    }
    EXPECT_TRUE(Lines(run.trace, "log", "warning").empty());
    EXPECT_TRUE(Lines(run.trace, "log", "error").empty());
    EXPECT_TRUE(run.result.err.empty()) << run.result.err;
}

TEST_F(BouncerRunTest, SummaryEndsWithTheSceneItsIndexAndTheCharacter) {
    // Walk right for a second, then jump: in the air, looking right, mid-air jump unused.
    const BouncerRun run = Play("", 52, "0 axis Horizontal 1\n40 button Jump\n");
    const nlohmann::ordered_json s = nlohmann::ordered_json::parse(run.result.out);
    std::vector<std::string> keys;
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(keys.end() - 3, keys.end())),
              (std::vector<std::string>{"scene", "build_index", "bouncer"}));
    EXPECT_EQ(s["scene"], "SkyClouds") << "the bouncer's first scene without --scene";
    EXPECT_EQ(s["build_index"], 0);
    const json& b = s["bouncer"];
    ASSERT_TRUE(b.is_object());
    EXPECT_GT(b["position"][0].get<double>(), 5.0);
    EXPECT_NEAR(b["velocity"][0].get<double>(), 6.0, 1e-3);
    EXPECT_GT(b["velocity"][1].get<double>(), 0.0);
    EXPECT_EQ(b["grounded"], false);
    EXPECT_EQ(b["double_jump"], false);
    EXPECT_EQ(b["looking_right"], true);
    const json& anim = b["anim"];
    EXPECT_EQ(anim["Speed"], 1.0);
    EXPECT_EQ(anim["IsGrounded"], false);
    EXPECT_GT(anim["vSpeed"].get<double>(), 0.0);
    EXPECT_EQ(anim["IsHit"], false);
}

TEST_F(BouncerRunTest, EachLevelCanBeStartedByNameAndTheStepGameKeepsItsOwn) {
    struct Case {
        const char* scene;
        int index;
    };
    for (const Case c : {Case{"SkyClouds", 0}, Case{"FurForest", 1}, Case{"Dusk", 2}}) {
        const BouncerRun run = Play(c.scene, 5, "");
        EXPECT_EQ(run.summary["scene"], c.scene);
        EXPECT_EQ(run.summary["build_index"], c.index);
        EXPECT_TRUE(run.summary["bouncer"].is_object());
    }
    // Each game knows only its own scenes.
    auto wrong = Run({"--game", "bouncer", "--scene", "Game", "--frames", "1"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("no scene named 'Game' in the game 'bouncer'"), std::string::npos) << wrong.err;
    wrong = Run({"--scene", "Dusk", "--frames", "1"});
    EXPECT_EQ(wrong.exitCode, 2) << "the step game has no Dusk";
    wrong = Run({"--game", "pinball"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("step or bouncer"), std::string::npos) << wrong.err;
}

TEST_F(BouncerRunTest, FallingOutOfALevelRestartsIt) {
    // Running right in the sky without ever jumping: the first gap drops the character.
    const BouncerRun run = Play("SkyClouds", 400, "0 axis Horizontal 1\n");
    const std::vector<std::string> loads = Loads(run.trace);
    ASSERT_GE(loads.size(), 2u);
    EXPECT_EQ(loads[1], "SkyClouds");
    for (const std::string& load : loads) EXPECT_EQ(load, "SkyClouds");
    EXPECT_EQ(Lines(run.trace, "text", "Fell out of SkyClouds: restarting it").size(), loads.size() - 1)
        << "one restart a fall";
    EXPECT_TRUE(run.summary["bouncer"].is_object()) << "playing again";
}

}  // namespace
