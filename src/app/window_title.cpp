/*
 * Joins the fields of a TitleFacts with dashes into the design line or the window title; neither
 * keeps any state, and both get the counts from countsText.
 */
#include "app/window_title.hpp"

#include "app/screen_texts.hpp"
#include "core/program_state.hpp"

namespace fraktalas {
namespace {

const std::string dash = " - ";  // ASCII: SDL sets no _NET_WM_NAME for other text in the C locale

// A count of 0 takes the plural, as in "0 passes", while -1 is singular like 1.
std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 || count == -1 ? one : many);
}

std::string countsText(const TitleFacts& facts) {
  return "element " + std::to_string(facts.elementCount) + "/" + std::to_string(maxElementVectors) + ", contour " +
         std::to_string(facts.contourCount) + ", " + counted(facts.passes, "pass", "passes");
}

}  // namespace

std::string designLine(const TitleFacts& facts) {
  return facts.designName + (facts.unsaved ? "*" : "") + dash + countsText(facts);
}

std::string titleText(const TitleFacts& facts) {
  const std::string_view place = screenTexts(facts.place).title;
  std::string text = "fraktalas" + dash + facts.designName + (facts.unsaved ? "*" : "") + dash +
                     (place.empty() ? countsText(facts) : std::string(place));
  // The dash is added only together with its text, so with no event the notice follows the counts
  // or screen title directly.
  if (!facts.event.empty()) text += dash + facts.event;
  if (!facts.notice.empty()) text += dash + facts.notice;
  return text;
}

}  // namespace fraktalas
