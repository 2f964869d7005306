#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/PlatformLogic.h"

namespace core_test {

constexpr int kStepTemplateCount = 5;
constexpr int kPlatformLayer = 8;                         // the layer the landing ray looks for
constexpr engine::Vec2 kStepSize{2.0f, 0.5f};             // world units
constexpr engine::Vec3 kDiamondOffset{0.0f, 0.8f, 0.0f};  // above the step's centre

inline std::string StepTemplateName(int i) {
    return "Step" + std::to_string(i);
}

inline const engine::Sprite* StepSprite(const std::string& name) {
    return &engine::SpriteLibrary::Register({.name = name, .size = kStepSize});
}

// One step template as a scene would hold it: the platform with its collider and look, a
// diamond child and the two marker children. The five differ by name and art only.
inline engine::GameObject& BuildStepTemplate(engine::Scene& assets, int i) {
    const std::string name = StepTemplateName(i);
    auto& root = assets.Create({.name = name, .layer = kPlatformLayer});
    root.AddComponent<engine::BoxCollider2D>().size = kStepSize;
    root.AddComponent<engine::SpriteRenderer>();

    auto& diamondObject =
        assets.Create({.name = "Diamond", .parent = &root.transform(), .localPosition = kDiamondOffset});
    auto& diamond = diamondObject.AddComponent<game::DiamondLogic>();
    diamondObject.AddComponent<engine::SpriteRenderer>().sprite =
        &engine::SpriteLibrary::Register({.name = "diamond", .size = {0.5f, 0.5f}});
    auto& best = assets.Create({.name = "BestScore", .parent = &root.transform()});
    auto& last = assets.Create({.name = "LastScore", .parent = &root.transform()});

    auto& platform = root.AddComponent<game::PlatformLogic>();
    platform.diamond = &diamond;
    platform.bestScore = &best;
    platform.lastScore = &last;
    platform.idleImage = StepSprite(name + "_idle");
    platform.hitImage = StepSprite(name + "_hit");
    platform.afterImage = StepSprite(name + "_after");
    return root;
}

// The five step templates, registered with the templates on first use ("Prefabs/Step0"...).
inline std::vector<engine::Transform*> StepTemplates() {
    static const bool registered = [] {
        for (int i = 0; i < kStepTemplateCount; ++i)
            engine::Templates::Register(
                StepTemplateName(i), "Prefabs/" + StepTemplateName(i),
                [i](engine::Scene& assets) -> engine::GameObject& { return BuildStepTemplate(assets, i); });
        return true;
    }();
    (void)registered;
    std::vector<engine::Transform*> out;
    for (int i = 0; i < kStepTemplateCount; ++i)
        out.push_back(&engine::Templates::Get(StepTemplateName(i))->transform());
    return out;
}

}  // namespace core_test
