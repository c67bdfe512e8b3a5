#include "files/drawing/banded_pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "files/export_palette.hpp"

namespace fraktalas {
namespace {

// A spiral of short vectors that follow each other, in runs of colours that change every few
// vectors, many crossing a band's edge, and a few long vectors that cross every band and each
// other: the picture of one Cairo image is the one to get from any cut into bands.
ComputedFigure spiral() {
  ComputedFigure figure;
  float x = 160, y = 120;
  for (int i = 0; i < 3000; ++i) {
    const double angle = i * 0.05, radius = 2 + i * 0.035;
    const auto nx = static_cast<float>(160 + radius * std::cos(angle));
    const auto ny = static_cast<float>(120 + radius * std::sin(angle));
    figure.lines.push_back({{x, nx, y, ny}, 1 + (i / 7) % 15});
    x = nx;
    y = ny;
  }
  for (int i = 0; i < 12; ++i)
    figure.lines.push_back({{-20.0f + 25 * i, 340.0f - 25 * i, -10, 250}, 1 + i});
  return figure;
}

TEST(BandedPixels, EveryCutIntoBandsDrawsTheOneImagesPicture) {
  const ComputedFigure figure = spiral();
  FigureView view = outputView(320, 240);
  view.lineWidth = 1.5;
  const PictureSettings settings = onOwnPage({}, view.width, view.height);
  const LineLooks looks(settings, figure.lines.size(), 0, 0, 0, view.lineWidth);
  std::vector<std::uint32_t> one;
  drawCairoImage(view.width, view.height, one, [&](cairo_t* context) {
    drawFigureLines(context, figure, view, looks, LineStyle::quick);
  });
  const struct {
    int bands, threads;
  } cuts[] = {{1, 1}, {2, 1}, {7, 3}, {30, 4}, {30, 1}, {240, 1}, {240, 8}, {1000, 2}};
  for (const auto& cut : cuts) {
    const std::vector<std::uint32_t> banded =
        bandedPixels(figure, view, looks, LineStyle::quick, cut.bands, cut.threads);
    ASSERT_EQ(banded.size(), one.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < one.size(); ++i)
      differing += (banded[i] & 0xffffff) != (one[i] & 0xffffff);
    EXPECT_EQ(differing, 0u) << cut.bands << " bands on " << cut.threads << " threads";
  }
  std::size_t lit = 0;
  for (std::uint32_t p : one) lit += (p & 0xffffff) != 0;
  EXPECT_GT(lit, 5000u) << "the spiral and the long vectors are drawn";
}

}  // namespace
}  // namespace fraktalas
