#pragma once
#include <cstdint>

namespace session {

// Counts the scene objects created after a scene's first touch, for the summary's
// "objects_created_after_start". A pooled game creates none once it runs.
//
// The rule: for every loaded scene that receives a touch, the objects it creates from the
// first touch on (Scene::objectsCreated at the end of its life, less the count just before
// the frame in which its first touch began); plus the objects the persistent scene creates
// from the run's first touch on. A touch is any finger the runner puts down: tap, click,
// down, or a bot tap; a press is not one.
//
// The engine reports a load once the old scene is gone, so a scene's count at the end of its
// life is the one read after the last frame it fully lived through: objects it creates in the
// frame of its own replacement are not counted.
class CreationCounter {
public:
    // Just before a frame in which a finger goes down.
    void OnTouch();
    // After a load (the new scene is in place).
    void OnSceneLoaded();
    // After every frame.
    void OnFrameEnd();
    // The total so far, the loaded scene's current count included.
    std::uint64_t Total() const;

private:
    std::uint64_t LoadedCount() const;
    std::uint64_t PersistentCount() const;

    std::uint64_t finished_ = 0;        // scenes already replaced
    bool sceneTouched_ = false;
    std::uint64_t sceneBaseline_ = 0;
    std::uint64_t sceneLastSeen_ = 0;   // the loaded scene's count after the last frame
    bool persistentTouched_ = false;
    std::uint64_t persistentBaseline_ = 0;
};

}  // namespace session
