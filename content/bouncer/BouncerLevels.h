#pragma once

namespace engine {
class Scene;
}

namespace content {

// The cloud-bouncer's level scenes, and their places in its build list: the first level is
// what the menus start (index 1); the others follow the menu screens (0 to 8) and are
// reached by name.
inline constexpr const char* kSkyCloudsName = "SkyClouds";
inline constexpr const char* kFurForestName = "FurForest";
inline constexpr const char* kDuskName = "Dusk";
inline constexpr int kSkyCloudsBuildIndex = 1;
inline constexpr int kFurForestBuildIndex = 9;
inline constexpr int kDuskBuildIndex = 10;

// Bright sky: clouds to run along, springy pink clouds, seeds, a spawned cloud, the gate to
// the forest.
void BuildSkyClouds(engine::Scene& scene);
// Green forest: turf, the three mushrooms, seeds, the lamp and the fur fly that lights it.
void BuildFurForest(engine::Scene& scene);
// Violet dusk: rocks, crystals that break when struck hard, a springy cloud, the gate back to
// the sky.
void BuildDusk(engine::Scene& scene);

}  // namespace content
