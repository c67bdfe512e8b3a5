// Where the view beside the picture looks: the area of the picture across the panel's pixels,
// which the wheel zooms about the pointer, a drag pans and Home fits to the whole figure again,
// and the deepest pass shown, which + and - step; where a picture grown for an earlier area lands
// in the panel now; and how the window splits between the picture and the panel. Knows no SDL.
#pragma once

#include <optional>

#include "backends/window/window_view.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas::view {

// The narrowest panel beside the picture, in output pixels.
constexpr int narrowestPanel = 320;

// The picture keeps the whole scale it has in the output less the narrowest panel; the panel
// takes the rest of the width, from the picture's right.
// broken: the picture at a broken factor where one fits better (layOut).
int pictureAreaWidth(int outputWidth, int outputHeight, bool withStrip, bool broken = false);

class ViewNavigation {
 public:
  // The panel's picture area in pixels; the area keeps its middle and its scale.
  void resize(int width, int height);
  // Back to the whole figure: the next picture grown shows it, and so on until a zoom or a pan.
  void fitWhole() { fitted_ = true; }
  // factor above 1 zooms in, about the panel pixel (x, y), which stays on the same point.
  void zoomAbout(double x, double y, double factor);
  // The picture follows the pointer by (dx, dy) panel pixels.
  void panBy(double dx, double dy);
  // One pass less than the deepest the last picture shows (-1), or one more (+1) up to the depth
  // the pixels ask for, where the cap goes back to none.
  void stepPasses(int step, int deepestShown);
  void toggleByPass() { byPass_ = !byPass_; }
  void toggleOverlay() { overlay_ = !overlay_; }
  // A picture grown for a fitted ask shows the area it fitted: taken as the area.
  void shown(const ViewAsk& grown);

  std::optional<ViewAsk> ask() const;
  // Where a picture grown for that area lies in the panel now, in panel pixels.
  Rect placement(const ViewArea& grown) const;
  // How many times the panel magnifies the 640x480 picture.
  double zoom() const;
  bool fitted() const { return fitted_; }
  // The area of the picture across the panel now.
  const ViewArea& area() const { return area_; }

 private:
  double unitsPerPixel() const { return (area_.right - area_.left) / width_; }

  int width_ = 0, height_ = 0;
  ViewArea area_{0, 0, Screen::width, Screen::height};
  std::optional<int> passes_;
  bool fitted_ = true;
  bool byPass_ = false, overlay_ = false;
};

}  // namespace fraktalas::view
