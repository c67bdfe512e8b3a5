// What a drawing of a picture takes besides the figure and where it lands: the page around the
// picture, the background, the palette the lines are coloured with and how wide they are. The
// export's settings (figure_export.hpp) become these, in the output's own units.
#pragma once

#include <optional>

#include "platform/rgb8.hpp"

namespace fraktalas {

enum class ExportBackground { black, white, transparent };

// Each a row of the palette table (export_palette.cpp).
enum class ExportPalette { screen, screenExact, ink, gradient, passes };

// The surface, and the place of the picture on it: the picture's own size at (0, 0), or a sheet
// of paper with the picture centred inside its margins.
struct PicturePage {
  double width = 0, height = 0;
  double left = 0, top = 0;  // the picture's corner
};

struct PictureSettings {
  PicturePage page;
  ExportBackground background = ExportBackground::black;
  ExportPalette palette = ExportPalette::screen;
  std::optional<Rgb8> ink;          // the ink palette's colour; nothing: black on white, else white
  std::optional<double> lineWidth;  // in output units; nothing: a screen pixel of the frame
  bool taper = false;               // later passes' (shorter) vectors thinner
  bool millimetres = false;         // SVG: the page's units are millimetres
  bool plotter = false;             // SVG: one colour, continuous polylines, no background
  bool fit = false;                 // GIF: the figures' box fills the page (its view, not given)
  bool placed = false;              // GIF: the figure is in the page's units already (a view's)
  bool redrawn = false;             // GIF: drawn at the page's size, not the screen's pixels
};

}  // namespace fraktalas
