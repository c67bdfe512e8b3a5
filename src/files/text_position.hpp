// The place of a byte in a text, as people count it: "line 3, column 7", both from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fraktalas {

inline std::string textPosition(std::string_view text, std::size_t offset) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace fraktalas
