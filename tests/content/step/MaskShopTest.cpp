// The mask shop of the "Game" scene: its icons and their keys, buying and choosing a mask
// with taps over the game-over panel, and the intro widgets around a run.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "content/art/SpriteNames.h"
#include "content/step/CanvasBuilder.h"
#include "content/step/MaskShopBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/step/core/InputTouch.h"
#include "game/step/core/SoundManager.h"
#include "game/step/player/MaskIcon.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/player/SelectMaskLogic.h"
#include "game/step/player/WornMaskMark.h"
#include "game/step/ui/CanvasManager.h"

namespace content_test {
namespace {

// Counts the touch input's events while it lives; keep it local to a test body.
struct TouchCount {
    TouchCount() {
        count = 0;
        game::InputTouch::OnTouchScreen.Subscribe(&Count);
    }
    ~TouchCount() { game::InputTouch::OnTouchScreen.Unsubscribe(&Count); }
    TouchCount(const TouchCount&) = delete;
    TouchCount& operator=(const TouchCount&) = delete;
    static void Count() { ++count; }
    static inline int count = 0;
};

class MaskShopTest : public GameSceneTest {
protected:
    // Plays into a game over and waits for the panel to have faded in.
    void ToGameOverPanel() {
        driver.Seconds(1.0f, kDt);
        Find<game::PlayerManager>()->LaunchGameOver();
        driver.Seconds(2.2f, kDt);
    }
    // Taps the centre of a UI object and lets the press animation forward it.
    void TapOn(const engine::GameObject& object) {
        driver.Tap(object.GetComponent<engine::RectTransform>()->ScreenRect().center());
        driver.Frames(2, kDt);
        driver.Seconds(0.25f, kDt);
    }
    void OpenShop() {
        TapOn(*Named("ButtonMask"));
        driver.Seconds(1.0f, kDt);  // the fade-in
    }
    game::SelectMaskLogic& Carousel() { return *Find<game::SelectMaskLogic>(); }
    game::MaskIcon& Centred() { return *Carousel().current->GetComponent<game::MaskIcon>(); }
    engine::GameObject& SelectButtonOf(game::MaskIcon& icon) { return icon.button->gameObject(); }
    // The icons whose worn mark shows.
    std::vector<std::string> WornMarks() {
        std::vector<std::string> marked;
        for (game::MaskIcon* icon : FindAll<game::MaskIcon>())
            for (engine::Transform* child : icon->transform().children())
                if (child->gameObject().name() == game::WornMaskMark::kMarkChildName && child->gameObject().activeSelf())
                    marked.push_back(icon->gameObject().name());
        return marked;
    }
    // The screen box of what `object` and its active children draw, scaled ones included.
    static void DrawnBoxes(const engine::GameObject& object, std::vector<engine::Rect>& out) {
        if (!object.activeInHierarchy()) return;
        const auto* graphic = object.GetComponent<engine::Graphic>();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (graphic && graphic->enabled() && rect) {
            const engine::Rect box = rect->ScreenRect();
            if (box.width > 0.5f && box.height > 0.5f) out.push_back(box);
        }
        for (const engine::Transform* child : object.transform().children()) DrawnBoxes(child->gameObject(), out);
    }
};

// One icon per mask of the player's list, in its order, each showing that mask; the names are
// the icons' preference keys: distinct, marked as icon keys, and never a key the game uses for
// anything else. At least one mask is free.
TEST_F(MaskShopTest, TheShopHasOneIconPerMaskWithKeysOfTheirOwn) {
    LoadGame();
    auto* player = Find<game::PlayerManager>();
    const auto icons = FindAll<game::MaskIcon>();
    ASSERT_EQ(icons.size(), player->listMask.size());
    const std::set<std::string> otherKeys = {"MASK", "DIAMOND", "LIFE", "SCORE", "SCORE_BEST", "BACKGROUND_COLOR",
                                             "numberOfPlayToShowInterstitial", "NUMOFLEVELPLAYED",
                                             game::SoundManager::kSoundOffKey};
    std::set<std::string> names;
    int free = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const std::string& name = icons[i]->gameObject().name();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two icons share a name";
        EXPECT_EQ(name.rfind(content::mask_shop::kIconPrefix, 0), 0u);
        EXPECT_EQ(otherKeys.count(name), 0u);
        ASSERT_NE(icons[i]->MaskSprite(), nullptr);
        EXPECT_EQ(icons[i]->MaskSprite()->name, player->listMask[i]->name);
        free += icons[i]->price == 0;
    }
    EXPECT_GE(free, 1);
}

// Over the game-over panel: the arrows slide the carousel, a press on a locked mask with
// exactly its price buys and selects it, and only the shop's controls take the taps (the
// panel's buttons behind it never fire, and no tap reaches the touch input). The next scene
// start shows the mask on the player.
TEST_F(MaskShopTest, BuyingAMaskWithTapsOverThePanelWearsItFromTheNextSceneStart) {
    prefs.SetInt("DIAMOND", 15);
    prefs.SetInt("LIFE", 2);
    LoadGame();
    ToGameOverPanel();
    OpenShop();
    TouchCount touches;
    ASSERT_EQ(Centred().gameObject().name(), "MaskIcon.Domino");
    EXPECT_EQ(Centred().buttonText->text, "SELECT");
    EXPECT_EQ(prefs.GetInt("MaskIcon.Domino", 0), 1) << "the free mask is stored as unlocked";
    engine::Text& shopDiamonds = *Named("ShopDiamonds")->GetComponent<engine::Text>();
    EXPECT_EQ(shopDiamonds.text, "x 15") << "the card shows the diamonds";
    EXPECT_EQ(WornMarks(), std::vector<std::string>{}) << "no mask chosen yet";

    TapOn(*Named(content::mask_shop::kArrowRight));
    driver.Seconds(0.3f, kDt);
    EXPECT_EQ(Carousel().position, 1);
    ASSERT_EQ(Centred().gameObject().name(), "MaskIcon.Ninja");
    EXPECT_EQ(Centred().buttonText->text, "UNLOCK 15");
    EXPECT_TRUE(Centred().lockImage->activeSelf());

    // The select button lies over the panel's free-life button: only the select button fires.
    TapOn(SelectButtonOf(Centred()));
    EXPECT_EQ(shopDiamonds.text, "x 0");
    EXPECT_EQ(WornMarks(), std::vector<std::string>{"MaskIcon.Ninja"}) << "bought and chosen in one press";
    EXPECT_EQ(Centred().buttonText->text, "SELECT") << "the caption stays as it was";
    EXPECT_EQ(prefs.GetInt("DIAMOND", -1), 0);
    EXPECT_EQ(prefs.GetInt("MaskIcon.Ninja", 0), 1);
    EXPECT_EQ(Centred().buttonText->text, "SELECT");
    EXPECT_FALSE(Centred().lockImage->activeSelf());
    EXPECT_EQ(prefs.GetInt("MASK", -1), 1);
    EXPECT_EQ(TouchCount::count, 0) << "taps on the shop's controls are not taps of the game";
    // The shop's card shields the continue button behind it; the run stays over.
    const engine::Vec3 playerAt = Find<game::PlayerManager>()->transform().GetPosition();
    TapOn(*Named("ButtonContinueWithLife"));
    EXPECT_EQ(prefs.GetInt("LIFE", -1), 2);
    EXPECT_TRUE(Find<game::PlayerManager>()->isGameOver);
    EXPECT_EQ(Find<game::PlayerManager>()->transform().GetPosition().x, playerAt.x) << "no jump";

    TapOn(*Named(content::mask_shop::kArrowLeft));
    driver.Seconds(0.3f, kDt);
    TapOn(SelectButtonOf(Centred()));
    EXPECT_EQ(WornMarks(), std::vector<std::string>{"MaskIcon.Domino"}) << "the mark moves with the choice";
    TapOn(*Named(content::mask_shop::kArrowRight));
    driver.Seconds(0.3f, kDt);
    TapOn(SelectButtonOf(Centred()));

    LoadGame();
    driver.Frame(kDt);
    auto* player = Find<game::PlayerManager>();
    EXPECT_TRUE(player->mask->gameObject().activeSelf());
    EXPECT_EQ(player->mask->sprite, player->listMask[1]);
}

// While the closed shop fades out it still takes every tap: the panel's buttons under it are
// drawn in their disabled look until the fade ends, and then take taps again.
TEST_F(MaskShopTest, PanelButtonsLookDisabledWhileTheClosingShopStillBlocksThem) {
    LoadGame();
    ToGameOverPanel();
    auto& restart = *Named(content::buttons::kRestart)->GetComponent<engine::Button>();
    ASSERT_TRUE(restart.IsPressable());
    OpenShop();
    EXPECT_TRUE(restart.IsInteractable()) << "the panel itself still allows it";
    EXPECT_FALSE(restart.IsPressable()) << "the open shop covers it";

    TapOn(*Named(content::buttons::kCloseMaskShop));
    ASSERT_TRUE(Find<game::CanvasManager>()->canvasGroupMaskShop->blocksRaycasts) << "still fading out";
    EXPECT_EQ(restart.CurrentTint(), restart.disabledColor);
    engine::GameObject& panel = *Named("PanelGameOver");
    TapOn(restart.gameObject());
    EXPECT_TRUE(panel.activeSelf()) << "the tap was lost, as the look said";

    driver.Seconds(1.0f, kDt);
    EXPECT_FALSE(Named("MaskShop")->activeSelf());
    EXPECT_EQ(restart.CurrentTint(), restart.normalColor);
}

// Every frame of slides both ways, whatever the icons draw stays inside the card; the arrows
// are a finger wide on a 360-pixel-wide phone.
TEST_F(MaskShopTest, SlidingIconsStayInsideTheCardAndTheArrowsAreFingerSized) {
    driver.SetScreenSize(360, 640);
    LoadGame();
    ToGameOverPanel();
    OpenShop();
    const engine::Rect card = Named("ShopCard")->GetComponent<engine::RectTransform>()->ScreenRect();
    for (const char* arrow : {content::mask_shop::kArrowLeft, content::mask_shop::kArrowRight}) {
        const engine::Rect box = Named(arrow)->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(box.width, 44.0f) << arrow;
        EXPECT_GE(box.height, 44.0f) << arrow;
    }
    const engine::GameObject& icons = *Named("Masks");
    for (const char* arrow : {content::mask_shop::kArrowLeft, content::mask_shop::kArrowLeft,
                              content::mask_shop::kArrowRight, content::mask_shop::kArrowRight,
                              content::mask_shop::kArrowRight}) {
        driver.Tap(Named(arrow)->GetComponent<engine::RectTransform>()->ScreenRect().center());
        for (int frame = 0; frame < 24; ++frame) {
            driver.Frame(kDt);
            std::vector<engine::Rect> boxes;
            DrawnBoxes(icons, boxes);
            for (const engine::Rect& box : boxes) {
                ASSERT_GE(box.x, card.x) << arrow << ", frame " << frame;
                ASSERT_LE(box.xMax(), card.xMax()) << arrow << ", frame " << frame;
            }
        }
    }
    EXPECT_EQ(Carousel().position, -2 + 3) << "every press slid the carousel";
}

// Short of diamonds, the icon shakes far enough to be seen in the default 540 x 960 window,
// and comes back to its slot.
TEST_F(MaskShopTest, TheRefusalShakeReadsAsAShakeInTheDefaultWindow) {
    driver.SetScreenSize(540, 960);
    LoadGame();
    ToGameOverPanel();
    OpenShop();
    TapOn(*Named(content::mask_shop::kArrowRight));
    driver.Seconds(0.3f, kDt);
    game::MaskIcon& ninja = Centred();
    ASSERT_EQ(ninja.buttonText->text, "UNLOCK 15");
    auto& rect = *ninja.GetComponent<engine::RectTransform>();
    const engine::Vec2 home = rect.ScreenRect().center();
    driver.Tap(SelectButtonOf(ninja).GetComponent<engine::RectTransform>()->ScreenRect().center());
    float farthest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Frame(kDt);
        farthest = std::max(farthest, engine::Vec2::Distance(rect.ScreenRect().center(), home));
    }
    EXPECT_GE(farthest, 10.0f) << "screen pixels at the shake's widest";
    EXPECT_LE(farthest, 40.0f);
    EXPECT_EQ(rect.ScreenRect().center(), home);
}

