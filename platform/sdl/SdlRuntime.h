#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// What SdlRuntime starts.
struct SdlRuntimeDef {
    bool video = true;  // a window and its events; false for offscreen drawing
    bool audio = true;  // the audio device (SDL2_mixer opens it later)
};

// Starts SDL and its libraries for the life of the object: the asked subsystems, SDL2_ttf and
// SDL2_image's PNG support; sets the hints the front end relies on (one input source per
// press: mouse clicks do not also become finger events). Stops them in reverse order.
class SdlRuntime {
public:
    explicit SdlRuntime(const SdlRuntimeDef& def = {});
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // False when a subsystem asked for did not start; error() says which.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Whether the audio subsystem runs (it may fail alone, e.g. on a machine without sound).
    bool audio() const { return audio_; }

private:
    std::string error_;
    Uint32 subsystems_ = 0;
    bool audio_ = false;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace platform::sdl
