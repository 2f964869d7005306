#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kGameSceneName = "Game";
inline constexpr int kGameSceneBuildIndex = 0;

// Assembles the step-jumping game's scene: the camera and the background colour, the touch
// input, the sound, the run controller with its staircase templates, the player, the spike
// wall and the canvas. Only creates objects, sets their scene values and wires references;
// the behaviour is the game's. The templates must be registered (RegisterGameTemplates).
void BuildGameScene(engine::Scene& scene);

}  // namespace content
