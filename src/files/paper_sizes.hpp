// The sheets that --paper names, upright, in millimetres and in whole points as PDF readers name
// them (A4 is 595 x 842 pt).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fraktalas {

struct PaperSize {
  const char* name;
  double widthMm, heightMm;
  int widthPt, heightPt;
};

std::span<const PaperSize> paperSizes();
// By name, in any case.
const PaperSize* paperNamed(std::string_view name);
// "A4, A3, ... or Tabloid".
std::string paperNames();

}  // namespace fraktalas
