// Run links: base64url, raw DEFLATE both ways, and the link reader's answers to bad links.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/session/Base64Url.h"
#include "app/session/Deflate.h"
#include "app/session/Inflate.h"
#include "app/session/Replay.h"
#include "app/session/RunLink.h"

using session::Base64UrlDecode;
using session::Base64UrlDecoded;
using session::Base64UrlEncode;
using session::Inflated;

namespace {

// A replay like a played one: taps on both halves, a few odd frame lengths, an ad.
std::string PlayedReplay(int taps) {
    session::Replay r;
    r.tapFinger = 12;
    r.screenWidth = 540;
    r.screenHeight = 960;
    // The last tap goes down at frame 29 + 11 * taps, so the run goes on for 11 frames after it.
    // With 50 taps that is frame 579 of 590.
    r.frames = taps * 11 + 40;
    for (int i = 0; i < taps; ++i) {
        // A tap every 11 frames, lifted two frames later, so finger 1 is always up again before
        // the next down and the frames ascend, as the replay reader demands.
        const long frame = 40 + i * 11;
        r.input += std::to_string(frame) + " down 1 " + (i % 3 ? "405.5 " : "135 ") + std::to_string(300 + i % 7) + "\n";
        r.input += std::to_string(frame + 2) + " up 1\n";
        // Five frames after the tap, so the odd lengths ascend too: with 50 taps they fall on
        // frames 45, 232 and 419.
        if (i % 17 == 0) r.lengths.push_back({frame + 5, 0.05f});
    }
    // Frame 200 lies within the run for the tap counts used here; the smallest, 20, gives 260
    // frames.
    r.adEnds.push_back({200, engine::ShowResult::Skipped});
    return session::FormatReplay(r);
}

// Takes ints because values such as 0xfb do not fit a signed char in a braced list. Zero bytes are
// kept, which a string built from a plain literal would lose.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// For text that must be valid: a failed decode marks the test as failed but does not stop it.
std::string Unbase64(std::string_view text) {
    const Base64UrlDecoded d = Base64UrlDecode(text);
    EXPECT_EQ(d.status, Base64UrlDecoded::Status::Ok) << text;
    return d.bytes;
}

// One to six letters go through each remainder of the length by three, where one byte left over
// takes two characters and two take three. The last case holds the 6-bit values 62, 63, 62, 63,
// the two places where this alphabet has '-' and '_' instead of '+' and '/'.
TEST(Base64Url, WritesTheStandardVectorsWithoutPaddingAndReadsThemBack) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},         {"f", "Zg"},         {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {Bytes({0xfb, 0xff, 0xbf}), "-_-_"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64UrlEncode(bytes), text);
        EXPECT_EQ(Unbase64(text), bytes) << text;
    }
    // Every byte value once. As 256 is 85 groups of three and one byte more, this also ends in a
    // short group.
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Unbase64(Base64UrlEncode(all)), all);
}

// The position is the zero-based index of the first bad character, so "Zg==" gives 2. A lone last
// character carries only 6 bits, too few for a byte; that is a cut, not a bad character, and the
// position stays 0.
TEST(Base64Url, RefusesPaddingTheStandardAlphabetAndALoneLastCharacter) {
    const struct {
        const char* text;
        Base64UrlDecoded::Status status;
        std::size_t at;
    } cases[] = {
        {"Zg==", Base64UrlDecoded::Status::BadCharacter, 2},
        {"+_8", Base64UrlDecoded::Status::BadCharacter, 0},
        {"ab/c", Base64UrlDecoded::Status::BadCharacter, 2},
        {"Zm9v Yg", Base64UrlDecoded::Status::BadCharacter, 4},
        {"Zm9vY", Base64UrlDecoded::Status::CutShort, 0},
    };
    for (const auto& c : cases) {
        const Base64UrlDecoded d = Base64UrlDecode(c.text);
        EXPECT_EQ(d.status, c.status) << c.text;
        EXPECT_EQ(d.at, c.at) << c.text;
    }
}

