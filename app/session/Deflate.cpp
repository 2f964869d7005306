/*
 * Compresses in two passes: Matches turns the input into literal and match tokens, then Deflate
 * counts their symbols, builds Huffman codes from the counts and writes everything as a single
 * final block. CodeLengths picks the length of each symbol's code and Codes numbers them; both
 * serve the literal, distance and code-length alphabets. BitWriter packs the result into bytes
 * from the low bit up. The tokens stay in memory until the end, because the code tables have to
 * precede the data they describe.
 */
#include "app/session/Deflate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace session {
namespace {

// The largest distance the last distance code can express: 24577 plus 13 extra bits (8191) is
// 32768, which also fits Token's 16-bit value.
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kChainLimit = 128;  // candidates tried per position: enough for text, bounded time

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                             33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A literal (length 0) or a match.
struct Token {
    std::uint16_t length;    // 0: `value` is a literal byte
    std::uint16_t value;     // the byte, or the match's distance
};

// Scans down for the last base not above `length`, which must be at least 3 or the scan would
// leave the table. Length 20 gives code 12 (base 19), with 1 left for the extra bits.
int LengthCode(int length) {
    int c = 28;
    while (kLengthBase[c] > length) --c;
    return c;
}

// Works as LengthCode does, for distances from 1 up: distance 100 gives code 13 (base 97), with 3
// left for its five extra bits.
int DistanceCode(int distance) {
    int c = 29;
    while (kDistanceBase[c] > distance) --c;
    return c;
}

class BitWriter {
public:
    // `value` must have no bits set above the lowest `n`, or they would be merged into the field
    // that follows. At most 7 bits wait between calls, so the 64-bit buffer has room for a full
    // 32-bit value.
    void Put(std::uint32_t value, int n) {
        buffer_ |= static_cast<std::uint64_t>(value) << held_;
        held_ += n;
        while (held_ >= 8) {
            out_ += static_cast<char>(buffer_ & 0xFF);
            buffer_ >>= 8;
            held_ -= 8;
        }
    }
    // A Huffman code goes out from its first (highest) bit.
    void PutCode(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        // Put sends the lowest bit first, so the code is mirrored beforehand: 110 of length 3 is
        // passed on as 011.
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Put(reversed, length);
    }
    std::string Finish() {
        // Pads the last byte with zero bits; without this, up to 7 held bits would be missing from
        // the output.
        if (held_ > 0) Put(0, 8 - held_);
        return std::move(out_);
    }

private:
    std::string out_;
    std::uint64_t buffer_ = 0;
    int held_ = 0;
};

// Code lengths of at most `limit` bits for `freq` (a zero frequency gets none). At least two
// symbols get a code, so every code is complete, as strict inflaters want.
std::vector<std::uint8_t> CodeLengths(std::vector<std::uint32_t> freq, int limit) {
    const int n = static_cast<int>(freq.size());
    int used = 0;
    for (std::uint32_t f : freq) used += f != 0;
    // Input without matches leaves all distance frequencies at zero, and symbols 0 and 1 then get
    // a one-bit code each.
    for (int i = 0; used < 2 && i < n; ++i)
        if (freq[i] == 0) {
            freq[i] = 1;
            ++used;
        }
    std::vector<std::uint8_t> lengths(freq.size(), 0);
    for (;;) {
        // Huffman's tree: repeatedly join the two lightest nodes (leaves first, then the rest).
        struct Node {
            std::uint64_t weight;
            int parent;
        };
        std::vector<Node> nodes;
        std::vector<int> leafOf(freq.size(), -1);
        std::vector<std::pair<std::uint64_t, int>> live;
        for (int i = 0; i < n; ++i)
            if (freq[i] != 0) {
                leafOf[i] = static_cast<int>(nodes.size());
                live.push_back({freq[i], static_cast<int>(nodes.size())});
                nodes.push_back({freq[i], -1});
            }
        // The standard heap keeps its largest element on top, so the comparison is inverted to
        // bring up the lightest node. Ties go to the lower node index, which makes the result
        // depend on the frequencies alone.
        auto heavier = [](const std::pair<std::uint64_t, int>& a, const std::pair<std::uint64_t, int>& b) {
            return a.first != b.first ? a.first > b.first : a.second > b.second;
        };
        std::make_heap(live.begin(), live.end(), heavier);
        while (live.size() > 1) {
            std::pop_heap(live.begin(), live.end(), heavier);
            const auto a = live.back();
            live.pop_back();
            std::pop_heap(live.begin(), live.end(), heavier);
            const auto b = live.back();
            live.pop_back();
            const int joined = static_cast<int>(nodes.size());
            nodes.push_back({a.first + b.first, -1});
            nodes[static_cast<std::size_t>(a.second)].parent = joined;
            nodes[static_cast<std::size_t>(b.second)].parent = joined;
            live.push_back({a.first + b.first, joined});
            std::push_heap(live.begin(), live.end(), heavier);
        }
        int longest = 0;
        // A symbol's code length is its leaf's depth, counted by following parents up to the root,
        // whose parent stays -1.
        for (int i = 0; i < n; ++i) {
            if (leafOf[i] < 0) continue;
            int depth = 0;
            for (int at = leafOf[i]; nodes[static_cast<std::size_t>(at)].parent >= 0; at = nodes[static_cast<std::size_t>(at)].parent)
                ++depth;
            lengths[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(depth);
            longest = std::max(longest, depth);
        }
        // Halving with the low bit set draws the weights together without dropping a symbol: 1000
        // and 1 become 501 and 1. Once all weights are 1, even 286 symbols need only 9 levels, so
        // the loop ends for the limits used here.
        if (longest <= limit) return lengths;
        // Too deep: flatten the frequencies and build again (a few rounds at most).
        for (std::uint32_t& f : freq)
            if (f != 0) f = (f >> 1) | 1u;
    }
}

// Canonical codes for code lengths (RFC 1951, 3.2.2).
std::vector<std::uint16_t> Codes(const std::vector<std::uint8_t>& lengths) {
    int count[16] = {};
    for (std::uint8_t l : lengths) ++count[l];
    // Symbols without a code must not take part in the numbering, or the first one-bit code would
    // not start at 0.
    count[0] = 0;
    int next[16] = {};
    int code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        // The first code of a length follows the last one of the length before, with a zero bit
        // appended. Lengths 2, 1, 3, 3 give the codes 10, 0, 110 and 111.
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    std::vector<std::uint16_t> codes(lengths.size(), 0);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i] != 0) codes[i] = static_cast<std::uint16_t>(next[lengths[i]]++);
    return codes;
}

