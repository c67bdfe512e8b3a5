// The view beside the picture in the SDL window (platform/view_panel.hpp): the part of the
// window right of the picture, the last picture grown for it placed where the navigation has
// moved since, and two lines of facts and keys under it. It takes the wheel, drags and the keys
// + - and Home while the pointer is over it; nothing of that reaches the program.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "backends/window/view_navigation.hpp"
#include "backends/window/window_view.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas {

class SdlViewPanel final : public ViewPanel {
 public:
  SdlViewPanel(SDL_Window* window, bool withStrip) : window_(window), withStrip_(withStrip) {}
  ~SdlViewPanel() override { SDL_FreeSurface(picture_); }
  SdlViewPanel(const SdlViewPanel&) = delete;
  SdlViewPanel& operator=(const SdlViewPanel&) = delete;

  bool isOpen() const override { return open_; }
  void setOpen(bool open) override;
  std::optional<ViewAsk> ask() const override;
  void show(ViewPicture picture) override;
  void fitWhole() override;
  std::optional<ViewAsk> shown() const override;

  // The width of the output that the picture and the strip take; the panel has the rest.
  int pictureAreaWidth(int outputWidth, int outputHeight, bool broken) const;
  // The panel's place in an output laid out with that picture area.
  void layOut(int pictureArea, int outputWidth, int outputHeight);
  // The event when it is the panel's (at a point of the output, given for a point of the
  // window): true when taken.
  bool takeEvent(const SDL_Event& event, const std::function<SDL_FPoint(int, int)>& toOutput);
  // Whether the panel is to be drawn again.
  bool changed() const { return changed_; }
  // Draws the panel onto the canvas of the output; gives the rectangle drawn.
  SDL_Rect draw(SDL_Surface* canvas);

 private:
  bool over(SDL_FPoint p) const;
  void widenWindow(int by);

  SDL_Window* window_;
  bool withStrip_;
  bool open_ = false;
  view::Rect rect_;       // the panel in the output
  view::Rect shownArea_;  // where its picture goes, in the output: above the facts
  view::ViewNavigation navigation_;
  ViewPicture shown_;  // the last picture, without its pixels
  SDL_Surface* picture_ = nullptr;
  std::optional<SDL_FPoint> dragFrom_;
  unsigned panelHeld_ = 0, programHeld_ = 0;  // the buttons whose press each took
  bool pointerOver_ = false;
  bool changed_ = true;
};

}  // namespace fraktalas
