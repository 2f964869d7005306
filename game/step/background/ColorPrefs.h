#pragma once
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

// Stores colours in the preferences store as text: the Base64 of a 17-byte block, one type
// byte (0, a float array) and then red, green, blue, alpha as IEEE 754 single floats in
// little-endian order, on hosts of either byte order. Opaque white reads
// "AAAAgD8AAIA/AACAPwAAgD8=". Neither call flushes the store; callers save it when they need to.
// Not thread-safe, like the preferences store it writes to.
class ColorPrefs {
public:
    // Stores `color` under `key`. True when the store took the value, false when storing failed.
    static bool SetColor(std::string_view key, engine::Color color);
    // The colour under `key`; (0, 0, 0, 0) when the key is absent or its value is unusable
    // (an unusable value also logs an error, except a well-formed array of fewer than 4 floats).
    // A channel that is NaN or infinite makes the value unusable.
    static engine::Color GetColor(std::string_view key);
    // `defaultValue` when the store has no `key`, otherwise GetColor(key): a present but
    // unusable value still gives (0, 0, 0, 0).
    static engine::Color GetColor(std::string_view key, engine::Color defaultValue);

    // Array type code of the block's first byte.
    enum class ArrayType : std::uint8_t { Float = 0 };

    // Byte positions that turn a float's bytes in host order into little-endian order and
    // back: 0 and 0 on a little-endian host, 3 and 1 on a big-endian one. Public so that both
    // orders can be checked on any host.
    struct ByteOrder {
        int endianDiff1 = 0;
        int endianDiff2 = 0;

        static ByteOrder Host();
        static constexpr ByteOrder Little() { return {0, 0}; }
        static constexpr ByteOrder Big() { return {3, 1}; }

        // Host-order bytes `scratch` to little-endian bytes at `out`.
        void ToLittleEndian(const std::uint8_t* scratch, std::uint8_t* out) const;
        // Little-endian bytes at `in` to host-order bytes `scratch`.
        void FromLittleEndian(const std::uint8_t* in, std::uint8_t* scratch) const;
    };
};

}  // namespace game
