#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The templates of the "Game" scene: the five step templates and the ads manager's.
namespace content {

inline constexpr int kStepTemplateCount = 5;
inline constexpr const char* kAdsManagerTemplate = "AdsManager";

// "Step0".."Step4".
std::string StepTemplateName(int index);

// Registers the templates with engine::Templates ("Prefabs/Step0".., "Prefabs/AdsManager").
// Registers once; later calls change nothing.
void RegisterGameTemplates();

// The built templates (built on first use).
std::vector<engine::Transform*> StepTemplates();
engine::GameObject* AdsManagerTemplate();

}  // namespace content
