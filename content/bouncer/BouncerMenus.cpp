/*
 * Builds the game's menu screens and the menu button and controls hint laid over each level. A
 * Build function makes a local Screen, which creates the camera and canvas, and then adds labels
 * and buttons through it. Button presses go to the clickbutton component on the canvas, while
 * MenuKeys there holds the buttons that Enter and Escape press. The Screen is gone when the
 * function returns, but the objects it made belong to the scene, and listeners point at those
 * components and not at the Screen. Positions and sizes are fractions of the reference layout,
 * with y = 0 at mid-height.
 */
#include "content/bouncer/BouncerMenus.h"

#include <string>

#include "content/art/SpriteCatalog.h"
#include "content/art/SpriteNames.h"
#include "content/bouncer/BouncerAnimations.h"
#include "content/bouncer/BouncerSprites.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/bouncer/ControlsHint.h"
#include "game/bouncer/MenuKeys.h"
#include "game/bouncer/MenuPieces.h"

namespace content {
namespace {

namespace bs = bouncer_sprites;
using engine::Color;
using engine::Vec2;
using Click = void (game::clickbutton::*)();

constexpr Color kInkText{0.16f, 0.12f, 0.22f, 1.0f};
constexpr Color kPrimary{1.0f, 0.72f, 0.3f, 1.0f};
constexpr Color kSecondary{0.78f, 0.66f, 1.0f, 1.0f};
constexpr Color kBack{0.85f, 0.88f, 0.95f, 1.0f};

// A canvas at the reference layout that takes touches, with the click operations the buttons
// call and the keys.
engine::GameObject& MenuCanvas(engine::Scene& scene, const ui::UiKit& ui) {
    auto& root = scene.Create({.name = "Canvas"});
    root.AddComponent<engine::RectTransform>().sizeDelta = ui.Size(1.0f, 1.0f);
    root.AddComponent<engine::Canvas>();
    ui::UiKit::AddScaler(root);
    root.AddComponent<engine::UIInput>();
    // Both this and MenuKeys must be on the root: Screen and AddLevelMenuButton fetch them from it
    // with GetComponent and use the result without a null check.
    root.AddComponent<game::clickbutton>();
    root.AddComponent<game::MenuKeys>();
    return root;
}

// One screen: its camera (the colour behind everything), a canvas at the reference layout
// with the click operations on it, and helpers for the parts every screen has.
class Screen {
public:
    Screen(engine::Scene& scene, Color background) : ui_(scene) {
        auto& camera = scene.Create({.name = "Main Camera", .tag = "MainCamera", .localPosition = {0.0f, 0.0f, -10.0f}});
        auto& view = camera.AddComponent<engine::Camera>();
        view.backgroundColor = background;
        view.orthographicSize = 5.0f;
        auto& root = MenuCanvas(scene, ui_);
        // Borrowed pointers to components the scene owns; they are looked up once here and used by
        // the helpers below.
        clicks_ = root.GetComponent<game::clickbutton>();
        keys_ = root.GetComponent<game::MenuKeys>();
        canvas_ = &root.transform();
    }

    ui::UiKit& ui() { return ui_; }
    game::MenuKeys& keys() { return *keys_; }
    game::clickbutton* clicks() { return clicks_; }
    engine::Transform& canvas() { return *canvas_; }

