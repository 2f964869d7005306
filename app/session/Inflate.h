#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace session {

// What a raw DEFLATE stream (RFC 1951) inflated to, or why not.
struct Inflated {
    enum class Status {
        Ok,
        CutShort,   // the stream ends before its last block does
        Damaged,    // a block type, code, length or distance no encoder writes
        TooLarge,   // the output would pass the limit asked for
        Trailing,   // whole bytes after the last block
    };
    Status status = Status::Ok;
    std::string bytes;  // empty unless Ok
};

// Inflates a raw DEFLATE stream, stored, fixed and dynamic Huffman blocks, into at most
// `maxOutput` bytes: a hostile stream (a small one that expands hugely, a distance before the
// start, codes that oversubscribe) is refused without reading or writing outside its buffers.
Inflated Inflate(std::string_view stream, std::size_t maxOutput);

}  // namespace session
