/*
 * Measures object creation as differences between a scene's running count and a baseline taken at
 * its first touch. Replaced scenes are summed in `finished_`, while the loaded and persistent
 * scenes are read live in Total.
 */
#include "app/session/CreationCounter.h"

#include "engine/scene/SceneManager.h"

namespace session {

std::uint64_t CreationCounter::LoadedCount() const {
    const engine::Scene* scene = engine::SceneManager::Current().activeScene();
    return scene ? scene->objectsCreated() : 0;
}

std::uint64_t CreationCounter::PersistentCount() const {
    return engine::SceneManager::Current().persistentScene().objectsCreated();
}

void CreationCounter::OnTouch() {
    if (!sceneTouched_) {
        sceneTouched_ = true;
        sceneBaseline_ = sceneLastSeen_ = LoadedCount();
    }
    if (!persistentTouched_) {
        persistentTouched_ = true;
        persistentBaseline_ = PersistentCount();
    }
}

void CreationCounter::OnSceneLoaded() {
    // LoadedCount already reads the new scene here, so the old one is closed with its last seen
    // count: baseline 40 and last seen 43 add 3.
    if (sceneTouched_) finished_ += sceneLastSeen_ - sceneBaseline_;
    sceneTouched_ = false;
    sceneBaseline_ = 0;
    sceneLastSeen_ = LoadedCount();
}

void CreationCounter::OnFrameEnd() { sceneLastSeen_ = LoadedCount(); }

std::uint64_t CreationCounter::Total() const {
    std::uint64_t total = finished_;
    if (sceneTouched_) total += LoadedCount() - sceneBaseline_;
    if (persistentTouched_) total += PersistentCount() - persistentBaseline_;
    return total;
}

}  // namespace session
