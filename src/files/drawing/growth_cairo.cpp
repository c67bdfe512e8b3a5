#include "files/drawing/growth_cairo.hpp"

#include <fontconfig/fontconfig.h>

#include <vector>

#include "files/drawing/cairo_output.hpp"
#include "files/export_palette.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

// Light grey on black, dark grey on white, and light grey where there is no background.
Rgb8 labelColour(ExportBackground background) {
  return expand(Screen::defaultPalette()[background == ExportBackground::white ? 8 : 7]);
}

void drawPanelFigure(cairo_t* context, const GrowthPanel& panel, const LineLooks& looks) {
  cairo_save(context);
  cairo_rectangle(context, panel.left, panel.top, panel.width, panel.height);
  cairo_clip(context);
  cairo_translate(context, panel.left, panel.top);
  drawFigureLines(context, *panel.figure, panel.view, looks);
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

void writeGrowthPicture(std::FILE* out, ExportFormat format, const GrowthLayout& layout,
                        const PictureSettings& given) {
  const PictureSettings settings = onOwnPage(given, layout.width, layout.height);
  const FontRelease release;
  std::vector<const ComputedFigure*> figures;
  for (const GrowthPanel& panel : layout.panels) figures.push_back(panel.figure);
  const double longest = taperLongest(settings, figures);
  const int lastPass = layout.panels.empty() ? 0 : layout.panels.back().pass;
  writeCairoOutput(out, format, settings, [&](cairo_t* context) {
    for (const GrowthPanel& panel : layout.panels)
      drawPanelFigure(context, panel,
                      LineLooks(settings, panel.figure->lines.size(), panel.pass, lastPass, longest,
                                panel.view.lineWidth));
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    setColour(context, labelColour(settings.background));
    for (const GrowthPanel& panel : layout.panels) drawLabel(context, panel, layout.labelSize);
  });
}

}  // namespace fraktalas
