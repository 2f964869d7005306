/*
 * Resolves a component's scene collaborators on demand. A manager accessor hands its own cache to
 * FindCached, which searches only when that cache reads empty; the two camera accessors follow the
 * same pattern through FindMainCamera. Each search bumps the shared s_lookups, while a cache hit
 * leaves it alone.
 */
#include "game/step/core/SceneServices.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/step/background/ColorManager.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/SoundManager.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"

namespace game {

// The accessors below are what instantiate this private template, so its body can stay out of the
// header.
template <class T>
T* SceneServices::FindCached(engine::Ref<T>& cache) {
    if (T* cached = cache.Get()) return cached;
    ++s_lookups;
    T* found = engine::FindObjectOfType<T>();
    cache = found;
    return found;
}

// The loaded scene's main camera, else one among the objects that survive loads.
engine::Camera* SceneServices::FindMainCamera() {
    auto& scenes = engine::SceneManager::Current();
    if (engine::Scene* loaded = scenes.activeScene())
        if (engine::Camera* camera = loaded->mainCamera()) return camera;
    return scenes.persistentScene().mainCamera();
}

GameManager* SceneServices::gameManager() const { return FindCached(_gameManager); }
PlayerManager* SceneServices::playerManager() const { return FindCached(_playerManager); }
SoundManager* SceneServices::soundManager() const { return FindCached(_soundManager); }
MainCameraManager* SceneServices::mainCameraManager() const { return FindCached(_mainCameraManager); }
ColorManager* SceneServices::colorManager() const { return FindCached(_colorManager); }
ContinuousMove* SceneServices::continuousMove() const { return FindCached(_continuousMove); }
CanvasManager* SceneServices::canvasManager() const { return FindCached(_canvasManager); }

engine::Transform* SceneServices::playerTransform() const {
    PlayerManager* player = playerManager();
    if (player == nullptr) return nullptr;
    if (engine::Transform* cached = _playerTransform.Get()) return cached;
    // Needs no search of its own: the transform comes from the player just found, so s_lookups
    // moves only if playerManager had to search.
    engine::Transform* found = &player->transform();
    _playerTransform = found;
    return found;
}

engine::Camera* SceneServices::cam() const {
    if (engine::Camera* cached = _cam.Get()) return cached;
    // Counts one lookup per FindMainCamera call, even when that goes on from the active scene to
    // the persistent one.
    ++s_lookups;
    engine::Camera* found = FindMainCamera();
    _cam = found;
    return found;
}

engine::Transform* SceneServices::camTransform() const {
    if (engine::Transform* cached = _camTransform.Get()) return cached;
    // Does not go through cam(), so first calls to both accessors add two lookups, not one.
    ++s_lookups;
    engine::Camera* camera = FindMainCamera();
    engine::Transform* found = camera != nullptr ? &camera->transform() : nullptr;
    _camTransform = found;
    return found;
}

}  // namespace game
