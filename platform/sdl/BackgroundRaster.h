#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/SpriteArt.h"

namespace platform::sdl {

// A sprite's art rasterized, before it becomes a texture.
struct RasterizedArt {
    engine::Vec2 size;    // the sprite's size it was drawn for
    bool drawn = false;   // false: no art (the sprite is drawn as a plain box)
    bool empty = false;   // the art source said it drew but gave no pixels (not drawn either)
    engine::SpriteImage image;
};

// Rasterizes the art of a list of sprites on a thread of its own: the sprites a scene names but
// its first frame did not draw, so that they are ready before they appear without holding up
// the frames in between. The thread touches only its own copies of the sprites and the
// pictures it makes (the art source must allow Draw from another thread); a sprite is asked
// for with Take, which waits for the one in hand or rasterizes a queued one at once on the
// calling thread, so the picture is always the one the sprite's art draws.
class BackgroundRaster {
public:
    using Rasterizer = void (*)(const engine::SpriteArtSource& art, const engine::Sprite& sprite, RasterizedArt& out);

    BackgroundRaster(const engine::SpriteArtSource& art, Rasterizer rasterize) : art_(art), rasterize_(rasterize) {}
    ~BackgroundRaster() { Stop(); }
    BackgroundRaster(const BackgroundRaster&) = delete;
    BackgroundRaster& operator=(const BackgroundRaster&) = delete;

    // Starts on `sprites` in order (copies of them). Stops any earlier run first, dropping
    // what it had not handed out.
    void Start(const std::vector<const engine::Sprite*>& sprites);
    // The art of `sprite` when it is on the list and not handed out yet (false otherwise).
    bool Take(const engine::Sprite* sprite, RasterizedArt& out);
    // Hands each finished picture out once: done(const engine::Sprite* sprite, RasterizedArt& art).
    // Ends the thread once everything is handed out.
    template <class Done>
    void Collect(Done&& done);
    // Sprites still queued, in hand or not handed out.
    bool active() const { return active_; }
    // Lets the sprite in hand finish and drops the rest.
    void Stop();

private:
    enum class State { Queued, InHand, Finished, HandedOut };
    struct Job {
        const engine::Sprite* key = nullptr;
        engine::Sprite sprite;
        State state = State::Queued;
        RasterizedArt art;
    };
    void Run();
    bool AllHandedOut() const;

    const engine::SpriteArtSource& art_;
    Rasterizer rasterize_;
    std::vector<Job> jobs_;  // not resized while the thread runs
    std::mutex mutex_;
    std::condition_variable finished_;
    std::thread thread_;
    bool stop_ = false;
    bool active_ = false;  // read and written by the owning thread only
};

template <class Done>
void BackgroundRaster::Collect(Done&& done) {
    if (!active_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Job& job : jobs_)
            if (job.state == State::Finished) {
                job.state = State::HandedOut;
                done(job.key, job.art);
                job.art = {};
            }
        if (!AllHandedOut()) return;
    }
    Stop();
}

}  // namespace platform::sdl
