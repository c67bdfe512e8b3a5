// designToJson: the design file's text, laid out one vector a line.
#include "files/design_file.hpp"
#include "files/shortest_text.hpp"

namespace fraktalas {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string + in release builds.
void appendVector(std::string& text, const VectorRec& vector) {
  text += '[';
  for (float value : {vector.x1, vector.y1, vector.x2, vector.y2}) {
    if (text.back() != '[') text += ", ";
    text += readBackText(value);
  }
  text += ']';
}

void appendList(std::string& text, const std::vector<VectorRec>& vectors) {
  if (vectors.empty()) {
    text += "[]";
    return;
  }
  text += "[\n";
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    text += "    ";
    appendVector(text, vectors[i]);
    text += i + 1 < vectors.size() ? ",\n" : "\n";
  }
  text += "  ]";
}

}  // namespace

std::string designToJson(const Design& design) {
  std::string text = "{\n  \"format\": \"";
  text += designFormatName;
  text += "\",\n  \"version\": ";
  text += std::to_string(designFormatVersion);
  text += ",\n  \"iterationCount\": ";
  text += std::to_string(design.iterationCount);
  text += ",\n  \"element\": ";
  appendList(text, design.element);
  text += ",\n  \"contour\": ";
  appendList(text, design.contour);
  text += "\n}\n";
  return text;
}

}  // namespace fraktalas
