#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Text.h"

namespace platform::sdl {

// Where the fonts come from (the Debian package fonts-dejavu-core).
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// A rendered line (or lines) of text, white on transparent; drawn tinted by the label's colour.
struct TextTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text, no font)
    int width = 0;                   // pixels
    int height = 0;
};

// Text rendered with SDL2_ttf and kept as textures, keyed by (text, pixel size, weight,
// alignment). Textures are white and take the label's colour through the texture's colour
// modulation, so a label whose colour or alpha is animated reuses one texture. Entries not
// drawn for kIdleFrames frames are let go, so a changing score does not pile up textures.
class TextTextures {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 400;
    static constexpr std::uint32_t kIdleFrames = 240;

    TextTextures(SDL_Renderer* renderer, FontFiles files = {});
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Whether both font files opened.
    bool fontsLoaded() const { return fontsLoaded_; }

    // The texture of `text` at `pixelSize` (clamped to the limits above). Lines split at '\n'
    // are placed by `alignment`.
    const TextTexture& Get(std::string_view text, int pixelSize, bool bold,
                           engine::TextAlignment alignment = engine::TextAlignment::Center);
    // Marks the end of a drawn frame; lets idle entries go now and then.
    void EndFrame();

    std::size_t cachedCount() const { return entries_.size(); }
    // Textures rendered so far (cache misses).
    int renderCount() const { return renders_; }

private:
    struct KeyView {
        std::string_view text;
        int size;
        bool bold;
        engine::TextAlignment alignment;
    };
    struct Key {
        std::string text;
        int size;
        bool bold;
        engine::TextAlignment alignment;
        KeyView view() const { return {text, size, bold, alignment}; }
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.view()); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static bool Same(const KeyView& a, const KeyView& b) {
            return a.size == b.size && a.bold == b.bold && a.alignment == b.alignment && a.text == b.text;
        }
        bool operator()(const Key& a, const Key& b) const { return Same(a.view(), b.view()); }
        bool operator()(const KeyView& a, const Key& b) const { return Same(a, b.view()); }
        bool operator()(const Key& a, const KeyView& b) const { return Same(a.view(), b); }
    };
    struct Entry {
        TextTexture texture;
        std::uint32_t lastUsed = 0;
    };
    struct OpenFont {
        int size;
        bool bold;
        TTF_Font* font;
    };

    TTF_Font* Font(int size, bool bold);
    TextTexture Render(const Key& key);

    SDL_Renderer* renderer_;
    FontFiles files_;
    bool fontsLoaded_ = false;
    std::vector<OpenFont> fonts_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    TextTexture empty_;
    std::uint32_t frame_ = 1;
    int renders_ = 0;
};

}  // namespace platform::sdl
