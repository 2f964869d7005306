/*
 * Turns a single SDL event into one InputAction and keeps nothing between calls, so the caller
 * supplies the window's current sizes each time. Events that mean nothing here, and SDL's second
 * copies of a press, come back as the default action, whose kind is None. Mouse and finger
 * positions take separate paths to the same engine pixels.
 */
#include "platform/sdl/InputTranslator.h"

#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {
namespace {

// Half a unit is added before scaling so that the result is the middle of the window coordinate
// rather than its edge. With a 540x960 window on a 1080x1920 drawable, (10, 0) becomes (21, 1)
// and, flipped, (21, 1919). A logical size of zero gives a scale of 1 instead of a division by
// zero.
engine::Vec2 MousePixel(int x, int y, const WindowMetrics& window) {
    const float sx = window.logicalWidth > 0 ? static_cast<float>(window.pixelWidth) / static_cast<float>(window.logicalWidth) : 1.0f;
    const float sy = window.logicalHeight > 0 ? static_cast<float>(window.pixelHeight) / static_cast<float>(window.logicalHeight) : 1.0f;
    const float px = (static_cast<float>(x) + 0.5f) * sx;
    const float py = (static_cast<float>(y) + 0.5f) * sy;
    return {px, static_cast<float>(window.pixelHeight) - py};
}

}  // namespace

InputAction Translate(const SDL_Event& e, const WindowMetrics& window) {
    using Kind = InputAction::Kind;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return {Kind::Quit};

        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: return {Kind::Background};

        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: return {Kind::FocusLost};
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: return {Kind::Hidden};
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: return {Kind::Redraw};
                case SDL_WINDOWEVENT_CLOSE: return {Kind::Quit};
                default: return {};
            }

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            return {e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, 0,
                    MousePixel(e.button.x, e.button.y, window)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return {Kind::MouseMove, 0, MousePixel(e.motion.x, e.motion.y, window)};

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
            // SDL gives finger positions as fractions of the window with y down, so the logical
            // size plays no part: y 0.25 on a 960 pixel high drawable becomes 720.
            const engine::Vec2 position{e.tfinger.x * static_cast<float>(window.pixelWidth),
                                        (1.0f - e.tfinger.y) * static_cast<float>(window.pixelHeight)};
            const Kind kind = e.type == SDL_FINGERDOWN     ? Kind::FingerDown
                              : e.type == SDL_FINGERMOTION ? Kind::FingerMove
                                                           : Kind::FingerUp;
            return {kind, static_cast<std::int64_t>(e.tfinger.fingerId), position};
        }

        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // These keys act once per press, and the repeats of a held key become None. Only the
            // press is caught here: the release goes on below as a Key action with down false.
            if (down) {
                switch (e.key.keysym.sym) {
                    case SDLK_F5: return e.key.repeat ? InputAction{} : InputAction{Kind::SaveRun};
                    case SDLK_PLUS:
                    case SDLK_EQUALS:
                    case SDLK_KP_PLUS: return e.key.repeat ? InputAction{} : InputAction{Kind::Faster};
                    case SDLK_MINUS:
                    case SDLK_KP_MINUS: return e.key.repeat ? InputAction{} : InputAction{Kind::Slower};
                    default: break;
                }
            }
            InputAction action{Kind::Key};
            action.key = KeyFromSdl(e.key.keysym.sym);
            action.down = down;
            action.repeat = e.key.repeat != 0;
            return action;
        }
        default: return {};
    }
}

}  // namespace platform::sdl
