// designToJson: the design file's text, laid out one vector a line.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "files/design_file.hpp"

namespace fraktalas {
namespace {

template <typename Number>
std::string shortestText(Number value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The shortest text that reads back as the same float through a reader that parses to double and
// then rounds to float. The float's shortest text can, rarely, round twice to a neighbour; the
// double's exact value cannot.
std::string numberText(float value) {
  if (value == 0 && std::signbit(value)) return "-0.0";  // "-0" would read as the integer 0
  std::string text = shortestText(value);
  if (!sameBits(static_cast<float>(std::strtod(text.c_str(), nullptr)), value)) {
    text = shortestText(static_cast<double>(value));
  }
  return text;
}

std::string vectorText(const VectorRec& vector) {
  return "[" + numberText(vector.x1) + ", " + numberText(vector.y1) + ", " + numberText(vector.x2) + ", " +
         numberText(vector.y2) + "]";
}

std::string listText(const std::vector<VectorRec>& vectors) {
  if (vectors.empty()) return "[]";
  std::string text = "[\n";
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    text += "    " + vectorText(vectors[i]) + (i + 1 < vectors.size() ? ",\n" : "\n");
  }
  return text + "  ]";
}

}  // namespace

std::string designToJson(const Design& design) {
  return "{\n"
         "  \"format\": \"" + std::string(designFormatName) + "\",\n"
         "  \"version\": " + std::to_string(designFormatVersion) + ",\n"
         "  \"iterationCount\": " + std::to_string(design.iterationCount) + ",\n"
         "  \"element\": " + listText(design.element) + ",\n"
         "  \"contour\": " + listText(design.contour) + "\n"
         "}\n";
}

}  // namespace fraktalas
