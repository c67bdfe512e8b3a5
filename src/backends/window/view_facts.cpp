/*
 * Builds the facts line from the last picture and the navigation's present state, so the zoom can
 * be newer than the picture.
 */
#include "backends/window/view_facts.hpp"

#include <cstdint>
#include <cstdio>

namespace fraktalas::view {
namespace {

std::string thousands(std::int64_t n) {
  std::string digits = std::to_string(n), text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets them
    // before 2 and 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

std::string factsLine(const ViewPicture& shown, bool drawn, const ViewNavigation& navigation) {
  if (!drawn && !shown.note.empty()) return shown.note;
  char zoom[32];
  std::snprintf(zoom, sizeof zoom, "%.3gx", navigation.zoom());
  std::string line = "pass " + std::to_string(shown.deepestPass) +
                     (navigation.ask() && navigation.ask()->passes ? " (capped)" : "") + "  " +
                     thousands(shown.vectors) + " vectors  zoom " + zoom;
  if (shown.ask.byPass) line += "  by pass";
  if (shown.ask.overlay) line += "  over pass " + std::to_string(shown.deepestPass - 1);
  if (!shown.note.empty()) line += "  " + shown.note;
  return line;
}

}  // namespace fraktalas::view
