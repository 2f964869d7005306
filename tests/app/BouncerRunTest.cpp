// End-to-end runs of the cloud-bouncer's levels through the runner.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"

using nlohmann::json;
using runner_test::Lines;

namespace {

// Plays the bouncer through the runner's command line and judges it by what comes out: the exit
// code, the summary on standard output, the error text and the lines of the trace file. The tests
// steer the game with script lines of the form "frame command", or with the bot.
class BouncerRunTest : public runner_test::RunnerTest {
protected:
    // The probe scene's place in the list is one of the bouncer's menu screens.
    void SetUp() override {
        // The base set-up goes first, so that the removal acts on the scene list it leaves behind.
        RunnerTest::SetUp();
        engine::SceneManager::Current().Unregister(runner_test::kProbeScene);
    }
    // What one run left behind. The summary stays null when the run failed.
    struct BouncerRun {
        runner::RunResult result;
        json summary;
        std::vector<json> trace;
    };

    // An empty scene or script leaves its option out, so the game opens on its own first screen or
    // plays without input. A failed run is reported with EXPECT, since ASSERT cannot be used in a
    // function that returns a value; the caller then goes on with a null summary.
    BouncerRun Play(const std::string& scene, int frames, const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--game", "bouncer", "--frames", std::to_string(frames), "--trace",
                                         Path("trace.jsonl")};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!script.empty()) args.insert(args.end(), {"--script", WriteFile("script.txt", script)});
        args.insert(args.end(), extra.begin(), extra.end());
        BouncerRun run;
        run.result = Run(args);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        // Parsed after a good exit only, because json::parse throws on text that is not JSON.
        if (run.result.exitCode == 0) run.summary = json::parse(run.result.out);
        run.trace = ReadTrace(Path("trace.jsonl"));
        return run;
    }
    // The names of the loaded scenes in order. The scene the run starts in is the first entry, and
    // a restart adds its scene's name again.
    static std::vector<std::string> Loads(const std::vector<json>& trace) {
        std::vector<std::string> out;
        for (const json& line : Lines(trace, "load")) out.push_back(line["load"]);
        return out;
    }
};

TEST_F(BouncerRunTest, TheBotGoesRoundTheLevelChainWithoutAWarning) {
    // 24000 frames are ten minutes at 40 a second, far more than the three levels may take
    // together under the limit below (3 * 2400 = 7200 frames).
    const BouncerRun run = Play("SkyClouds", 24000, "", {"--bot"});
    const std::vector<std::string> loads = Loads(run.trace);
    // Must stop the test when it fails, as the next check reads four entries.
    ASSERT_GE(loads.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(loads.begin(), loads.begin() + 4)),
              (std::vector<std::string>{"SkyClouds", "FurForest", "Dusk", "SkyClouds"}));
    // Looks at all the loads, not just the first four: however often the bot goes round, no fourth
    // scene may turn up.
    EXPECT_EQ(std::set<std::string>(loads.begin(), loads.end()).size(), 3u);
    // Each level is played through well within two minutes (40 frames a second).
    for (std::size_t i = 1; i < 4; ++i) {
        // Counts the frames from one load to the next, which is the time spent in level i - 1. The
        // limit of 60 * 40 = 2400 frames is one minute at that rate.
        const int frames = Lines(run.trace, "load")[i]["frame"].get<int>() - Lines(run.trace, "load")[i - 1]["frame"].get<int>();
        EXPECT_LT(frames, 60 * 40) << loads[i - 1];
    }
    EXPECT_TRUE(Lines(run.trace, "log", "warning").empty());
    EXPECT_TRUE(Lines(run.trace, "log", "error").empty());
    EXPECT_TRUE(run.result.err.empty()) << run.result.err;
}

