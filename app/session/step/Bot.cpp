#include "app/session/step/Bot.h"

#include "app/session/ScriptPlayer.h"

#include <algorithm>
#include <concepts>
#include <optional>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIInput.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/player/PlayerManager.h"

namespace session {
namespace {

// The player's state flags, read when the player class offers them (as members or as
// queries), so that the bot also plays a player that has fewer of them.
template <class P>
concept HasMoveFlags = requires(const P& p) {
    { p.isDoingMoveX } -> std::convertible_to<bool>;
    { p.isDoingMoveY } -> std::convertible_to<bool>;
};
template <class P>
concept HasMoveQueries = requires(const P& p) {
    { p.isDoingMoveX() } -> std::convertible_to<bool>;
    { p.isDoingMoveY() } -> std::convertible_to<bool>;
};
template <class P>
concept HasCanJumpFlag = requires(const P& p) {
    { p.canJump } -> std::convertible_to<bool>;
};
template <class P>
concept HasCanJumpQuery = requires(const P& p) {
    { p.canJump() } -> std::convertible_to<bool>;
};
template <class P>
concept HasGameOverFlag = requires(const P& p) {
    { p.isGameOver } -> std::convertible_to<bool>;
};
template <class P>
concept HasGameOverQuery = requires(const P& p) {
    { p.isGameOver() } -> std::convertible_to<bool>;
};

template <class P>
concept HasRayDistance = requires(const P& p) {
    { p.rayCastDistance } -> std::convertible_to<float>;
};

template <class P>
bool IsBusy(const P& p) {
    bool busy = false;
    if constexpr (HasMoveFlags<P>)
        busy = static_cast<bool>(p.isDoingMoveX) || static_cast<bool>(p.isDoingMoveY);
    else if constexpr (HasMoveQueries<P>)
        busy = static_cast<bool>(p.isDoingMoveX()) || static_cast<bool>(p.isDoingMoveY());
    if constexpr (HasCanJumpFlag<P>)
        busy = busy || !static_cast<bool>(p.canJump);
    else if constexpr (HasCanJumpQuery<P>)
        busy = busy || !static_cast<bool>(p.canJump());
    return busy;
}

template <class P>
std::optional<bool> IsGameOver(const P& p) {
    if constexpr (HasGameOverFlag<P>)
        return static_cast<bool>(p.isGameOver);
    else if constexpr (HasGameOverQuery<P>)
        return static_cast<bool>(p.isGameOver());
    else
        return std::nullopt;
}

// How far below a landing point the player looks for its platform.
template <class P>
float LandingRay(const P& p, float fallback) {
    if constexpr (HasRayDistance<P>)
        return static_cast<float>(p.rayCastDistance);
    else
        return fallback;
}

// What the game-over panel's buttons are called; the first name found in an object's name
// decides, so a "GameOverContinueWithLife" button continues.
constexpr std::string_view kButtonNames[] = {"ContinueWithLife", "ContinueWithDiamond", "GameOver"};

bool Pressable(const engine::Button& button) {
    const engine::GameObject& go = button.gameObject();
    return button.interactable && go.activeInHierarchy() && button.enabled() && button.IsInteractable() &&
           engine::CanvasGroup::EffectiveAlpha(go) > 0.0f;
}

bool IsPlatform(const engine::Collider2D& collider) {
    for (const engine::Transform* t = &collider.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<game::PlatformLogic>()) return true;
    return false;
}

// Queries for the bot's look: skip the collider a ray starts in and the triggers (the hazard,
// pickups), and put the game's settings back afterwards.
class LookSettings {
public:
    LookSettings()
        : startInColliders_(engine::Physics2D::queriesStartInColliders()),
          hitTriggers_(engine::Physics2D::queriesHitTriggers()) {
        engine::Physics2D::SetQueriesStartInColliders(false);
        engine::Physics2D::SetQueriesHitTriggers(false);
    }
    ~LookSettings() {
        engine::Physics2D::SetQueriesStartInColliders(startInColliders_);
        engine::Physics2D::SetQueriesHitTriggers(hitTriggers_);
    }
    LookSettings(const LookSettings&) = delete;
    LookSettings& operator=(const LookSettings&) = delete;

private:
    bool startInColliders_;
    bool hitTriggers_;
};

}  // namespace

Bot::Bot(std::uint64_t seed, BotSettings settings) : settings_(settings), random_(seed) {
    for (auto& list : buttons_) list.reserve(4);
    givenUp_.reserve(kCategories * 4);
}

void Bot::OnSceneLoaded() {
    scanned_ = false;
    curtainClosing_ = false;
    gameOverSeen_ = false;
    mode_ = Mode::Wait;
    readyAt_ = -1.0;
    ForgetPresses();
}

void Bot::OnEvent(std::string_view name) {
    if (name == "OnGameOverStarted")
        gameOverSeen_ = true;
    else if (name == "OnAnimationTransitionInStart")
        curtainClosing_ = true;
    else if (name == "OnAnimationTransitionOutStart")
        curtainClosing_ = false;
}

void Bot::Scan() {
    scanned_ = true;
    gameManager_ = engine::FindObjectOfType<game::GameManager>();
    player_ = engine::FindObjectOfType<game::PlayerManager>();
    for (auto& list : buttons_) list.clear();

    auto& scenes = engine::SceneManager::Current();
    std::vector<engine::Button*> all;
    auto collect = [&](const engine::Scene& scene) {
        for (engine::GameObject* root : scene.roots()) root->GetComponentsInChildren<engine::Button>(all, true);
    };
    if (const engine::Scene* loaded = scenes.activeScene()) collect(*loaded);
    collect(scenes.persistentScene());
    for (engine::Button* button : all) {
        const std::string& name = button->gameObject().name();
        for (int c = 0; c < kCategories; ++c)
            if (name.find(kButtonNames[c]) != std::string::npos) {
                buttons_[c].push_back(button);
                break;
            }
    }
}

BotAction Bot::Decide() {
    if (!scanned_) Scan();
    const double now = engine::Time::realtimeSinceStartup();
    const Mode mode = CurrentMode();
    if (mode != mode_) {
        mode_ = mode;
        readyAt_ = -1.0;
        if (mode == Mode::Step) ForgetPresses();  // the game is back on: a new game over starts afresh
    }
    switch (mode_) {
        case Mode::Step: return DecideStep(now);
        case Mode::Panel: return DecidePanel(now);
        case Mode::Wait: break;
    }
    return {};
}

Bot::Mode Bot::CurrentMode() {
    for (const auto& list : buttons_)
        for (const auto& ref : list)
            if (const engine::Button* button = ref.Get(); button && Pressable(*button)) return Mode::Panel;
    if (GameOver() || curtainClosing_ || PlayerBusy()) return Mode::Wait;
    return Mode::Step;
}

bool Bot::PlayerBusy() const {
    const game::PlayerManager* player = player_.Get();
    return player && IsBusy(*player);
}

bool Bot::GameOver() const {
    if (const game::PlayerManager* player = player_.Get())
        if (const std::optional<bool> over = IsGameOver(*player)) return *over;
    return gameOverSeen_;
}

float Bot::Reaction() { return random_.Range(settings_.reactionMin, settings_.reactionMax); }

void Bot::Act(ScriptPlayer& input) {
    const BotAction action = Decide();
    switch (action.kind) {
        case BotAction::Kind::Tap: input.Tap(action.pixel); break;
        case BotAction::Kind::Press: action.target->OnPointerClick(); break;
        case BotAction::Kind::None: break;
    }
}

BotAction Bot::DecideStep(double now) {
    if (readyAt_ < 0.0) readyAt_ = now + Reaction();
    if (now < readyAt_) return {};
    readyAt_ = -1.0;
    bool left = NextStepHasPlatform();
    if (settings_.missChance > 0.0f && random_.Value() < settings_.missChance) left = !left;
    ++taps_;
    return {BotAction::Kind::Tap, TapPixel(left), nullptr};
}

BotAction Bot::DecidePanel(double now) {
    if (now < cooldownUntil_) return {};
    // A button that still offers itself well after its press did nothing: try the next one.
    if (engine::Button* pressed = lastPressed_.Get(); pressed && Pressable(*pressed)) givenUp_.push_back(pressed->GetId());
    lastPressed_ = nullptr;

    engine::Button* choice = PanelChoice();
    if (!choice) {
        readyAt_ = -1.0;
        return {};
    }
    if (readyAt_ < 0.0) readyAt_ = now + Reaction();
    if (now < readyAt_) return {};
    readyAt_ = -1.0;
    // The choice is made again on every call, so what is pressed is what the panel offers now.
    lastPressed_ = choice;
    cooldownUntil_ = now + settings_.giveUpAfter;
    const bool restarts = std::any_of(buttons_[kRestart].begin(), buttons_[kRestart].end(),
                                      [&](const auto& ref) { return ref.Get() == choice; });
    if (!restarts) gameOverSeen_ = false;  // a continue ends the game over
    ++presses_;
    return {BotAction::Kind::Press, {}, choice};
}

engine::Button* Bot::PanelChoice() const {
    for (const auto& list : buttons_)
        for (const auto& ref : list)
            if (engine::Button* button = ref.Get(); button && Pressable(*button) && !IsGivenUp(button)) return button;
    return nullptr;
}

bool Bot::IsGivenUp(const engine::Button* button) const {
    return std::find(givenUp_.begin(), givenUp_.end(), button->GetId()) != givenUp_.end();
}

void Bot::ForgetPresses() {
    givenUp_.clear();
    lastPressed_ = nullptr;
    cooldownUntil_ = -1.0;
}

bool Bot::NextStepHasPlatform() const {
    const game::GameManager* gm = gameManager_.Get();
    const game::PlayerManager* player = player_.Get();
    if (!gm || !player) return true;  // nothing to look at: a plain tap
    const engine::Vec2 from = player->transform().GetPosition().xy();
    const engine::Vec2 step{gm->smallSpace, settings_.stepRise};
    const float ray = LandingRay(*player, settings_.landingRay);
    if (PlatformBelow(from + step, ray)) return true;
    // A gap: the step after it should stand (a gap never follows a gap). With nothing at
    // either place the staircase is not in view, and a plain tap is all there is to do.
    return !PlatformBelow(from + step * 2.0f, ray);
}

bool Bot::PlatformBelow(engine::Vec2 point, float distance) const {
    const LookSettings look;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(point, {0.0f, -1.0f}, distance);
    return hit && IsPlatform(*hit.collider);
}

engine::Vec2 Bot::TapPixel(bool left) const {
    // The middle of one half of the screen, or a spot nearby when a button sits there.
    static constexpr float kXs[] = {0.25f, 0.15f, 0.35f};
    static constexpr float kYs[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f};
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    for (const float fx : kXs)
        for (const float fy : kYs) {
            const engine::Vec2 pixel{(left ? fx : 1.0f - fx) * w, fy * h};
            if (!engine::UIInput::SelectableAt(pixel)) return pixel;
        }
    return {(left ? kXs[0] : 1.0f - kXs[0]) * w, kYs[0] * h};
}

}  // namespace session
