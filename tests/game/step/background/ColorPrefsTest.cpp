/*
 * Checks how a colour is kept in the preferences: as Base64 text over a type byte and
 * little-endian floats. Most tests write a value under one key, either through SetColor or as
 * hand-made text or bytes, then read it back with GetColor and compare bits. The expected bytes
 * come from a second encoder here, so a mistake made alike in storing and reading still shows.
 * Reading has three outcomes that the tests keep apart: the colour, the caller's default for an
 * absent key, and transparent black for a value that is present but unusable. The captured log
 * tells which unusable values are also reported as errors.
 */
#include "game/step/background/ColorPrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "support/FloatBits.h"

using engine::Color;
using engine::LogLevel;
using game::ColorPrefs;

namespace {

constexpr const char* kKey = "BACKGROUND_COLOR";
const std::string kCorrupt = std::string("Corrupt preference file for ") + kKey;
const std::string kNotFloat = std::string(kKey) + " is not a Float array";

using test_support::Bits;
using test_support::FromBits;
// Compares bit patterns because float equality is too loose and too strict here: -0.0 equals 0.0,
// and a NaN does not equal itself.
void ExpectSameBits(Color actual, Color expected) {
    EXPECT_EQ(Bits(actual.r), Bits(expected.r));
    EXPECT_EQ(Bits(actual.g), Bits(expected.g));
    EXPECT_EQ(Bits(actual.b), Bits(expected.b));
    EXPECT_EQ(Bits(actual.a), Bits(expected.a));
}

// The type byte followed by little-endian floats, built independently of ColorPrefs.
std::vector<std::uint8_t> Block(std::uint8_t type, const std::vector<float>& floats) {
    // The braces make a vector holding one element, the type byte; parentheses would make `type`
    // zero bytes instead.
    std::vector<std::uint8_t> block{type};
    for (float f : floats) {
        const std::uint32_t u = Bits(f);
        // Lowest byte first, whatever the host order: 1.0f is 0x3F800000, so it is appended as 00
        // 00 80 3F.
        for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    return block;
}

// A private in-memory store per test, and the log lines written meanwhile.
class ColorPrefsTest : public ::testing::Test {
protected:
    // ColorPrefs takes no store argument, so the test's own store has to be made current before
    // the first read or write. TearDown withdraws it while the member still exists, so no pointer
    // to a destroyed store is left behind.
    void SetUp() override { engine::Preferences::SetCurrent(&store); }
    void TearDown() override { engine::Preferences::SetCurrent(nullptr); }

    void StoreText(const std::string& text) { store.SetString(kKey, text); }
    void StoreBlock(const std::vector<std::uint8_t>& block) { StoreText(engine::Base64Encode(block)); }
    // Passes no default and reads the key exactly once. Callers that clear the log first can
    // therefore expect a single line from the read.
    void ExpectUnusable(const char* why) {
        SCOPED_TRACE(why);
        ExpectSameBits(ColorPrefs::GetColor(kKey), Color::Clear());
    }

    engine::Preferences store;
    engine::CapturingLogSink log;
};

TEST_F(ColorPrefsTest, OpaqueWhiteIsStoredAsTheKnownTextWithoutSaving) {
    EXPECT_TRUE(ColorPrefs::SetColor(kKey, Color::White()));
    EXPECT_EQ(store.GetString(kKey), "AAAAgD8AAIA/AACAPwAAgD8=");
    EXPECT_EQ(store.SaveCount(), 0) << "the caller decides when to flush";
    ExpectSameBits(ColorPrefs::GetColor(kKey), Color::White());

    // A second store replaces the first.
    EXPECT_TRUE(ColorPrefs::SetColor(kKey, {0.25f, 0.5f, 0.75f, 1.0f}));
    // Compared with the independent encoder, so this also shows the four channels are written in
    // the order r, g, b, a.
    EXPECT_EQ(store.GetString(kKey), engine::Base64Encode(Block(0, {0.25f, 0.5f, 0.75f, 1.0f})));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ColorPrefsTest, EveryColourRoundTripsBitForBit) {
    const float denormMin = std::numeric_limits<float>::denorm_min();
    const Color cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},
        {-0.0f, 0.0f, -0.0f, 1.0f},
        {denormMin, -denormMin, 1e-40f, FromBits(0x007FFFFF)},  // denormals, the largest too
        {1e-38f, -1e-38f, std::numeric_limits<float>::min(), 1.0f},
        {1.5f, 255.0f, 1e30f, std::numeric_limits<float>::max()},
        {-2.0f, 0.1f, -1e30f, -std::numeric_limits<float>::max()},
        {0.19f, 0.3f, 0.47f, 1.0f},
    };
    for (const Color& c : cases) {
        // The trace prints bits in hex, since decimal output would not tell NaN payloads apart.
        SCOPED_TRACE(::testing::Message() << std::hex << Bits(c.r) << " " << Bits(c.g) << " " << Bits(c.b) << " "
                                          << Bits(c.a));
        ASSERT_TRUE(ColorPrefs::SetColor(kKey, c));
        const std::string text = store.GetString(kKey);
        // The block is 1 + 4 x 4 = 17 bytes. Five groups of three bytes give 20 characters, and
        // the two bytes left over give three more and one pad: 24.
        EXPECT_EQ(text.size(), 24u);
        // find returns the first pad, so index 23, the last character, also rules out an earlier
        // one.
        EXPECT_EQ(text.find('='), 23u) << "one pad, at the end";
        EXPECT_EQ(text, engine::Base64Encode(Block(0, {c.r, c.g, c.b, c.a}))) << "little-endian block";
        ExpectSameBits(ColorPrefs::GetColor(kKey), c);
    }
    EXPECT_TRUE(log.lines.empty());
}

