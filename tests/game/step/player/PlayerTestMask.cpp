#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTestScene.h"
#include "game/step/ui/CanvasManager.h"

namespace {

using player_test::PlayerTest;

void ExpectRotation(engine::Quat actual, float degrees) {
    const engine::Quat expected = engine::Quat::FromEulerZ(degrees);
    // q and -q are the same rotation.
    const float sign = actual.w * expected.w + actual.z * expected.z < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(actual.z, sign * expected.z, 1e-5f) << degrees;
    EXPECT_NEAR(actual.w, sign * expected.w, 1e-5f) << degrees;
}

// What the mask renderer shows: its sprite, or null while its object is inactive.
class MaskTest : public PlayerTest {
protected:
    const engine::Sprite* Shown() const {
        return maskLook->gameObject().activeSelf() ? maskLook->sprite : nullptr;
    }
    int MaskLogLines() const {
        int n = 0;
        for (const auto& line : log.lines) n += line.text.rfind("mask ", 0) == 0;
        return n;
    }
};

// The stored index picks the variant from each list; no key, or an index past the lists' end,
// shows no mask. The player shows the alive variant as it is created.
TEST_F(MaskTest, ChangePlayerMaskShowsTheStoredMaskOrNone) {
    struct Case {
        int stored;    // -1: no key
        int expected;  // index into the lists, -1: no mask
    };
    for (const Case& k : {Case{-1, -1}, Case{1, 1}, Case{0, 0}, Case{player_test::kMaskCount, -1}}) {
        SCOPED_TRACE(k.stored);
        BuildPlayerScene({.storedMask = k.stored});
        const auto variant = [&](const std::vector<const engine::Sprite*>& list) {
            return k.expected < 0 ? nullptr : list[static_cast<std::size_t>(k.expected)];
        };
        EXPECT_EQ(Shown(), variant(masks)) << "at creation";
        EXPECT_EQ(body->sprite, aliveBody);
        player->ChangePlayerMask(true);
        EXPECT_EQ(Shown(), variant(deadMasks));
        player->ChangePlayerMask(false);
        EXPECT_EQ(Shown(), variant(masks));
    }
}

// SetMask matches by name (another sprite object of the same name will do), stores the first
// matching index, logs it and saves; no sprite deletes the choice and logs "mask 0"; an unknown
// name changes nothing. The mask on screen waits for the next ChangePlayerMask.
TEST_F(MaskTest, SetMaskRecordsTheChoiceByName) {
    struct Case {
        const char* name;
        std::vector<std::string> list;  // names of listMask's entries
        int storedBefore;               // -1: no key
        const char* chosen;             // name of the icon's sprite; null: no sprite
        int storedAfter;                // -1: no key
        const char* logLine;            // null: nothing logged
    };
    const Case cases[] = {
        {"no sprite", {"a", "b", "c"}, 1, nullptr, -1, "mask 0"},
        {"a name at index 2", {"a", "b", "c"}, -1, "c", 2, "mask 2"},
        {"equal names: the lower index", {"a", "b", "c", "c"}, 0, "c", 2, "mask 2"},
        {"an unknown name", {"a", "b", "c"}, 1, "z", 1, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BuildPlayerScene({.storedMask = k.storedBefore});
        std::vector<engine::Sprite> alive;
        std::vector<engine::Sprite> dead;
        for (const std::string& n : k.list) {
            alive.push_back({.name = n});
            dead.push_back({.name = n + "_dead"});
        }
        player->listMask.clear();
        player->deadList.clear();
        for (std::size_t i = 0; i < alive.size(); ++i) {
            player->listMask.push_back(&alive[i]);
            player->deadList.push_back(&dead[i]);
        }
        player->ChangePlayerMask(false);
        const engine::Sprite* onScreen = Shown();
        const int saves = prefs.SaveCount();
        log.lines.clear();

        const engine::Sprite icon{.name = k.chosen != nullptr ? k.chosen : ""};
        player->SetMask(k.chosen != nullptr ? &icon : nullptr);

        EXPECT_EQ(prefs.HasKey("MASK"), k.storedAfter >= 0);
        if (k.storedAfter >= 0) {
            EXPECT_EQ(prefs.GetInt("MASK"), k.storedAfter);
        }
        EXPECT_EQ(MaskLogLines(), k.logLine != nullptr ? 1 : 0);
        if (k.logLine != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, k.logLine));
        }
        EXPECT_EQ(prefs.SaveCount() - saves, k.logLine != nullptr ? 1 : 0);
        EXPECT_EQ(Shown(), onScreen) << "not shown before ChangePlayerMask";

        player->ChangePlayerMask(true);
        EXPECT_EQ(Shown(), k.storedAfter >= 0 ? &dead[static_cast<std::size_t>(k.storedAfter)] : nullptr);
    }
}

// When the opening transition starts, a worn mask drops from scale 30 to its size on the face
// while making one whole turn, in 1 s; without a mask nothing moves. Either way the player
// stops listening, so a later transition plays nothing.
TEST_F(MaskTest, TheMaskSpinsOntoTheFaceOnceAndOnlyWhenWorn) {
    const engine::Vec3 face{0.6440582f, 0.6440582f, 0.0f};
    for (const bool worn : {true, false}) {
        SCOPED_TRACE(worn ? "worn" : "none");
        BuildPlayerScene({.storedMask = worn ? 1 : -1});
        player_test::PlayerTest::StartScene();
        engine::Transform& t = maskLook->transform();

        game::CanvasManager::OnAnimationTransitionOutStart.Raise();
        EXPECT_EQ(t.GetLocalScale(), worn ? engine::Vec3(30.0f, 30.0f, 0.0f) : face);
        driver.Frames(20, player_test::kRunDelta);
        // Half the time with the default ease: three quarters of the turn, the long way round.
        ExpectRotation(t.GetLocalRotation(), worn ? -270.0f : 0.0f);
        driver.Frames(20, player_test::kRunDelta);
        EXPECT_EQ(t.GetLocalScale(), face);
        ExpectRotation(t.GetLocalRotation(), worn ? -360.0f : 0.0f);

        // A mask chosen and shown now does not get the animation from a second transition.
        player->SetMask(masks[0]);
        player->ChangePlayerMask(false);
        game::CanvasManager::OnAnimationTransitionOutStart.Raise();
        EXPECT_EQ(t.GetLocalScale(), face);
    }
}

}  // namespace
