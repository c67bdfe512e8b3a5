// The figure's exact vectors as data (docs/vectors-format.md): every vector in drawing order with
// the colour of its slot, each number written so that it reads back as the same float. The
// `.vectors.json` document carries the design and the counts beside them; the `.csv` table is
// the vectors alone. Both are rows of the export-format table (figure_export.cpp), which writes
// them.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "files/design.hpp"

namespace fraktalas {

inline constexpr std::string_view vectorsFormatName = "fraktalas-vectors";
inline constexpr int vectorsFormatVersion = 1;

// design is the one the figure was computed from, with the iteration count it was computed with.
std::string figureVectorsJson(const Design& design, const ComputedFigure& figure);
std::string figureVectorsCsv(const ComputedFigure& figure);

}  // namespace fraktalas
