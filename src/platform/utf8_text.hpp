// Text as UTF-8, character by character: file names are shown as they are in the title and the
// status strip (whose font has glyphs beyond ASCII, font.hpp), never byte by byte.
#pragma once

#include <string>
#include <string_view>

namespace fraktalas {

inline constexpr char32_t notUtf8 = 0xFFFD;  // in place of each byte that is no part of a character

// The characters of the text; a byte that starts no well-formed sequence (a stray continuation,
// an overlong form, a surrogate, past U+10FFFF, cut short) gives notUtf8 and decoding goes on
// after it.
std::u32string decodedUtf8(std::string_view text);
std::string encodedUtf8(std::u32string_view characters);

// The text with every control character and every byte that is no part of a character as '?':
// a name fit to show, in UTF-8.
std::string printableUtf8(std::string_view text);

}  // namespace fraktalas
