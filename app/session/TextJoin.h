#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace session {

// Joins message pieces into one string. Used instead of chains that start with a literal
// ("'" + text + "'"): g++ 12 at -O2 reports a false -Wrestrict inside such chains.
inline std::string Join(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string out;
    out.reserve(size);
    for (std::string_view part : parts) out.append(part.data(), part.size());
    return out;
}

}  // namespace session
