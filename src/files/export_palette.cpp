/*
 * Works out the colours and widths of exported lines so that they can be told from the chosen
 * background. backgroundRgb gives the colour to measure against, or nothing for transparent, and
 * then no contrast is enforced. Screen colours are moved away from the background by standingOut,
 * while gradient and passes colours come from a ramp cut down to its readable part. LineLooks
 * settles in its constructor what the lines of a figure share, and its of then picks the look of
 * one line.
 */
#include "files/export_palette.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "platform/screen.hpp"
#include "platform/word_list.hpp"

namespace fraktalas {

namespace {

// The palettes: a new one is a row here and its case in LineLooks.
constexpr PaletteRow paletteTable[] = {
    {ExportPalette::screen, "screen", "the screen's, 3:1 against the background"},
    {ExportPalette::screenExact, "screen-exact", "the screen's colours as they are"},
    {ExportPalette::ink, "ink", "one colour: --colour (black on white)"},
    {ExportPalette::gradient, "gradient", "an even ramp along the drawing order"},
    {ExportPalette::passes, "passes", "a colour for each vector's pass"},
};

// viridis at tenths.
constexpr std::array<Rgb8, 11> ramp = {{{68, 1, 84},
                                        {72, 36, 117},
                                        {65, 68, 135},
                                        {53, 95, 141},
                                        {42, 120, 142},
                                        {33, 145, 140},
                                        {34, 168, 132},
                                        {68, 191, 112},
                                        {122, 209, 81},
                                        {189, 223, 38},
                                        {253, 231, 37}}};

// Undoes the sRGB transfer curve: a byte becomes a share of linear light from 0 to 1, the form in
// which channels may be weighted and added.
double linear(std::uint8_t c) {
  const double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(Rgb8 c) {
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

std::uint8_t component(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// Along the whole ramp.
Rgb8 fullRamp(double t) {
  const double at = std::clamp(t, 0.0, 1.0) * (ramp.size() - 1);
  // At t = 1 the position is 10, which has no right neighbour; held to 9, it mixes with f = 1 and
  // gives the last entry exactly. For t = 0.25 the position is 2.5, so red lies halfway between 65
  // and 53, at 59.
  const std::size_t i = std::min(static_cast<std::size_t>(at), ramp.size() - 2);
  const double f = at - static_cast<double>(i);
  const auto mix = [f](std::uint8_t a, std::uint8_t b) { return component(a + (b - a) * f); };
  return {mix(ramp[i].red, ramp[i + 1].red), mix(ramp[i].green, ramp[i + 1].green),
          mix(ramp[i].blue, ramp[i + 1].blue)};
}

struct RampPart {
  double from = 0, to = 1;
};

// The part of the ramp that stands out on the background: one end of the ramp is dark, the other
// light, and the contrast falls monotonically towards the background's end.
RampPart rampPart(ExportBackground background) {
  const auto against = backgroundRgb(background);
  if (!against) return {};
  constexpr int steps = 1000;
  // Starts inside out, so that the first t that passes sets both ends. On white the light end is
  // cut off, on black the dark one.
  RampPart part{1, 0};
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    if (contrastRatio(fullRamp(t), *against) < leastContrast) continue;
    part.from = std::min(part.from, t);
    part.to = std::max(part.to, t);
  }
  return part;
}

// The taper's factor of a vector's width: the square root of its length over the longest, in
// sixteenths, from a quarter to the whole, so that runs of one width stay long.
double taperFactor(const VectorRec& v, double longest) {
  const double length = std::hypot(double(v.x2) - v.x1, double(v.y2) - v.y1);
  // With no longest vector, or a length that is not finite, the line keeps its full width; the
  // negated test also catches a NaN.
  if (!(longest > 0) || !std::isfinite(length)) return 1;
  // A vector a quarter as long as the longest gets sqrt(0.25) = 0.5, or 8 sixteenths. At a tenth,
  // 0.316 * 16 = 5.06 rounds to 5, so 0.3125.
  return std::clamp(std::round(std::sqrt(length / longest) * 16) / 16, 0.25, 1.0);
}

}  // namespace

std::span<const PaletteRow> exportPalettes() { return paletteTable; }

std::optional<ExportPalette> exportPaletteNamed(std::string_view name) {
  for (const PaletteRow& row : paletteTable)
    if (name == row.name) return row.palette;
  return std::nullopt;
}

const char* exportPaletteName(ExportPalette palette) {
  for (const PaletteRow& row : paletteTable)
    if (row.palette == palette) return row.name;
  return "";
}

std::string exportPaletteNames() {
  std::vector<std::string> names;
  for (const PaletteRow& row : paletteTable) names.emplace_back(row.name);
  return listedWords(names, " or ");
}

// The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
// black from dividing by zero: white on black is 1.05 / 0.05 = 21.
double contrastRatio(Rgb8 a, Rgb8 b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb8 standingOut(Rgb8 colour, Rgb8 background) {
  if (contrastRatio(colour, background) >= leastContrast) return colour;
  // The background counts as light when black shows better on it than white. The two contrasts
  // multiply to 21, so the better one is at least 4.58, and the far end of the search below is
  // sure to reach leastContrast.
  const bool light = contrastRatio(background, Rgb8{}) > contrastRatio(background, {255, 255, 255});
  // White on white is black, the screen's ink on paper; black on black lightens to grey below.
  if (light && colour == background) return Rgb8{};
  // Towards black by a factor, or towards white by a share: the least change that stands out,
  // by bisection (the contrast grows monotonically with the change).
  const auto changed = [&](double f) {
    const auto one = [&](std::uint8_t c) {
      return component(light ? c * (1 - f) : c + (255 - c) * f);
    };
    return Rgb8{one(colour.red), one(colour.green), one(colour.blue)};
  };
  // high stays at a change that stands out and low at one that does not; thirty halvings narrow
  // the gap to about a billionth, far under one step of a channel. Only high may be returned.
  double low = 0, high = 1;
  for (int i = 0; i < 30; ++i) {
    const double mid = (low + high) / 2;
    (contrastRatio(changed(mid), background) >= leastContrast ? high : low) = mid;
  }
  return changed(high);
}

std::optional<Rgb8> backgroundRgb(ExportBackground background) {
  switch (background) {
    case ExportBackground::white:
      return Rgb8{255, 255, 255};
    case ExportBackground::black:
      return expand(Screen::defaultPalette()[0]);
    case ExportBackground::transparent:
      break;
  }
  return std::nullopt;
}

std::array<Rgb8, 16> screenColours(ExportPalette palette, ExportBackground background) {
  const auto against = backgroundRgb(background);
  std::array<Rgb8, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb8 exact = expand(Screen::defaultPalette()[i]);
    colours[i] =
        palette == ExportPalette::screenExact || !against ? exact : standingOut(exact, *against);
  }
  return colours;
}

Rgb8 rampColour(double t, ExportBackground background) {
  // Worked out once, since finding a part samples the ramp 1001 times. The entries are indexed by
  // the enum's value below, so their order has to follow that of ExportBackground.
  static const std::array<RampPart, 3> parts = {rampPart(ExportBackground::black),
                                                rampPart(ExportBackground::white),
                                                rampPart(ExportBackground::transparent)};
  const RampPart part = parts[static_cast<std::size_t>(background)];
  return fullRamp(part.from + (part.to - part.from) * std::clamp(t, 0.0, 1.0));
}

// Keeps a reference to the settings, which must therefore outlive this object. A lone pass, with
// lastPass 0, takes the far end of the ramp instead of dividing by zero.
LineLooks::LineLooks(const PictureSettings& settings, std::size_t lines, int pass, int lastPass,
                     double longest, double viewWidth)
    : settings_(settings),
      lines_(lines),
      screen_(screenColours(settings.palette, settings.background)),
      passColour_(rampColour(lastPass > 0 ? double(pass) / lastPass : 1, settings.background)),
      longest_(longest),
      width_(settings.lineWidth.value_or(viewWidth)) {}

LineLook LineLooks::of(std::size_t index, const FigureLine& line) const {
  LineLook look{{}, settings_.taper ? width_ * taperFactor(line.vector, longest_) : width_};
  switch (settings_.palette) {
    case ExportPalette::screen:
    case ExportPalette::screenExact:
      look.colour = screen_[static_cast<std::size_t>(line.colour & 15)];
      break;
    case ExportPalette::ink:
      look.colour = settings_.ink.value_or(
          settings_.background == ExportBackground::black ? Rgb8{255, 255, 255} : Rgb8{});
      break;
    case ExportPalette::gradient:
      // The first line gets 0 and the last 1: of five lines, index 2 gets 2 / 4 = 0.5. A single
      // line gets 0, as the divisor would be zero.
      look.colour =
          rampColour(lines_ > 1 ? double(index) / double(lines_ - 1) : 0, settings_.background);
      break;
    case ExportPalette::passes:
      look.colour = passColour_;
      break;
  }
  return look;
}

double longestVector(std::span<const ComputedFigure* const> figures) {
  double longest = 0;
  for (const ComputedFigure* figure : figures)
    for (const FigureLine& line : figure->lines) {
      const VectorRec& v = line.vector;
      const double length = std::hypot(double(v.x2) - v.x1, double(v.y2) - v.y1);
      // An infinite length would become the maximum and push the finite lines down to the thinnest
      // taper.
      if (std::isfinite(length)) longest = std::max(longest, length);
    }
  return longest;
}

double taperLongest(const PictureSettings& settings,
                    std::span<const ComputedFigure* const> figures) {
  return settings.taper ? longestVector(figures) : 0;
}

}  // namespace fraktalas