// The score label drops in after the curtain starts opening and the hint slides in; the first
// tap's jump counts, and the hint is gone 2 s plus its delayed slide later.
TEST_F(MaskShopTest, TheScoreDropsInAndTheHintLeavesAfterTheFirstTap) {
    LoadGame();
    auto* canvas = Find<game::CanvasManager>();
    engine::Transform& score = canvas->scoreText->transform();
    const float home = 0.33f * static_cast<float>(engine::Screen::height());
    driver.Frame(kDt);
    EXPECT_FLOAT_EQ(score.GetLocalPosition().y, 2.0f * static_cast<float>(engine::Screen::height()));
    driver.Seconds(1.5f, kDt);
    EXPECT_FLOAT_EQ(score.GetLocalPosition().y, home);
    engine::GameObject& hint = *Named("TextTuto");
    EXPECT_TRUE(hint.activeInHierarchy());
    driver.Tap({static_cast<float>(engine::Screen::width()) * 0.25f, static_cast<float>(engine::Screen::height()) * 0.5f});
    // 2 s, then the slide's delay (0.5 s) and the slide itself (1 s).
    driver.Seconds(3.4f, kDt);
    EXPECT_TRUE(hint.activeSelf());
    driver.Seconds(0.2f, kDt);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(Find<game::GameManager>()->GetPoint(), 1);
}

