#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/step/core/GameManager.h"
#include "game/step/core/PlatformLogic.h"
#include "support/EngineTest.h"

namespace content_test {

constexpr float kDt = 1.0f / 40.0f;  // seconds a frame, the game's pace

// The "Game" scene as the runner plays it: registered by the content, loaded on a 1080 x 1920
// screen with a fresh preferences store.
class GameSceneTest : public EngineTest {
protected:
    void LoadGame() {
        content::RegisterScenes();
        ASSERT_TRUE(engine::SceneManager::Current().LoadSceneNow("Game"));
        scene_ = engine::SceneManager::Current().activeScene();
    }

    engine::Scene& game() { return *scene_; }

    // The first T in the loaded scene, inactive objects included.
    template <class T>
    T* Find() const {
        for (engine::GameObject* root : scene_->roots())
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (engine::GameObject* root : scene_->roots()) root->GetComponentsInChildren<T>(all, true);
        return all;
    }
    // The first object of that name, inactive ones included.
    engine::GameObject* Named(const std::string& name) const {
        for (engine::GameObject* root : scene_->roots())
            if (engine::GameObject* found = NamedBelow(*root, name)) return found;
        return nullptr;
    }

    // Platforms in use.
    std::vector<game::PlatformLogic*> ActivePlatforms() const {
        std::vector<game::PlatformLogic*> active;
        for (game::PlatformLogic* p : Find<game::GameManager>()->obstacleRectanglePrefabList)
            if (p->gameObject().activeInHierarchy()) active.push_back(p);
        return active;
    }
    // The platform in use standing at `position`, or null.
    game::PlatformLogic* PlatformAt(engine::Vec2 position) const {
        for (game::PlatformLogic* p : ActivePlatforms())
            if (engine::Vec2::Distance(p->transform().GetPosition().xy(), position) < 1e-3f) return p;
        return nullptr;
    }

private:
    static engine::GameObject* NamedBelow(engine::GameObject& object, const std::string& name) {
        if (object.name() == name) return &object;
        for (engine::Transform* child : object.transform().children())
            if (engine::GameObject* found = NamedBelow(child->gameObject(), name)) return found;
        return nullptr;
    }

    engine::Scene* scene_ = nullptr;
};

}  // namespace content_test
