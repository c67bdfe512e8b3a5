// The colours and widths of exported lines. Every palette but screen-exact keeps each line at
// least 3:1 against the background (WCAG's contrast ratio for graphics), so that no vector
// vanishes on white or fades into black: the screen palette darkens (on white) or lightens (on
// black) the screen's colours that stand under it, white on white becomes black; the ramp of the
// gradient and passes palettes is the part of a viridis-like ramp that stands out.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "files/picture_settings.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas {

constexpr double leastContrast = 3;

struct PaletteRow {
  ExportPalette palette;
  const char* name;   // as --palette takes it
  const char* words;  // for the usage text, at most 45 characters
};
std::span<const PaletteRow> exportPalettes();
std::optional<ExportPalette> exportPaletteNamed(std::string_view name);
const char* exportPaletteName(ExportPalette palette);
// "screen, screen-exact, ink, gradient or passes".
std::string exportPaletteNames();

// WCAG 2's contrast ratio, 1 to 21.
double contrastRatio(Rgb8 a, Rgb8 b);
// The colour itself where it stands 3:1 against the background; otherwise as little darker (on a
// light background) or lighter (on a dark one) as makes it; on a light background its own colour
// (white on white) becomes black.
Rgb8 standingOut(Rgb8 colour, Rgb8 background);
// White, the screen's black, or nothing for transparent.
std::optional<Rgb8> backgroundRgb(ExportBackground background);
// The screen's 16 colours as the palette shows them on the background: screen-exact's and those
// on no background unchanged, the others' standing out. A line takes the one of its low 4 bits.
std::array<Rgb8, 16> screenColours(ExportPalette palette, ExportBackground background);
// t from 0 to 1 along the ramp, kept to the part that stands out on the background.
Rgb8 rampColour(double t, ExportBackground background);

struct LineLook {
  Rgb8 colour;
  double width = 1;
  bool operator==(const LineLook&) const = default;
};

// The look of each line of one figure in a picture.
class LineLooks {
 public:
  // The figure is of `pass` among passes 0 to lastPass; longest is the longest vector of the
  // picture in screen units (for the taper); viewWidth the view's line width.
  LineLooks(const PictureSettings& settings, std::size_t lines, int pass, int lastPass,
            double longest, double viewWidth);
  LineLook of(std::size_t index, const FigureLine& line) const;

 private:
  const PictureSettings& settings_;
  std::size_t lines_;
  std::array<Rgb8, 16> screen_;
  Rgb8 passColour_;
  double longest_, width_;
};

// The longest finite vector of the figures, in screen units; 0 for none.
double longestVector(std::span<const ComputedFigure* const> figures);
// The longest that LineLooks takes: longestVector where the settings taper, else 0, which no
// look then reads; the lines are measured only for the taper.
double taperLongest(const PictureSettings& settings,
                    std::span<const ComputedFigure* const> figures);

}  // namespace fraktalas
