#include "content/step/CanvasBuilder.h"

#include "content/art/ArtColors.h"
#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"
#include "content/step/MaskShopBuilder.h"
#include "content/ui/UiKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIInput.h"
#include "game/step/monetisation/RateUsManager.h"
#include "game/step/ui/AnimButtonHierarchy.h"
#include "game/step/ui/AnimationTransition.h"
#include "game/step/ui/AnimationScore.h"
#include "game/step/ui/AnimationTextTuto.h"
#include "game/step/ui/AnimationTransitionManager.h"
#include "game/step/ui/ButtonAnimation.h"
#include "game/step/ui/CanvasManager.h"
#include "game/step/ui/DiamondCounter.h"
#include "game/step/ui/SoundToggle.h"
#include "game/step/ui/ToggleButton.h"
#include "game/step/ui/TogglePicture.h"

namespace content {
namespace {

using engine::Color;
using engine::TextAlignment;
using engine::Vec2;
namespace colors = art::colors;

// Button tints (the button art is greyscale).
constexpr Color kLifeTint{1.0f, 0.47f, 0.5f, 1.0f};
constexpr Color kDiamondTint{0.3f, 0.74f, 0.98f, 1.0f};
constexpr Color kRewardTint{0.66f, 0.5f, 0.98f, 1.0f};
constexpr Color kRestartTint{0.38f, 0.84f, 0.44f, 1.0f};
constexpr Color kMaskTint{1.0f, 0.8f, 0.3f, 1.0f};
constexpr Color kDim{0.08f, 0.05f, 0.12f, 0.6f};  // behind the game-over panel
constexpr Color kShopDim{0.08f, 0.05f, 0.12f, 0.75f};
constexpr Color kSoundOnTint{0.3f, 0.74f, 0.98f, 1.0f};
constexpr Color kSoundOffTint{0.55f, 0.55f, 0.6f, 1.0f};
// Seconds after the curtain starts opening (it waits 0.3 s, then slides for 0.6 s).
constexpr float kScoreDropDelay = 0.3f;
constexpr float kHintSlideDelay = 0.5f;
constexpr Color kRateTint{1.0f, 0.72f, 0.25f, 1.0f};
constexpr Color kRateLaterTint{0.55f, 0.6f, 0.75f, 1.0f};

// Builds the canvas and wires its objects into the CanvasManager as it goes.
class CanvasAssembly {
public:
    explicit CanvasAssembly(engine::Scene& scene) : scene_(scene), ui_(scene) {}

    void Build() {
        auto& root = scene_.Create({.name = "Canvas"});
        root.AddComponent<engine::RectTransform>().sizeDelta = ui_.Size(1.0f, 1.0f);
        root.AddComponent<engine::Canvas>();
        ui::UiKit::AddScaler(root);
        root.AddComponent<engine::UIInput>();
        canvas_ = &root.AddComponent<game::CanvasManager>();
        root_ = &root.transform();

        BuildHud();
        BuildInstruction();
        BuildGameOverPanel();
        BuildMaskShop();
        BuildRateUsPopup();
        BuildCurtain();
    }

private:
    engine::Transform& FullScreen(const char* name, engine::Transform& parent, bool active = true) {
        return ui_.FullScreen(name, parent, active).transform();
    }

    // A counter in a translucent pill: an icon on its left and the label.
    engine::Text& Counter(const char* name, Vec2 centre, const char* icon, const char* text) {
        const Vec2 pill = ui_.Size(0.34f, 0.045f);
        ui_.Picture(std::string(name) + "Pill", *hud_, centre, pill, sprites::kHudPill);
        if (icon) ui_.Picture(std::string(name) + "Icon", *hud_, {centre.x - pill.x * 0.36f, centre.y}, ui_.Square(0.075f), icon);
        // The label's box starts right of the icon, so the two never meet.
        const float shift = icon ? pill.x * 0.12f : 0.0f;
        const float width = icon ? pill.x * 0.62f : pill.x * 0.7f;
        return ui_.Label(name, *hud_, {centre.x + shift, centre.y}, {width, pill.y}, text, ui_.Font(0.024f));
    }

