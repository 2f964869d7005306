#pragma once
#include "platform/common/OverlayPainter.h"

namespace platform {

// A short line over the game for a few seconds, for what the player should know but need not
// answer (saved progress that could not be read). Every front end shows it the same way
// (FrontEndCore paints it with the other overlays). Times are the engine's real seconds
// (engine::Time::realtimeSinceStartup): it counts down while the game runs.
class Notice {
public:
    static constexpr const char* kUnreadableSave = "Saved progress could not be read";
    static constexpr double kSeconds = 4.0;

    // Shows `text` (a literal: it is kept, not copied) from `now` for `seconds`.
    void Show(const char* text, double now, double seconds = kSeconds);
    bool VisibleAt(double now) const { return text_ != nullptr && now < until_; }
    const char* TextAt(double now) const { return VisibleAt(now) ? text_ : nullptr; }

    // A dark band across the screen under the HUD with the line in it; nothing once gone.
    void Paint(OverlayPainter& painter, int width, int height, double now) const;

private:
    const char* text_ = nullptr;
    double until_ = 0.0;
};

}  // namespace platform