// LZ77 over hash chains: `head` has the newest position for a hash and `previous` links each
// position to the next older one, so a search meets near candidates first. A position is entered
// only once and only after its own search; entered earlier it would match itself at distance 0,
// and entered twice it would link to itself.
std::vector<Token> Matches(std::string_view in) {
    std::vector<Token> tokens;
    tokens.reserve(in.size() / 2 + 16);
    const int n = static_cast<int>(in.size());
    std::vector<int> head(1u << kHashBits, -1);
    std::vector<int> previous(static_cast<std::size_t>(n), -1);
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(in[static_cast<std::size_t>(i)])); };
    // Different byte triples can share a hash, so a chain only proposes candidates and `longest`
    // compares the bytes from the start.
    const auto hash = [&](int i) { return ((byte(i) << 10) ^ (byte(i + 1) << 5) ^ byte(i + 2)) & ((1u << kHashBits) - 1u); };
    const auto insert = [&](int i) {
        // The hash reads three bytes, so the last two positions cannot be entered.
        if (i + kMinMatch > n) return;
        const std::uint32_t h = hash(i);
        previous[static_cast<std::size_t>(i)] = head[h];
        head[h] = i;
    };
    // The longest match for position i among the earlier positions with its hash.
    const auto longest = [&](int i, int& distance) {
        int best = 0;
        if (i + kMinMatch > n) return 0;
        const int maxLength = std::min(kMaxMatch, n - i);
        int tries = kChainLimit;
        // Positions along a chain only get older, so the first one outside the window ends the
        // search.
        for (int at = head[hash(i)]; at >= 0 && i - at <= kWindow && tries-- > 0; at = previous[static_cast<std::size_t>(at)]) {
            // A candidate that differs at offset `best` cannot be longer than `best`, so one
            // comparison rules it out. The index stays inside the input because the loop stops
            // once `best` reaches maxLength.
            if (in[static_cast<std::size_t>(at + best)] != in[static_cast<std::size_t>(i + best)]) continue;
            int length = 0;
            while (length < maxLength && in[static_cast<std::size_t>(at + length)] == in[static_cast<std::size_t>(i + length)]) ++length;
            // Only a strictly longer match replaces the current one, so among equals the nearest
            // stays, which needs no more distance bits than a farther one.
            if (length > best) {
                best = length;
                distance = i - at;
                if (length == maxLength) break;
            }
        }
        return best >= kMinMatch ? best : 0;
    };
    int i = 0;
    while (i < n) {
        int distance = 0;
        int length = longest(i, distance);
        // A match of 258 cannot be beaten, so the look ahead is skipped for it.
        if (length > 0 && length < kMaxMatch && i + 1 < n) {
            // One step of lazy matching: a longer match one byte on beats this one.
            insert(i);
            int nextDistance = 0;
            const int nextLength = longest(i + 1, nextDistance);
            if (nextLength > length) {
                // The byte at i goes out as a literal and the later match is written by the shared
                // code below, without looking ahead a second time.
                tokens.push_back({0, static_cast<std::uint16_t>(byte(i))});
                ++i;
                length = nextLength;
                distance = nextDistance;
            } else {
                tokens.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)});
                for (int k = 1; k < length; ++k) insert(i + k);
                i += length;
                continue;
            }
        }
        if (length > 0) {
            tokens.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)});
            // Starts at 0, unlike the loop above, because position i has not been entered on this
            // path.
            for (int k = 0; k < length; ++k) insert(i + k);
            i += length;
        } else {
            tokens.push_back({0, static_cast<std::uint16_t>(byte(i))});
            insert(i);
            ++i;
        }
    }
    return tokens;
}

}  // namespace

