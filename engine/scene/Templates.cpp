/*
 * Keeps a process-wide list of template builders and runs a builder at the first lookup of its
 * entry. Get and Load scan the list in order and share Build, which stores the root in the entry,
 * so a later lookup returns it without building again. The built objects go into one asset scene,
 * itself created on first use.
 */
#include "engine/scene/Templates.h"

namespace engine {
namespace {
struct Entry {
    std::string name;
    std::string path;
    TemplateBuilder builder;
    Ref<GameObject> built;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
GameObject* Build(Entry& e) {
    if (!e.built) e.built = &e.builder(Templates::assets());
    return e.built.Get();
}
}  // namespace

Scene& Templates::assets() {
    // Its build never closes: template objects stay unborn and take no part in play.
    static Scene* scene = [] {
        auto* s = new Scene("Assets");
        s->BeginBuild();
        return s;
    }();
    return *scene;
}

void Templates::Register(std::string name, std::string resourcePath, TemplateBuilder builder) {
    for (auto& e : Entries())
        if (e.name == name) {
            // Replacing in place keeps the entry's position in the list. The empty last field
            // drops the stored root, so the next lookup runs the new builder.
            e = {std::move(name), std::move(resourcePath), std::move(builder), {}};
            return;
        }
    Entries().push_back({std::move(name), std::move(resourcePath), std::move(builder), {}});
}

GameObject* Templates::Get(std::string_view name) {
    for (auto& e : Entries())
        if (e.name == name) return Build(e);
    return nullptr;
}

GameObject* Templates::Load(std::string_view resourcePath) {
    for (auto& e : Entries())
        if (e.path == resourcePath) return Build(e);
    return nullptr;
}

void Templates::Unregister(std::string_view name) {
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->name == name) {
            entries.erase(it);
            return;
        }
}

void Templates::ClearBuilt() {
    // The stored roots are dropped before their objects are destroyed, and the next lookup builds
    // anew.
    for (auto& e : Entries()) e.built = nullptr;
    assets().DestroyAll();
}

}  // namespace engine
