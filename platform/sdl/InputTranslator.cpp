#include "platform/sdl/InputTranslator.h"

#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {

InputAction InputTranslator::Translate(const SDL_Event& e, const WindowMetrics& window) {
    using Kind = InputAction::Kind;
    const float pw = static_cast<float>(window.pixelWidth);
    const float ph = static_cast<float>(window.pixelHeight);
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
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            mouseHeld_ = true;
            return {Kind::TouchDown, kMouseFinger, MousePixel(e.button.x, e.button.y, window)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return {};
            return {Kind::TouchMove, kMouseFinger, MousePixel(e.motion.x, e.motion.y, window)};
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) return {};
            mouseHeld_ = false;
            return {Kind::TouchUp, kMouseFinger, MousePixel(e.button.x, e.button.y, window)};

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
            const engine::Vec2 position{e.tfinger.x * pw, (1.0f - e.tfinger.y) * ph};
            if (e.type == SDL_FINGERDOWN) {
                const int n = fingers_.Number(e.tfinger.fingerId, true);
                if (n < 0) return {};  // more fingers than touches: ignored
                return {Kind::TouchDown, n, position};
            }
            const int n = fingers_.Number(e.tfinger.fingerId, false);
            if (n < 0) return {};
            if (e.type == SDL_FINGERMOTION) return {Kind::TouchMove, n, position};
            fingers_.Release(n);
            return {Kind::TouchUp, n, position};
        }

        case SDL_KEYDOWN: {
            if (e.key.repeat) return {};
            switch (e.key.keysym.sym) {
                case SDLK_F5: return {Kind::SaveRun};
                case SDLK_UP:
                case SDLK_PLUS:
                case SDLK_EQUALS:
                case SDLK_KP_PLUS: return {Kind::Faster};
                case SDLK_DOWN:
                case SDLK_MINUS:
                case SDLK_KP_MINUS: return {Kind::Slower};
                default: break;
            }
            switch (platform::CommandOf(KeyFromSdl(e.key.keysym.sym), escapePauses)) {
                case platform::KeyCommand::TapLeft: return {Kind::Tap, kKeyFinger, {pw * 0.25f, ph * 0.5f}};
                case platform::KeyCommand::TapRight: return {Kind::Tap, kKeyFinger, {pw * 0.75f, ph * 0.5f}};
                case platform::KeyCommand::TogglePause: return {Kind::TogglePause};
                case platform::KeyCommand::None: return {};
            }
            return {};
        }
        default: return {};
    }
}

void InputTranslator::ReleaseAll() {
    fingers_.ReleaseAll();
    mouseHeld_ = false;
}

engine::Vec2 InputTranslator::MousePixel(int x, int y, const WindowMetrics& window) {
    // Window coordinates to drawable pixels (they differ on high-density screens).
    const float sx = window.logicalWidth > 0 ? static_cast<float>(window.pixelWidth) / static_cast<float>(window.logicalWidth) : 1.0f;
    const float sy = window.logicalHeight > 0 ? static_cast<float>(window.pixelHeight) / static_cast<float>(window.logicalHeight) : 1.0f;
    const float px = (static_cast<float>(x) + 0.5f) * sx;
    const float py = (static_cast<float>(y) + 0.5f) * sy;
    return {px, static_cast<float>(window.pixelHeight) - py};
}

}  // namespace platform::sdl
