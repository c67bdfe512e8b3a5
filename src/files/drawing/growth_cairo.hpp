// The growth side by side, drawn with Cairo on an SVG or PDF page or a PNG image: each panel of
// the layout its pass's figure, clipped to the panel, and its label in small sans-serif type.
#pragma once

#include <cstdio>

#include "files/figure_export.hpp"
#include "files/growth_layout.hpp"

namespace fraktalas {

// format is svg, pdf or png. Throws std::runtime_error when Cairo fails or the stream takes no
// more.
void writeGrowthPicture(std::FILE* out, ExportFormat format, const GrowthLayout& layout,
                        const PictureSettings& settings);

}  // namespace fraktalas