    void Title(const char* text, float y = 0.3f) {
        ui_.Label("Title", *canvas_, ui_.At(0.0f, y), ui_.Size(0.9f, 0.1f), text, ui_.Font(0.07f));
    }
    // Returns the label so that a caller can hang a component on its object, as Score and
    // BuildRewards do on a label that starts empty.
    engine::Text& Note(const char* name, const char* text, float y, float font = 0.03f) {
        return ui_.Label(name, *canvas_, ui_.At(0.0f, y), ui_.Size(0.9f, 0.06f), text, ui_.Font(font));
    }
    // The shared score, counting on (scoremanager), under its caption.
    void Score() {
        // Caption and number take y = 0.2 and 0.14, between a title at its default 0.3 and a first
        // button at 0.0.
        Note("ScoreCaption", "score", 0.2f);
        Note("Score", "", 0.14f, 0.05f).gameObject().AddComponent<game::scoremanager>();
    }
    // A wide button with a caption, running `click` when pressed.
    engine::Button& Wide(const char* name, const char* caption, float y, Click click, Color tint = kPrimary) {
        engine::Button& button = Plain(name, caption, y, tint);
        button.onClick.AddListener(clicks_, click);
        // Back comes through here too, so on a screen with no earlier submit button the back
        // button answers both Enter and Escape, as in BuildRewards.
        if (!keys_->submit) keys_->submit = &button;  // Enter presses the first one
        return button;
    }
    // Makes only the button and its caption: no listener is added and the keys stay unset, which
    // Wide does on top. At a height of 0.075, rows spaced 0.1 apart leave a gap of 0.025.
    engine::Button& Plain(const char* name, const char* caption, float y, Color tint) {
        const Vec2 size = ui_.Size(0.62f, 0.075f);
        engine::Button& button = ui_.MakeButton(name, *canvas_, ui_.At(0.0f, y), size, sprites::kButtonWide, tint);
        ui_.Label("Caption", button.transform(), {0.0f, 0.0f}, size, caption, ui_.Font(0.032f), kInkText);
        return button;
    }
    // The way back, at the bottom of the screen; Escape presses it.
    void Back(const char* name, const char* caption, Click click) {
        // Always at y = -0.4, so other rows must stay clear of it. The cancel key is replaced on
        // each call, unlike submit, which keeps its first button.
        keys_->cancel = &Wide(name, caption, -0.4f, click, kBack);
    }

private:
    ui::UiKit ui_;
    game::clickbutton* clicks_ = nullptr;
    game::MenuKeys* keys_ = nullptr;
    engine::Transform* canvas_ = nullptr;
};

using C = game::clickbutton;

}  // namespace

void BuildTitle(engine::Scene& scene) {
    Screen s(scene, {0.45f, 0.72f, 0.96f, 1.0f});
    auto& ui = s.ui();
    ui.Picture("Logo", s.canvas(), ui.At(0.0f, 0.2f), ui.Square(0.5f), bs::kHeroIdle);
    s.Title("FUR BOUNCE", 0.36f);
    // Has to stay the first Wide call if Enter is to start the game.
    s.Wide("ButtonGame", "Play", -0.02f, &C::ClickGame);
    s.Wide("ButtonMenu", "Menu", -0.12f, &C::ClickMenu, kSecondary);
    s.Wide("ButtonCharacter", "Monsters", -0.22f, &C::ClickCharacter, kSecondary);
    s.Back("ButtonExit", "Exit", &C::ClickExit);
}

void BuildMenu(engine::Scene& scene) {
    Screen s(scene, {0.36f, 0.24f, 0.52f, 1.0f});
    s.Title("MENU", 0.38f);
    s.Wide("ButtonPlay", "Play", 0.24f, &C::ClickPlay);
    s.Wide("ButtonOptions", "Options", 0.14f, &C::ClickObtions, kSecondary);
    s.Wide("ButtonRewards", "Rewards", 0.04f, &C::ClickRewards, kSecondary);
    s.Wide("ButtonLogin", "Login", -0.06f, &C::ClickLogin, kSecondary);
    s.Wide("ButtonCharacter", "Monsters", -0.16f, &C::ClickCharacter, kSecondary);
    s.Wide("ButtonLoose", "Last game", -0.26f, &C::ClickLoose, kSecondary);
    s.Back("ButtonReturn", "Back", &C::ClickReturn);
}

void BuildLose(engine::Scene& scene) {
    Screen s(scene, {0.42f, 0.2f, 0.3f, 1.0f});
    s.Title("GAME OVER");
    s.Score();
    s.Wide("ButtonRestart", "Try again", 0.0f, &C::ClickRestart);
    s.Wide("ButtonMenu", "Menu", -0.1f, &C::ClickMenu, kSecondary);
    // Runs the same ClickExit as the title screen's Exit button, so a change to that operation
    // reaches both screens.
    s.Back("ButtonExit", "Title", &C::ClickExit);
}

void BuildPlay(engine::Scene& scene) {
    Screen s(scene, {0.16f, 0.36f, 0.27f, 1.0f});
    s.Title("READY?");
    s.Score();
    // Start shares ClickGame with the title's Play button, whereas the menu's Play runs ClickPlay.
    s.Wide("ButtonGame", "Start", 0.0f, &C::ClickGame);
    s.Wide("ButtonLoose", "Give up", -0.1f, &C::ClickLoose, kSecondary);
    s.Back("ButtonMenu", "Menu", &C::ClickMenu);
}

void BuildOptions(engine::Scene& scene) {
    Screen s(scene, {0.31f, 0.38f, 0.58f, 1.0f});
    auto& ui = s.ui();
    s.Title("OPTIONS");
    s.Note("SoundCaption", "sound", 0.14f);
    engine::Button& sound = ui.MakeButton("ButtonSound", s.canvas(), ui.At(0.0f, 0.02f), ui.Square(0.2f),
                                          sprites::kButtonRound, kPrimary);
    // One press has two listeners: this one on the canvas's clickbutton, and the icon's picture
    // switch added below.
    sound.onClick.AddListener(s.clicks(), &C::ClickSound);
    auto& icon = ui.Element("Icon", sound.transform(), {0.0f, 0.0f}, ui.Square(0.12f));
    // The icon lies over the middle of the button, so it must not be a raycast target or it would
    // catch the taps meant for the button. Its sprite is not set here; SwitchImageButton receives
    // the two pictures.
    icon.AddComponent<engine::Image>().raycastTarget = false;
    auto& toggle = icon.AddComponent<game::SwitchImageButton>();
    toggle.image1 = art::GetSprite(sprites::kIconSound);
    toggle.image2 = art::GetSprite(bs::kSoundOff);
    sound.onClick.AddListener(&toggle, &game::SwitchImageButton::ChangeButtonImage);
    // Set by hand because MakeButton bypasses Wide. Without this line Back would find submit empty
    // and claim Enter.
    s.keys().submit = &sound;
    s.Back("ButtonMenu", "Menu", &C::ClickMenu);
}

void BuildRewards(engine::Scene& scene) {
    Screen s(scene, {0.58f, 0.36f, 0.44f, 1.0f});
    auto& ui = s.ui();
    s.Title("REWARDS");
    ui.Picture("Chest", s.canvas(), ui.At(0.0f, 0.14f), ui.Square(0.22f), sprites::kIconDiamond);
    // The label starts empty and carries the RewardsManager on its own object.
    s.Note("Progress", "", -0.02f, 0.08f).gameObject().AddComponent<game::RewardsManager>();
    s.Note("ProgressCaption", "collected", -0.09f);
    s.Back("ButtonMenu", "Menu", &C::ClickMenu);
}

void BuildLogin(engine::Scene& scene) {
    Screen s(scene, {0.22f, 0.36f, 0.48f, 1.0f});
    auto& ui = s.ui();
    s.Title("LOGIN");
    // A mock form: the fields show placeholders and take no text; signing in sends nothing.
    struct Field {
        const char* name;
        const char* placeholder;
        float y;
    };
    for (const Field f : {Field{"FieldName", "player name", 0.16f}, Field{"FieldPassword", "password", 0.06f}}) {
        // The pill and its text are siblings on the canvas at the same point, named for example
        // "FieldName" and "FieldNameText". The text is 0.56 wide against the pill's 0.62, which
        // leaves 0.06 to spare.
        ui.Picture(f.name, s.canvas(), ui.At(0.0f, f.y), ui.Size(0.62f, 0.065f), sprites::kHudPill);
        ui.Label(std::string(f.name) + "Text", s.canvas(), ui.At(0.0f, f.y), ui.Size(0.56f, 0.05f), f.placeholder,
                 ui.Font(0.028f), {1.0f, 1.0f, 1.0f, 0.7f});
    }
    s.Note("Offline", "offline: nothing is sent", -0.03f, 0.022f);
    // Goes straight to ClickMenu, the operation the other screens use for their Menu buttons; no
    // field is read.
    s.Wide("ButtonSignIn", "Sign in", -0.12f, &C::ClickMenu);
    s.Back("ButtonReturn", "Back", &C::ClickReturn);
}

void BuildCharacter(engine::Scene& scene) {
    Screen s(scene, {0.45f, 0.72f, 0.96f, 1.0f});
    auto& ui = s.ui();
    s.Title("MONSTERS", 0.38f);
    // The selected monster, in the world behind the canvas; the arrows page and then play it.
    auto& monster = scene.Create({.name = "Monster", .localPosition = {0.0f, 0.9f, 0.0f}, .localScale = {1.3f, 1.3f, 1.0f}});
    // Starts on monster 1, pose 0.
    monster.AddComponent<engine::SpriteRenderer>().sprite = art::GetSprite(bs::MonsterSprite(1, 0));
    // Takes the address of the shared controller, so a change to it would show in every animator
    // that uses it.
    monster.AddComponent<engine::Animator>().controller = &animations::Monsters();
    auto& pager = monster.AddComponent<game::ButtonMonster>();
    struct Arrow {
        const char* name;
        const char* icon;
        float x;
        void (game::ButtonMonster::*page)();
    };
    for (const Arrow a : {Arrow{"ButtonLeft", sprites::kIconArrowLeft, -0.36f, &game::ButtonMonster::ClickMonsterLeft},
                          Arrow{"ButtonRight", sprites::kIconArrowRight, 0.36f, &game::ButtonMonster::ClickMonsterRight}}) {
        engine::Button& arrow = ui.MakeButton(a.name, s.canvas(), ui.At(a.x, 0.06f), ui.Square(0.18f),
                                              sprites::kButtonRound, kPrimary);
        ui.Picture("Icon", arrow.transform(), {0.0f, 0.0f}, ui.Square(0.11f), a.icon);
        // Paging is registered ahead of AnimMonster because the monster to play is the one just
        // selected; keep the two in this order.
        arrow.onClick.AddListener(&pager, a.page);
        arrow.onClick.AddListener(&pager, &game::ButtonMonster::AnimMonster);
        // Each pass overwrites the last, so the right arrow, second in the list, is the one that
        // stays. Reordering the list would change what Enter does.
        s.keys().submit = &arrow;  // Enter pages to the right
    }
    s.Back("ButtonMenu", "Menu", &C::ClickMenu);
}

// Uses MenuCanvas without a Screen, because the level builders create their own camera and a
// Screen would add a second one tagged MainCamera. Only the cancel key is assigned here.
void AddLevelMenuButton(engine::Scene& scene) {
    ui::UiKit ui(scene);
    auto& root = MenuCanvas(scene, ui);
    engine::Button& button = ui.MakeButton("ButtonMenu", root.transform(), ui.At(-0.4f, 0.45f), ui.Square(0.12f),
                                           sprites::kButtonRound, kBack);
    ui.Label("Caption", button.transform(), {0.0f, 0.0f}, ui.Square(0.12f), "II", ui.Font(0.03f), kInkText);
    button.onClick.AddListener(root.GetComponent<game::clickbutton>(), &C::ClickMenu);
    root.GetComponent<game::MenuKeys>()->cancel = &button;  // Escape opens the menu

    // How to play, on a dark pill in the upper middle, where it covers none of the level's way.
    auto& hint = ui.Element("ControlsHint", root.transform(), ui.At(0.0f, 0.27f), ui.Size(0.84f, 0.13f));
    auto& pill = hint.AddComponent<engine::Image>();
    pill.sprite = art::GetSprite(sprites::kHudPill);
    pill.raycastTarget = false;  // a tap anywhere plays on, and also sends the hint away
    auto& controls = hint.AddComponent<game::ControlsHint>();
    // ControlsHint keeps a pointer to this label, a child of the pill, and gets one wording for
    // keyboard and one for touch. The label itself starts empty.
    controls.text = &ui.Label("Text", hint.transform(), {0.0f, 0.0f}, ui.Size(0.8f, 0.12f), "", ui.Font(0.022f));
    controls.keyboardText = "A/D or Left/Right: run\nSpace, W or Up: jump (twice)\nS or Down: dive";
    // The escapes are triangles pointing left, right, up and down, so the label's font needs those
    // glyphs.
    controls.touchText = "Hold \u25C0 or \u25B6 to run\n\u25B2 jumps (twice)\n\u25BC dives";
}

}  // namespace content
