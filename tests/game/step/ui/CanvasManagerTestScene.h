#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ads/VideoAds.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/step/background/ColorManager.h"
#include "game/step/core/StairsTestScene.h"
#include "game/step/monetisation/AdsManager.h"
#include "game/step/ui/AnimButtonHierarchy.h"
#include "game/step/ui/AnimationTransition.h"
#include "game/step/ui/AnimationTransitionManager.h"
#include "game/step/ui/CanvasManager.h"

namespace canvas_test {

constexpr float kDt = 0.025f;                        // seconds per frame (40 fps)
constexpr const char* kSceneName = "CanvasTestGame";  // registered by the fixture
constexpr engine::Color kPalette0{0.9f, 0.3f, 0.2f, 1.0f};

// The stored state the game scene starts from, and the platform it runs on.
struct GameSceneDef {
    int best = -1;      // "SCORE_BEST"; -1 = absent
    int last = -1;      // "SCORE"; -1 = absent
    int lives = -1;     // "LIFE"; -1 = absent (3)
    int diamonds = -1;  // "DIAMOND"; -1 = absent (0)
    bool editor = false;          // the development environment
    bool rewardedReady = true;    // the ad service has a rewarded video
};

// What a button looks like to the player: its group's alpha and whether it can be pressed.
struct ButtonLook {
    float alpha;
    bool interactable;
    bool operator==(const ButtonLook&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const ButtonLook& b) {
    return os << "{alpha " << b.alpha << (b.interactable ? ", interactable}" : ", not interactable}");
}
constexpr ButtonLook kEnabled{1.0f, true};
constexpr ButtonLook kDisabled{0.5f, false};

// The game scene as a scene builder would make it: camera with the colour cycle, player, run
// controller with its step and ads manager templates, and the canvas with the HUD, the
// game-over panel (its buttons in one sliding group), the mask shop and the curtain. The scene
// is registered under kSceneName, so a restart reloads it through the same builder, which
// points the fixture's members at the new objects.
class CanvasTest : public core_test::StairsTest {
protected:
    void LoadGame(const GameSceneDef& def = {}) {
        sceneDef = def;
        if (def.best >= 0) prefs.SetInt("SCORE_BEST", def.best);
        if (def.last >= 0) prefs.SetInt("SCORE", def.last);
        if (def.lives >= 0) prefs.SetInt("LIFE", def.lives);
        if (def.diamonds >= 0) prefs.SetInt("DIAMOND", def.diamonds);
        engine::Application::SetEditor(def.editor);
        engine::VideoAds::Simulated().SetReady("rewardedVideoZone", def.rewardedReady);
        auto& scenes = engine::SceneManager::Current();
        scenes.Register(kSceneName, [this](engine::Scene& s) { BuildGame(s); });
        ASSERT_TRUE(scenes.LoadSceneNow(kSceneName));
        // The start interstitial would take the ad service for itself two seconds in.
        game::AdsManager::instance()->ShowIntertitialAtStart = false;
        driver.Frame(kDt);  // Start: the HUD is filled
    }

    static ButtonLook Look(const engine::Button& b) {
        return {b.GetComponent<engine::CanvasGroup>()->alpha, b.interactable};
    }
    engine::GameObject& panel() const { return canvas->canvasGroupGameOver->gameObject(); }
    static bool Active(const engine::Button& b) { return b.gameObject().activeInHierarchy(); }

    // The panel as the run controller's end of a game over shows it.
    void ShowGameOver() { gm->GameOverEnd(); }
    // Frames of kDt until `seconds` have passed.
    void Wait(float seconds) { driver.Seconds(seconds, kDt); }

    GameSceneDef sceneDef;  // of the last LoadGame
    engine::GameObject* gameManagerObject = nullptr;
    game::ColorManager* colorManager = nullptr;
    game::CanvasManager* canvas = nullptr;
    game::AnimButtonHierarchy* panelButtons = nullptr;
    game::AnimationTransition* curtain = nullptr;
    engine::Button* buttonMask = nullptr;  // on the HUD, opens the mask shop

private:
    static engine::GameObject* AdsTemplate() {
        static const bool registered = [] {
            engine::Templates::Register("CanvasTestAdsManager", "Prefabs/CanvasTestAdsManager",
                                        [](engine::Scene& assets) -> engine::GameObject& {
                                            auto& root = assets.Create({.name = "AdsManager"});
                                            root.AddComponent<game::AdsManager>();
                                            return root;
                                        });
            return true;
        }();
        (void)registered;
        return engine::Templates::Get("CanvasTestAdsManager");
    }

