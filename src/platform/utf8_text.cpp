/*
 * Turns UTF-8 bytes into 32-bit characters and back, and makes names fit to show. Decoding walks
 * the text with sequence, which checks one character at a time; a refused byte becomes notUtf8 and
 * the walk goes on. printableUtf8 decodes, replaces characters in place and encodes again.
 */
#include "platform/utf8_text.hpp"

namespace fraktalas {

namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence at `at` and its character, or 0.
std::size_t sequence(std::string_view text, std::size_t at, char32_t& character) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as ASCII.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    character = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, character = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, character = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, character = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!continuation(byte)) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    character = character << 6 | (byte & 0x3F);
  }
  // least catches overlong forms: C0 80 decodes to 0, below 0x80, where two-byte characters start.
  if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

std::u32string decodedUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    char32_t character = 0;
    const std::size_t length = sequence(text, at, character);
    characters.push_back(length ? character : notUtf8);
    // A refused sequence costs one byte, not its claimed length: in E2 82 41 the final A survives
    // after two notUtf8.
    at += length ? length : 1;
  }
  return characters;
}

std::string encodedUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | c >> 6);
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | c >> 12);
      text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | c >> 18);
      text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::string printableUtf8(std::string_view text) {
  std::u32string characters = decodedUtf8(text);
  // The ranges from 0x2028 and 0x2066 hold separators and direction controls that could break or
  // reorder a shown name.
  for (char32_t& c : characters)
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == notUtf8 || (c >= 0x2028 && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069))
      c = '?';
  return encodedUtf8(characters);
}

}  // namespace fraktalas
