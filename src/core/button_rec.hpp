// The clickable rectangles that the menu panel fills and the dialogs look inputs up in: each with
// its command code and hot key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fraktalas {

struct ButtonRec {
  std::int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::array<char, 5> code{' ', ' ', ' ', ' ', ' '};  // left-justified, blank-padded
  char hotKey = ' ';                                  // lower case

  std::string codeText() const { return std::string(code.begin(), code.end()); }
};

// Entry 0 is never filled nor examined; the command table says which entries the rest are, and so
// how many there are (buttonTableSize, core/command_table.hpp, which only button_rec.cpp reads
// here: a new command rebuilds the files that name commands, not every file that sees a Program).
class ButtonTable {
 public:
  ButtonTable();
  std::size_t size() const { return entries_.size(); }
  ButtonRec& operator[](std::size_t index) { return entries_[index]; }
  const ButtonRec& operator[](std::size_t index) const { return entries_[index]; }

 private:
  std::vector<ButtonRec> entries_;
};

}  // namespace fraktalas
