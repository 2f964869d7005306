#include "game/bouncer/MenuKeys.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/bouncer/BouncerNames.h"

namespace game {

void MenuKeys::Update() {
    // One key a frame: the first pressed wins, so a load is never asked for twice.
    engine::Button* submitted = engine::Input::GetButtonDown(bouncer::kSubmitButton) ? submit.Get() : nullptr;
    if (submitted) {
        submitted->Press();
        return;
    }
    engine::Button* cancelled = engine::Input::GetButtonDown(bouncer::kCancelButton) ? cancel.Get() : nullptr;
    if (cancelled) cancelled->Press();
}

}  // namespace game
