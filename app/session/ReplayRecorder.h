#pragma once
#include <bitset>
#include <string>
#include <string_view>

#include "app/session/Replay.h"
#include "engine/input/Input.h"

namespace session {

class PlaySession;

// Records a run as it is played, for a replay file: the input a front end gives the engine
// between frames (touches, axes, buttons; the script's and the bot's are not recorded, the
// replay plays them again), the game's pauses and resumes, each frame's length when it is not
// the first frame's, the screen size when it changes, and how each shown ad ended.
// It observes the engine's input while it lives; the front end tells it where frames start and
// end. Appending to reserved text, it allocates nothing per frame beyond amortised growth.
class ReplayRecorder final : public engine::InputObserver {
public:
    // `start` holds what decides the run from its start (game, scene, seed, screen, ads, tap
    // finger, bot, the store's document, the run's own script); the rest is recorded.
    // Player touches are told to `touches` (the summary counts objects from the first touch).
    explicit ReplayRecorder(Replay start, PlaySession* touches = nullptr);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Just before frame `frame` runs (after the front end's input for it, before the script's).
    void BeforeFrame(long frame);
    // Just after it.
    void AfterFrame(long frame);
    // The game's pause and resume, between frames.
    void Paused();
    void Resumed();
    // A shown ad ended (inside the frame running).
    void AdEnded(engine::ShowResult result);

    // The replay of the frames run so far; `quit`: the run ended with the quit notification.
    std::string Text(bool quit = false) const;
    long framesRun() const { return frames_; }

    void TouchDown(int fingerId, engine::Vec2 position) override;
    void TouchMove(int fingerId, engine::Vec2 position) override;
    void TouchUp(int fingerId) override;
    void AxisSet(std::string_view name, float value) override;
    void ButtonDown(std::string_view name) override;
    void ButtonUp(std::string_view name) override;

private:
    static constexpr int kFingers = 64;
    bool Held(int finger) const { return finger >= 0 && finger < kFingers && held_[static_cast<std::size_t>(finger)]; }
    void SetHeld(int finger, bool held);
    void Line(std::string_view command, int finger, const engine::Vec2* position, std::string_view name,
              const float* value);

    Replay replay_;
    PlaySession* touches_;
    std::string input_;
    std::bitset<kFingers> held_;
    long frame_ = 0;   // the frame the input between frames goes with
    long frames_ = 0;  // frames run
    bool open_ = true; // between frames: the input is the front end's
};

}  // namespace session
