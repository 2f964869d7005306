/*
 * Decodes a raw DEFLATE stream held in memory into a string, block by block. Run reads each
 * block's header and hands the body to Stored, Fixed or Dynamic; the last two prepare Huffman
 * codes and share Codes for the data itself. All of them work on the same input position, bit
 * buffer and output, and on one recorded fault that ends the loop. The bytes are handed back only
 * if the whole stream decoded and nothing follows its last block.
 */
#include "app/session/Inflate.h"

#include <cstdint>

namespace session {
namespace {

constexpr int kMaxBits = 15;           // the longest code
constexpr int kLiteralCodes = 288;     // 286 used, two more in the fixed code
constexpr int kDistanceCodes = 30;

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                             33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code-length code's lengths come in.
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A canonical Huffman code: how many codes of each length, and the symbols by code.
struct Huffman {
    std::uint16_t count[kMaxBits + 1] = {};
    // Ordered by code length, then by symbol value, the order in which canonical codes count up,
    // so Decode can index it by arithmetic.
    std::uint16_t symbol[kLiteralCodes] = {};

    // False when the lengths oversubscribe the code space. An incomplete code is taken: a code
    // it lacks fails when read.
    bool Build(const std::uint8_t* lengths, int n) {
        for (int& c : counts_) c = 0;
        for (int i = 0; i < n; ++i) ++counts_[lengths[i]];
        // `left` is the number of codes still free at each length. Three codes of length 1 give 2
        // - 3 = -1 and are refused.
        int left = 1;
        for (int len = 1; len <= kMaxBits; ++len) {
            left = left * 2 - counts_[len];
            if (left < 0) return false;
        }
        // Where each length's symbols begin in `symbol`. Lengths 2, 1, 3, 3 give offsets 0, 1 and
        // 2 for lengths 1 to 3, and the symbols in the order 1, 0, 2, 3.
        int offset[kMaxBits + 2] = {};
        for (int len = 1; len <= kMaxBits; ++len) {
            count[len] = static_cast<std::uint16_t>(counts_[len]);
            offset[len + 1] = offset[len] + counts_[len];
        }
        for (int i = 0; i < n; ++i)
            if (lengths[i] != 0) symbol[offset[lengths[i]]++] = static_cast<std::uint16_t>(i);
        return true;
    }

private:
    int counts_[kMaxBits + 1] = {};
};

enum class Fault { None, CutShort, Damaged, TooLarge };

class Inflater {
public:
    Inflater(std::string_view in, std::size_t maxOutput) : in_(in), max_(maxOutput) {}

    Inflated Run() {
        Inflated result;
        bool last = false;
        while (!last && fault_ == Fault::None) {
            last = Bits(1) == 1;
            // If the input ends within the header, Bits gives 0 and Stored runs, but it finds no
            // bytes left and the earlier fault stands.
            switch (Bits(2)) {
                case 0: Stored(); break;
                case 1: Fixed(); break;
                case 2: Dynamic(); break;
                default: Fail(Fault::Damaged); break;
            }
        }
        switch (fault_) {
            case Fault::CutShort: result.status = Inflated::Status::CutShort; return result;
            case Fault::Damaged: result.status = Inflated::Status::Damaged; return result;
            case Fault::TooLarge: result.status = Inflated::Status::TooLarge; return result;
            case Fault::None: break;
        }
        // What is left of the last byte read is padding; a whole byte more is not the stream's.
        if (pos_ < in_.size()) {
            result.status = Inflated::Status::Trailing;
            return result;
        }
        result.bytes = std::move(out_);
        return result;
    }

private:
    void Fail(Fault fault) {
        // Later faults may be mere consequences of the first, so the first is the one reported.
        if (fault_ == Fault::None) fault_ = fault;
    }

    // `n` bits (up to 16), the first in the lowest place; zeros once failed.
    std::uint32_t Bits(int n) {
        // Takes in a byte only when bits are short, so fewer than 8 are left over after a read.
        // Stored and the check for trailing bytes in Run depend on this.
        while (held_ < n) {
            if (pos_ >= in_.size()) {
                Fail(Fault::CutShort);
                return 0;
            }
            bitBuffer_ |= static_cast<std::uint32_t>(static_cast<unsigned char>(in_[pos_++])) << held_;
            held_ += 8;
        }
        const std::uint32_t v = bitBuffer_ & ((1u << n) - 1u);
        bitBuffer_ >>= n;
        held_ -= n;
        return v;
    }

    // One symbol of `h`, read a bit at a time (codes are stored from their first bit); -1 when
    // the bits are none of its codes.
    int Decode(const Huffman& h) {
        // `first` is the lowest code of the current length and `index` the place of its symbol.
        // With lengths 2, 1, 3, 3 and the bits 1, 0: length 1 has only code 0, so `first` becomes
        // 2 and `index` 1; at length 2 the code is 2, which picks symbol[1], symbol 0.
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>(Bits(1));
            if (fault_ != Fault::None) return -1;
            const int count = h.count[len];
            if (code - count < first) return h.symbol[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        Fail(Fault::Damaged);
        return -1;
    }

    bool Room(std::size_t n) {
        // Asked before anything is written, so the output may reach max_ exactly but not pass it.
        if (out_.size() + n <= max_) return true;
        Fail(Fault::TooLarge);
        return false;
    }

    void Stored() {
        // The bits held are the rest of a byte that pos_ has already passed, so dropping them is
        // enough to align the reading.
        bitBuffer_ = 0;  // to the byte boundary
        held_ = 0;
        if (in_.size() - pos_ < 4) return Fail(Fault::CutShort);
        const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(in_[pos_ + i])); };
        const unsigned len = byte(0) | byte(1) << 8, nlen = byte(2) | byte(3) << 8;
        pos_ += 4;
        // The second field must be the first with all bits flipped: a length of 5 comes with
        // 0xFFFA.
        if ((len ^ 0xFFFFu) != nlen) return Fail(Fault::Damaged);
        if (in_.size() - pos_ < len) return Fail(Fault::CutShort);
        if (!Room(len)) return;
        out_.append(in_.substr(pos_, len));
        pos_ += len;
    }

