#pragma once
// UTF-8 decoding for text drawing. Malformed input never stops a string: each bad byte decodes to
// U+FFFD and decoding goes on with the next byte.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The code points of text, in order.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace eng
