// The view beside the picture in the page (platform/view_panel.hpp): a canvas of its own beside
// or under the 640x480 one (web/view_panel.js lays it out, takes the wheel, pinches, drags and its
// buttons, and draws the lines it is handed with the browser's Canvas 2D on a worker). Here are
// where it looks (backends/window/view_navigation.hpp, as in the window), the last picture's
// facts, and what the page is told: the lines of each picture, where it looks now and the facts
// line. Whether it is open the page keeps in its storage. No emscripten type appears here.
#pragma once

#include <optional>

#include "backends/window/view_navigation.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas {

class WebViewPanel final : public ViewPanel {
 public:
  // Open when the page kept it open; the page's events reach this panel until it is destroyed.
  WebViewPanel();
  ~WebViewPanel() override;
  WebViewPanel(const WebViewPanel&) = delete;
  WebViewPanel& operator=(const WebViewPanel&) = delete;

  bool isOpen() const override { return open_; }
  void setOpen(bool open) override;
  std::optional<ViewAsk> ask() const override;
  void show(ViewPicture picture) override;
  void fitWhole() override;
  std::optional<ViewAsk> shown() const override;

  // The page's panel: its picture's size in device pixels, and what was done over it.
  void resize(int width, int height);
  view::ViewNavigation& navigation() { return navigation_; }
  int deepestShown() const { return shown_.deepestPass; }
  // Tells the page where the panel looks now and the facts line; wakes the run to grow anew.
  void moved();

 private:
  bool open_ = false;
  view::ViewNavigation navigation_;
  // On one thread the growth holds the page up while it runs: it waits until the view has been
  // still for a moment, and meanwhile the panel asks for what it asked before.
  double movedAt_ = 0;
  mutable std::optional<ViewAsk> settled_;
  ViewPicture shown_;  // the last picture, without its lines
  bool drawn_ = false;
};

}  // namespace fraktalas
