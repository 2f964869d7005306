#pragma once

namespace web {

// The cloud-bouncer's on-screen controls on a touch page (index.html draws them over the
// canvas and reports each one pressed or released, however many fingers hold it): left and
// right held steer the "Horizontal" axis (-1, +1, 0 for both or none), jump and dive press the
// "Jump" and "Vertical" buttons. They show while a level's character plays, so they never
// cover a screen's buttons; leaving the level lets go of them all.
class TouchControls {
public:
    enum Control { kLeft, kRight, kJump, kDive, kCount };

    explicit TouchControls(bool enabled) : enabled_(enabled) {}

    // A control went down or up on the page; other numbers are ignored.
    void Press(int control, bool down);
    // A scene was loaded: the controls show when it holds the bouncer's character.
    void SceneLoaded();
    bool shown() const { return shown_; }

private:
    void Show(bool shown);
    void ReleaseAll();

    bool enabled_;
    bool shown_ = false;
    bool held_[kCount] = {};
};

}  // namespace web