TEST_F(BouncerRunTest, SummaryEndsWithTheSceneItsIndexAndTheCharacter) {
    // Walk right for a second, then jump: in the air, looking right, mid-air jump unused.
    const BouncerRun run = Play("SkyClouds", 52, "0 axis Horizontal 1\n40 button Jump\n");
    // Parsed again as ordered_json because the plain json type sorts its keys by name, which would
    // hide the order this test is about.
    const nlohmann::ordered_json s = nlohmann::ordered_json::parse(run.result.out);
    std::vector<std::string> keys;
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    // Guards the step back of three from the end below.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(keys.end() - 3, keys.end())),
              (std::vector<std::string>{"scene", "build_index", "bouncer"}));
    EXPECT_EQ(s["scene"], "SkyClouds");
    EXPECT_EQ(s["build_index"], 1) << "the first level, which the menus start";
    const json& b = s["bouncer"];
    ASSERT_TRUE(b.is_object());
    EXPECT_GT(b["position"][0].get<double>(), 5.0);
    EXPECT_NEAR(b["velocity"][0].get<double>(), 6.0, 1e-3);
    // The jump comes at frame 40 and the run stops at 52, 12 frames or 0.3 seconds later, while
    // the character is still rising.
    EXPECT_GT(b["velocity"][1].get<double>(), 0.0);
    EXPECT_EQ(b["grounded"], false);
    // Tells whether the mid-air jump has been used, so it is still false after one jump from the
    // ground.
    EXPECT_EQ(b["double_jump"], false);
    EXPECT_EQ(b["looking_right"], true);
    const json& anim = b["anim"];
    // The animator's Speed is 1 while the character moves at 6 units a second, so the two must not
    // be compared with each other.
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
    // The levels are not neighbours in the build list: the menu screens take 0 and 2 to 8, which
    // puts the second and third level at 9 and 10.
    for (const Case c : {Case{"SkyClouds", 1}, Case{"FurForest", 9}, Case{"Dusk", 10}}) {
        const BouncerRun run = Play(c.scene, 5, "");
        EXPECT_EQ(run.summary["scene"], c.scene);
        EXPECT_EQ(run.summary["build_index"], c.index);
        EXPECT_TRUE(run.summary["bouncer"].is_object());
    }
    // Without --scene the game opens on its title screen, which has no character.
    const BouncerRun title = Play("", 5, "");
    EXPECT_EQ(title.summary["scene"], "Title");
    EXPECT_EQ(title.summary["build_index"], 0);
    EXPECT_TRUE(title.summary["bouncer"].is_null());
    // Each game knows only its own scenes.
    auto wrong = Run({"--game", "bouncer", "--scene", "Game", "--frames", "1"});
    // Refused arguments end with exit code 2 and a message in the error text. These cases call Run
    // directly, because Play expects exit code 0.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("no scene named 'Game' in the game 'bouncer'"), std::string::npos) << wrong.err;
    // With no --game the runner plays the step game, so a bouncer level is unknown to it.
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
    // The first load is the start of the run and follows no fall, so three loads must come with
    // two messages.
    EXPECT_EQ(Lines(run.trace, "text", "Fell out of SkyClouds: restarting it").size(), loads.size() - 1)
        << "one restart a fall";
    EXPECT_TRUE(run.summary["bouncer"].is_object()) << "playing again";
}

