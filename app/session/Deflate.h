#pragma once
#include <string>
#include <string_view>

namespace session {

// Compresses bytes into a raw DEFLATE stream (RFC 1951): one dynamic Huffman block over LZ77
// matches found through hash chains in the 32 KiB window. Any inflater reads it back (the
// browser's DecompressionStream("deflate-raw") and zlib as well as session::Inflate).
std::string Deflate(std::string_view bytes);

}  // namespace session