    void BuildHud() {
        hud_ = &FullScreen("HUD", *root_);
        canvas_->scoreText = &ui_.Label("ScoreText", *hud_, ui_.At(0.0f, 0.33f), ui_.Size(0.6f, 0.08f), "0", ui_.Font(0.075f));
        // Drops in as the curtain's halves clear the middle of the screen.
        canvas_->scoreText->gameObject().AddComponent<game::AnimationScore>().delay = kScoreDropDelay;
        canvas_->bestScoreText = &Counter("BestScoreText", ui_.At(-0.3f, 0.455f), sprites::kIconCrown, "best: 0");
        canvas_->lastScoreText = &Counter("LastScoreText", ui_.At(-0.3f, 0.4f), nullptr, "Last: 0");
        canvas_->lifeText = &Counter("LifeText", ui_.At(0.3f, 0.455f), sprites::kIconHeart, "x 3");
        canvas_->diamondText = &Counter("DiamondText", ui_.At(0.3f, 0.4f), sprites::kIconDiamond, "x 0");
    }

    // Hints only: the layer lets every touch through. The hint's three parts slide in with the
    // curtain, pulse on the taps of their side and leave two seconds after the first tap.
    void BuildInstruction() {
        auto& layer = FullScreen("Instruction", *root_);
        auto& group = layer.gameObject().AddComponent<engine::CanvasGroup>();
        group.interactable = false;
        group.blocksRaycasts = false;
        canvas_->canvasGroupInstruction = &group;
        auto& hint = FullScreen("TextTuto", layer);
        auto& tuto = hint.gameObject().AddComponent<game::AnimationTextTuto>();
        tuto.delay = kHintSlideDelay;
        // First child from the right, the next from the left, the title from the right again.
        for (float side : {1.0f, -1.0f}) {
            const bool left = side < 0.0f;
            auto& part = ui_.Element(left ? "TextTutoLeft" : "TextTutoRight", hint, ui_.At(0.25f * side, -0.28f),
                                     ui_.Size(0.45f, 0.14f));
            ui_.Picture(left ? "HintTapLeft" : "HintTapRight", part.transform(), ui_.At(0.0f, 0.02f), ui_.Square(0.16f),
                        sprites::kIconTap);
            ui_.Label(left ? "HintSmallJump" : "HintBigJump", part.transform(), ui_.At(0.0f, -0.05f),
                      ui_.Size(0.45f, 0.04f), left ? "small jump" : "big jump", ui_.Font(0.028f));
            (left ? tuto.textLeft : tuto.textRight) = part.GetComponent<engine::RectTransform>();
        }
        auto& title = ui_.Element("TextTutoTitle", hint, ui_.At(0.0f, -0.17f), ui_.Size(0.9f, 0.05f));
        ui_.Label("Title", title.transform(), {0.0f, 0.0f}, ui_.Size(0.9f, 0.05f), "TAP TO JUMP", ui_.Font(0.04f));
        ui_.Picture("HintDivider", title.transform(), ui_.At(0.0f, -0.11f), ui_.Size(0.006f, 0.14f), nullptr,
                    colors::WithAlpha(colors::kWhite, 0.35f));
    }

    // Every press shrinks the button and then goes to the canvas manager's dispatch.
    static void Animate(engine::Selectable& control) { control.gameObject().AddComponent<game::ButtonAnimation>(); }

    // A wide panel button: an icon on the left, a caption, an optional icon and note on the right.
    engine::Button& WideButton(const char* name, engine::Transform& group, float y, Color tint, const char* icon,
                               const char* caption, engine::Text** captionOut, const char* rightIcon,
                               const char* note) {
        const Vec2 size = ui_.Size(0.72f, 0.083f);
        engine::Button& button = ui_.MakeButton(name, group, ui_.At(0.0f, y), size, sprites::kButtonWide, tint);
        button.gameObject().AddComponent<engine::CanvasGroup>();  // shows the button enabled or not
        // That group already halves the button when it cannot be pressed: the state tint only
        // greys it, rather than halving it once more.
        button.disabledColor.a = 1.0f;
        Animate(button);
        auto& t = button.transform();
        ui_.Picture("Icon", t, {-size.x * 0.36f, size.y * 0.04f}, ui_.Square(0.09f), icon);
        engine::Text& label = ui_.Label("Caption", t, {0.0f, size.y * 0.04f}, {size.x * 0.5f, size.y * 0.8f}, caption,
                                        ui_.Font(0.032f));
        if (captionOut) *captionOut = &label;
        if (rightIcon) ui_.Picture("RewardIcon", t, {size.x * 0.36f, size.y * 0.04f}, ui_.Square(0.08f), rightIcon);
        if (note)
            ui_.Label("Price", t, {size.x * 0.36f, size.y * 0.04f}, {size.x * 0.2f, size.y * 0.8f}, note, ui_.Font(0.028f));
        return button;
    }

