#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// How the game window opens.
struct GameWindowDef {
    std::string title = "Stepfall";
    int width = 540;          // pixels; portrait by default
    int height = 960;         // pixels
    bool fullscreen = false;  // the desktop's full screen instead of a window
    bool resizable = true;
};

// The desktop window and its renderer, with vertical sync off at the start. The renderer is
// the one SDL_RENDER_DRIVER names when set; else SDL's accelerated one, unless the machine has
// no GPU or OpenGL turns out to be drawn on the CPU (a virtual display such as Xvfb): then SDL's
// software renderer into the window's own framebuffer, which costs far less there.
class GameWindow {
public:
    explicit GameWindow(const GameWindowDef& def = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False when the window or its renderer could not be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

    // The drawable size in pixels (what the engine's screen is).
    void PixelSize(int& width, int& height) const;
    // The size in window coordinates, which mouse events use.
    void LogicalSize(int& width, int& height) const;
    void SetTitle(const std::string& title);
    // Turns vertical sync on or off (applied only when it changes).
    void SetVSync(bool on);
    // Whether the window is minimised or hidden (nothing to draw).
    bool isHidden() const;
    // Whether the window has the keyboard focus.
    bool hasFocus() const;
    const char* rendererName() const { return rendererName_.c_str(); }
    // Whether SDL draws in software (no GPU, or asked for with SDL_RENDER_DRIVER=software).
    bool isSoftware() const { return software_; }

private:
    // Opens the window and its renderer (closing any before); false and error() on failure.
    bool Open(const GameWindowDef& def, bool software);
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
    std::string rendererName_;
    int vsync_ = 0;
    bool software_ = false;
};

}  // namespace platform::sdl
