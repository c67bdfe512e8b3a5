/*
 * Makes input bytes printable for messages, whole or cut to a quoted beginning.
 */
#include "platform/message_text.hpp"

namespace fraktalas {

std::string escapedText(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= ' ' && byte <= '~') {
      out += c;
    } else {
      out += "\\x";
      // The unsigned byte keeps both indexes in 0..15: ESC, 27, becomes \x1b.
      out += hex[byte >> 4];
      out += hex[byte & 15];
    }
  }
  return out;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string in release
// builds.
std::string quotedInput(std::string_view text) {
  std::string out(1, '\'');
  // Cutting comes before escaping, so no escape is split, and 40 bytes can grow to 160 characters.
  out += escapedText(text.substr(0, quotedInputLimit));
  out += '\'';
  if (text.size() > quotedInputLimit) {
    out += "... (";
    out += std::to_string(text.size());
    out += " bytes)";
  }
  return out;
}

}  // namespace fraktalas
