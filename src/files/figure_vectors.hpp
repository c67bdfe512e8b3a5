// The figure's exact vectors as data (docs/vectors-format.md): every vector in drawing order with
// the colour of its slot, each number written so that it reads back as the same float. The
// `.vectors.json` document carries the design and the counts beside them; the `.csv` table is
// the vectors alone. Both are rows of the export-format table (figure_export.cpp), which writes
// them.
#pragma once

#include <string>
#include <string_view>

#include "engine/deep_figure.hpp"
#include "engine/engine.hpp"
#include "files/design.hpp"

namespace fraktalas {

inline constexpr std::string_view vectorsFormatName = "fraktalas-vectors";
inline constexpr int vectorsFormatVersion = 1;

// What a view's vectors are: the rectangle of the picture shown, in output pixels of width x
// height; complete unless the budget stopped the growth (the figure's overflow).
struct VectorsView {
  ViewRect rect;
  int width = 0, height = 0;
};

// design is the one the figure was computed from, with the iteration count it was computed with;
// view, when the figure is a view's.
std::string figureVectorsJson(const Design& design, const ComputedFigure& figure,
                              const VectorsView* view = nullptr);
std::string figureVectorsCsv(const ComputedFigure& figure);

}  // namespace fraktalas
