// Any text as a stored colour: Base64 decoding never reads outside its input and accepts only
// canonical text (which encodes back to itself); ColorPrefs never crashes, and a colour it
// returns is finite, or the unusable (0, 0, 0, 0).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/step/background/ColorPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<std::uint8_t> bytes;
    if (engine::Base64Decode(text, bytes)) {
        if (engine::Base64Encode(bytes) != text) std::abort();
    } else if (!bytes.empty()) {
        std::abort();
    }
    // Any bytes encode to text that decodes back to them.
    std::vector<std::uint8_t> back;
    if (!engine::Base64Decode(engine::Base64Encode(data, size), back) ||
        back != std::vector<std::uint8_t>(data, data + size))
        std::abort();

    static engine::Preferences store;  // in memory
    engine::Preferences::SetCurrent(&store);
    store.SetString("C", text);
    const engine::Color c = game::ColorPrefs::GetColor("C");
    const bool unusable = c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
    if (!unusable && !(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a)))
        std::abort();
    if (!unusable) {
        // A usable colour stores and reads back bit for bit.
        if (!game::ColorPrefs::SetColor("D", c)) std::abort();
        const engine::Color d = game::ColorPrefs::GetColor("D");
        if (d.r != c.r || d.g != c.g || d.b != c.b || d.a != c.a) std::abort();
    }
    engine::Preferences::SetCurrent(nullptr);
    return 0;
}
