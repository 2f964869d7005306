/*
 * Turns strings into white textures and keeps them, so repeated text costs one lookup. Get reduces
 * a request to a key, searches without copying the text, and on a miss calls Render, which takes
 * an opened font from Font. Get stamps entries with frame_, which EndFrame advances and uses to
 * drop idle ones. SDL_ttf must be started before construction and stay up until the destructor has
 * closed the fonts.
 */
#include "platform/sdl/TextTextures.h"

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"

namespace platform::sdl {
namespace {

bool CanOpen(const std::string& path) {
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWclose(file);
        return true;
    }
    return false;
}

int WrappedAlign(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlignment::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

// Key hashes through its view, so a stored key and a KeyView of equal content give the same value;
// lookup without building a string depends on that.
std::size_t TextTextures::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull + (k.bold ? 0x51ull : 0x17ull) +
         static_cast<std::size_t>(k.alignment) * 0x2545F4914F6CDD1Dull + (h << 6) + (h >> 2);
    return h;
}

TextTextures::TextTextures(SDL_Renderer* renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {
    if (!TTF_WasInit()) {
        engine::Log::Error("SDL_ttf is not started (SdlRuntime); text is not drawn");
        return;
    }
    fontsLoaded_ = CanOpen(files_.regular) && CanOpen(files_.bold);
    if (!fontsLoaded_)
        engine::Log::Error("Font files missing (" + files_.regular + ", " + files_.bold +
                           "): install fonts-dejavu-core; text is not drawn");
}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    for (const OpenFont& f : fonts_) TTF_CloseFont(f.font);
}

TTF_Font* TextTextures::Font(int size, bool bold) {
    // Each size and weight is opened once and stays open until destruction.
    for (const OpenFont& f : fonts_)
        if (f.size == size && f.bold == bold) return f.font;
    if (!fontsLoaded_) return nullptr;
    TTF_Font* font = TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), size);
    if (!font) {
        engine::Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
        // Stops further attempts, and repeated log lines, for sizes not yet open; fonts opened
        // earlier are still found by the loop above.
        fontsLoaded_ = false;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.push_back({size, bold, font});
    return font;
}

const TextTexture& TextTextures::Get(std::string_view text, int pixelSize, bool bold, engine::TextAlignment alignment) {
    if (text.empty()) return empty_;
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Folding the alignment lets the same single line asked for as left and as right share one
    // texture.
    if (text.find('\n') == std::string_view::npos) alignment = engine::TextAlignment::Center;  // one line: no effect
    const KeyView view{text, size, bold, alignment};
    auto it = entries_.find(view);
    if (it == entries_.end()) {
        Key key{std::string(text), size, bold, alignment};
        TextTexture rendered = Render(key);
        // A failed render is stored too, as a null texture, so it is not tried again each frame.
        // The returned reference stays valid until EndFrame erases the entry.
        it = entries_.emplace(std::move(key), Entry{rendered, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

TextTexture TextTextures::Render(const Key& key) {
    TTF_Font* font = Font(key.size, key.bold);
    if (!font) return {};
    ++renders_;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (key.text.find('\n') != std::string::npos) {
        // The alignment is a setting of the shared font, so it is set before each wrapped render.
        TTF_SetFontWrappedAlign(font, WrappedAlign(key.alignment));
        // A wrap width of 0 breaks lines only at newlines.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    }
    if (!surface) return {};
    TextTexture result;
    result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size has to be read before the surface is freed.
    result.width = surface->w;
    result.height = surface->h;
    SDL_FreeSurface(surface);
    if (result.texture) {
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    }
    return result;
}

void TextTextures::EndFrame() {
    ++frame_;
    if (frame_ % 64 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Get stamps an entry on every request, so text still on screen has an age near 0 here.
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
