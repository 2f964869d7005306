/*
 * Pins down the engine's Base64 conversion from both directions: known pairs are encoded and
 * decoded, longer byte runs go out and back, and malformed text must be refused. The decoder
 * reports success by its return value and delivers bytes through a vector, so the tests pass in
 * vectors with old content and check that none of it survives.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, Rfc4648VectorsEncodeAndDecode) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(engine::Base64Encode(Bytes(c.plain)), c.encoded);
        std::vector<std::uint8_t> decoded{0xAA};  // stale content must be replaced
        ASSERT_TRUE(engine::Base64Decode(c.encoded, decoded));
        EXPECT_EQ(decoded, Bytes(c.plain));
    }
}

TEST(Base64Test, EveryByteValueAndTheWholeAlphabetRoundTrip) {
    std::vector<std::uint8_t> all;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    // 254 bytes leave two over after 84 groups of three (one pad), 255 leave none, and 256 leave
    // one (two pads).
    for (std::size_t length : {254u, 255u, 256u}) {  // all three tail shapes
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = engine::Base64Encode(bytes);
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(engine::Base64Decode(text, back)) << text;
        EXPECT_EQ(back, bytes);
    }
    // 0xFB 0xFF 0xBF uses the last two alphabet characters.
    EXPECT_EQ(engine::Base64Encode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64Test, RejectsMalformedTextAndLeavesOutputEmpty) {
    using namespace std::string_view_literals;
    // The text is a string_view so that the embedded zero survives: as a C string that case would
    // end after two characters and fail for its length instead. In "Zh==" the h is 33, binary
    // 100001, and its low four bits belong to no byte, so they must be zero.
    const struct {
        std::string_view text;
        const char* why;
    } cases[] = {
        {"Zm9", "length not a multiple of four"},
        {"Z", "single character"},
        {"Zm9vY", "five characters"},
        {"Zm9v\n", "line break"},
        {"Zm 9", "space"},
        {"Zm9-", "url-safe alphabet"},
        {"Zm9_", "url-safe alphabet"},
        {"Zm*v", "punctuation"},
        {"Zm\x80v", "high byte"},
        {"Zm\0v"sv, "embedded zero"},
        {"Z===", "three pads"},
        {"====", "only pads"},
        {"=Zm9", "pad first"},
        {"Zm=v", "pad inside the group"},
        {"Zg==Zm8=", "pad before the end"},
        {"Zh==", "non-zero bits under two pads"},
        {"Zm9=", "non-zero bits under one pad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_FALSE(engine::Base64Decode(c.text, out));
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