// One click a step, three frames apart: every screen of the build list is reached by a button
// from the title screen and left by one, each click logging its word in the frame its screen
// loads.
TEST_F(BouncerRunTest, ClicksWalkThroughEveryScreenAndBack) {
    // One row of the walk: the button to click, the word it logs, the scene it loads and the build
    // index of the screen shown afterwards.
    struct Step {
        const char* button;
        const char* word;
        const char* loads;  // null: the click loads nothing
        int index;
    };
    // The order matters: a row's button has to be on the screen where the row before ended,
    // starting from the title. A new row must keep that chain whole on both sides.
    const Step walk[] = {
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonPlay", "play", "Play", 4},
        {"ButtonGame", "Game", "SkyClouds", 1},     {"ButtonMenu", "Menu", "Menu", 2},
        {"ButtonOptions", "Options", "Options", 5}, {"ButtonSound", "Sound", nullptr, 5},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonRewards", "Rewards", "Rewards", 6},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonLogin", "Login", "Login", 7},
        {"ButtonSignIn", "Menu", "Menu", 2},        {"ButtonLogin", "Login", "Login", 7},
        {"ButtonReturn", "Return", "Title", 0},     {"ButtonCharacter", "Character", "Character", 8},
        {"ButtonRight", "2", nullptr, 8},           {"ButtonLeft", "1", nullptr, 8},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonLoose", "Loose", "Lose", 3},
        {"ButtonRestart", "Restart", "SkyClouds", 1}, {"ButtonMenu", "Menu", "Menu", 2},
        {"ButtonPlay", "play", "Play", 4},          {"ButtonLoose", "Loose", "Lose", 3},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonCharacter", "Character", "Character", 8},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonReturn", "Return", "Title", 0},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonLoose", "Loose", "Lose", 3},
        {"ButtonExit", "Exit", "Title", 0},         {"ButtonGame", "Game", "SkyClouds", 1},
        {"ButtonMenu", "Menu", "Menu", 2},          {"ButtonReturn", "Return", "Title", 0},
        {"ButtonExit", "Exit", "Title", 0},
    };
    // Row i is clicked in frame 3 * i, and its word and load come in frame 3 * i + 1. That leaves
    // the new screen one more frame before the next click.
    constexpr int kGap = 3;
    std::string script;
    for (std::size_t i = 0; i < std::size(walk); ++i)
        script += std::to_string(static_cast<int>(i) * kGap) + " click " + walk[i].button + "\n";
    // The 33 rows make 99 frames: the last click is in frame 96 and its load in 97, before the run
    // ends with frame 98.
    const int frames = static_cast<int>(std::size(walk)) * kGap;
    const BouncerRun run = Play("", frames, script);
    EXPECT_TRUE(Lines(run.trace, "log", "warning").empty()) << "every button was found";
    EXPECT_TRUE(Lines(run.trace, "log", "error").empty());

    const std::vector<json> loads = Lines(run.trace, "load");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads[0]["load"], "Title");
    const std::vector<json> logs = Lines(run.trace, "log", "info");
    // Entry 0 is the title's own load, checked just above, so the walk's loads start at 1. Index 0
    // counts as seen for the same reason.
    std::size_t load = 1;
    std::set<int> seen = {0};
    for (std::size_t i = 0; i < std::size(walk); ++i) {
        const Step& step = walk[i];
        SCOPED_TRACE(std::to_string(i) + ": " + step.button);
        const int frame = static_cast<int>(i) * kGap;  // the click's touch ends in the next frame
        bool logged = false;
        // Both word and frame must match, since words such as Menu are logged many times in the
        // walk. Other lines in the same frame do no harm.
        for (const json& line : logs) logged = logged || (line["text"] == step.word && line["frame"] == frame + 1);
        EXPECT_TRUE(logged) << step.word;
        if (!step.loads) {
            // A click that loads nothing leaves `load` where it is; the next load, if there is
            // one, must belong to a later click.
            if (load < loads.size()) {
                EXPECT_GT(loads[load]["frame"].get<int>(), frame + 1) << "loads nothing";
            }
            continue;
        }
        // Keeps the reads below inside the list when a load is missing.
        ASSERT_LT(load, loads.size());
        EXPECT_EQ(loads[load]["load"], step.loads);
        EXPECT_EQ(loads[load]["frame"], frame + 1);
        ++load;
        // The summary of a run that stops right after the first arrival names that index.
        if (!seen.insert(step.index).second) continue;
        std::string prefix;
        for (std::size_t k = 0; k <= i; ++k) prefix += std::to_string(static_cast<int>(k) * kGap) + " click " + walk[k].button + "\n";
        // The replay ends with the frame of the arrival. For row 1 the click is in frame 3 and the
        // load in frame 4, so it runs 5 frames, 0 to 4.
        const BouncerRun part = Play("", frame + 2, prefix);
        EXPECT_EQ(part.summary["scene"], step.loads);
        EXPECT_EQ(part.summary["build_index"], step.index);
    }
    // Together with the checks in the loop this makes the match exact: a load that no row accounts
    // for fails here.
    EXPECT_EQ(load, loads.size()) << "no other loads";
    // Indexes 9 and 10 are absent because those levels follow from finishing the one before, not
    // from a button.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(run.summary["scene"], "Title");
    EXPECT_EQ(run.summary["build_index"], 0);
}