    // Symbols up to the end of the block.
    void Codes(const Huffman& literals, const Huffman& distances) {
        for (;;) {
            const int symbol = Decode(literals);
            if (symbol < 0) return;
            if (symbol < 256) {
                if (!Room(1)) return;
                out_ += static_cast<char>(symbol);
                continue;
            }
            if (symbol == 256) return;
            const int l = symbol - 257;
            // The fixed code also has symbols 286 and 287, which stand for no length; they arrive
            // here as 29 and 30.
            if (l >= 29) return Fail(Fault::Damaged);
            // If the input ends in these extra bits, the Decode that follows sees the fault and
            // returns -1. Symbol 269 with extra value 1 gives 19 + 1 = 20.
            const std::size_t length = kLengthBase[l] + Bits(kLengthExtra[l]);
            const int d = Decode(distances);
            if (d < 0) return;
            if (d >= kDistanceCodes) return Fail(Fault::Damaged);
            const std::size_t distance = kDistanceBase[d] + Bits(kDistanceExtra[d]);
            if (fault_ != Fault::None) return;
            // The distance may not reach back past the first byte of output.
            if (distance > out_.size()) return Fail(Fault::Damaged);
            if (!Room(length)) return;
            // Byte by byte: a copy may overlap what it writes.
            std::size_t from = out_.size() - distance;
            // With distance 1 and length 5 the last byte is repeated five times, each step reading
            // what the one before wrote.
            for (std::size_t i = 0; i < length; ++i) out_ += out_[from++];
        }
    }

    void Fixed() {
        // The fixed codes do not change, so one build serves all such blocks of a stream.
        if (!fixedBuilt_) {
            std::uint8_t lengths[kLiteralCodes + kDistanceCodes];
            int i = 0;
            for (; i < 144; ++i) lengths[i] = 8;
            for (; i < 256; ++i) lengths[i] = 9;
            for (; i < 280; ++i) lengths[i] = 7;
            for (; i < kLiteralCodes; ++i) lengths[i] = 8;
            for (; i < kLiteralCodes + kDistanceCodes; ++i) lengths[i] = 5;
            fixedLiterals_.Build(lengths, kLiteralCodes);
            // Thirty codes of 5 bits leave two of the 32 patterns without a symbol; Build accepts
            // that and Decode finds no match for them.
            fixedDistances_.Build(lengths + kLiteralCodes, kDistanceCodes);
            fixedBuilt_ = true;
        }
        Codes(fixedLiterals_, fixedDistances_);
    }

    void Dynamic() {
        const int nLiterals = static_cast<int>(Bits(5)) + 257;
        const int nDistances = static_cast<int>(Bits(5)) + 1;
        const int nCodeLengths = static_cast<int>(Bits(4)) + 4;
        if (fault_ != Fault::None) return;
        // The 5-bit fields can ask for up to 288 and 32 codes, more than the symbols that have a
        // meaning.
        if (nLiterals > 286 || nDistances > kDistanceCodes) return Fail(Fault::Damaged);

        std::uint8_t lengths[kLiteralCodes + kDistanceCodes] = {};
        // Lengths the header leaves out stay 0, so those symbols have no code.
        for (int i = 0; i < nCodeLengths; ++i) lengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(Bits(3));
        if (fault_ != Fault::None) return;
        Huffman codeLengths;
        if (!codeLengths.Build(lengths, 19)) return Fail(Fault::Damaged);

        const int total = nLiterals + nDistances;
        for (int i = 0; i < 19; ++i) lengths[i] = 0;
        // Both codes' lengths form one sequence, so a repeat may run from the literal part into
        // the distance part; only the total bounds it.
        for (int i = 0; i < total;) {
            const int symbol = Decode(codeLengths);
            if (symbol < 0) return;
            if (symbol < 16) {
                lengths[i++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t value = 0;
            int repeat = 0;
            if (symbol == 16) {
                if (i == 0) return Fail(Fault::Damaged);  // nothing to repeat
                value = lengths[i - 1];
                repeat = 3 + static_cast<int>(Bits(2));
            } else if (symbol == 17) {
                repeat = 3 + static_cast<int>(Bits(3));
            } else {
                repeat = 11 + static_cast<int>(Bits(7));
            }
            if (fault_ != Fault::None) return;
            // Checked before the fill, which would otherwise write past the announced lengths.
            if (i + repeat > total) return Fail(Fault::Damaged);
            while (repeat-- > 0) lengths[i++] = value;
        }
        if (lengths[256] == 0) return Fail(Fault::Damaged);  // a block must be able to end
        Huffman literals, distances;
        // The distance lengths start right after the nLiterals literal ones, wherever that falls
        // in the array.
        if (!literals.Build(lengths, nLiterals) || !distances.Build(lengths + nLiterals, nDistances))
            return Fail(Fault::Damaged);
        Codes(literals, distances);
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    // Bits read but not yet used, the next one in the lowest place; held_ counts them.
    std::uint32_t bitBuffer_ = 0;
    int held_ = 0;
    std::size_t max_;
    std::string out_;
    Fault fault_ = Fault::None;
    bool fixedBuilt_ = false;
    Huffman fixedLiterals_, fixedDistances_;
};

}  // namespace

Inflated Inflate(std::string_view stream, std::size_t maxOutput) { return Inflater(stream, maxOutput).Run(); }

}  // namespace session
