/*
 * Both functions cut the input first and escape what is left, so the limits count input bytes, not
 * characters shown. The mark after a cut gives the full input's size.
 */
#include "platform/message_text.hpp"

#include <algorithm>

namespace fraktalas {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string in release
// builds.
std::string sizeMark(std::size_t size) {
  std::string mark = "... (";
  mark += std::to_string(size);
  mark += " bytes)";
  return mark;
}

}  // namespace

std::string escapedText(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(std::min(text.size(), escapedTextLimit));
  for (const char c : text.substr(0, escapedTextLimit)) {
    // Where char is signed, bytes from 0x80 would be negative and index hex out of range. Byte
    // 0x1B gives digits 1 and 11: \x1b.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= ' ' && byte <= '~') {
      out += c;
    } else {
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    }
  }
  if (text.size() > escapedTextLimit) out += sizeMark(text.size());
  return out;
}

std::string quotedInput(std::string_view text) {
  std::string out(1, '\'');
  // At most 40 bytes go in, so escapedText never adds a mark of its own inside the quotes.
  out += escapedText(text.substr(0, quotedInputLimit));
  out += '\'';
  if (text.size() > quotedInputLimit) out += sizeMark(text.size());
  return out;
}

}  // namespace fraktalas
