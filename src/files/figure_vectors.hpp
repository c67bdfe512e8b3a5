// The figure's exact vectors as data (docs/vectors-format.md): every vector in drawing order with
// the colour of its slot, each number written so that it reads back as the same float. The
// `.vectors.json` document carries the design and the counts beside them; the `.csv` table is
// the vectors alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "files/design.hpp"
#include "files/figure_export.hpp"

namespace fraktalas {

enum class VectorsFormat { json, csv };

inline constexpr std::string_view vectorsFormatName = "fraktalas-vectors";
inline constexpr int vectorsFormatVersion = 1;

// ".vectors.json" or ".csv" at the end of the name, in any case; nothing for another.
std::optional<VectorsFormat> vectorsFormatFor(std::string_view path);

// design is the one the figure was computed from, with the iteration count it was computed with.
std::string figureVectorsJson(const Design& design, const ComputedFigure& figure);
std::string figureVectorsCsv(const ComputedFigure& figure);

// Writes whole or not at all, in the format of the name. Throws ExportError for a name of
// neither format or for picture settings (a size, a fit, a background, the GIF's frames or seed),
// before anything is written, and FileWriteError when the file cannot be written.
void writeFigureVectors(const std::string& path, const Design& design, const ComputedFigure& figure,
                        const ExportSettings& settings = {});

}  // namespace fraktalas
