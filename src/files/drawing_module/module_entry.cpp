// The one entry point of fraktalas-export.so.
#include "files/figure_drawing_module.hpp"

namespace {

constexpr fraktalas::FigureDrawing drawing{&fraktalas::writeCairoPicture, &fraktalas::writeFigureGif};

}  // namespace

extern "C" __attribute__((visibility("default"))) const fraktalas::FigureDrawing* fraktalas_figure_drawing() {
  return &drawing;
}
