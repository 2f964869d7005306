/*
 * Tests what the character does on touching clouds and mushrooms: puffs of cloud, upward forces,
 * the hit animation and the green particles. Most tests hang the character in the air without
 * gravity and pass it made-up contacts, so a change in its speed comes from the contact alone.
 * Forces are added at the contact but show in the speed only after the next step, while puffs and
 * animator flags can be checked at once. The last test lets the character fall onto a real floor,
 * so that the contact comes from the physics engine.
 */
#include <gtest/gtest.h>

#include "BouncerFixture.h"
#include "engine/animation/ParticleSystem.h"

using bouncer_test::BouncerTest;
using bouncer_test::kStep;
using bouncer_test::ScopedTemplate;

namespace {

class PlayerContactTest : public BouncerTest {
protected:
    // Looks through the root objects of the active scene, where clones end up, and skips inactive
    // ones, so an expired puff no longer counts.
    int Puffs() const {
        int n = 0;
        for (const engine::GameObject* root : engine::SceneManager::Current().activeScene()->roots())
            n += root->name() == "CloudPuff" && root->activeInHierarchy();
        return n;
    }
};

TEST_F(PlayerContactTest, ContactTableAppliesItsStrictThresholds) {
    const ScopedTemplate puff("CloudParticle", "Prefabs/CloudParticle", &bouncer_test::BuildPuff);
    struct Case {
        const char* tag;
        float speed;
        int puffs;
        float force;  // upward force added, seen in the next step's speed
        bool hit;
    };
    // The thresholds are strict: 2 on a Cloud and 15 on a MushroomBlue do nothing, a hair more
    // does. CloudBounce and Mushroom react at any speed, even 0.
    const Case cases[] = {
        {"Cloud", 2.0f, 0, 0.0f, false},         {"Cloud", 2.001f, 1, 0.0f, false},
        {"MushroomBlue", 15.0f, 0, 0.0f, false}, {"MushroomBlue", 15.001f, 0, 1000.0f, false},
        {"CloudBounce", 0.0f, 1, 700.0f, false}, {"CloudBounce", 40.0f, 1, 700.0f, false},
        {"Mushroom", 0.0f, 0, 0.0f, true},       {"Mushroom", 50.0f, 0, 0.0f, true},
        {"Untagged", 50.0f, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        Character({0.0f, 10.0f}, 0.0f);
        Frames(1);
        // The count is taken before the contact and compared as a difference, so a puff left from
        // an earlier row would not spoil this one.
        const int puffsBefore = Puffs();
        player->OnCollisionEnter2D(HitBy(c.tag, c.speed));
        EXPECT_EQ(Puffs() - puffsBefore, c.puffs) << c.tag << " at " << c.speed;
        Frames(1);
        // The force acts over one step of 0.02 s on a mass of 2, so 1000 gives 10 units per second
        // and 700 gives 7.
        EXPECT_NEAR(Vy(), c.force / kMass * kStep, 1e-3f) << c.tag << " at " << c.speed;
        EXPECT_EQ(animator->GetBool("IsHit"), c.hit) << c.tag << " at " << c.speed;
        scene().Destroy(player->gameObject());
        // 60 steps are 1.2 s, longer than the 0.9 s of a puff and the 0.2 s of a hit.
        Frames(60);  // puffs expire, the mushroom's hit clears
    }
}

TEST_F(PlayerContactTest, PuffIsClonedAtTheCharacterAndExpires) {
    const ScopedTemplate puff("CloudParticle", "Prefabs/CloudParticle", &bouncer_test::BuildPuff);
    Character({3.0f, 10.0f}, 0.0f);
    // Turned so that the clone's angle can be told from an unrotated default.
    player->transform().SetEulerZ(30.0f);
    player->OnCollisionEnter2D(HitBy("Cloud", 5.0f));
    engine::GameObject* clone = scene().Find("CloudPuff");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform().GetPosition(), player->transform().GetPosition());
    EXPECT_NEAR(clone->transform().GetEulerZ(), 30.0f, 1e-3f);
    // No frame has run since the contact, so the puff's first frame is the first of these. 44
    // steps end at 0.88 s and two more at 0.92 s, on either side of the 0.9 s.
    driver.Frames(44, kStep);  // 0.88 s
    EXPECT_EQ(Puffs(), 1);
    driver.Frames(2, kStep);
    EXPECT_EQ(Puffs(), 0) << "gone 0.9 s after its first frame";
}

TEST_F(PlayerContactTest, MissingPuffTemplateWarnsOnceAndPlayGoesOn) {
    Character({0.0f, 10.0f}, 0.0f);
    Frames(1);
    for (int i = 0; i < 3; ++i) player->OnCollisionEnter2D(HitBy("CloudBounce", 1.0f));
    // With the three bounces this makes four attempts to clone a puff, yet the missing template is
    // reported a single time.
    player->OnTriggerEnter2D(*HitBy("Cloud", 0.0f).collider);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No template at Prefabs/CloudParticle"));
    Frames(1);
    // The three forces were added before the same step, so they sum up: 3 x 700 / 2 x 0.02 = 21
    // units per second.
    EXPECT_NEAR(Vy(), 3.0f * 700.0f / kMass * kStep, 1e-2f) << "the bounces still happen";
}

TEST_F(PlayerContactTest, IsHitLastsPointTwoSecondsAfterEachMushroomAndTheFirstClearingWins) {
    Character({0.0f, 10.0f}, 0.0f);
    Frames(1);
    player->OnCollisionEnter2D(HitBy("Mushroom", 1.0f));
    EXPECT_TRUE(animator->GetBool("IsHit"));
    Frames(9);  // 0.18 s
    EXPECT_TRUE(animator->GetBool("IsHit"));
    player->OnCollisionEnter2D(HitBy("Mushroom", 1.0f));  // a second contact within the time
    // The first contact's clearing comes at step 10 and this ends at step 11, while the second
    // contact's own clearing is not due until step 19.
    Frames(2);
    EXPECT_FALSE(animator->GetBool("IsHit")) << "the first clearing already sets it false";
    player->OnCollisionEnter2D(HitBy("Mushroom", 1.0f));
    EXPECT_TRUE(animator->GetBool("IsHit"));
    // The third contact was at step 11, so its clearing falls at step 21 and this ends at step 22.
    // The second contact's clearing has passed by then too.
    Frames(11);
    EXPECT_FALSE(animator->GetBool("IsHit"));
}

TEST_F(PlayerContactTest, TriggersPuffOnCloudsAndGreenMushroomsSwitchTheParticlesOn) {
    const ScopedTemplate puff("CloudParticle", "Prefabs/CloudParticle", &bouncer_test::BuildPuff);
    auto& green = scene().Create({.name = "Green"}).AddComponent<engine::ParticleSystem>();
    Character({0.0f, 10.0f}, 0.0f);
    // Set before the first frame, so that the start finds the particles and switches them off.
    player->GreenParticle = &green;
    Frames(1);
    EXPECT_FALSE(green.emissionEnabled) << "off from the start";
    player->OnTriggerEnter2D(*HitBy("MushroomGreen", 0.0f).collider);
    EXPECT_TRUE(green.emissionEnabled);
    player->OnTriggerEnter2D(*HitBy("Cloud", 0.0f).collider);
    EXPECT_EQ(Puffs(), 1);
    player->OnTriggerEnter2D(*HitBy("Mushroom", 0.0f).collider);
    EXPECT_FALSE(animator->GetBool("IsHit")) << "a trigger is not a collision";
    EXPECT_TRUE(green.emissionEnabled) << "it stays on";
}

TEST_F(PlayerContactTest, RealLandingOnACloudComesThroughTheEngine) {
    const ScopedTemplate puff("CloudParticle", "Prefabs/CloudParticle", &bouncer_test::BuildPuff);
    Floor({0.0f, 0.0f}, {40.0f, 1.0f}, "Cloud");
    Character({0.0f, 6.0f});
    // The fall takes about 0.96 s, some 48 of these 60 steps. The puff lives 0.9 s, so it is still
    // there to be counted, and the landing speed is far above the threshold of 2.
    Frames(60);
    EXPECT_EQ(Puffs(), 1) << "a 4.5 unit drop lands at about 9 units per second";
    EXPECT_TRUE(player->isGrounded);
}

}  // namespace