// A NaN channel once read back as a colour and was drawn black. The block is still stored bit
// for bit, but a colour with a channel that is not finite is unusable, like a bad length.
TEST_F(ColorPrefsTest, AChannelThatIsNotFiniteMakesTheColourUnusable) {
    const float inf = std::numeric_limits<float>::infinity();
    const Color cases[] = {
        {FromBits(0x7FC12345), 0.5f, 0.5f, 1.0f},  // NaN with a payload
        {0.5f, FromBits(0xFFC00001), 0.5f, 1.0f},  // negative NaN
        {0.5f, 0.5f, FromBits(0x7FBFFFFF), 1.0f},  // signalling NaN
        {0.5f, 0.5f, 0.5f, inf},
        {-inf, 0.0f, 0.0f, 1.0f},
    };
    for (const Color& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << Bits(c.r) << " " << Bits(c.g) << " " << Bits(c.b) << " "
                                          << Bits(c.a));
        log.lines.clear();
        // Storing such a colour still succeeds; only the read turns it down.
        ASSERT_TRUE(ColorPrefs::SetColor(kKey, c));
        EXPECT_EQ(store.GetString(kKey), engine::Base64Encode(Block(0, {c.r, c.g, c.b, c.a})));
        ExpectUnusable("not finite");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, kCorrupt));
    }
}

