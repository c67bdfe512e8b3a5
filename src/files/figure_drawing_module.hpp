// The pictures that Cairo and giflib draw live in a module of their own, fraktalas-export.so,
// loaded only when a figure is exported: a headless run that exports nothing never loads Cairo,
// giflib and the twenty-odd libraries they bring. The program reaches the module's drawing through
// its one entry point; tests and benchmarks link the drawing directly.
#pragma once

#include "files/figure_cairo.hpp"
#include "files/figure_gif.hpp"

namespace fraktalas {

struct FigureDrawing {
  decltype(&writeCairoPicture) cairoPicture;
  decltype(&writeFigureGif) gif;
};

// The entry point, by this name: extern "C" const FigureDrawing* fraktalas_figure_drawing().
using FigureDrawingEntry = const FigureDrawing*();
inline constexpr const char* figureDrawingModuleFile = "fraktalas-export.so";
inline constexpr const char* figureDrawingEntry = "fraktalas_figure_drawing";

}  // namespace fraktalas
