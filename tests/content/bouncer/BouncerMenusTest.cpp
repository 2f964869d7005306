// The cloud-bouncer's menu screens as built: the showcase's monsters and the options toggle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/art/Painter.h"
#include "content/art/SpriteCatalog.h"
#include "content/bouncer/BouncerSprites.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bouncer/MenuPieces.h"
#include "support/EngineTest.h"

namespace {

namespace bs = content::bouncer_sprites;
// Forty frames make one second, which the pose loop in expectShows counts on.
constexpr float kDt = 1.0f / 40.0f;

class BouncerMenusTest : public EngineTest {
protected:
    // The registration outlives the fixture object, so it is made before any Load and TearDown has
    // to put the other game back.
    void SetUp() override { content::RegisterGame(content::GameId::Bouncer); }
    void TearDown() override {
        EngineTest::TearDown();
        content::RegisterGame(content::GameId::Step);  // as the other content tests expect
    }
    engine::Scene& Load(const char* name) {
        EXPECT_TRUE(engine::SceneManager::Current().LoadSceneNow(name));
        return *engine::SceneManager::Current().activeScene();
    }
    // The first object of that name, depth-first.
    static engine::GameObject* Find(const engine::Transform& t, const std::string& name) {
        if (t.gameObject().name() == name) return &t.gameObject();
        for (const engine::Transform* child : t.children())
            if (engine::GameObject* found = Find(*child, name)) return found;
        return nullptr;
    }
    // Searches the roots in order and stops at the first match, so a later object with the same
    // name is never seen.
    static engine::GameObject* Find(engine::Scene& scene, const std::string& name) {
        for (engine::GameObject* root : scene.roots())
            if (engine::GameObject* found = Find(root->transform(), name)) return found;
        return nullptr;
    }
    // Draws the sprite's art into a plain image, so that two sprites can be compared by what they
    // look like and not by name. Missing art is recorded as a failure and gives an empty vector,
    // which lets the test run on without touching the null pointer.
    static std::vector<std::uint32_t> Pixels(const char* sprite) {
        const content::art::SpriteArt* art = content::art::FindSpriteArt(sprite);
        EXPECT_NE(art, nullptr) << sprite;
        if (!art) return {};
        content::art::Painter painter(art->size, 16);
        art->draw(painter);
        engine::SpriteImage image;
        painter.ToImage(image);
        return image.pixels;
    }
};

TEST_F(BouncerMenusTest, TheShowcasePagesThroughTenDifferentMonstersAndShowsTheSelectedOne) {
    // Ten different drawings, and each monster's two poses differ too (it moves).
    std::vector<std::vector<std::uint32_t>> looks;
    // Monster numbers start at 1 and the vector at 0, so monster n sits in looks[n - 1]. Each new
    // one is compared with all before it: n = 3 is checked against looks[0] and looks[1], and ten
    // monsters make 45 pairs.
    for (int n = 1; n <= bs::kMonsterCount; ++n) {
        looks.push_back(Pixels(bs::MonsterSprite(n, 0)));
        EXPECT_NE(looks.back(), Pixels(bs::MonsterSprite(n, 1))) << "monster " << n;
        for (int m = 1; m < n; ++m) EXPECT_NE(looks[m - 1], looks[n - 1]) << "monsters " << m << " and " << n;
    }

    engine::Scene& scene = Load("Character");
    engine::GameObject* monster = Find(scene, "Monster");
    ASSERT_NE(monster, nullptr);
    auto* animator = monster->GetComponent<engine::Animator>();
    auto* renderer = monster->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(animator && renderer && monster->GetComponent<game::ButtonMonster>());
    engine::GameObject* right = Find(scene, "ButtonRight");
    engine::GameObject* left = Find(scene, "ButtonLeft");
    ASSERT_TRUE(right && left);
    EXPECT_EQ(game::ButtonMonster::Monster, 1);

    // Shows monster n in one of its two poses, both over a second of frames.
    auto expectShows = [&](int n) {
        SCOPED_TRACE("monster " + std::to_string(n));
        EXPECT_EQ(game::ButtonMonster::Monster, n);
        // No frame has run since the press at this point, so the arrow must have switched the
        // state at once and not on the next update.
        EXPECT_EQ(animator->currentState(), "monster_" + std::to_string(n));
        bool poses[2] = {false, false};
        for (int f = 0; f < 40; ++f) {
            driver.Frame(kDt);
            // A flag stays set once its pose has been seen, so the check does not depend on which
            // pose comes first or how long each one lasts.
            for (int pose : {0, 1}) poses[pose] = poses[pose] || renderer->sprite == content::art::GetSprite(bs::MonsterSprite(n, pose));
        }
        EXPECT_TRUE(poses[0] && poses[1]) << "it bounces between its poses and shows no other monster";
    };
    driver.Frame(kDt);
    EXPECT_EQ(animator->currentState(), "monster_1") << "the first monster from the start";
    for (int n = 2; n <= bs::kMonsterCount; ++n) {
        right->GetComponent<engine::Button>()->Press();
        // Each n comes up once in this loop, so a total of 1 means one trigger for its press. The
        // presses after the loop return to monsters already shown and are checked only through
        // expectShows.
        EXPECT_EQ(animator->TriggerCount("monster_" + std::to_string(n)), 1) << "fired once by the arrow";
        expectShows(n);
    }
    right->GetComponent<engine::Button>()->Press();  // wraps to the first
    expectShows(1);
    left->GetComponent<engine::Button>()->Press();  // and back to the last
    expectShows(10);
    left->GetComponent<engine::Button>()->Press();
    expectShows(9);
}

TEST_F(BouncerMenusTest, TheSoundButtonLogsAndSwitchesItsIcon) {
    engine::Scene& scene = Load("Options");
    driver.Frame(kDt);
    engine::GameObject* sound = Find(scene, "ButtonSound");
    ASSERT_NE(sound, nullptr);
    engine::GameObject* icon = Find(scene, "Icon");
    ASSERT_NE(icon, nullptr);
    const engine::Image* image = icon->GetComponent<engine::Image>();
    // The icon expected after each press, in order: the sound starts on, so the first press turns
    // it off, the second on and the third off again.
    const char* expected[] = {bs::kSoundOff, "icon_sound", bs::kSoundOff};
    EXPECT_EQ(image->sprite, content::art::GetSprite("icon_sound")) << "on at first";
    for (const char* sprite : expected) {
        sound->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(image->sprite, content::art::GetSprite(sprite));
    }
    int logged = 0;
    // The comparison adds 1 for each matching line, so three presses must leave exactly three
    // "Sound" lines, whichever way the toggle went.
    for (const auto& line : log.lines) logged += line.text == "Sound";
    EXPECT_EQ(logged, 3);
    EXPECT_EQ(engine::SceneManager::Current().activeScene(), &scene) << "the sound button loads nothing";
}

}  // namespace
