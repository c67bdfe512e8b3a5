/*
 * Lays out the numbers of one figure as lines of text, in a fixed order: design, element,
 * dimension, contour and passes, then what is drawn. figureNumbersText owns the string and passes
 * it by reference from section to section, so the order of its calls is the order of the output.
 * The widths and coordinates of the element go through readBackText, while derived values such as
 * lengths and ratios are rounded by printf formats.
 */
#include "app/cli/figure_numbers_text.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "files/shortest_text.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

// Cuts a line at 511 characters, the buffer less its terminator. The design's path can be longer,
// so figureNumbersText appends it directly. The attribute has the compiler check the arguments
// against the format.
[[gnu::format(printf, 2, 3)]] void line(std::string& text, const char* format, ...) {
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  text += buffer;
  text += '\n';
}

std::string counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

std::string vectors(std::int64_t count) { return counted(count, " vector", " vectors"); }

std::string general(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of string + in release builds.
std::string point(float x, float y) {
  std::string text = "(";
  text += readBackText(x);
  text += ", ";
  text += readBackText(y);
  text += ')';
  return text;
}

// One vector that is not plain is enough: elementLines then labels every vector, the plain ones
// too, and dimensionLine words its result for the vectors that grow.
bool withKinds(const ElementNumbers& element) {
  return std::any_of(element.vectors.begin(), element.vectors.end(),
                     [](const ElementRatio& vector) { return !vector.kind.plain(); });
}

// "  stays", "  grows, mirrored": after each vector of an element with kinds.
std::string kindText(const VectorKind& kind) {
  std::string text = "  ";
  text += growthName(kind.growth);
  if (kind.mirrored) text += ", mirrored";
  return text;
}

void elementLines(std::string& text, const ElementNumbers& element) {
  const bool kinds = withKinds(element);
  line(text, "element %s, width %s",
       vectors(static_cast<std::int64_t>(element.vectors.size())).c_str(),
       readBackText(element.width).c_str());
  int slot = 0;
  for (const ElementRatio& vector : element.vectors) {
    const VectorRec& v = vector.vector;
    const std::string ratio = vector.ratio ? general(*vector.ratio) : "none";
    // The strings made inside the call live until the whole statement ends, so their c_str()
    // pointers are still good while line() formats them.
    line(text, "  %2d  %s to %s  length %.6g  ratio %s%s", ++slot, point(v.x1, v.y1).c_str(),
         point(v.x2, v.y2).c_str(), vector.length, ratio.c_str(),
         kinds ? kindText(vector.kind).c_str() : "");
  }
}

void dimensionLine(std::string& text, const FigureNumbers& numbers) {
  switch (numbers.dimension.kind) {
    case SimilarityDimension::Kind::value:
      if (!withKinds(numbers.element)) {
        line(text, "dimension %.3f (similarity: the D with the sum of ratio^D = 1)",
             numbers.dimension.value);
        return;
      }
      line(text,
           "dimension %.3f (similarity: the D with the sum of ratio^D = 1 over the vectors "
           "that grow)",
           numbers.dimension.value);
      if (numbers.dimension.withStaying)
        line(text, "figure dimension %.3f (max(1, D): the vectors that stay are segments)",
             numbers.dimension.figureValue());
      return;
    case SimilarityDimension::Kind::unbounded:
      line(text, "dimension grows without limit (a ratio of 1 or more)");
      return;
    case SimilarityDimension::Kind::none:
      break;
  }
  // Reached for Kind::none alone. An element without vectors counts as having too few, whatever
  // its width; the missing width is blamed when there are vectors and the width is not above 0.
  line(text, "dimension none (%s)",
       numbers.element.width > 0 || numbers.element.vectors.empty() ? "fewer than two vectors"
                                                                    : "the element has no width");
}

void passLines(std::string& text, const FigureNumbers& numbers) {
  line(text, "contour %s, %s", vectors(numbers.contourVectors).c_str(),
       counted(numbers.iterationCount, " pass", " passes").c_str());
  for (const PassCount& pass : numbers.passes) {
    const bool last = &pass == &numbers.passes.back();
    // The list may stop before the iteration count, and its last entry then stands for the passes
    // after it too. With 10 iterations and a last entry for pass 4, the line begins "passes 4 to
    // 10" and ends in "each". The address test needs the loop to go by reference.
    const bool steady = last && pass.pass < numbers.iterationCount;
    std::string passes = steady ? "passes " + std::to_string(pass.pass) + " to " +
                                      std::to_string(numbers.iterationCount)
                                : "pass " + std::to_string(pass.pass);
    std::string cut;
    if (pass.cut) cut = ", cut (" + std::to_string(numbers.wantedAtCut) + " wanted)";
    line(text, "  %s: %s%s%s", passes.c_str(), vectors(pass.vectors).c_str(), steady ? " each" : "",
         cut.c_str());
  }
}

void figureLines(std::string& text, const FigureNumbers& numbers) {
  line(text, "drawn %s", vectors(numbers.drawn).c_str());
  if (numbers.box) {
    const FigureBox& b = *numbers.box;
    line(text, "box x %.6g to %.6g, y %.6g to %.6g (%.6g x %.6g)", b.left, b.right, b.top, b.bottom,
         b.right - b.left, b.bottom - b.top);
  } else {
    line(text, "box none");
  }
  line(text, "length %.9g", numbers.totalLength);
}

}  // namespace

std::string figureNumbersText(const FigureNumbers& numbers, std::string_view designPath) {
  std::string text = "design " + escapedText(designPath) + "\n";
  elementLines(text, numbers.element);
  dimensionLine(text, numbers);
  passLines(text, numbers);
  figureLines(text, numbers);
  return text;
}

}  // namespace fraktalas
