// The growth as a GIF of the 640x480 screen: one frame a step, each the screen that "Vykdyk"
// leaves with the step's count (the figure's lines on a bare screen in the default palette), held
// a second, looping. A frame after the first holds only the box where its pixels differ from the
// frame before.
#pragma once

#include <cstdio>
#include <span>

#include "engine/figure_numbers.hpp"
#include "files/figure_export.hpp"

namespace fraktalas {

constexpr int growthFrameDelay = 100;  // hundredths of a second

// background is black or white: the colour of index 0. Throws std::runtime_error when giflib
// fails or the stream takes no more.
void writeGrowthGif(std::FILE* out, std::span<const GrowthStep> steps,
                    const PictureSettings& settings);

}  // namespace fraktalas
