#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Assembles a template's objects in the asset scene and returns its root.
using TemplateBuilder = std::function<GameObject&(Scene& assets)>;

// Templates (prefabs): objects assembled once, by name or resource path ("Prefabs/Cloud"),
// in a scene of assets that never enters play. Instantiate clones them into a live scene.
class Templates {
public:
    static void Register(std::string name, std::string resourcePath, TemplateBuilder builder);
    // The template's root object, built on first use; null when unknown.
    static GameObject* Get(std::string_view name);
    // Like Get, by resource path.
    static GameObject* Load(std::string_view resourcePath);
    // Forgets a registration (a built object stays among the assets until ClearBuilt); unknown
    // names are ignored.
    static void Unregister(std::string_view name);
    // Forgets the built objects (the registrations stay).
    static void ClearBuilt();
    static Scene& assets();
};

}  // namespace engine