// Streams written by zlib (raw deflate, python's zlib 1.2.13): a fixed Huffman block, a
// dynamic one, a stored one, and several blocks ended by full flushes (empty stored blocks).
TEST(Inflate, ReadsWhatZlibWrites) {
    // Rebuilds the text that was compressed, so the numbers and spacing here must stay as they
    // are: the streams below are constants and would no longer match.
    std::string taps;
    for (int i = 0; i < 40; ++i)
        taps += std::to_string(i * 7) + " down 0 " + std::to_string(100 + i % 3 * 300) + ".5 480\n" +
                std::to_string(i * 7 + 2) + " up 0\n";
    const struct {
        const char* name;
        const char* stream;
        std::string text;
    } cases[] = {
        {"fixed",
         "M1BIyS_PUzBQMDQw0DNVMLEw4DJSKC1QMOAyh8mYwGUsITKGJjApc7iUoRlEzsgQi4HGUDkLTCONDSByxqaYZhqbQ-RMjDDNNDGByllimmlqCJEzNcM009QCImdmjGmmmSnU5waYZprDQsUc00xzaLhYmGCaaQENF0tDLMEJDRdLCyzhaQANGEMDU0xTDQ2gQWNoaIRprqGhCUzWEovJRtDgMTQyw2KyETSADI2NsZhsbApLAgZYTDYxgsmaYzHZBJZ8TE2wmGwKDShDM0NsqcsYJmuBxWRzWFiZm2Ix2RwWVhZGWEy2gIWVhSUWky1hYWVphsVkS2hYGRkYY5psZGAKyxIGWPKEoRFMFktGMzKEhpWREZa8ZmQEy2zGWHMbLLsZY8lvRibQsDIywZLjjEygYWVkiiXPGZmawGSx5DojM2hYGZlhyXdGZrCwMseS84zMoWEFAA",
         taps},
        {"dynamic",
         "bZMxbkUxCAT7f4p3gggWMPZ9Uidpolw_heE3bD3SSIxYeT6__74eeVTkIx7f8sLz-_PIK5v4m5xL1BvlG-m6DEqEVmxPpcllFtNpeZljOt2LnekMvSzWdMa-bNl0rqjLZTqzq-R0ZnXZPp27uhwlOavL2aSnVBiVmFaVSqOK6VX1poeYUXkUi5hRgdSMmC36BYSYHU2TmL3fJ5yYo0LpUvZd1nQTc3arDGLObrVBzLtb7UPMp1udRcynWkFsmiHRkxCyCUVTMjRotQLI1oAem9G19dyM7A1ereBkcfBqhSCbQ3hTsjqsaoVFdofVrZIsD1mt_gE",
         taps},
        {"stored", "AQ0A8v9zdG9yZWQgYmxvY2sK", "stored block\n"},
        {"blocks",
         "bNC7DYAwDEXRPlN4AmTHv2QfaqBBrA-SkzSmPtKV3kPYz-cABELcFKRhqXBfgMWnyJIeQjLJF5GFVfoJ8rCWk4xhrLnJHiY1N0WG9dxUClPLTW1hxrlpOpZjbvr3ygsAAP__bMwxDsAgCEDRvafgBA0gCt6nc-vS9Po1EVx0_S_5DfBQhev5bkBQxDODWG8V3tbNJIymWRlWKUym1eRm67MfBhLm9UqorsTrl0hC6-bM5Mplc2ZzTWlzTtlVcHMWDtUfAAD__2zQOwoCQAyE4d5T5ASSzOa197FWG_H6CiZYbLqBH75i6PZ434lJmK9GmnwR3fR60neYUlX9V_OqLl3jX311TTrl4KphgxxRNTHIqV33IG-pun2Qd_4qeJ0y2KoKnzIEXeOUIfUVoIOM-gpLBnmtrjnIWl9BbZC1voJhkE277kH2-grug-z9VaxBjvrqAwAA__8DAA",
         taps},
    };
    for (const auto& c : cases) {
        // The limit of 1 MiB is far above these texts, so only the decoding is tested here.
        const Inflated out = session::Inflate(Unbase64(c.stream), 1 << 20);
        ASSERT_EQ(out.status, Inflated::Status::Ok) << c.name;
        EXPECT_EQ(out.bytes, c.text) << c.name;
    }
}

