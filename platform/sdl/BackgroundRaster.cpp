/*
 * Draws sprite art on a worker thread while the owning thread takes the results. A job goes from
 * Queued through InHand and Finished to HandedOut, or straight to HandedOut when Take draws it
 * itself. States change under mutex_, but drawing runs outside it, so neither thread waits for the
 * other's drawing unless Take wants the sprite in hand. The job list is filled before the thread
 * starts and cleared after it is joined, which keeps job references valid.
 */
#include "platform/sdl/BackgroundRaster.h"

namespace platform::sdl {

void BackgroundRaster::Start(const std::vector<const engine::Sprite*>& sprites) {
    Stop();
    if (sprites.empty()) return;
    jobs_.clear();
    jobs_.reserve(sprites.size());
    for (const engine::Sprite* s : sprites) jobs_.push_back({s, *s, State::Queued, {}});
    stop_ = false;
    active_ = true;
    thread_ = std::thread([this] { Run(); });
}

void BackgroundRaster::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (Job& job : jobs_) {
        if (stop_) break;
        // Take may have claimed this job while the lock was released.
        if (job.state != State::Queued) continue;
        job.state = State::InHand;
        lock.unlock();
        rasterize_(art_, job.sprite, job.art);
        lock.lock();
        job.state = State::Finished;
        finished_.notify_all();
    }
}

bool BackgroundRaster::Take(const engine::Sprite* sprite, RasterizedArt& out) {
    if (!active_) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    for (Job& job : jobs_) {
        if (job.key != sprite || job.state == State::HandedOut) continue;
        if (job.state == State::Queued) {
            // Not begun: drawn here rather than waited for.
            job.state = State::HandedOut;
            lock.unlock();
            rasterize_(art_, job.sprite, out);
            return true;
        }
        finished_.wait(lock, [&job] { return job.state == State::Finished; });
        job.state = State::HandedOut;
        out = std::move(job.art);
        job.art = {};
        return true;
    }
    return false;
}

// Takes no lock itself: the caller holds mutex_, as Collect does.
bool BackgroundRaster::AllHandedOut() const {
    for (const Job& job : jobs_)
        if (job.state != State::HandedOut) return false;
    return true;
}

void BackgroundRaster::Stop() {
    if (thread_.joinable()) {
        {
            // Run reads stop_ between sprites, so join waits for at most the one being drawn.
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        thread_.join();
    }
    jobs_.clear();
    active_ = false;
}

}  // namespace platform::sdl
