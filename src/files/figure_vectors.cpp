#include "files/figure_vectors.hpp"

#include <algorithm>
#include <cctype>

#include "files/design_file.hpp"
#include "files/shortest_text.hpp"
#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

bool endsWithAnyCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string + in release builds.
void appendLine(std::string& text, const FigureLine& line, const char* separator) {
  for (float value : {line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2}) {
    text += readBackText(value);
    text += separator;
  }
  text += std::to_string(line.colour);
}

// The design's own document, indented to stand as a field.
std::string nestedDesign(const Design& design) {
  std::string text;
  for (char c : designToJson(design)) {
    if (!text.empty() && text.back() == '\n') text += "  ";
    text += c;
  }
  while (text.back() == '\n' || text.back() == ' ') text.pop_back();
  return text;
}

void appendCount(std::string& text, const char* name, std::size_t value) {
  text += ",\n  \"";
  text += name;
  text += "\": ";
  text += std::to_string(value);
}

void checkSettings(const std::string& path, const ExportSettings& settings) {
  const ExportSettings plain;
  if (settings.width || settings.fit || settings.background != plain.background || settings.frames != plain.frames ||
      settings.seed != plain.seed)
    throw ExportError("'" + escapedText(path) + "' holds the vectors alone: it takes no --size, --fit, --background, --frames or --seed");
}

}  // namespace

std::optional<VectorsFormat> vectorsFormatFor(std::string_view path) {
  const std::string_view name = path.substr(std::min(path.size(), path.find_last_of('/') + 1));
  if (endsWithAnyCase(name, ".vectors.json") && name.size() > 13) return VectorsFormat::json;
  if (endsWithAnyCase(name, ".csv") && name.size() > 4) return VectorsFormat::csv;
  return std::nullopt;
}

std::string figureVectorsJson(const Design& design, const ComputedFigure& figure) {
  const std::size_t contourVectors = std::max<std::size_t>(design.contour.size(), 1);
  std::string text = "{\n  \"format\": \"";
  text += vectorsFormatName;
  text += "\",\n  \"version\": ";
  text += std::to_string(vectorsFormatVersion);
  text += ",\n  \"design\": ";
  text += nestedDesign(design);
  appendCount(text, "contourVectors", contourVectors);
  appendCount(text, "vectorsPerContourVector", figure.lines.size() / contourVectors);
  appendCount(text, "vectorCount", figure.lines.size());
  text += ",\n  \"cut\": ";
  text += figure.overflow ? "true" : "false";
  text += ",\n  \"vectors\": [";
  for (std::size_t i = 0; i < figure.lines.size(); ++i) {
    text += i == 0 ? "\n    [" : ",\n    [";
    appendLine(text, figure.lines[i], ", ");
    text += ']';
  }
  text += figure.lines.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

std::string figureVectorsCsv(const ComputedFigure& figure) {
  std::string text = "x1,y1,x2,y2,colour\n";
  for (const FigureLine& line : figure.lines) {
    appendLine(text, line, ",");
    text += '\n';
  }
  return text;
}

void writeFigureVectors(const std::string& path, const Design& design, const ComputedFigure& figure,
                        const ExportSettings& settings) {
  const auto format = vectorsFormatFor(path);
  if (!format) throw ExportError("'" + escapedText(path) + "' is not named .vectors.json or .csv");
  checkSettings(path, settings);
  writeFileWhole(path, *format == VectorsFormat::json ? figureVectorsJson(design, figure) : figureVectorsCsv(figure));
}

}  // namespace fraktalas
