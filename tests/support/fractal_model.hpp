// An independent model of the figure, for checking whole runs: the element moved so that its
// leftmost end point is the origin, each pass laying the element on every vector by an angle and
// a scale (in double precision), and the figure drawn in the colours of its slots.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/program_state.hpp"
#include "platform/screen.hpp"

namespace fraktalas::testing {

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ModelElement {
  std::vector<Segment> vectors;  // origin at the leftmost end point
  double width = 0;
};

// The elements of these tests have a single leftmost end point.
inline ModelElement modelElement(const ProgramState& state) {
  ModelElement model;
  double originX = 1e9, originY = 0, right = -1e9;
  for (int i = 1; i <= state.elementCount; ++i) {
    const VectorRec& e = state.element[i];
    if (e.x1 < originX) originX = e.x1, originY = e.y1;
    if (e.x2 < originX) originX = e.x2, originY = e.y2;
    right = std::max({right, double(e.x1), double(e.x2)});
  }
  for (int i = 1; i <= state.elementCount; ++i) {
    const VectorRec& e = state.element[i];
    model.vectors.push_back({e.x1 - originX, e.y1 - originY, e.x2 - originX, e.y2 - originY});
  }
  model.width = right - originX;
  return model;
}

// The base (0, 0)-(width, 0) turned and scaled onto v, applied to the element.
inline void layOn(const Segment& v, const ModelElement& element, std::vector<Segment>& out) {
  const double angle = std::atan2(v.y2 - v.y1, v.x2 - v.x1);
  const double scale = std::hypot(v.x2 - v.x1, v.y2 - v.y1) / element.width;
  const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
  for (const Segment& e : element.vectors) {
    out.push_back({v.x1 + e.x1 * c - e.y1 * s, v.y1 + e.x1 * s + e.y1 * c,  //
                   v.x1 + e.x2 * c - e.y2 * s, v.y1 + e.x2 * s + e.y2 * c});
  }
}

// The final contour grown from one start vector (no limit: the runs here stay below it).
inline std::vector<Segment> growFigure(const VectorRec& start, const ModelElement& element,
                                       int passes) {
  std::vector<Segment> contour{{start.x1, start.y1, start.x2, start.y2}};
  for (int pass = 1; pass <= passes; ++pass) {
    std::vector<Segment> next;
    for (const Segment& v : contour) layOn(v, element, next);
    contour = std::move(next);
  }
  return contour;
}

inline int slotColour(int slot, double width) {
  return static_cast<int>(std::nearbyint(std::fabs(std::sin(slot / width)) * 14 + 1));
}

// The screen that "Vykdyk" should show for this state: every start vector's figure, in order.
inline Screen modelFigureScreen(const ProgramState& state) {
  Screen screen;
  const ModelElement element = modelElement(state);
  for (int s = 1; s <= state.startCount; ++s) {
    const std::vector<Segment> figure =
        growFigure(state.startContour[s], element, state.iterationCount);
    for (std::size_t i = 0; i < figure.size(); ++i) {
      const Segment& v = figure[i];
      screen.drawLine(v.x1, v.y1, v.x2, v.y2, slotColour(static_cast<int>(i) + 1, element.width));
    }
  }
  return screen;
}

struct PixelComparison {
  int lit = 0;        // pixels not black in the expected screen
  int different = 0;  // pixels whose colours differ
};

inline PixelComparison comparePixels(const Screen& actual, const Screen& expected) {
  PixelComparison result;
  for (std::size_t i = 0; i < expected.pixels().size(); ++i) {
    result.lit += expected.pixels()[i] != 0;
    result.different += expected.pixels()[i] != actual.pixels()[i];
  }
  return result;
}

}  // namespace fraktalas::testing
