// Any bytes as an input script: the reader never crashes; it either reports a bad line by its
// number, or gives commands in frame order whose names and numbers are what a line can hold.
// Axis values go through the engine's input, which holds every axis within -1 .. 1.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/session/Script.h"
#include "engine/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const session::ParsedScript parsed = session::ParseScript(text);
    if (!parsed.ok()) {
        if (!parsed.commands.empty() || parsed.error.rfind("script line ", 0) != 0) std::abort();
        return 0;
    }
    int lastFrame = 0;
    for (const session::ScriptCommand& c : parsed.commands) {
        if (c.frame < lastFrame || c.frame < 0 || c.line < 1 || c.finger < 0) std::abort();
        lastFrame = c.frame;
        if (!std::isfinite(c.position.x) || !std::isfinite(c.position.y) || !std::isfinite(c.value)) std::abort();
        if (c.name.find('\n') != std::string::npos || c.name.find('\0') != std::string::npos) std::abort();
        if (c.kind == session::CommandKind::Axis) {
            engine::Input::SetAxis(c.name, c.value);
            const float held = engine::Input::GetAxis(c.name);
            if (!(held >= -1.0f && held <= 1.0f)) std::abort();
        }
    }
    return 0;
}