// Enter presses a screen's first button, Escape its way back (in a level, the menu button).
TEST_F(BouncerRunTest, EnterAndEscapePressTheFirstButtonAndTheWayBack) {
    struct Case {
        const char* scene;
        const char* enterWord;  // what Enter's button logs
        const char* enterLoads;  // null: it loads nothing
        const char* escapeLoads;
    };
    // A null word or scene means the key must do nothing of that kind; in the levels Enter neither
    // presses a button nor loads. A screen that leads to itself, such as Title on Escape, still
    // counts as a load.
    const Case cases[] = {
        {"Title", "Game", "SkyClouds", "Title"}, {"Menu", "play", "Play", "Title"},
        {"Lose", "Restart", "SkyClouds", "Title"}, {"Play", "Game", "SkyClouds", "Menu"},
        {"Options", "Sound", nullptr, "Menu"},   {"Rewards", "Menu", "Menu", "Menu"},  // its only button
        {"Login", "Menu", "Menu", "Title"},      {"Character", "2", nullptr, "Menu"},
        {"SkyClouds", nullptr, nullptr, "Menu"}, {"Dusk", nullptr, nullptr, "Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        for (const bool enter : {true, false}) {
            // Enter and Escape get a fresh run each, so one cannot disturb the other. The key goes
            // down in frame 0 and three frames are enough for the load.
            const BouncerRun run = Play(c.scene, 3, enter ? "0 button Submit\n" : "0 button Cancel\n");
            const std::vector<std::string> loads = Loads(run.trace);
            const char* expected = enter ? c.enterLoads : c.escapeLoads;
            // The starting scene is the first load, so a key that leads somewhere makes two and a
            // key that does not leaves one.
            ASSERT_EQ(loads.size(), expected ? 2u : 1u) << (enter ? "Enter" : "Escape");
            if (expected) {
                EXPECT_EQ(loads[1], expected);
            }
            if (enter && c.enterWord) {
                EXPECT_FALSE(Lines(run.trace, "text", c.enterWord).empty()) << c.enterWord;
            }
        }
    }
}

}  // namespace

TEST_F(BouncerRunTest, AnAxisBeyondOneIsHeldAtOneWhereverItComesFrom) {
    // 3e38 times the run speed is infinite: Box2D would abort on the velocity.
    struct Case {
        const char* value;
        const char* same;  // the in-range value it must play as
    };
    // 3e38 still fits in a float, whose largest value is about 3.4e38, so it is read as a finite
    // number and overflows only when multiplied. The 1.5 case covers a small excess, which would
    // otherwise run at 9 units a second, not 6.
    for (const Case& c : {Case{"3e38", "1"}, Case{"-3e38", "-1"}, Case{"1.5", "1"}}) {
        SCOPED_TRACE(c.value);
        const BouncerRun wild = Play("SkyClouds", 60, std::string("0 axis Horizontal ") + c.value + "\n");
        const BouncerRun tame = Play("SkyClouds", 60, std::string("0 axis Horizontal ") + c.same + "\n");
        // The whole summary must match character for character, so position, velocity and animator
        // values are all compared. This needs runs that repeat exactly for the same input.
        EXPECT_EQ(wild.result.out, tame.result.out);
    }
}
