/*
 * Shows a level's hint only once per level name. Awake looks the name up in a list on a persistent
 * object and either deactivates the hint or records the name, and Update then polls input until
 * some arrives.
 */
#include "game/bouncer/ControlsHint.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/bouncer/BouncerNames.h"

namespace game {
namespace {

ControlsHintsSeen& Memory(engine::Scene& scene) {
    if (auto* seen = engine::FindObjectOfType<ControlsHintsSeen>()) return *seen;
    engine::GameObject& object = scene.Create({.name = ControlsHint::kMemoryName});
    // Without this the list would go with the scene, and a reloaded level would show its hint
    // again.
    engine::SceneManager::Current().DontDestroyOnLoad(object);
    return object.AddComponent<ControlsHintsSeen>();
}

}  // namespace

// Decided at creation: a scene is drawn once before any Start runs, and a hint already seen
// must not show even then.
void ControlsHint::Awake() {
    std::vector<std::string>& seen = Memory(gameObject().scene()).levels;
    const std::string& level = gameObject().scene().name();
    if (std::find(seen.begin(), seen.end(), level) != seen.end()) {
        gameObject().SetActive(false);
        return;
    }
    // Recorded on showing, not on dismissal, so a level restarted before any input stays without a
    // hint.
    seen.push_back(level);
    startAxis_ = engine::Input::GetAxis(bouncer::kHorizontalAxis);
    ShowText();
}

void ControlsHint::UseTouchText(bool touch) {
    touch_ = touch;
    ShowText();
}

void ControlsHint::ShowText() {
    if (engine::Text* label = text.Get()) label->text = touch_ ? touchText : keyboardText;
}

void ControlsHint::Update() {
    // An axis at 1 on opening keeps the hint while it stays 1; releasing it to 0 counts as input.
    bool input = engine::Input::GetButtonDown(bouncer::kJumpButton) || engine::Input::GetButtonDown(bouncer::kVerticalButton) ||
                 engine::Input::GetAxis(bouncer::kHorizontalAxis) != startAxis_;
    for (const engine::Touch& touch : engine::Input::touches()) input = input || touch.phase == engine::TouchPhase::Began;
    if (input) gameObject().SetActive(false);
}

}  // namespace game
