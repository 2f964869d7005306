/*
 * Turns the live scene graph into a JSON array appended to a caller's string. AppendSceneDump
 * writes the brackets and passes both scenes to one Dumper, whose recursive walk writes a flat
 * entry for an object and then goes down to its children. The path so far and the comma flag live
 * in the Dumper, so they carry through the recursion and from one scene to the next.
 */
#include "app/session/SceneDump.h"

#include "app/session/JsonText.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace session {
namespace {

void AppendColor(std::string& out, const engine::Color& c) {
    const float channels[4] = {c.r, c.g, c.b, c.a};
    json::AppendKey(out, "color");
    json::AppendNumbers(out, channels, 4);
}

void AppendVec3(std::string& out, const char* key, engine::Vec3 v) {
    const float xyz[3] = {v.x, v.y, v.z};
    json::AppendKey(out, key);
    json::AppendNumbers(out, xyz, 3);
}

void AppendSprite(std::string& out, const engine::Sprite* sprite) {
    json::AppendKey(out, "sprite");
    if (sprite)
        json::AppendString(out, sprite->name);
    else
        out += "null";
}

class Dumper {
public:
    explicit Dumper(std::string& out) : out_(out) {}

    void Scene(const engine::Scene& scene) {
        for (engine::GameObject* root : scene.roots()) Object(*root);
    }

private:
    // Writes the object's entry before its children's, so a parent precedes its descendants. The
    // path is extended in place and cut back to its old length at the end: for a child Icon of a
    // root Panel it grows from "Panel" (length 5) to "Panel/Icon", then returns to 5 for the next
    // sibling.
    void Object(const engine::GameObject& go) {
        const std::size_t pathLength = path_.size();
        if (!path_.empty()) path_ += '/';
        path_ += go.name();

        // The flag belongs to the whole dump, not to a scene: just the first object goes without a
        // comma, and the array stays valid when no scene is loaded or the loaded one is empty.
        out_ += first_ ? "{" : ",{";
        first_ = false;
        json::AppendKey(out_, "path", true);
        json::AppendString(out_, path_);
        json::AppendKey(out_, "active");
        json::AppendBool(out_, go.activeInHierarchy());
        const engine::Transform& t = go.transform();
        AppendVec3(out_, "position", t.GetPosition());
        AppendVec3(out_, "scale", t.GetLossyScale());
        json::AppendKey(out_, "rotation_z");
        json::AppendNumber(out_, t.GetEulerZ());

        const auto* renderer = go.GetComponent<engine::SpriteRenderer>();
        const auto* image = go.GetComponent<engine::Image>();
        const auto* graphic = go.GetComponent<engine::Graphic>();
        if (renderer) {
            AppendSprite(out_, renderer->sprite);
            json::AppendKey(out_, "sorting");
            json::AppendInteger(out_, renderer->sortingOrder);
            AppendColor(out_, renderer->color);
        } else if (image) {
            AppendSprite(out_, image->sprite);
        }
        // A SpriteRenderer has already written its colour, so the graphic, and failing that the
        // camera, is asked only without one. This keeps "color" from appearing twice in an entry.
        if (!renderer && graphic) {
            AppendColor(out_, graphic->color);
        } else if (!renderer) {
            if (const auto* camera = go.GetComponent<engine::Camera>()) AppendColor(out_, camera->backgroundColor);
        }
        if (const auto* text = go.GetComponent<engine::Text>()) {
            json::AppendKey(out_, "text");
            json::AppendString(out_, text->text);
        }
        const auto* group = go.GetComponent<engine::CanvasGroup>();
        if (group) {
            json::AppendKey(out_, "alpha");
            json::AppendNumber(out_, group->alpha);
        }
        // With both components present the Selectable's answer wins, and the key is written once.
        if (const auto* selectable = go.GetComponent<engine::Selectable>()) {
            json::AppendKey(out_, "interactable");
            json::AppendBool(out_, selectable->IsInteractable());
        } else if (group) {
            json::AppendKey(out_, "interactable");
            json::AppendBool(out_, group->interactable);
        }
        out_ += '}';

        for (const engine::Transform* child : t.children()) Object(child->gameObject());
        path_.resize(pathLength);
    }

    std::string& out_;
    std::string path_;
    bool first_ = true;
};

}  // namespace

void AppendSceneDump(std::string& out) {
    auto& scenes = engine::SceneManager::Current();
    Dumper dumper(out);
    out += '[';
    if (const engine::Scene* loaded = scenes.activeScene()) dumper.Scene(*loaded);
    dumper.Scene(scenes.persistentScene());
    out += ']';
}

}  // namespace session
