#include "files/drawing/growth_cairo.hpp"

#include <fontconfig/fontconfig.h>

#include "files/drawing/cairo_output.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

// Light grey on black, dark grey on white, and light grey where there is no background.
Rgb8 labelColour(ExportBackground background) {
  return expand(Screen::defaultPalette()[background == ExportBackground::white ? 8 : 7]);
}

void drawPanelFigure(cairo_t* context, const GrowthPanel& panel) {
  cairo_save(context);
  cairo_rectangle(context, panel.left, panel.top, panel.width, panel.height);
  cairo_clip(context);
  cairo_translate(context, panel.left, panel.top);
  drawFigureLines(context, *panel.figure, panel.view);
  cairo_restore(context);
}

// Centred on its place, smaller where the panel is too narrow for it.
void drawLabel(cairo_t* context, const GrowthPanel& panel, double size) {
  cairo_set_font_size(context, size);
  cairo_text_extents_t extents;
  cairo_text_extents(context, panel.label.c_str(), &extents);
  const double room = panel.width * 0.95;
  if (extents.x_advance > room) {
    cairo_set_font_size(context, size * room / extents.x_advance);
    cairo_text_extents(context, panel.label.c_str(), &extents);
  }
  cairo_move_to(context, panel.labelX - extents.x_advance / 2, panel.labelY);
  cairo_show_text(context, panel.label.c_str());
}

// Cairo and fontconfig keep the fonts they found until the process ends, unless asked to let them
// go; they would find them again for the next picture.
struct FontRelease {
  ~FontRelease() {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

}  // namespace

void writeGrowthPicture(std::FILE* out, ExportFormat format, const GrowthLayout& layout, ExportBackground background) {
  const FontRelease release;
  writeCairoOutput(out, format, layout.width, layout.height, background, [&](cairo_t* context) {
    for (const GrowthPanel& panel : layout.panels) drawPanelFigure(context, panel);
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    setColour(context, labelColour(background));
    for (const GrowthPanel& panel : layout.panels) drawLabel(context, panel, layout.labelSize);
  });
}

}  // namespace fraktalas
