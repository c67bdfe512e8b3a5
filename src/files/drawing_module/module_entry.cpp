// The one entry point of fraktalas-export.so.
#include <type_traits>

#include "files/drawing/in_process_drawing.hpp"
#include "files/drawing_module/figure_drawing_module.hpp"

extern "C" __attribute__((visibility("default"))) fraktalas::FigureDrawing*
fraktalas_make_figure_drawing() {
  return new fraktalas::InProcessDrawing();
}

// The type the program casts the entry point to.
static_assert(
    std::is_same_v<decltype(fraktalas_make_figure_drawing), fraktalas::MakeFigureDrawing>);
