/*
 * Draws into a surface in memory and gives the result back as single pixels or a PNG. The surface
 * is made first because the renderer draws into it, and a failure at either step leaves renderer_
 * null and the reason in error_. SavePng encodes into a string first and hands the finished bytes
 * to the file writer.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL_image.h>

#include "engine/prefs/PrefsFiles.h"

namespace platform::sdl {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) error_ = std::string("cannot draw offscreen: ") + SDL_GetError();
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes before the surface it draws into.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Uint32 OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // pitch is the row length in bytes and may exceed four times the width. With a pitch of 400,
    // pixel (3, 2) lies at byte 2 * 400 + 3 * 4 = 812.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

namespace {

// An SDL stream that appends what is written to a string: the PNG is made in memory, so that
// writing it to disk can be checked and atomic like every other file the game writes.
SDL_RWops* OpenStringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Returning fewer than count would be taken as a failed write.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool OffscreenTarget::SavePng(const std::string& path) {
    if (!surface_) return false;
    std::string png;
    SDL_RWops* writer = OpenStringWriter(png);
    // The 1 has SDL_image close the writer, which frees the stream but not png.
    if (!writer || IMG_SavePNG_RW(surface_, writer, 1) != 0 || png.empty()) {
        error_ = "cannot make the PNG for '" + path + "': " + IMG_GetError();
        return false;
    }
    std::string why;
    if (!engine::prefs_files::WriteFileAtomically(path, png, why)) {
        error_ = "cannot write the screenshot: " + why;
        return false;
    }
    return true;
}

}  // namespace platform::sdl