TEST_F(ColorPrefsTest, ByteOrderOffsetsMapBothHostOrdersToLittleEndian) {
    // The four bytes stand for a float as it lies in host memory. A little-endian host keeps their
    // order, a big-endian one reverses it, and applying the same mapping again on the way back
    // restores the original.
    const std::uint8_t hostBytes[4] = {0x11, 0x22, 0x33, 0x44};
    const struct {
        ColorPrefs::ByteOrder order;
        std::uint8_t little[4];
    } cases[] = {
        {ColorPrefs::ByteOrder::Little(), {0x11, 0x22, 0x33, 0x44}},
        {ColorPrefs::ByteOrder::Big(), {0x44, 0x33, 0x22, 0x11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.endianDiff1);
        std::uint8_t out[4] = {};
        c.order.ToLittleEndian(hostBytes, out);
        EXPECT_EQ(std::memcmp(out, c.little, 4), 0);
        std::uint8_t back[4] = {};
        c.order.FromLittleEndian(out, back);
        EXPECT_EQ(std::memcmp(back, hostBytes, 4), 0);
    }
    // The tables above run on any machine because the order is passed in; this part ties the
    // detected order to the one the compiler reports.
    const ColorPrefs::ByteOrder host = ColorPrefs::ByteOrder::Host();
    const ColorPrefs::ByteOrder expected =
        std::endian::native == std::endian::little ? ColorPrefs::ByteOrder::Little() : ColorPrefs::ByteOrder::Big();
    EXPECT_EQ(host.endianDiff1, expected.endianDiff1);
    EXPECT_EQ(host.endianDiff2, expected.endianDiff2);
}

TEST_F(ColorPrefsTest, ArrayLengthDecidesBetweenColourTransparentBlackAndCorrupt) {
    // Five floats: the first four are the colour.
    StoreBlock(Block(0, {0.1f, 0.2f, 0.3f, 0.4f, 0.9f}));
    ExpectSameBits(ColorPrefs::GetColor(kKey), {0.1f, 0.2f, 0.3f, 0.4f});
    // A valid float array of 0 to 3 elements is no colour, but no error either.
    for (int n = 0; n < 4; ++n) {
        // For n = 0 the block is the type byte alone, length 1, which still fits 1 + 4n.
        StoreBlock(Block(0, std::vector<float>(static_cast<std::size_t>(n), 1.0f)));
        ExpectUnusable("short array");
    }
    EXPECT_TRUE(log.lines.empty());

    // Lengths that are not 1 + 4n, the empty block included.
    for (std::size_t length : {0u, 2u, 4u, 16u, 18u, 20u}) {
        log.lines.clear();
        // Starts at 21 bytes, so each resize only cuts and never pads. Lengths 16 and 18 are one
        // byte either side of a whole colour, and a type byte that survives is still 0, leaving
        // the length as the only fault.
        std::vector<std::uint8_t> block = Block(0, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        block.resize(length);
        StoreBlock(block);
        ExpectUnusable("bad length");
        EXPECT_TRUE(log.Contains(LogLevel::Error, kCorrupt)) << length;
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(ColorPrefsTest, EmptyTextLogsCorruptFile) {
    // The key exists with empty text, which counts as damage and not as absence.
    StoreText("");
    ExpectUnusable("empty");
    EXPECT_TRUE(log.Contains(LogLevel::Error, kCorrupt));
}

TEST_F(ColorPrefsTest, WrongTypeByteLogsNotAFloatArray) {
    for (std::uint8_t type : {std::uint8_t{1}, std::uint8_t{0xFF}}) {
        log.lines.clear();
        // The length is right for a colour, so only the type byte can be the reason. The single
        // log line shows the value is not reported as corrupt as well.
        StoreBlock(Block(type, {1.0f, 1.0f, 1.0f, 1.0f}));
        ExpectUnusable("wrong type");
        EXPECT_TRUE(log.Contains(LogLevel::Error, kNotFloat)) << int{type};
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(ColorPrefsTest, TextThatIsNotBase64CountsAsCorrupt) {
    // The first five are the text stored for opaque white with one defect each, so the decoder
    // must be strict: it may neither repair the padding nor skip a line break.
    const char* cases[] = {
        "AAAAgD8AAIA/AACAPwAAgD8",     // pad missing
        "AAAAgD8AAIA/AACAPwAAgD8==",   // pad too many
        "AAAAgD8AAIA/AACAPwAAgD*=",    // character outside the alphabet
        "AAAAgD8AAIA/AACA\nPwAAgD8=",  // line break
        "AAAAgD8A=AIA/AACAPwAAgD8=",   // pad in the middle
        "====",
        "not a colour",
    };
    for (const char* text : cases) {
        log.lines.clear();
        StoreText(text);
        ExpectUnusable(text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, kCorrupt)) << text;
    }
}

TEST_F(ColorPrefsTest, DefaultOnlyWhenTheKeyIsAbsent) {
    const Color fallback{0.2f, 0.4f, 0.6f, 1.0f};
    // The store is new for each test, so nothing has been written under the key yet.
    ExpectSameBits(ColorPrefs::GetColor(kKey, fallback), fallback);
    ExpectSameBits(ColorPrefs::GetColor(kKey), Color::Clear());
    EXPECT_TRUE(log.lines.empty()) << "an absent key is not an error";

    // A stored black must win over the default, or it would be mistaken for a missing value.
    ColorPrefs::SetColor(kKey, Color::Black());
    ExpectSameBits(ColorPrefs::GetColor(kKey, fallback), Color::Black());

    // Even with a default given, a damaged value reads as transparent black.
    StoreText("");
    ExpectSameBits(ColorPrefs::GetColor(kKey, fallback), Color::Clear());
}

}  // namespace
