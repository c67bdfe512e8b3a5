// The module fraktalas-export.so: the drawing with Cairo and giflib, which a headless run that
// exports nothing never loads, nor the twenty-odd libraries they bring. Its one entry point makes
// an InProcessDrawing of its own.
#pragma once

#include "files/figure_drawing.hpp"
#include "platform/module_loader.hpp"

namespace fraktalas {

using MakeFigureDrawing = FigureDrawing*();
inline constexpr ModuleEntry<MakeFigureDrawing> figureDrawingModule{
    "fraktalas-export.so", "fraktalas_make_figure_drawing"};

}  // namespace fraktalas
