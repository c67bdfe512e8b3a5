/*
 * Turns a TitleFacts into one line of text, either the design with its counts or the full title,
 * both taking their counts from countsText so that the wording stays the same in each.
 */
#include "app/session/window_title.hpp"

#include <cstdio>

#include "app/session/screen_texts.hpp"
#include "core/program_state.hpp"

namespace fraktalas {
namespace {

const std::string dash = " - ";  // ASCII, as every word of the title but the names

// Only 1 and -1 take the singular, so a count of 0 gives "0 passes".
std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 || count == -1 ? one : many);
}

// ", D 1.262"; ", D unbounded" when a copy does not shrink; nothing without a dimension.
std::string dimensionText(const SimilarityDimension& dimension) {
  switch (dimension.kind) {
    case SimilarityDimension::Kind::value: {
      char text[32];
      // Rounded to three decimals, so 1.26186 becomes ", D 1.262"; snprintf cuts a longer number
      // to fit the 32 bytes with its ending null.
      std::snprintf(text, sizeof text, ", D %.3f", dimension.value);
      return text;
    }
    case SimilarityDimension::Kind::unbounded:
      return ", D unbounded";
    case SimilarityDimension::Kind::none:
      break;
  }
  return "";
}

std::string countsText(const TitleFacts& facts) {
  return "element " + std::to_string(facts.elementCount) + "/" + std::to_string(maxElementVectors) +
         ", contour " + std::to_string(facts.contourCount) + ", " +
         counted(facts.passes, "pass", "passes") + dimensionText(facts.dimension);
}

}  // namespace

std::string designLine(const TitleFacts& facts) {
  return facts.designName + (facts.unsaved ? "*" : "") + dash + countsText(facts);
}

std::string titleText(const TitleFacts& facts) {
  const std::string_view place = screenTexts(facts.place).title;
  std::string text = "fraktalas" + dash + facts.designName + (facts.unsaved ? "*" : "") + dash +
                     (place.empty() ? countsText(facts) : std::string(place));
  // Each part brings its own dash, so an empty event or notice leaves no stray separator at the
  // end.
  if (!facts.event.empty()) text += dash + facts.event;
  if (!facts.notice.empty()) text += dash + facts.notice;
  return text;
}

}  // namespace fraktalas
