#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/step/ui/AnimButtonHierarchy.h"
#include "support/EngineTest.h"

namespace {

constexpr float kDt = 0.025f;  // seconds per frame

// Back ease-out with overshoot s, in its textbook form.
float OutBack(float t, float s) { return (t - 1.0f) * (t - 1.0f) * ((s + 1.0f) * (t - 1.0f) + s) + 1.0f; }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where the group's children stand at home.
const engine::Vec2 kHomes[] = {{100.0f, 50.0f}, {-30.0f, -200.0f}, {0.0f, 300.0f}};

class AnimButtonHierarchyTest : public EngineTest {
protected:
    // A canvas with one button group of `children` children at kHomes. The group's object is
    // active, so its entrance begins when the build closes.
    game::AnimButtonHierarchy& Build(int children, float delay) {
        engine::Scene& s = scene();
        s.BeginBuild();
        auto& canvas = s.Create({.name = "Canvas"});
        canvas.AddComponent<engine::Canvas>();
        auto& group = s.Create({.name = "Buttons", .parent = &canvas.transform()});
        group.AddComponent<engine::RectTransform>();
        rects.clear();
        for (int i = 0; i < children; ++i) {
            const engine::Vec2 home = kHomes[i];
            auto& child = s.Create({.name = "Button", .parent = &group.transform(), .localPosition = engine::Vec3(home)});
            rects.push_back(&child.AddComponent<engine::RectTransform>());
        }
        auto& buttons = group.AddComponent<game::AnimButtonHierarchy>();
        buttons.delay = delay;
        s.EndBuild();
        return buttons;
    }

    engine::Vec2 At(int i) const { return rects[static_cast<std::size_t>(i)]->anchoredPosition(); }

    std::vector<engine::RectTransform*> rects;
};

TEST_F(AnimButtonHierarchyTest, ChildrenEnterFromAlternateSidesTwoScreensOutAndSettleWithABackEase) {
    struct Case {
        const char* name;
        int screenWidth;
        int children;
        float delay;          // s
        float firstStartX;    // expected entry point of the first child, and of the second if any
        float secondStartX;
    };
    const Case cases[] = {
        {"three children", 1080, 3, 0.0f, 2160.0f, -2160.0f},
        {"one child, from the right", 1080, 1, 0.0f, 2160.0f, 0.0f},
        {"narrow screen, after a delay", 720, 2, 0.5f, 1440.0f, -1440.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        driver.SetScreenSize(k.screenWidth, 1920);
        Build(k.children, k.delay);

        std::vector<float> startX;
        for (int i = 0; i < k.children; ++i) {
            startX.push_back(i % 2 == 0 ? k.firstStartX : k.secondStartX);
            EXPECT_EQ(At(i), (engine::Vec2{startX.back(), kHomes[i].y})) << "child " << i;
        }

        // Nothing moves before the delay is over.
        const int delayFrames = static_cast<int>(k.delay / kDt + 0.5f);
        driver.Frames(delayFrames, kDt);
        for (int i = 0; i < k.children; ++i) EXPECT_EQ(At(i).x, startX[static_cast<std::size_t>(i)]);

        // Half way and three quarters of the way through the 1 s slide, the back ease with
        // overshoot 0.6 has carried each child 95% and then 101.25% of the way: past home.
        struct Checkpoint {
            int frames;  // since the previous checkpoint
            float t;     // progress through the slide
        };
        for (const Checkpoint& point : {Checkpoint{20, 0.5f}, Checkpoint{10, 0.75f}}) {
            const float t = point.t;
            driver.Frames(point.frames, kDt);
            for (int i = 0; i < k.children; ++i) {
                const float x0 = startX[static_cast<std::size_t>(i)];
                EXPECT_NEAR(At(i).x, Lerp(x0, kHomes[i].x, OutBack(t, 0.6f)), 0.5f) << "child " << i << " at " << t;
                EXPECT_EQ(At(i).y, kHomes[i].y);
            }
        }

        driver.Frames(10, kDt);  // the slide's last quarter
        for (int i = 0; i < k.children; ++i) EXPECT_EQ(At(i), kHomes[i]) << "child " << i;

        engine::SceneManager::Current().UnloadAll();
    }
}

TEST_F(AnimButtonHierarchyTest, ExitSlidesChildrenOutThenDeactivatesTheGroupWithEveryChildBackHome) {
    game::AnimButtonHierarchy& buttons = Build(3, 0.0f);
    driver.Frames(40, kDt);  // the entrance
    for (int i = 0; i < 3; ++i) ASSERT_EQ(At(i), kHomes[i]);

    buttons.DoAnimOut();
    driver.Frames(20, kDt);  // half way: 95% of the way out, on each child's own side
    const float targets[] = {2160.0f, -2160.0f, 2160.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(At(i).x, Lerp(kHomes[i].x, targets[i], OutBack(0.5f, 0.6f)), 0.5f) << "child " << i;
        EXPECT_EQ(At(i).y, kHomes[i].y);
    }
    EXPECT_TRUE(buttons.gameObject().activeSelf());

    driver.Frames(20, kDt);
    EXPECT_FALSE(buttons.gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), kHomes[i]) << "child " << i;

    // Deactivated by itself, it does nothing more; the next activation enters from home again.
    driver.Frames(10, kDt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), kHomes[i]);
    buttons.gameObject().SetActive(true);
    EXPECT_EQ(At(0).x, 2160.0f);
    EXPECT_EQ(At(1).x, -2160.0f);
    driver.Frames(40, kDt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), kHomes[i]) << "child " << i;
}

}  // namespace
