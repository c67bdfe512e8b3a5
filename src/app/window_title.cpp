#include "app/window_title.hpp"

#include <cstdio>

#include "core/program_state.hpp"

namespace fraktalas {
namespace {

const std::string dash = " - ";  // ASCII: SDL sets no _NET_WM_NAME for other text in the C locale

std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 || count == -1 ? one : many);
}

// ", D 1.262"; ", D unbounded" when a copy does not shrink; nothing without a dimension.
std::string dimensionText(const SimilarityDimension& dimension) {
  switch (dimension.kind) {
    case SimilarityDimension::Kind::value: {
      char text[32];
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

std::string placeText(const TitleFacts& facts) {
  switch (facts.place) {
    case TitlePlace::elementEditor:
      return "element " + std::to_string(facts.elementCount) + "/" + std::to_string(maxElementVectors) +
             ", contour " + std::to_string(facts.contourCount) + ", " + counted(facts.passes, "pass", "passes") +
             dimensionText(facts.dimension);
    case TitlePlace::contourEditor:
      return "initial contour: draw on the grid; right button or any key leaves";
    case TitlePlace::figure:
      return "figure: click to animate, click again to return";
    case TitlePlace::rules:
      return "rules: t changes the iteration count, any other key or click returns";
    case TitlePlace::about:
      return "about: any key or click returns";
    case TitlePlace::quitDialog:
      return "quit? t or Taip ends the run, anything else returns";
  }
  return "";
}

}  // namespace

std::string titleText(const TitleFacts& facts) {
  std::string text = "fraktalas" + dash + facts.designName + (facts.unsaved ? "*" : "") + dash + placeText(facts);
  if (!facts.event.empty()) text += dash + facts.event;
  return text;
}

}  // namespace fraktalas
