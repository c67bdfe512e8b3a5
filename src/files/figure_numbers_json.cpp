/*
 * Builds a figure's numbers as one JSON object by appending to a string. The helpers turn each
 * part into finished JSON text, field sets it under its key, and figureNumbersJson fixes the order
 * of the keys. Only the design's path goes through the JSON library, which escapes it.
 */
#include "files/figure_numbers_json.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "files/shortest_text.hpp"

namespace fraktalas {

namespace {

// JSON has no infinities: a ratio over a vanishing width is null like a missing one.
std::string number(double value) { return std::isfinite(value) ? shortestText(value) : "null"; }

std::string quoted(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string + in release builds.
void field(std::string& text, const char* name, const std::string& value) {
  // The comma is left out only straight after the object's opening brace, so text must already
  // begin with it.
  if (text.back() != '{') text += ',';
  text += "\n  \"";
  text += name;
  text += "\": ";
  text += value;
}

// The ends go out as x1, y1, x2, y2. A size above 1 means that a number already follows the
// bracket.
std::string vectorText(const VectorRec& v) {
  std::string text = "[";
  for (float value : {v.x1, v.y1, v.x2, v.y2}) {
    if (text.size() > 1) text += ", ";
    appendReadBackText(text, value);
  }
  return text + "]";
}

std::string elementText(const ElementNumbers& element) {
  std::string text = "{\"width\": " + readBackText(element.width) + ", \"vectors\": [";
  for (const ElementRatio& vector : element.vectors) {
    // Each entry ends in a brace, so a bracket at the end means that this is the first.
    if (text.back() != '[') text += ',';
    // The ratio is null both when it is missing and when it is not finite. The growth's name is
    // put between quotes unescaped, so it must hold no quote or backslash.
    text += "\n    {\"vector\": " + vectorText(vector.vector) +
            ", \"length\": " + number(vector.length) +
            ", \"ratio\": " + (vector.ratio ? number(*vector.ratio) : "null") + ", \"kind\": \"" +
            std::string(growthName(vector.kind.growth)) +
            "\", \"mirrored\": " + (vector.kind.mirrored ? "true" : "false") + "}";
  }
  return text + (element.vectors.empty() ? "]}" : "\n  ]}");
}

// Tells apart the cases in which the dimension itself is written as null.
std::string dimensionKind(const SimilarityDimension& dimension) {
  switch (dimension.kind) {
    case SimilarityDimension::Kind::none:
      return "\"none\"";
    case SimilarityDimension::Kind::unbounded:
      return "\"unbounded\"";
    case SimilarityDimension::Kind::value:
      break;
  }
  return "\"value\"";
}

// Without passes the array is still valid JSON, a bracket on each of two lines.
std::string passesText(const FigureNumbers& numbers) {
  std::string text = "[";
  for (const PassCount& pass : numbers.passes) {
    if (text.back() != '[') text += ',';
    text += "\n    {\"pass\": " + std::to_string(pass.pass) +
            ", \"vectors\": " + std::to_string(pass.vectors) +
            ", \"cut\": " + (pass.cut ? "true" : "false") + "}";
  }
  return text + "\n  ]";
}

std::string boxText(const std::optional<FigureBox>& box) {
  if (!box) return "null";
  return "{\"left\": " + number(box->left) + ", \"top\": " + number(box->top) +
         ", \"right\": " + number(box->right) + ", \"bottom\": " + number(box->bottom) + "}";
}

}  // namespace

std::string figureNumbersJson(const FigureNumbers& numbers, std::string_view designPath) {
  const bool dimension = numbers.dimension.kind == SimilarityDimension::Kind::value;
  std::string text = "{";
  field(text, "design", quoted(designPath));
  field(text, "element", elementText(numbers.element));
  field(text, "dimension", dimension ? number(numbers.dimension.value) : "null");
  field(text, "dimensionKind", dimensionKind(numbers.dimension));
  // figureValue is asked only when the dimension has a value and withStaying is set; otherwise the
  // field is null.
  const bool figureDimension = dimension && numbers.dimension.withStaying;
  field(text, "figureDimension",
        figureDimension ? number(numbers.dimension.figureValue()) : "null");
  field(text, "contourVectors", std::to_string(numbers.contourVectors));
  field(text, "iterationCount", std::to_string(numbers.iterationCount));
  field(text, "passes", passesText(numbers));
  // cutPass and wantedAtCut are null together, when no pass was cut.
  field(text, "cutPass", numbers.cutPass ? std::to_string(*numbers.cutPass) : "null");
  field(text, "wantedAtCut", numbers.cutPass ? std::to_string(numbers.wantedAtCut) : "null");
  field(text, "vectorsDrawn", std::to_string(numbers.drawn));
  field(text, "boundingBox", boxText(numbers.box));
  field(text, "totalLength", number(numbers.totalLength));
  return text + "\n}\n";
}

}  // namespace fraktalas
