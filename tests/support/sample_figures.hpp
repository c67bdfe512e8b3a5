// Figures for the export tests: a snowflake (the Koch curve grown four times on a triangle, all
// within the screen) and a single short line.
#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace fraktalas::testing {

inline const std::vector<VectorRec> kochElement = {
    {50, 170, 250, 250}, {170, 230, 250, 150}, {230, 290, 150, 250}, {290, 410, 250, 250}};
inline const std::vector<VectorRec> triangleContour = {
    {145, 505, 135, 135}, {505, 325, 135, 445}, {325, 145, 445, 135}};

inline ComputedFigure snowflakeFigure() { return computeFigure(kochElement, triangleContour, 4); }

// One vector with no passes: the line itself, in colour 15.
inline ComputedFigure shortLineFigure() {
  const std::vector<VectorRec> line = {{300, 340, 200, 210}};
  return computeFigure(kochElement, line, 0);
}

// The figure's lines drawn on a bare screen, as "Vykdyk" shows them.
inline void drawOnScreen(Screen& screen, const ComputedFigure& figure) {
  for (const FigureLine& line : figure.lines)
    screen.drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
}

}  // namespace fraktalas::testing
