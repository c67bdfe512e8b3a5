/*
 * Writes a computed figure's lines as text, either a JSON document with the design and the counts
 * or a bare CSV table. Both reserve room first and then pass each line to appendLine, which
 * differs between them only in the separator. The lines keep the figure's order.
 */
#include "files/figure_vectors.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "files/design_file.hpp"
#include "files/shortest_text.hpp"

namespace fraktalas {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string + in release builds.
void appendLine(std::string& text, const FigureLine& line, std::string_view separator) {
  // A separator follows each of the four coordinates, so the colour stands last with none after
  // it.
  for (float value : {line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2}) {
    appendReadBackText(text, value);
    text += separator;
  }
  // Twelve characters hold any 32-bit integer: the longest, -2147483648, takes 11. to_chars writes
  // no terminating zero, so its end pointer bounds what is appended.
  char colour[12];
  text.append(colour, std::to_chars(colour, colour + sizeof colour, line.colour).ptr);
}

// The design's own document, indented to stand as a field.
std::string nestedDesign(const Design& design) {
  std::string text;
  for (char c : designToJson(design)) {
    // The first line stays unindented because it follows the key. JSON escapes line breaks within
    // strings, so only the layout's own are indented.
    if (!text.empty() && text.back() == '\n') text += "  ";
    text += c;
  }
  while (text.back() == '\n' || text.back() == ' ') text.pop_back();
  return text;
}

// Begins with a comma, so it must follow another field of the object.
void appendCount(std::string& text, const char* name, std::size_t value) {
  text += ",\n  \"";
  text += name;
  text += "\": ";
  text += std::to_string(value);
}

// Room for every line at once: a line's four numbers take at most 4 x 15 characters and their
// separators and colour a dozen more; pages of room not written to are never touched.
void reserveLines(std::string& text, const ComputedFigure& figure) {
  text.reserve(text.size() + figure.lines.size() * 80);
}

void appendView(std::string& text, const VectorsView& view, const ComputedFigure& figure) {
  text += ",\n  \"view\": {\"rect\": [";
  const double corners[] = {view.rect.left, view.rect.top, view.rect.right, view.rect.bottom};
  for (std::size_t i = 0; i < 4; ++i) {
    text += i == 0 ? "" : ", ";
    text += shortestText(corners[i]);
  }
  text += "], \"size\": [" + std::to_string(view.width) + ", " + std::to_string(view.height);
  text += "], \"complete\": ";
  // The flag is turned round here: an overflow means not complete, whereas the whole figure's
  // "cut" carries it as it is.
  text += figure.overflow ? "false}" : "true}";
  appendCount(text, "vectorCount", figure.lines.size());
}

}  // namespace

std::string figureVectorsJson(const Design& design, const ComputedFigure& figure,
                              const VectorsView* view) {
  // An empty contour counts as one vector, which also keeps the division below from dividing by
  // zero. With 12 lines and 3 contour vectors the quotient is 4.
  const std::size_t contourVectors = std::max<std::size_t>(design.contour.size(), 1);
  std::string text = "{\n  \"format\": \"";
  text += vectorsFormatName;
  text += "\",\n  \"version\": ";
  text += std::to_string(vectorsFormatVersion);
  text += ",\n  \"design\": ";
  text += nestedDesign(design);
  appendCount(text, "contourVectors", contourVectors);
  if (view) {
    appendView(text, *view, figure);
  } else {
    appendCount(text, "vectorsPerContourVector", figure.lines.size() / contourVectors);
    appendCount(text, "vectorCount", figure.lines.size());
    text += ",\n  \"cut\": ";
    text += figure.overflow ? "true" : "false";
  }
  text += ",\n  \"vectors\": [";
  reserveLines(text, figure);
  for (std::size_t i = 0; i < figure.lines.size(); ++i) {
    text += i == 0 ? std::string_view("\n    [") : std::string_view(",\n    [");
    appendLine(text, figure.lines[i], ", ");
    text += ']';
  }
  // A figure without lines closes its array on the same line, as [].
  text += figure.lines.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

std::string figureVectorsCsv(const ComputedFigure& figure) {
  std::string text = "x1,y1,x2,y2,colour\n";
  reserveLines(text, figure);
  for (const FigureLine& line : figure.lines) {
    appendLine(text, line, ",");
    text += '\n';
  }
  return text;
}

}  // namespace fraktalas
