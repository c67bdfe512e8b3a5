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
// Bytes of a file name or another outside text shown before the cut: more than the longest path
// that the system opens (PATH_MAX), so that only a name that no file has is cut.
constexpr std::size_t escapedTextLimit = 4096;

// The text escaped (for file names and other text that is not quoted); when longer than
// escapedTextLimit, its first bytes escaped and FIRST BYTES... (N bytes).
std::string escapedText(std::string_view text);

// 'TEXT' escaped, or 'FIRST 40 BYTES'... (N bytes) when longer.
std::string quotedInput(std::string_view text);

}  // namespace fraktalas
