#pragma once
#include "platform/common/OverlayPainter.h"

namespace platform {

// A short line over the game for a few seconds, for what the player should know but need not
// answer (saved progress that could not be read). Every front end shows it the same way; it
// counts down in real seconds while the game runs.
class Notice {
public:
    static constexpr const char* kUnreadableSave = "Saved progress could not be read";
    static constexpr float kSeconds = 4.0f;

    // Shows `text` (a literal: it is kept, not copied) for `seconds`.
    void Show(const char* text, float seconds = kSeconds);
    // Counts `seconds` off; true on the call that ends it (what is on screen changes).
    bool Advance(float seconds);
    bool visible() const { return left_ > 0.0f; }
    const char* text() const { return visible() ? text_ : nullptr; }

    // A dark band across the screen under the HUD with the line in it; nothing when gone.
    void Paint(OverlayPainter& painter, int width, int height) const;

private:
    const char* text_ = nullptr;
    float left_ = 0.0f;
};

}  // namespace platform
