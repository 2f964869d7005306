#include "platform/sdl/GameWindow.h"

#include <cstring>
#include <filesystem>

namespace platform::sdl {
namespace {

// Whether the machine has a GPU device. Without one, OpenGL is drawn on the CPU by a general
// rasterizer (llvmpipe) that costs many times SDL's own software renderer.
bool HasGpuDevice() {
#if defined(__linux__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// Whether an OpenGL renderer draws through a CPU rasterizer (a display without GPU access,
// such as Xvfb). Its context is current right after it is made.
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, cpu)) return true;
    return false;
}

}  // namespace

GameWindow::GameWindow(const GameWindowDef& def) {
    // SDL_RENDER_DRIVER names the renderer when set; else a GPU's, unless there is none.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = asked ? SDL_strcasecmp(asked, "software") == 0 : !HasGpuDevice();
    if (!Open(def, software) && !software) Open(def, software = true);
    if (renderer_ && !asked && !software && DrawsOnTheCpu(renderer_)) Open(def, software = true);
    if (!renderer_) return;
    software_ = software;
    SDL_RenderSetVSync(renderer_, 0);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) rendererName_ = info.name;
}

bool GameWindow::Open(const GameWindowDef& def, bool software) {
    Close();
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                               def.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    if (software) {
        // The window's own framebuffer, not one drawn through OpenGL behind SDL's back.
        if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) {
        error_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    error_.clear();
    return true;
}

void GameWindow::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

GameWindow::~GameWindow() { Close(); }

void GameWindow::PixelSize(int& width, int& height) const {
    width = height = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void GameWindow::LogicalSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void GameWindow::SetVSync(bool on) {
    const int wanted = on ? 1 : 0;
    if (!renderer_ || wanted == vsync_) return;
    vsync_ = wanted;
    SDL_RenderSetVSync(renderer_, wanted);
}

bool GameWindow::isHidden() const {
    if (!window_) return true;
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool GameWindow::hasFocus() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void GameWindow::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace platform::sdl
