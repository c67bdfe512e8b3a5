// designToJson: the design file's text, laid out one vector a line.
#include <nlohmann/json.hpp>

#include "files/design_file.hpp"
#include "files/shortest_text.hpp"

namespace fraktalas {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string + in release builds.
void appendVector(std::string& text, const VectorRec& vector) {
  text += '[';
  for (float value : {vector.x1, vector.y1, vector.x2, vector.y2}) {
    if (text.back() != '[') text += ", ";
    appendReadBackText(text, value);
  }
  text += ']';
}

// The fifth item of a vector with a kind: {"mirrored": true}, {"kind": "stays"}, or both.
void appendKind(std::string& text, const VectorKind& kind) {
  text.pop_back();  // the vector's ']'
  text += ", {";
  if (kind.mirrored) text += "\"mirrored\": true";
  if (kind.growth != Growth::grows) {
    if (kind.mirrored) text += ", ";
    text += "\"kind\": \"";
    text += growthName(kind.growth);
    text += '"';
  }
  text += "}]";
}

void appendList(std::string& text, const std::vector<VectorRec>& vectors,
                const std::vector<VectorKind>& kinds = {}) {
  if (vectors.empty()) {
    text += "[]";
    return;
  }
  text += "[\n";
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    text += "    ";
    appendVector(text, vectors[i]);
    if (const VectorKind kind = kindAt(kinds, i); !kind.plain()) appendKind(text, kind);
    text += i + 1 < vectors.size() ? ",\n" : "\n";
  }
  text += "  ]";
}

// "origin": the path as a JSON string, or nothing when it is not UTF-8.
std::optional<std::string> originText(const DesignOrigin& origin) {
  std::string path;
  try {
    path = nlohmann::json(origin.path).dump();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  std::string text = "{\"path\": ";
  text += path;
  text += ", \"size\": ";
  text += std::to_string(origin.stamp.size);
  text += ", \"modified\": ";
  text += std::to_string(origin.stamp.modifiedNanoseconds);
  text += '}';
  return text;
}

}  // namespace

std::string recoveryToJson(const RecoveredDesign& recovered) {
  std::string text = designToJson(recovered.design);
  if (!recovered.origin) return text;
  const auto origin = originText(*recovered.origin);
  if (!origin) return text;
  text.erase(text.size() - 3);  // "\n}\n"
  text += ",\n  \"origin\": ";
  text += *origin;
  text += "\n}\n";
  return text;
}

std::string designToJson(const Design& design) {
  std::string text = "{\n  \"format\": \"";
  text += designFormatName;
  text += "\",\n  \"version\": ";
  text += std::to_string(design.hasKinds() ? kindsFormatVersion : 1);
  text += ",\n  \"iterationCount\": ";
  text += std::to_string(design.iterationCount);
  text += ",\n  \"element\": ";
  appendList(text, design.element, design.kinds);
  text += ",\n  \"contour\": ";
  appendList(text, design.contour);
  text += "\n}\n";
  return text;
}

}  // namespace fraktalas