    // A round button with its name printed under it.
    engine::Button& RoundButton(const char* name, engine::Transform& group, Vec2 centre, float side, Color tint,
                                const char* icon, const char* caption) {
        const Vec2 size = ui_.Square(side);
        engine::Button& button = ui_.MakeButton(name, group, centre, size, sprites::kButtonRound, tint);
        Animate(button);
        ui_.Picture("Icon", button.transform(), {0.0f, size.y * 0.03f}, size * 0.5f, icon);
        if (caption)
            ui_.Label("Caption", button.transform(), {0.0f, -size.y * 0.62f}, {size.x * 1.4f, ui_.Font(0.03f) * 1.2f},
                      caption, ui_.Font(0.026f));
        return button;
    }

    // The sound switch: on = sound off (the button shows pressed, greyed, a crossed-out
    // speaker); bound to the sound manager, which keeps the choice in the store.
    void SoundToggle(engine::Transform& group, Vec2 centre, float side) {
        const Vec2 size = ui_.Square(side);
        auto& object = ui_.Element(buttons::kSoundToggle, group, centre, size);
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = art::GetSprite(sprites::kButtonRound);
        auto& toggle = object.AddComponent<engine::Toggle>();
        auto& look = object.AddComponent<game::ToggleButton>();
        look.normalColor = kSoundOnTint;
        look.pressedColor = kSoundOffTint;
        look.image = &image;
        auto& picture = object.AddComponent<game::TogglePicture>();
        object.AddComponent<game::SoundToggle>();
        Animate(toggle);
        picture.image = &ui_.Picture("Icon", object.transform(), {0.0f, size.y * 0.03f}, size * 0.5f, sprites::kIconSound);
        picture.spriteOn = art::GetSprite(sprites::kIconSoundMuted);  // on = sound off
        picture.spriteOff = art::GetSprite(sprites::kIconSound);
        ui_.Label("Caption", object.transform(), {0.0f, -size.y * 0.62f}, {size.x * 1.6f, ui_.Font(0.03f) * 1.2f},
                  "Sound", ui_.Font(0.026f));
    }

    engine::Transform& ButtonGroup(const char* name, engine::Transform& panel, float delay) {
        auto& group = FullScreen(name, panel);
        group.gameObject().AddComponent<game::AnimButtonHierarchy>().delay = delay;
        return group;
    }

    void BuildGameOverPanel() {
        auto& panel = FullScreen("PanelGameOver", *root_, false);
        auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
        group.alpha = 0.0f;
        canvas_->canvasGroupGameOver = &group;
        auto& backdrop = panel.gameObject().AddComponent<engine::Image>();
        backdrop.color = kDim;  // a plain fill; it also keeps touches off what lies behind
        ui_.Picture("Ribbon", panel, ui_.At(0.0f, 0.24f), ui_.Size(0.78f, 0.09f), sprites::kRibbon, kLifeTint);
        ui_.Label("Title", panel, ui_.At(0.0f, 0.245f), ui_.Size(0.6f, 0.06f), "GAME OVER", ui_.Font(0.04f));

        auto& keepGoing = ButtonGroup("ContinueButtons", panel, 0.0f);
        canvas_->buttonContinueWithLife = &WideButton(buttons::kContinueWithLife, keepGoing, 0.12f, kLifeTint,
                                                      sprites::kIconHeart, "Continue", nullptr, nullptr, "-1");
        canvas_->buttonContinueWithDiamond = &WideButton(buttons::kContinueWithDiamond, keepGoing, 0.02f, kDiamondTint,
                                                         sprites::kIconDiamond, "Continue", nullptr, nullptr, "-100");

        auto& rewards = ButtonGroup("RewardButtons", panel, 0.1f);
        engine::Text* lifeCaption = nullptr;
        engine::Text* diamondCaption = nullptr;
        canvas_->buttonGetFreeLife = &WideButton(buttons::kGetFreeLife, rewards, -0.09f, kRewardTint,
                                                 sprites::kIconVideo, "Get 3", &lifeCaption, sprites::kIconHeart, nullptr);
        canvas_->buttonGetFreeDiamonds = &WideButton(buttons::kGetFreeDiamonds, rewards, -0.19f, kRewardTint,
                                                     sprites::kIconVideo, "Get 200", &diamondCaption,
                                                     sprites::kIconDiamond, nullptr);
        canvas_->maxfreeLifeText = lifeCaption;
        canvas_->maxFreeDiamondText = diamondCaption;

        auto& endRow = ButtonGroup("RestartButtons", panel, 0.2f);
        auto& restart = RoundButton(buttons::kRestart, endRow, ui_.At(0.0f, -0.31f), 0.2f, kRestartTint,
                                    sprites::kIconRestart, "Restart");
        restart.interactable = false;  // until the panel has faded in
        canvas_->buttonRestart = &restart;
        RoundButton(buttons::kOpenMaskShop, endRow, ui_.At(-0.27f, -0.31f), 0.16f, kMaskTint, sprites::kIconMask,
                    "Masks");
        SoundToggle(endRow, ui_.At(0.27f, -0.31f), 0.16f);
    }

