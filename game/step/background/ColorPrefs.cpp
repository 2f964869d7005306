#include "game/step/background/ColorPrefs.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace game {
namespace {

constexpr std::size_t kChannels = 4;
constexpr std::size_t kFloatSize = 4;
static_assert(sizeof(float) == kFloatSize, "colours are stored as 32-bit floats");

// The conversion state: the host's byte order, a 4-byte scratch block and the position in the
// byte block (just after the type byte). Made fresh for every conversion.
struct FloatCursor {
    ColorPrefs::ByteOrder order = ColorPrefs::ByteOrder::Host();
    std::uint8_t scratch[kFloatSize] = {};
    std::size_t position = 1;

    void Write(std::uint8_t* block, float value) {
        std::memcpy(scratch, &value, kFloatSize);
        order.ToLittleEndian(scratch, &block[position]);
        position += kFloatSize;
    }
    float Read(const std::vector<std::uint8_t>& block) {
        order.FromLittleEndian(&block[position], scratch);
        position += kFloatSize;
        float value = 0.0f;
        std::memcpy(&value, scratch, kFloatSize);
        return value;
    }
};

void LogCorrupt(std::string_view key) { engine::Log::Error("Corrupt preference file for " + std::string(key)); }

}  // namespace

ColorPrefs::ByteOrder ColorPrefs::ByteOrder::Host() {
    const std::uint32_t probe = 1;
    std::uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1 ? Little() : Big();
}

void ColorPrefs::ByteOrder::ToLittleEndian(const std::uint8_t* scratch, std::uint8_t* out) const {
    out[0] = scratch[endianDiff1];
    out[1] = scratch[1 + endianDiff2];
    out[2] = scratch[2 - endianDiff2];
    out[3] = scratch[3 - endianDiff1];
}

void ColorPrefs::ByteOrder::FromLittleEndian(const std::uint8_t* in, std::uint8_t* scratch) const {
    // The same positions as ToLittleEndian, assigned the other way round.
    scratch[endianDiff1] = in[0];
    scratch[1 + endianDiff2] = in[1];
    scratch[2 - endianDiff2] = in[2];
    scratch[3 - endianDiff1] = in[3];
}

bool ColorPrefs::SetColor(std::string_view key, engine::Color color) {
    const float channels[kChannels] = {color.r, color.g, color.b, color.a};
    try {
        // Fixed-size buffers: the colour cycle stores a colour every few seconds during play.
        constexpr std::size_t kBlockSize = 1 + kFloatSize * kChannels;
        std::uint8_t block[kBlockSize] = {static_cast<std::uint8_t>(ArrayType::Float)};
        FloatCursor cursor;
        for (float channel : channels) cursor.Write(block, channel);
        char text[engine::Base64EncodedSize(kBlockSize)];
        const std::size_t length = engine::Base64Encode(block, kBlockSize, text);
        engine::Preferences::Current().SetString(key, std::string_view(text, length));
        return true;
    } catch (...) {
        // The store reports no failure of its own, so only running out of memory lands here;
        // callers carry on without the stored colour.
        return false;
    }
}

engine::Color ColorPrefs::GetColor(std::string_view key) {
    const engine::Color unusable{0.0f, 0.0f, 0.0f, 0.0f};
    auto& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(key)) return unusable;

    std::vector<std::uint8_t> block;
    if (!engine::Base64Decode(prefs.GetString(key), block)) {
        // Text that is not valid Base64 cannot be a stored colour: treated like any other
        // corrupt value (logged, transparent black) rather than ending the read.
        LogCorrupt(key);
        return unusable;
    }
    // An empty block fails here too: its length - 1 is -1.
    if (block.empty() || (block.size() - 1) % kFloatSize != 0) {
        LogCorrupt(key);
        return unusable;
    }
    if (block[0] != static_cast<std::uint8_t>(ArrayType::Float)) {
        engine::Log::Error(std::string(key) + " is not a " + "Float" + " array");
        return unusable;
    }
    // Fewer than four floats is a valid array but not a colour; more than four: extras ignored.
    if ((block.size() - 1) / kFloatSize < kChannels) return unusable;

    FloatCursor cursor;
    float channels[kChannels] = {};
    for (float& channel : channels) {
        channel = cursor.Read(block);
        // No colour has a NaN or infinite channel; drawing one would show an arbitrary colour.
        if (!std::isfinite(channel)) {
            LogCorrupt(key);
            return unusable;
        }
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color ColorPrefs::GetColor(std::string_view key, engine::Color defaultValue) {
    return engine::Preferences::Current().HasKey(key) ? GetColor(key) : defaultValue;
}

}  // namespace game
