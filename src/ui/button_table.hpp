// Clickable rectangles with their command codes and hot keys, and the look-up of an input.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fraktalas {

struct ButtonRec {
  std::int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::array<char, 5> code{' ', ' ', ' ', ' ', ' '};  // left-justified, blank-padded
  char hotKey = ' ';                                  // lower case

  std::string codeText() const { return std::string(code.begin(), code.end()); }
};

// Entries 0..8; entry 0 is never filled nor examined.
using ButtonTable = std::array<ButtonRec, 9>;

// Stores the rectangle (rounded half to even) and the code and hot key (padded or cut).
void setButton(ButtonTable& table, float x1, float y1, float x2, float y2, const std::string& code,
               const std::string& hotKey, std::int16_t index);

// Hot keys first (the key lower-cased), then strict rectangle tests; code is left unchanged when
// nothing matches.
void lookUpCommand(const ButtonTable& table, float x, float y, const std::string& key, std::string& code);

}  // namespace fraktalas
