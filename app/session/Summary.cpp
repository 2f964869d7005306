/*
 * Builds the JSON text of the run summary by appending to one string. SummaryJson opens the object
 * and writes the frame count, then lets each game definition append its section; the other public
 * functions write groups of keys for such sections. They add their keys without the first-key flag
 * that "frames" carries, so they must follow a key already written.
 */
#include "app/session/Summary.h"

#include <variant>

#include "app/session/GameDef.h"
#include "app/session/JsonText.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace session {
namespace {

engine::Camera* MainCamera() {
    auto& scenes = engine::SceneManager::Current();
    if (const engine::Scene* loaded = scenes.activeScene())
        if (engine::Camera* camera = loaded->mainCamera()) return camera;
    return scenes.persistentScene().mainCamera();
}

}  // namespace

std::string SummaryJson(const RunCounts& counts) {
    std::string out = "{";
    json::AppendKey(out, "frames", true);
    json::AppendInteger(out, counts.frames);
    for (const GameDef& game : GameDefs()) game.appendSummary(out, counts);
    out += '}';
    return out;
}

void AppendCameraKey(std::string& out) {
    json::AppendKey(out, "camera");
    if (const engine::Camera* camera = MainCamera()) {
        const engine::Vec3 p = camera->transform().GetPosition();
        const float xyz[3] = {p.x, p.y, p.z};
        json::AppendNumbers(out, xyz, 3);
    } else {
        out += "null";
    }
}

void AppendObjectsAndPrefsKeys(std::string& out, const RunCounts& counts) {
    json::AppendKey(out, "objects_created_after_start");
    json::AppendInteger(out, static_cast<long long>(counts.objectsCreatedAfterStart));
    json::AppendKey(out, "prefs");
    out += '{';
    // The nested object has its own first key, so the flag starts afresh here; an empty store
    // leaves "{}".
    bool first = true;
    engine::Preferences::Current().ForEach([&](std::string_view key, const engine::PreferenceValue& value) {
        json::AppendKey(out, key, first);
        first = false;
        // std::get throws when the type does not match, so a type added to PreferenceValue needs a
        // branch ahead of the string case.
        if (const int* i = std::get_if<int>(&value))
            json::AppendInteger(out, *i);
        else if (const float* f = std::get_if<float>(&value))
            json::AppendNumber(out, *f);
        else
            json::AppendString(out, std::get<std::string>(value));
    });
    out += '}';
}

void AppendSceneKeys(std::string& out) {
    const engine::Scene* loaded = engine::SceneManager::Current().activeScene();
    json::AppendKey(out, "scene");
    if (loaded)
        json::AppendString(out, loaded->name());
    else
        out += "null";
    json::AppendKey(out, "build_index");
    // A negative index is written as null, the same as having no loaded scene, while index 0 is
    // written as a number.
    if (loaded && loaded->buildIndex() >= 0)
        json::AppendInteger(out, loaded->buildIndex());
    else
        out += "null";
}

}  // namespace session
