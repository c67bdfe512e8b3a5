// The clickable rectangles that the menu panel fills and the dialogs look inputs up in: each with
// its command code and hot key.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/command_table.hpp"

namespace fraktalas {

struct ButtonRec {
  std::int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::array<char, 5> code{' ', ' ', ' ', ' ', ' '};  // left-justified, blank-padded
  char hotKey = ' ';                                  // lower case

  std::string codeText() const { return std::string(code.begin(), code.end()); }
};

// Entry 0 is never filled nor examined; the command table says which entries the rest are.
using ButtonTable = std::array<ButtonRec, buttonTableSize>;

}  // namespace fraktalas