// Block headers are read from the lowest bit: one bit for the last block, then two for the type.
// That makes 0x07 a last block of type 3, which DEFLATE reserves. CutShort means the data ran out,
// Damaged that it contradicts itself, and Trailing that bytes follow a complete stream.
TEST(Inflate, RefusesStreamsNoEncoderWrites) {
    const struct {
        const char* name;
        std::string stream;
        Inflated::Status status;
    } cases[] = {
        {"empty", "", Inflated::Status::CutShort},
        {"block type 3", Bytes({0x07}), Inflated::Status::Damaged},
        {"stored length and its complement disagree", Bytes({0x01, 0x02, 0x00, 0xfd, 0xfe, 'a', 'b'}), Inflated::Status::Damaged},
        {"stored block shorter than its length", Bytes({0x01, 0x05, 0x00, 0xfa, 0xff, 'a'}), Inflated::Status::CutShort},
        // Fixed block: a match (length 3, distance 1) before any byte was written.
        {"distance before the start", Bytes({0x03, 0x02, 0x00}), Inflated::Status::Damaged},
        // A last empty fixed block (0x03 0x00), then one byte more.
        {"a byte after the last block", Bytes({0x03, 0x00, 0x00}), Inflated::Status::Trailing},
        // Dynamic block whose code-length code gives 19 lengths of 1: oversubscribed.
        {"oversubscribed code", Bytes({0x05, 0xe0, 0x93, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x00}),
         Inflated::Status::Damaged},
        {"no last block", Bytes({0x00, 0x00, 0x00, 0xff, 0xff}), Inflated::Status::CutShort},
    };
    for (const auto& c : cases) {
        const Inflated out = session::Inflate(c.stream, 1 << 20);
        EXPECT_EQ(out.status, c.status) << c.name;
        // Whatever was decoded before the error is thrown away. The short stored block has already
        // supplied an 'a', yet the result must be empty.
        EXPECT_TRUE(out.bytes.empty()) << c.name;
    }
}

TEST(Inflate, StopsAtTheOutputLimit) {
    const std::string zeros(100000, '\0');
    const std::string stream = session::Deflate(zeros);
    ASSERT_LT(stream.size(), 1000u);  // a small stream that expands a hundredfold
    // The limit is inclusive: exactly 100000 bytes pass, and a limit one lower refuses the same
    // stream.
    EXPECT_EQ(session::Inflate(stream, zeros.size()).status, Inflated::Status::Ok);
    EXPECT_EQ(session::Inflate(stream, zeros.size() - 1).status, Inflated::Status::TooLarge);
}

TEST(Deflate, EveryInputReadsBackAndAPlayedRunShrinks) {
    std::string noise;
    std::uint32_t x = 12345;
    // A fixed generator, so each run tests the same bytes. The top byte is taken because the low
    // bits of such a generator repeat after short cycles. 70000 bytes are more than the 65535 one
    // stored block can hold.
    for (int i = 0; i < 70000; ++i) {
        x = x * 1103515245u + 12345u;
        noise += static_cast<char>(x >> 24);
    }
    std::string far;  // the same 300 bytes again 32768 bytes on: the window's farthest match
    for (int i = 0; i < 32768; ++i) far += static_cast<char>('a' + (i * 7919) % 26);
    far += far.substr(0, 300);
    const std::string played = PlayedReplay(600);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""}, {"one byte", "a"}, {"runs", std::string(1000, 'x') + std::string(70000, 'y')},
        {"noise", noise}, {"far match", far}, {"played run", played},
    };
    for (const auto& [name, bytes] : cases) {
        // The input's own size is the limit, so one byte too many would show as TooLarge. For the
        // empty input the limit is 0 and must still give Ok.
        const Inflated out = session::Inflate(session::Deflate(bytes), bytes.size());
        ASSERT_EQ(out.status, Inflated::Status::Ok) << name;
        EXPECT_EQ(out.bytes, bytes) << name;
    }
    EXPECT_LT(session::Deflate(played).size() * 4, played.size());  // zlib -9 does 4.6 times
}