    // Closed: hidden, not interactable, letting touches through, until the mask button opens it.
    void BuildMaskShop() {
        auto& shop = FullScreen("MaskShop", *root_, false);
        auto& group = shop.gameObject().AddComponent<engine::CanvasGroup>();
        group.alpha = 0.0f;
        group.interactable = false;
        group.blocksRaycasts = false;
        canvas_->canvasGroupMaskShop = &group;
        shop.gameObject().AddComponent<engine::Image>().color = kShopDim;
        const float top = 0.5f * mask_shop::kCardHeight;
        ui_.Picture("ShopCard", shop, ui_.At(0.0f, 0.0f), ui_.Size(mask_shop::kCardWidth, mask_shop::kCardHeight),
                    sprites::kPanelCard, colors::kWhite, true);
        ui_.Picture("ShopRibbon", shop, ui_.At(0.0f, top - 0.03f), ui_.Size(0.78f, 0.09f), sprites::kRibbon, kMaskTint);
        ui_.Label("ShopTitle", shop, ui_.At(0.0f, top - 0.025f), ui_.Size(0.5f, 0.06f), "MASKS", ui_.Font(0.04f));
        ShopDiamonds(shop, ui_.At(0.0f, top - 0.115f));
        // Two short lines, well inside the card whatever font the page finds.
        ui_.Label("ShopHint", shop, ui_.At(0.0f, -top + 0.055f), ui_.Size(0.7f, 0.06f),
                  "Collect diamonds\nto unlock masks", ui_.Font(0.022f), colors::kInk);
        BuildMaskCarousel(ui_, shop);
        canvas_->buttonCloseMask = &RoundButton(buttons::kCloseMaskShop, shop, ui_.At(0.37f, top - 0.045f), 0.13f,
                                                kLifeTint, sprites::kIconClose, nullptr);
    }

    // The diamonds the player has, on the card: the dimmed HUD behind it is hard to read.
    void ShopDiamonds(engine::Transform& shop, Vec2 centre) {
        const Vec2 pill = ui_.Size(0.3f, 0.042f);
        ui_.Picture("ShopDiamondsPill", shop, centre, pill, sprites::kHudPill);
        ui_.Picture("ShopDiamondsIcon", shop, {centre.x - pill.x * 0.34f, centre.y}, ui_.Square(0.07f), sprites::kIconDiamond);
        engine::Text& label = ui_.Label("ShopDiamonds", shop, {centre.x + pill.x * 0.1f, centre.y}, {pill.x * 0.62f, pill.y},
                                        "x 0", ui_.Font(0.024f));
        shop.gameObject().AddComponent<game::DiamondCounter>().text = &label;
    }

