/*
 * Tests the menu components: buttons that log a word and load a screen by index, the monster
 * chooser, the image switch and two counters. Button methods are called directly, and the results
 * are read from the log, from the observed scene loads or from the component on the same object.
 * The monster number and the score are static, shared by every instance, so creating a component
 * resets what the earlier ones see. Frames are stepped where a load, a start or a counter needs
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bouncer/MenuPieces.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> g_loads;

class MenuPiecesTest : public EngineTest {
protected:
    // Keeps just the info lines, in the order logged, so warnings and errors do not disturb a
    // comparison of button words.
    std::vector<std::string> Infos() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines)
            if (line.level == engine::LogLevel::Info) out.push_back(line.text);
        return out;
    }
};

TEST_F(MenuPiecesTest, EachButtonLogsItsWordAndLoadsItsIndex) {
    // The test's scene has to be up before its name is taken off the build list below; it stays
    // active until the first button replaces it.
    scene();
    auto& sm = engine::SceneManager::Current();
    // The test's own build list: screen i at index i, and nothing else.
    sm.Unregister("Test");
    for (int i = 0; i <= 8; ++i) sm.Register("Screen" + std::to_string(i), [](engine::Scene&) {}, i);
    sm.SetLoadObserver(+[](const std::string& name) { g_loads.push_back(name); });
    struct Case {
        // A pointer to the button method, so that one loop can press all twelve.
        void (game::clickbutton::*op)();
        const char* word;
        int index;  // -1: loads nothing
    };
    const Case cases[] = {
        {&game::clickbutton::ClickObtions, "Options", 5}, {&game::clickbutton::ClickPlay, "play", 4},
        {&game::clickbutton::ClickSound, "Sound", -1},    {&game::clickbutton::ClickMenu, "Menu", 2},
        {&game::clickbutton::ClickGame, "Game", 1},       {&game::clickbutton::ClickReturn, "Return", 0},
        {&game::clickbutton::ClickExit, "Exit", 0},       {&game::clickbutton::ClickRestart, "Restart", 1},
        {&game::clickbutton::ClickLoose, "Loose", 3},     {&game::clickbutton::ClickRewards, "Rewards", 6},
        {&game::clickbutton::ClickLogin, "Login", 7},     {&game::clickbutton::ClickCharacter, "Character", 8},
    };
    for (const Case& c : cases) {
        g_loads.clear();
        log.lines.clear();
        // Made in whichever scene is active now, because the round before may have loaded another
        // one and taken its objects along.
        auto& buttons = sm.activeScene()->Create({.name = "Buttons"}).AddComponent<game::clickbutton>();
        (buttons.*c.op)();
        driver.Frame(0.025f);
        // Comparing the whole list also shows that a press logs its word once and that nothing
        // else is logged as info.
        EXPECT_EQ(Infos(), (std::vector<std::string>{c.word}));
        if (c.index < 0)
            EXPECT_TRUE(g_loads.empty()) << c.word;
        else
            EXPECT_EQ(g_loads, (std::vector<std::string>{"Screen" + std::to_string(c.index)})) << c.word;
    }
    EXPECT_FALSE(engine::Application::quitRequested()) << "Exit returns to screen 0, it does not quit";
    sm.SetLoadObserver(nullptr);
    // The list outlives the test, so the nine screens are removed again.
    for (int i = 0; i <= 8; ++i) sm.Unregister("Screen" + std::to_string(i));
}

TEST_F(MenuPiecesTest, AnIndexTheListDoesNotHoldIsAnErrorAndTheScreenStays) {
    engine::Scene& here = scene();
    auto& buttons = here.Create({.name = "Buttons"}).AddComponent<game::clickbutton>();
    // This button asks for index 8, for which this test registers no screen.
    buttons.ClickCharacter();
    driver.Frame(0.025f);
    EXPECT_EQ(engine::SceneManager::Current().activeScene(), &here);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MenuPiecesTest, MonsterArrowsWrapAfterLoggingAndEveryCreationResets) {
    auto& showcase = scene().Create({.name = "Showcase"});
    auto& animator = showcase.AddComponent<engine::Animator>();
    auto& monster = showcase.AddComponent<game::ButtonMonster>();
    // No frame has run yet: creating the component is enough to set the number to 1.
    EXPECT_EQ(game::ButtonMonster::Monster, 1);
    // The number is logged before it wraps. The tenth press counts from 10 to 11, logs "11" and
    // only then goes back to 1.
    for (int i = 0; i < 10; ++i) monster.ClickMonsterRight();
    EXPECT_EQ(Infos(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(game::ButtonMonster::Monster, 1);
    log.lines.clear();
    // The same at the lower end: 1 goes down to 0, "0" is logged, and the number becomes 10.
    monster.ClickMonsterLeft();
    EXPECT_EQ(Infos(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(game::ButtonMonster::Monster, 10);

    monster.AnimMonster();
    // The trigger name is put together from the current number, so the animator needs a state for
    // each of the ten.
    EXPECT_TRUE(animator.IsTriggerSet("monster_10"));
    EXPECT_EQ(animator.currentState(), "monster_10");
    monster.ClickMonsterRight();  // 11 -> 1
    monster.AnimMonster();
    EXPECT_EQ(animator.currentState(), "monster_1");
    monster.ClickMonsterRight();
    EXPECT_EQ(game::ButtonMonster::Monster, 2);
    scene().Create({.name = "Another"}).AddComponent<game::ButtonMonster>();
    EXPECT_EQ(game::ButtonMonster::Monster, 1) << "a new one resets the shared value";
}

TEST_F(MenuPiecesTest, SwitchImageShowsWhatOnSaysFromTheStartAndSwapsOnEachPress) {
    // The checks compare addresses, so the image must point at these very sprites and not at ones
    // with equal names.
    const engine::Sprite one{"sound_on"}, two{"sound_off"};
    for (const bool startOn : {true, false}) {
        auto& go = scene().Create({.name = "Sound"});
        go.AddComponent<engine::RectTransform>();
        auto& image = go.AddComponent<engine::Image>();
        auto& button = go.AddComponent<game::SwitchImageButton>();
        button.image1 = &one;
        button.image2 = &two;
        button.on = startOn;
        driver.Frame(0.025f);
        EXPECT_EQ(image.sprite, startOn ? &one : &two) << "at start, on = " << startOn;
        // The round that starts with on false only checks the first image; the presses are
        // followed from on = true.
        if (!startOn) continue;
        button.ChangeButtonImage();
        EXPECT_EQ(image.sprite, &two);
        button.ChangeButtonImage();
        EXPECT_EQ(image.sprite, &one);
        button.ChangeButtonImage();
        EXPECT_EQ(image.sprite, &two) << "the third press shows image2 again";
    }
}

TEST_F(MenuPiecesTest, RewardsCountPastAHundredAndTwoScoreManagersAdvanceByTwo) {
    auto& rewards = scene().Create({.name = "Rewards"});
    rewards.AddComponent<engine::RectTransform>();
    auto& percent = rewards.AddComponent<engine::Text>();
    rewards.AddComponent<game::RewardsManager>();
    // The counter goes up by one per frame whatever the frame time, and the next frame shows that
    // 100 is no upper limit.
    driver.Frames(100, 0.025f);
    EXPECT_EQ(percent.text, "100%");
    driver.Frame(0.025f);
    EXPECT_EQ(percent.text, "101%");

    auto& a = scene().Create({.name = "ScoreA"});
    a.AddComponent<engine::RectTransform>();
    auto& textA = a.AddComponent<engine::Text>();
    a.AddComponent<game::scoremanager>();
    auto& b = scene().Create({.name = "ScoreB"});
    b.AddComponent<engine::RectTransform>();
    b.AddComponent<engine::Text>();
    b.AddComponent<game::scoremanager>();
    // The second manager sets the same starting score again, and no frame has run since.
    EXPECT_EQ(game::scoremanager::score, 989959);
    driver.Frame(0.025f);
    // The text is written before the score is raised, so the first frame still shows the starting
    // value although both managers add one during it.
    EXPECT_EQ(textA.text, "989959");
    EXPECT_EQ(game::scoremanager::score, 989961) << "two per frame";
    driver.Frame(0.025f);
    EXPECT_EQ(textA.text, "989961");
}

}  // namespace
