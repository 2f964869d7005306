#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

// The templates of the "Game" scene: the five step templates, the ads manager's and the
// background cloud's.
namespace content {

inline constexpr int kStepTemplateCount = 5;
inline constexpr const char* kAdsManagerTemplate = "AdsManager";
inline constexpr const char* kParallaxTemplate = "ParallaxSprite";

// "Step0".."Step4".
std::string StepTemplateName(int index);

// Registers the templates with engine::Templates ("Prefabs/Step0".., "Prefabs/AdsManager").
// Registers once; later calls change nothing.
void RegisterGameTemplates();

// The built templates (built on first use).
std::vector<engine::Transform*> StepTemplates();
engine::GameObject* AdsManagerTemplate();
engine::Transform* ParallaxTemplate();

// A background cloud (its look and its ParallaxSprite) made in `scene`: the template's root,
// or a cloud the "Game" scene places itself.
engine::GameObject& BuildParallaxSprite(engine::Scene& scene, const engine::GameObjectDef& def);

}  // namespace content
