/*
 * Keeps clickable rectangles with their hot keys and turns one input into a command code.
 * setButton overwrites the slot at an index, and lookUpCommand scans the slots from 1 upwards and
 * takes the first match. The table therefore has to be filled before an input is looked up.
 */
#include "ui/button_table.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fraktalas {

namespace {

std::int16_t toCoordinate(float v) {
  const double rounded = std::nearbyint(static_cast<double>(v));
  // The negated range test also catches NaN, which fails both comparisons and must not reach the
  // cast.
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
    throw std::out_of_range("button coordinate out of range");
  return static_cast<std::int16_t>(rounded);
}

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool strictlyInside(const ButtonRec& b, float x, float y) {
  // A point on a border shared by two buttons belongs to neither.
  return b.x1 < x && x < b.x2 && b.y1 < y && y < b.y2;
}

}  // namespace

void setButton(ButtonTable& table, float x1, float y1, float x2, float y2, std::string_view code,
               std::string_view hotKey, std::int16_t index) {
  if (index < 0 || index >= static_cast<int>(table.size()))
    throw std::out_of_range("button index out of range");
  ButtonRec& b = table[static_cast<std::size_t>(index)];
  b.x1 = toCoordinate(x1);
  b.y1 = toCoordinate(y1);
  b.x2 = toCoordinate(x2);
  b.y2 = toCoordinate(y2);
  b.code.fill(' ');
  std::copy_n(code.begin(), std::min(code.size(), b.code.size()), b.code.begin());
  b.hotKey = hotKey.empty() ? ' ' : hotKey.front();
}

void lookUpCommand(const ButtonTable& table, float x, float y, const std::string& key,
                   std::string& code) {
  if (!key.empty()) {
    if (key.size() != 1) return;  // an extended key never equals a hot key
    const char lower = lowerCase(key.front());
    for (std::size_t i = 1; i < table.size(); ++i) {
      if (table[i].hotKey == lower) {
        code = table[i].codeText();
        return;
      }
    }
    // A key that matches nothing ends the search; the pointer position is not tried instead.
    return;
  }
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (strictlyInside(table[i], x, y)) {
      code = table[i].codeText();
      return;
    }
  }
}

}  // namespace fraktalas
