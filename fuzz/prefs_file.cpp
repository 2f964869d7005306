// Any bytes as a preferences file: the reader never crashes, accepts what the JSON library
// accepts (it may also accept numbers the library finds out of range; it refuses a NUL byte,
// where the library stops reading), and a file it reads
// saves and reads back to the same values. Then the same bytes go through the store's Load
// from a real file, which may skip values or move the file aside, and a Save and reload.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesFormat.h"

namespace {

bool SameValue(const engine::PreferenceValue& a, const engine::PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        if (std::isnan(*fa)) return std::isnan(fb) && std::signbit(*fa) == std::signbit(fb);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

bool SameMap(const engine::PreferenceMap& a, const engine::PreferenceMap& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
        if (ia->first != ib->first || !SameValue(ia->second, ib->second)) return false;
    return true;
}

const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        // In memory where there is a tmpfs: a save syncs to disk, which would dominate each run.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("stepfall-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    engine::PreferenceMap values;
    const auto decoded = engine::prefs_format::Decode(text, values);
    const bool notJson = !decoded.ok && decoded.error.rfind("not valid JSON", 0) == 0;
    // The library stops at a NUL byte as if the text ended there; a NUL is never valid JSON.
    if (text.find('\0') != std::string_view::npos) {
        if (!notJson) std::abort();
    } else if (notJson && nlohmann::json::accept(text)) {
        std::abort();  // valid JSON refused
    }
    if (!decoded.ok && !values.empty()) std::abort();
    if (decoded.ok) {
        engine::PreferenceMap again;
        const auto reread = engine::prefs_format::Decode(engine::prefs_format::Encode(values), again);
        if (!reread.ok || !reread.skipped.empty() || !SameMap(values, again)) std::abort();
    }

    // The store, through a real file.
    const std::filesystem::path file = Scratch() / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    engine::Preferences prefs(file.string());
    const bool loaded = prefs.Load();
    if (loaded != decoded.ok) std::abort();
    if (loaded && prefs.Count() != values.size()) std::abort();
    prefs.SetInt("fuzz", 1);
    if (!prefs.Save()) std::abort();
    engine::Preferences reloaded(file.string());
    if (!reloaded.Load() || reloaded.Count() != prefs.Count()) std::abort();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ignored))
        std::filesystem::remove(entry.path(), ignored);
    return 0;
}
