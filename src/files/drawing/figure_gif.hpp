// The palette animation of the figure as a GIF: the 640x480 screen that "Vykdyk" shows, drawn
// once, and one frame per clock tick, each the same pixels under that frame's palette. Only the
// files of this folder see giflib.
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/engine.hpp"
#include "files/figure_export.hpp"

namespace fraktalas {

// Delay of frame n (from 0) in hundredths of a second: every frame ends on the hundredth nearest
// to the end of its clock tick, so the delays alternate between 5 and 6 and 18.2 frames make a
// second.
int gifFrameDelay(int frame);

// The phases of the animation's first frame: three units of a RandomUnits seeded with seed.
PalettePhases gifStartingPhases(std::uint32_t seed);

// The settings' background is black or white, their palette screen or screen-exact. Throws
// StreamWriteError (platform/file_writer.hpp) when the stream takes no more, std::runtime_error
// when giflib fails otherwise.
void writeFigureGif(std::FILE* out, const ComputedFigure& figure, const PictureSettings& settings,
                    int frames, std::uint32_t seed);

}  // namespace fraktalas
