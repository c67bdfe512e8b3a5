// Bad input repeated in a message, made safe for a terminal: bytes that are not printable ASCII
// (control characters, escape sequences, NUL, bytes of other encodings) are written as \xNN and a
// backslash as \\, so that nothing from a file or an argument reaches the terminal as a command,
// and a long piece is cut with a mark, so that a huge bad word gives a short message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fraktalas {

constexpr std::size_t quotedInputLimit = 40;  // bytes of the input shown before the cut

// The whole text, escaped (for file names and other text that is not cut).
std::string escapedText(std::string_view text);

// 'TEXT' escaped, or 'FIRST 40 BYTES'... (N bytes) when longer.
std::string quotedInput(std::string_view text);

}  // namespace fraktalas