// Empty input still yields a complete block, made of the code tables and the end symbol.
std::string Deflate(std::string_view bytes) {
    const std::vector<Token> tokens = Matches(bytes);
    std::vector<std::uint32_t> literalFreq(286, 0), distanceFreq(30, 0);
    for (const Token& t : tokens) {
        if (t.length == 0) {
            ++literalFreq[t.value];
        } else {
            ++literalFreq[static_cast<std::size_t>(257 + LengthCode(t.length))];
            ++distanceFreq[static_cast<std::size_t>(DistanceCode(t.value))];
        }
    }
    // No token stands for the end of the block, so its symbol is counted by hand to be sure of a
    // code.
    literalFreq[256] = 1;
    const std::vector<std::uint8_t> literalLengths = CodeLengths(literalFreq, 15);
    const std::vector<std::uint8_t> distanceLengths = CodeLengths(distanceFreq, 15);
    const std::vector<std::uint16_t> literalCodes = Codes(literalLengths);
    const std::vector<std::uint16_t> distanceCodes = Codes(distanceLengths);

    // Trailing unused symbols are left out of the header. The floor of 257 keeps the end symbol
    // and matches the header field, which stores the count less 257.
    int nLiterals = 286;
    while (nLiterals > 257 && literalLengths[static_cast<std::size_t>(nLiterals - 1)] == 0) --nLiterals;
    int nDistances = 30;
    while (nDistances > 1 && distanceLengths[static_cast<std::size_t>(nDistances - 1)] == 0) --nDistances;

    // Both codes' lengths in one run, written with the repeat symbols 16, 17 and 18.
    std::vector<std::uint8_t> all(literalLengths.begin(), literalLengths.begin() + nLiterals);
    // As one sequence, a run of equal lengths may cross from the literal code into the distance
    // code.
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.begin() + nDistances);
    struct LengthSymbol {
        std::uint8_t symbol, extra;
    };
    std::vector<LengthSymbol> symbols;
    std::vector<std::uint32_t> lengthFreq(19, 0);
    for (std::size_t i = 0; i < all.size();) {
        const std::uint8_t value = all[i];
        std::size_t run = 1;
        while (i + run < all.size() && all[i + run] == value) ++run;
        std::size_t left = run;
        if (value == 0) {
            // Symbol 18 covers 11 to 138 zeros. A run of 140 becomes one 18 with extra 127 and two
            // plain zeros.
            while (left >= 11) {
                const std::size_t take = std::min<std::size_t>(left, 138);
                symbols.push_back({18, static_cast<std::uint8_t>(take - 11)});
                left -= take;
            }
            if (left >= 3) {
                symbols.push_back({17, static_cast<std::uint8_t>(left - 3)});
                left = 0;
            }
        } else {
            // Symbol 16 repeats the length before it, so the value itself has to come first. Nine
            // 8s become one 8, a 16 with extra 3 for six more, and two plain 8s.
            symbols.push_back({value, 0});
            --left;
            while (left >= 3) {
                const std::size_t take = std::min<std::size_t>(left, 6);
                symbols.push_back({16, static_cast<std::uint8_t>(take - 3)});
                left -= take;
            }
        }
        for (; left > 0; --left) symbols.push_back({value, 0});
        i += run;
    }
    for (const LengthSymbol& s : symbols) ++lengthFreq[s.symbol];
    // The limit is 7 because these lengths are written in 3 bits each.
    const std::vector<std::uint8_t> lengthLengths = CodeLengths(lengthFreq, 7);
    const std::vector<std::uint16_t> lengthCodes = Codes(lengthLengths);
    // Zero lengths at the end of the special order are dropped, down to the 4 that the header
    // field counts from.
    int nCodeLengths = 19;
    while (nCodeLengths > 4 && lengthLengths[kCodeLengthOrder[nCodeLengths - 1]] == 0) --nCodeLengths;

    BitWriter out;
    out.Put(1, 1);  // the last block
    out.Put(2, 2);  // dynamic Huffman codes
    out.Put(static_cast<std::uint32_t>(nLiterals - 257), 5);
    out.Put(static_cast<std::uint32_t>(nDistances - 1), 5);
    out.Put(static_cast<std::uint32_t>(nCodeLengths - 4), 4);
    for (int i = 0; i < nCodeLengths; ++i) out.Put(lengthLengths[kCodeLengthOrder[i]], 3);
    for (const LengthSymbol& s : symbols) {
        out.PutCode(lengthCodes[s.symbol], lengthLengths[s.symbol]);
        if (s.symbol == 16) out.Put(s.extra, 2);
        else if (s.symbol == 17) out.Put(s.extra, 3);
        else if (s.symbol == 18) out.Put(s.extra, 7);
    }
    for (const Token& t : tokens) {
        if (t.length == 0) {
            out.PutCode(literalCodes[t.value], literalLengths[t.value]);
            continue;
        }
        const int lc = LengthCode(t.length);
        out.PutCode(literalCodes[static_cast<std::size_t>(257 + lc)], literalLengths[static_cast<std::size_t>(257 + lc)]);
        // Extra bits go out with Put, low bit first, and not mirrored as the codes are. Their
        // number follows from the symbol, so a reader needs no separate count.
        out.Put(static_cast<std::uint32_t>(t.length - kLengthBase[lc]), kLengthExtra[lc]);
        const int dc = DistanceCode(t.value);
        out.PutCode(distanceCodes[static_cast<std::size_t>(dc)], distanceLengths[static_cast<std::size_t>(dc)]);
        out.Put(static_cast<std::uint32_t>(t.value - kDistanceBase[dc]), kDistanceExtra[dc]);
    }
    out.PutCode(literalCodes[256], literalLengths[256]);
    return out.Finish();
}

}  // namespace session
