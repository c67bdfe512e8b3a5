// The view's picture drawn in horizontal bands side by side: each band is a Cairo image over its
// own rows of the picture, drawing the vectors that come within reach of it, so that its pixels
// are those that one image of the whole picture gets. Only the files of this folder include it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.hpp"
#include "files/drawing/cairo_output.hpp"
#include "files/figure_view.hpp"

namespace fraktalas {

// The figure on black as drawFigureLines draws it, as pixels 0x00RRGGBB row by row, in bands of
// about equal height (at least 1) drawn by up to `threads` threads. Throws std::runtime_error when
// Cairo fails.
std::vector<std::uint32_t> bandedPixels(const ComputedFigure& figure, const FigureView& view,
                                        const LineLooks& looks, LineStyle style, int bands,
                                        int threads);

// How many bands and threads a picture of so many lines is worth on this machine's cores.
struct BandCut {
  int bands = 1, threads = 1;
};
BandCut bandCutFor(std::size_t lines, int height);

}  // namespace fraktalas