// The sound switch on the game-over panel: one tap turns the sound off (stored, both sources
// muted and paused, a crossed-out speaker shown), the next turns it on; the choice and its
// picture hold at the next scene start.
TEST_F(MaskShopTest, TheSoundToggleSwitchesTheSoundAndKeepsTheChoice) {
    LoadGame();
    ToGameOverPanel();
    engine::GameObject& toggleObject = *Named("ToggleSound");
    auto& toggle = *toggleObject.GetComponent<engine::Toggle>();
    auto* sound = Find<game::SoundManager>();
    const auto picture = [this] { return Named("ToggleSound")->transform().Find("Icon")->gameObject().GetComponent<engine::Image>()->sprite->name; };
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(picture(), content::sprites::kIconSound);
    TapOn(toggleObject);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(picture(), content::sprites::kIconSoundMuted);
    EXPECT_EQ(prefs.GetInt(game::SoundManager::kSoundOffKey, 0), 1);
    EXPECT_TRUE(sound->music->mute);
    EXPECT_TRUE(sound->fx->mute);
    const engine::Color offLook = toggleObject.GetComponent<engine::Image>()->color;

    LoadGame();
    driver.Frame(kDt);
    sound = Find<game::SoundManager>();
    EXPECT_TRUE(sound->music->mute) << "still off after a restart";
    ToGameOverPanel();
    EXPECT_TRUE(Named("ToggleSound")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(Named("ToggleSound")->GetComponent<engine::Image>()->color, offLook);
    EXPECT_EQ(picture(), content::sprites::kIconSoundMuted);
    TapOn(*Named("ToggleSound"));
    EXPECT_EQ(picture(), content::sprites::kIconSound);
    EXPECT_FALSE(prefs.HasKey(game::SoundManager::kSoundOffKey));
    EXPECT_FALSE(sound->music->mute);
    EXPECT_FALSE(sound->fx->mute);
}

}  // namespace
}  // namespace content_test
