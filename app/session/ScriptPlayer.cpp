/*
 * Feeds parsed commands, and taps from other callers, into the engine's input queue, and calls the
 * game directly for pause, resume and press. ApplyDue walks the command list with next_, while Tap
 * and PressButton note what they pushed down in two release lists. ReleaseLastFrame empties those
 * lists, so it has to run before ApplyDue for a frame; run after it, it would lift that frame's
 * own taps.
 */
#include "app/session/ScriptPlayer.h"

#include "app/session/TextJoin.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/step/core/GameManager.h"

namespace session {

engine::GameObject* FindActiveObject(std::string_view name) {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* loaded = scenes.activeScene())
        if (engine::GameObject* go = loaded->Find(name)) return go;
    return scenes.persistentScene().Find(name);
}

namespace {

void Warn(const ScriptCommand& c, const std::string& what) {
    engine::Log::Warning(Join({"script line ", std::to_string(c.line), ": ", what}));
}

}  // namespace

bool PauseGame() {
    game::GameManager* gm = engine::FindObjectOfType<game::GameManager>();
    if (gm) gm->Pause();
    return gm != nullptr;
}

bool ResumeGame() {
    game::GameManager* gm = engine::FindObjectOfType<game::GameManager>();
    if (gm) gm->Resume();
    return gm != nullptr;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, int tapFinger, CreationCounter& touches)
    : commands_(std::move(commands)), tapFinger_(tapFinger), touches_(touches) {
    tapReleases_.reserve(4);
    buttonReleases_.reserve(4);
}

void ScriptPlayer::ReleaseLastFrame() {
    for (int finger : tapReleases_) engine::Input::QueueTouchUp(finger);
    tapReleases_.clear();
    for (const std::string& button : buttonReleases_) engine::Input::QueueButtonUp(button);
    buttonReleases_.clear();
}

// The list must be in frame order, since the walk stops at the first later command. With frames 3,
// 3 and 7, a first call for frame 3 applies two and leaves next_ at 2. Testing with <= also picks
// up commands of frames that had no call.
bool ScriptPlayer::ApplyDue(long frame) {
    for (; next_ < commands_.size() && commands_[next_].frame <= frame; ++next_)
        if (!Apply(commands_[next_])) {
            // The return skips the loop's own step, so the quit is passed here and a later call
            // would go on with the command after it.
            ++next_;
            return false;
        }
    return true;
}

void ScriptPlayer::TouchDown(int finger, engine::Vec2 pixel) {
    touches_.OnTouch();
    engine::Input::QueueTouchDown(finger, pixel);
}

void ScriptPlayer::Tap(engine::Vec2 pixel) {
    TouchDown(tapFinger_, pixel);
    tapReleases_.push_back(tapFinger_);
}

// False means quit and nothing else; a failed lookup warns and the script plays on.
bool ScriptPlayer::Apply(const ScriptCommand& c) {
    switch (c.kind) {
        case CommandKind::Tap: Tap(c.position); break;
        case CommandKind::Down: TouchDown(c.finger, c.position); break;
        case CommandKind::Move: engine::Input::QueueTouchMove(c.finger, c.position); break;
        case CommandKind::Up: engine::Input::QueueTouchUp(c.finger); break;
        case CommandKind::Click: {
            engine::GameObject* go = FindActiveObject(c.name);
            const engine::RectTransform* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
            if (rect)
                Tap(rect->ScreenRect().center());
            else
                Warn(c, Join({"click: no active UI object named '", c.name, "'"}));
            break;
        }
        // Runs the click handler at once, with no touch queued or counted here, whereas click goes
        // through Tap.
        case CommandKind::Press: {
            engine::GameObject* go = FindActiveObject(c.name);
            engine::Selectable* selectable = go ? go->GetComponent<engine::Selectable>() : nullptr;
            if (selectable)
                selectable->OnPointerClick();
            else
                Warn(c, Join({"press: no active button named '", c.name, "'"}));
            break;
        }
        case CommandKind::Pause:
            if (!PauseGame()) Warn(c, "pause: the scene has no GameManager");
            break;
        case CommandKind::Resume:
            if (!ResumeGame()) Warn(c, "resume: the scene has no GameManager");
            break;
        case CommandKind::Axis: engine::Input::SetAxis(c.name, c.value); break;
        case CommandKind::Button: PressButton(c.name); break;
        // Adds no entry to buttonReleases_, so ReleaseLastFrame does not let go of it as it does
        // after a button command.
        case CommandKind::Hold: engine::Input::QueueButtonDown(c.name); break;
        case CommandKind::Release: engine::Input::QueueButtonUp(c.name); break;
        case CommandKind::Quit: return false;
    }
    return true;
}

void ScriptPlayer::PressButton(std::string_view name) {
    engine::Input::QueueButtonDown(name);
    // Stores its own copy, since the name is a view and is needed again at the next
    // ReleaseLastFrame.
    buttonReleases_.emplace_back(name);
}

}  // namespace session
