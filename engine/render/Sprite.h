#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

// A named piece of art. The front end draws it by name (art is procedural); the logic only
// needs its size. The pivot is the centre.
struct Sprite {
    std::string name;
    Vec2 size{1.0f, 1.0f};  // world units at scale 1
};

// The process-wide registry of sprites, filled by content code. A sprite's address never
// changes once registered, so renderers hold plain `const Sprite*`; registering a name again
// updates that same sprite in place.
class SpriteLibrary {
public:
    // Adds the sprite, or updates the one of that name; returns the stored sprite.
    static const Sprite& Register(const Sprite& sprite) {
        auto& all = Sprites();
        auto it = all.find(sprite.name);
        if (it == all.end())
            it = all.emplace(sprite.name, std::make_unique<Sprite>(sprite)).first;
        else
            *it->second = sprite;
        return *it->second;
    }
    // The sprite with that name, or null when none is registered.
    static const Sprite* Find(std::string_view name) {
        const auto& all = Sprites();
        auto it = all.find(name);
        return it == all.end() ? nullptr : it->second.get();
    }
    static std::size_t count() { return Sprites().size(); }

private:
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Sprites() {
        static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
        return sprites;
    }
};

}  // namespace engine
