#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// A picture in memory with a software renderer drawing into it: the front end's target when
// there is no display (screenshots, tests). Needs no video subsystem.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The pixels drawn so far; 32-bit ARGB8888.
    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // The pixel at SDL coordinates (origin top-left), as 0xAARRGGBB.
    Uint32 PixelAt(int x, int y) const;
    // Writes the picture as a PNG; false (and error()) on failure.
    bool SavePng(const std::string& path);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace platform::sdl
