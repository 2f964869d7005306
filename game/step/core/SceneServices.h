#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class PlayerManager;
class SoundManager;
class MainCameraManager;
class ColorManager;
class ContinuousMove;
class CanvasManager;

// Base of most game components: lazy, cached access to the scene's single managers, the main
// camera and the player. The scene holds one of each; there is no registry. Each accessor
// searches on first use and keeps what it found until that object is destroyed, so code that
// runs every physics step can call them freely. A search that finds nothing is repeated on
// the next call. Each component keeps its own caches; nothing is created or destroyed here.
class SceneServices : public engine::Component {
public:
    // Scene searches performed by all accessors of all components since the program started;
    // tests read the difference across a call.
    static std::uint64_t lookupCount() { return s_lookups; }

protected:
    GameManager* gameManager() const;
    PlayerManager* playerManager() const;
    // The transform of playerManager's object. With no player it returns null and keeps
    // whatever transform it had cached.
    engine::Transform* playerTransform() const;
    SoundManager* soundManager() const;
    // The scene's main camera (the enabled camera tagged "MainCamera").
    engine::Camera* cam() const;
    MainCameraManager* mainCameraManager() const;
    // The main camera's transform, found by its own search.
    engine::Transform* camTransform() const;
    ColorManager* colorManager() const;
    ContinuousMove* continuousMove() const;
    CanvasManager* canvasManager() const;

private:
    template <class T>
    static T* FindCached(engine::Ref<T>& cache);
    static engine::Camera* FindMainCamera();

    // Filled on first use; a destroyed object reads as empty and is looked up again.
    mutable engine::Ref<GameManager> _gameManager;
    mutable engine::Ref<PlayerManager> _playerManager;
    mutable engine::Ref<engine::Transform> _playerTransform;
    mutable engine::Ref<SoundManager> _soundManager;
    mutable engine::Ref<engine::Camera> _cam;
    mutable engine::Ref<MainCameraManager> _mainCameraManager;
    mutable engine::Ref<engine::Transform> _camTransform;
    mutable engine::Ref<ColorManager> _colorManager;
    mutable engine::Ref<ContinuousMove> _continuousMove;
    mutable engine::Ref<CanvasManager> _canvasManager;

    static inline std::uint64_t s_lookups = 0;
};

}  // namespace game
