/*
 * Keeps the area of the picture that the panel spans and turns it into requests and placements.
 * resize must give a size first, since the scale is the area's width divided by the panel's. While
 * fitted, ask leaves the area open and shown takes over the one the grown picture chose; a zoom or
 * a pan ends that.
 */
#include "backends/window/view_navigation.hpp"

#include <algorithm>
#include <cmath>

#include "backends/window/status_strip.hpp"

namespace fraktalas::view {
namespace {

// How far the view may zoom: a pixel there still spans thousands of the doubles near the picture.
constexpr double deepestZoom = 1e10;

}  // namespace

int pictureAreaWidth(int outputWidth, int outputHeight, bool withStrip, bool broken) {
  const int left = std::max(1, outputWidth - narrowestPanel);
  // With a strip, 1920x1080 leaves 1600 for the picture, which fits at factor 2: 1280 wide, and
  // the panel gets 640.
  return std::min(outputWidth, layOut(left, outputHeight, withStrip, broken).picture.w);
}

void ViewNavigation::resize(int width, int height) {
  if (width < 1 || height < 1 || (width == width_ && height == height_)) return;
  const double cx = (area_.left + area_.right) / 2, cy = (area_.top + area_.bottom) / 2;
  // The first size has no scale to keep, so the larger ratio is taken and the whole picture fits:
  // a 320x480 panel gets 2 units a pixel.
  const double unit =
      width_ > 0 ? unitsPerPixel()
                 : std::max(double{Screen::width} / width, double{Screen::height} / height);
  width_ = width;
  height_ = height;
  area_ = {cx - unit * width / 2, cy - unit * height / 2, cx + unit * width / 2,
           cy + unit * height / 2};
}

void ViewNavigation::zoomAbout(double x, double y, double factor) {
  const double unit = unitsPerPixel();
  const double next = std::max(unit / factor, double{Screen::width} / width_ / deepestZoom);
  const double px = area_.left + x * unit, py = area_.top + y * unit;
  // Solves for the edges that leave (px, py) under (x, y): at 1 unit a pixel, factor 2 about x =
  // 160 moves left from 0 to 80, and 80 + 160 * 0.5 is 160 again.
  area_ = {px - x * next, py - y * next, px + (width_ - x) * next, py + (height_ - y) * next};
  fitted_ = false;
}

void ViewNavigation::panBy(double dx, double dy) {
  const double unit = unitsPerPixel();
  area_ = {area_.left - dx * unit, area_.top - dy * unit, area_.right - dx * unit,
           area_.bottom - dy * unit};
  fitted_ = false;
}

// With no cap and 8 passes shown, -1 caps at 7. Then +1 gives 8, and another 9; if the picture
// still shows 8, the next +1 lifts the cap. Without a cap +1 changes nothing.
void ViewNavigation::stepPasses(int step, int deepestShown) {
  if (step < 0) {
    passes_ = std::max(0, passes_.value_or(deepestShown) + step);
  } else if (passes_) {
    // Past the deepest pass the pixels let grow, the cap is the pixels' own again.
    if (*passes_ > deepestShown) {
      passes_.reset();
    } else {
      passes_ = *passes_ + step;
    }
  }
}

void ViewNavigation::shown(const ViewAsk& grown) {
  // A picture that arrives after a zoom, a pan or a resize must not move the view back.
  if (fitted_ && grown.width == width_ && grown.height == height_) area_ = grown.area;
}

std::optional<ViewAsk> ViewNavigation::ask() const {
  if (width_ < 1 || height_ < 1) return std::nullopt;
  return ViewAsk{width_,  height_, fitted_ ? ViewArea{} : area_, passes_, fitted_,
                 byPass_, overlay_};
}

Rect ViewNavigation::placement(const ViewArea& grown) const {
  const double unit = unitsPerPixel();
  const auto at = [&](double v, double origin) { return std::lround((v - origin) / unit); };
  // Edges are rounded, not sizes, so a picture of the present area fills the panel exactly. An
  // older one may reach outside it.
  const long left = at(grown.left, area_.left), top = at(grown.top, area_.top);
  return {static_cast<int>(left), static_cast<int>(top),
          static_cast<int>(at(grown.right, area_.left) - left),
          static_cast<int>(at(grown.bottom, area_.top) - top)};
}

double ViewNavigation::zoom() const { return double{Screen::width} / width_ / unitsPerPixel(); }

}  // namespace fraktalas::view
