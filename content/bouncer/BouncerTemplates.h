#pragma once

namespace content {

// The cloud-bouncer's templates: "Cloud" at "Prefabs/Cloud" (a cloud to stand on, stored where
// the sky level's spawner wants it) and "CloudParticle" at "Prefabs/CloudParticle" (the puff the
// character leaves on clouds: a burst of particles that destroys itself after 0.9 s).
void RegisterBouncerTemplates();

// Where the "Prefabs/Cloud" template stands: the middle of its top edge.
inline constexpr float kSpawnedCloudTopX = 35.6f;
inline constexpr float kSpawnedCloudTopY = 3.0f;

}  // namespace content
