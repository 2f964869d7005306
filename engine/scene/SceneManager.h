#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/scene/Scene.h"

namespace engine {

// Builds a scene's objects. Runs inside an open build, so everything it makes enters the
// scene together when it returns.
using SceneBuilder = std::function<void(Scene&)>;

// The registered scenes (the process's), the loaded one and the persistent scene of objects
// that survive loads (the running engine's). A load is applied at the end of the frame in
// which it was asked for.
class SceneManager {
public:
    static SceneManager& Current();

    // Registers a scene; build indices follow registration order unless given.
    void Register(std::string name, SceneBuilder builder, int buildIndex = -1);
    bool IsRegistered(std::string_view name) const;
    // Forgets a registration (a product switching to another game's build list); the loaded
    // scene stays until the next load, a pending load is dropped. Unknown names are ignored.
    void Unregister(std::string_view name);
    int sceneCountInBuildSettings() const { return static_cast<int>(Entries().size()); }

    // Asks for a load at the end of this frame. False (and an error line) for an unknown scene.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Loads at once; for start-up and tests outside a frame.
    bool LoadSceneNow(std::string_view name);

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return persistent_; }
    // Moves the root of `object` into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Engine side: applies a pending load; returns whether one happened.
    bool ApplyPendingLoad();
    void FlushDestroyed();
    void UnloadAll();
    // Told the scene's name after every load, once the old scene is gone. The delegate carries
    // its own target, so an observer needs no global to find itself; an empty one removes it.
    using LoadObserver = Delegate<void(const std::string&)>;
    void SetLoadObserver(LoadObserver observer) { observer_ = observer; }
    LoadObserver GetLoadObserver() const { return observer_; }

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    const Entry* FindEntry(std::string_view name) const;
    const Entry* FindEntry(int buildIndex) const;
    void Load(const Entry& entry);

    static std::vector<Entry>& Entries();  // the process's, not one engine's
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    const Entry* pending_ = nullptr;
    LoadObserver observer_;
};

// First active T in the loaded scene, then in the persistent scene.
template <class T>
T* FindObjectOfType() {
    auto& sm = SceneManager::Current();
    if (Scene* s = sm.activeScene())
        if (T* t = s->FindObjectOfType<T>()) return t;
    return sm.persistentScene().FindObjectOfType<T>();
}

}  // namespace engine
