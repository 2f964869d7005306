#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

// The keyboard on a cloud-bouncer screen: the named button "Submit" (Enter) presses the
// screen's default button, "Cancel" (Escape) its way back, as a click on them would.
class MenuKeys : public engine::Component {
public:
    engine::Ref<engine::Button> submit;  // set in the scene; none: Enter does nothing
    engine::Ref<engine::Button> cancel;

    void Update() override;
};

}  // namespace game