TEST(RunLink, CarriesAReplayWhole) {
    const std::string text = PlayedReplay(50);
    const std::string fragment = session::RunLinkFragment(text);
    ASSERT_EQ(fragment.rfind("#run=", 0), 0u);
    EXPECT_EQ(fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 5),
              std::string::npos);
    // The link is read both as the whole fragment and without its leading '#'.
    for (const std::string& link : {fragment, fragment.substr(1)}) {
        const session::ParsedReplay parsed = session::ReadRunLink(link);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // Comparing text works because PlayedReplay returns what FormatReplay wrote, so formatting
        // the parsed replay gives the same bytes.
        EXPECT_EQ(session::FormatReplay(parsed.replay), text);
    }
}

TEST(RunLink, EveryCutOfALinkIsRefused) {
    const std::string fragment = session::RunLinkFragment(PlayedReplay(20));
    // Starts at 5, where only "#run=" is left, and stops one short of the full link. DecodeRunLink
    // is called directly, so a cut must be caught while unpacking and not just by the replay
    // reader afterwards.
    for (std::size_t length = 5; length < fragment.size(); ++length) {
        const session::RunLinkText out = session::DecodeRunLink(fragment.substr(0, length));
        EXPECT_FALSE(out.ok()) << length;
        EXPECT_TRUE(out.text.empty()) << length;
    }
}

TEST(RunLink, BadLinksGetOneReason) {
    const std::string good = session::RunLinkFragment(PlayedReplay(20));
    std::string flipped = good;
    // The new character always differs from the old one and stays within the alphabet, so the
    // base64url step alone cannot notice the change.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    // A few kilobytes that inflate to the limit, and to one byte more.
    const std::string atLimit = session::RunLinkFragment(std::string(session::kMaxRunLinkBytes, 'a'));
    // Put together by hand from the two encoding steps, so the case does not depend on what
    // RunLinkFragment does with a text over the limit.
    const std::string tooBig = "#run=" + Base64UrlEncode(session::Deflate(std::string(session::kMaxRunLinkBytes + 1, 'a')));
    ASSERT_LT(tooBig.size(), 30000u);
    // The position in a message counts from 1 after "#run=": the '%' stands at index 20 of the
    // link, 15 of the data, hence character 16. The lone character case keeps 9 data characters,
    // two groups of four and one more.
    const struct {
        const char* name;
        std::string link;
        const char* reason;
    } cases[] = {
        {"another fragment", "#level=3", "does not carry a run"},
        {"nothing after run=", "#run=", "missing"},
        {"too long", "#run=" + std::string(session::kMaxRunLinkChars + 1, 'A'), "longer than a run link can be"},
        {"not base64url", good.substr(0, 20) + "%" + good.substr(21), "character 16 after #run="},
        {"cut to a lone character", good.substr(0, 5 + 9), "cut short"},
        {"a bit changed", flipped, ""},
        {"expands past the limit", tooBig, "larger than a run link may carry (4 MiB)"},
        {"not a replay", session::RunLinkFragment("hello"), "not a replay this game plays (replay line 1"},
    };
    // ReadRunLink goes through unpacking and parsing, so failures of either stage arrive in the
    // same error field. Only the telling part of the message is searched for.
    for (const auto& c : cases) {
        const session::ParsedReplay parsed = session::ReadRunLink(c.link);
        EXPECT_FALSE(parsed.ok()) << c.name;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.name << ": " << parsed.error;
        EXPECT_TRUE(parsed.commands.empty()) << c.name;
    }
    // Uses DecodeRunLink because the text is a row of 'a's and no replay: only the size limit is
    // under test, and exactly kMaxRunLinkBytes must pass.
    EXPECT_EQ(session::DecodeRunLink(atLimit).text.size(), session::kMaxRunLinkBytes);
}

}  // namespace