    // A button with a caption across it.
    engine::Button& CaptionButton(const char* name, engine::Transform& parent, Vec2 centre, Vec2 size, Color tint,
                                  const char* caption) {
        engine::Button& button = ui_.MakeButton(name, parent, centre, size, sprites::kButtonWide, tint);
        ui_.Label("Caption", button.transform(), {0.0f, size.y * 0.04f}, {size.x * 0.8f, size.y * 0.8f}, caption,
                  ui_.Font(0.03f));
        return button;
    }

    // Above the game-over panel and the shop (built after them, so drawn over them and hit
    // first); its dim backdrop takes every tap meant for what lies below. Its manager, on an
    // object of its own, hides it at creation.
    void BuildRateUsPopup() {
        auto& popup = FullScreen("RateUsPopup", *root_);
        auto& group = popup.gameObject().AddComponent<engine::CanvasGroup>();
        popup.gameObject().AddComponent<engine::Image>().color = kDim;
        ui_.Picture("RateCard", popup, ui_.At(0.0f, -0.01f), ui_.Size(0.8f, 0.34f), sprites::kPanelCard,
                    colors::kWhite, true);
        ui_.Picture("RateRibbon", popup, ui_.At(0.0f, 0.16f), ui_.Size(0.78f, 0.09f), sprites::kRibbon, kRateTint);
        ui_.Label("RateTitle", popup, ui_.At(0.0f, 0.165f), ui_.Size(0.6f, 0.06f), "RATE US", ui_.Font(0.04f));
        ui_.Label("RateQuestion", popup, ui_.At(0.0f, 0.075f), ui_.Size(0.72f, 0.05f), "Enjoying Stepfall? Rate it!",
                  ui_.Font(0.026f), colors::kInk);
        auto& manager = scene_.Create({.name = "RateUsManager", .parent = root_}).AddComponent<game::RateUsManager>();
        manager.btnYes = &CaptionButton("ButtonYes", popup, ui_.At(0.0f, -0.015f), ui_.Size(0.6f, 0.075f), kRestartTint,
                                        "Yes, rate it");
        manager.btnLater = &CaptionButton("ButtonLater", popup, ui_.At(-0.16f, -0.11f), ui_.Size(0.29f, 0.065f),
                                          kRateLaterTint, "Later");
        manager.btnNever = &CaptionButton("ButtonNever", popup, ui_.At(0.16f, -0.11f), ui_.Size(0.29f, 0.065f),
                                          kLifeTint, "Never");
        manager.popupCanvasGroup = &group;
    }

    // Two halves, each half the screen wide (anchored to its halves, so on any screen), hinged
    // on the screen's middle: at anchored x 0 they cover the screen, at -/+ half the canvas's
    // width they are off it.
    void BuildCurtain() {
        auto& curtain = FullScreen("AnimationTransition", *root_);
        auto& left = ui_.Picture("CurtainLeft", curtain, {0.0f, 0.0f}, {0.0f, 0.0f}, sprites::kCurtainLeft, colors::kWhite, true);
        HalfOf(*left.GetComponent<engine::RectTransform>(), 0.0f);
        auto& right = ui_.Picture("CurtainRight", curtain, {0.0f, 0.0f}, {0.0f, 0.0f}, sprites::kCurtainRight, colors::kWhite, true);
        HalfOf(*right.GetComponent<engine::RectTransform>(), 0.5f);
        auto& transition = curtain.gameObject().AddComponent<game::AnimationTransition>();
        transition.leftImage = &left;
        transition.rightImage = &right;
        canvas_->m_animationTransition = &transition;
        scene_.Create({.name = "AnimationTransitionManager", .parent = root_})
            .AddComponent<game::AnimationTransitionManager>()
            .animationTransition = &transition;
    }

    // Anchors a rectangle to the half of its parent that starts at `from` (0 left, 0.5 right),
    // hinged on the parent's middle.
    static void HalfOf(engine::RectTransform& rect, float from) {
        rect.anchorMin = {from, 0.0f};
        rect.anchorMax = {from + 0.5f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        rect.pivot = {from == 0.0f ? 1.0f : 0.0f, 0.5f};
    }

    engine::Scene& scene_;
    ui::UiKit ui_;
    game::CanvasManager* canvas_ = nullptr;
    engine::Transform* root_ = nullptr;
    engine::Transform* hud_ = nullptr;
};

}  // namespace

void BuildCanvas(engine::Scene& scene) { CanvasAssembly(scene).Build(); }

}  // namespace content
