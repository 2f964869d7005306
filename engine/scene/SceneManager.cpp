/*
 * Keeps the registered scene builders and swaps the active scene. LoadScene only records an entry
 * in pending_, and ApplyPendingLoad performs the swap later; LoadSceneNow does it on the spot.
 * Each load destroys the active scene before building the next, while objects moved to persistent_
 * survive until UnloadAll.
 */
#include "engine/scene/SceneManager.h"

#include "engine/detail/EngineState.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager& SceneManager::Current() { return detail::State().scenes; }

// Registered once per process (content registers before the first engine starts), so the
// builders outlive every engine.
std::vector<SceneManager::Entry>& SceneManager::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void SceneManager::Register(std::string name, SceneBuilder builder, int buildIndex) {
    // Without an index the scene gets the next position: the third one registered gets 2.
    if (buildIndex < 0) buildIndex = static_cast<int>(Entries().size());
    for (auto& e : Entries())
        if (e.name == name) {
            e.builder = std::move(builder);
            e.buildIndex = buildIndex;
            return;
        }
    Entries().push_back({std::move(name), buildIndex, std::move(builder)});
}

void SceneManager::Unregister(std::string_view name) {
    for (auto it = Entries().begin(); it != Entries().end(); ++it)
        if (it->name == name) {
            Entries().erase(it);
            pending_ = nullptr;  // it pointed into the list
            return;
        }
}

bool SceneManager::IsRegistered(std::string_view name) const { return FindEntry(name) != nullptr; }

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (const auto& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    // If two scenes share an index, the one registered first wins.
    for (const auto& e : Entries())
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

bool SceneManager::LoadScene(std::string_view name) {
    // The latest request replaces an earlier one, and an unknown name leaves nothing pending.
    pending_ = FindEntry(name);
    if (!pending_) Log::Error("Scene '" + std::string(name) + "' is not registered");
    return pending_ != nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
    pending_ = FindEntry(buildIndex);
    if (!pending_) Log::Error("No scene with build index " + std::to_string(buildIndex));
    return pending_ != nullptr;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // References into the old scene dangle once this returns. A request already pending stays
    // pending.
    Load(*e);
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // The whole hierarchy moves, since only a root can change scenes.
    GameObject& root = object.transform().root()->gameObject();
    if (&root.scene() == &persistent_) return;
    root.scene().MoveRootTo(root, persistent_);
}

bool SceneManager::ApplyPendingLoad() {
    if (!pending_) return false;
    const Entry* e = pending_;
    // Cleared before loading, so a LoadScene call made by a builder or hook is kept for the next
    // time.
    pending_ = nullptr;
    Load(*e);
    return true;
}

void SceneManager::Load(const Entry& entry) {
    if (active_) {
        // active_ still points at the old scene while its last hooks run.
        active_->DestroyAll();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(entry.name, entry.buildIndex);
    // The build stays open around the builder, so no Awake runs until the whole scene is
    // assembled.
    active_->BeginBuild();
    entry.builder(*active_);
    active_->EndBuild();
    // Told last, after the new objects had Awake and OnEnable.
    if (observer_) observer_(entry.name);
}

void SceneManager::FlushDestroyed() {
    if (active_) active_->FlushDestroyed();
    persistent_.FlushDestroyed();
}

void SceneManager::UnloadAll() {
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
    // Unlike a load, this takes the persistent objects too; the registered builders remain.
    persistent_.DestroyAll();
    pending_ = nullptr;
}

}  // namespace engine