    void BuildGame(engine::Scene& s) {
        camera = &s.Create({.name = "Main Camera", .tag = "MainCamera"}).AddComponent<engine::Camera>();
        colorManager = &s.Create({.name = "ColorManager"}).AddComponent<game::ColorManager>();
        colorManager->colors = {kPalette0};
        player = &s.Create({.name = "Player", .localPosition = {-100.0f, -100.0f, 0.0f}})
                      .AddComponent<game::PlayerManager>();
        gameManagerObject = &s.Create({.name = "GameManager"});
        gm = &gameManagerObject->AddComponent<game::GameManager>();
        gm->obstacleRectanglePrefab = core_test::StepTemplates();
        gm->AdsManagerPrefab = AdsTemplate();

        auto& root = s.Create({.name = "Canvas"});
        root.AddComponent<engine::Canvas>();
        auto element = [&](const char* name, engine::GameObject& parent) -> engine::GameObject& {
            auto& go = s.Create({.name = name, .parent = &parent.transform()});
            go.AddComponent<engine::RectTransform>();
            return go;
        };
        auto text = [&](const char* name, engine::GameObject& parent) {
            return &element(name, parent).AddComponent<engine::Text>();
        };
        auto group = [&](const char* name, engine::GameObject& parent) {
            return &element(name, parent).AddComponent<engine::CanvasGroup>();
        };
        // A panel button: its own group, so that it can be shown disabled.
        auto button = [&](const char* name, engine::GameObject& parent, bool withGroup) {
            auto& go = element(name, parent);
            if (withGroup) go.AddComponent<engine::CanvasGroup>();
            return &go.AddComponent<engine::Button>();
        };

        auto& c = root.AddComponent<game::CanvasManager>();
        canvas = &c;
        c.scoreText = text("ScoreText", root);
        c.bestScoreText = text("BestScoreText", root);
        c.lastScoreText = text("LastScoreText", root);
        c.lifeText = text("LifeText", root);
        c.diamondText = text("DiamondText", root);
        c.canvasGroupInstruction = group("Instruction", root);
        buttonMask = button("ButtonMask", root, false);

        auto* gameOver = group("PanelGameOver", root);
        c.canvasGroupGameOver = gameOver;
        auto& buttons = element("Buttons", gameOver->gameObject());
        c.buttonContinueWithLife = button("ButtonContinueWithLife", buttons, true);
        c.buttonContinueWithDiamond = button("ButtonContinueWithDiamond", buttons, true);
        c.buttonGetFreeLife = button("ButtonGet3Life", buttons, true);
        c.maxfreeLifeText = text("Caption", c.buttonGetFreeLife->gameObject());
        c.buttonGetFreeDiamonds = button("ButtonGet300Diamonds", buttons, true);
        c.maxFreeDiamondText = text("Caption", c.buttonGetFreeDiamonds->gameObject());
        c.buttonRestart = button("ButtonRestartGameOver", buttons, false);
        c.buttonRestart->interactable = false;  // until the panel has faded in
        panelButtons = &buttons.AddComponent<game::AnimButtonHierarchy>();

        auto* shop = group("MaskShop", root);
        shop->interactable = false;  // closed
        shop->blocksRaycasts = false;
        c.canvasGroupMaskShop = shop;
        c.buttonCloseMask = button("ButtonCloseMask", shop->gameObject(), false);

        auto& curtainObject = element("AnimationTransition", root);
        auto panelImage = [&](const char* name) { return &element(name, curtainObject).AddComponent<engine::Image>(); };
        curtain = &curtainObject.AddComponent<game::AnimationTransition>();
        curtain->leftImage = panelImage("Left");
        curtain->rightImage = panelImage("Right");
        c.m_animationTransition = curtain;
        s.Create({.name = "AnimationTransitionManager"}).AddComponent<game::AnimationTransitionManager>().animationTransition =
            curtain;
    }
};

}  // namespace canvas_test
