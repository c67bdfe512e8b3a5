// The picture in the SDL window: scaled by a whole factor with nearest neighbour and centred (at a
// broken factor, scaled so to the nearest whole one and then smoothly to its size),
// the palette applied, the arrow drawn over it, and the status strip under it. It is drawn
// straight into the window's surface (or, when that is not 32 bits a pixel, into a staging
// surface blitted onto it), only where it changed since the last frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/sdl_view_panel.hpp"
#include "backends/window/shown_picture.hpp"
#include "backends/window/status_strip.hpp"
#include "backends/window/window_view.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

class SdlPresentation {
 public:
  // panel: the view beside the picture, laid out and drawn with it.
  SdlPresentation(const Screen& screen, SDL_Window* window, bool withStrip, SdlViewPanel& panel)
      : screen_(screen), window_(window), withStrip_(withStrip), panel_(panel) {}
  ~SdlPresentation() {
    SDL_FreeSurface(staging_);
    SDL_FreeSurface(sharp_);
  }
  SdlPresentation(const SdlPresentation&) = delete;
  SdlPresentation& operator=(const SdlPresentation&) = delete;

  // Everything is to be drawn again at the next frame.
  void invalidate() { framePending_ = true; }
  // The strip's text, drawn at the next frame.
  void setStatus(const StatusText& status);
  // Whether the window shows something else than the screen with the arrow at pointer.
  bool outdated(std::optional<view::Point> pointer) const;
  // Shows the screen with the arrow at pointer (none: not drawn). False when nothing reached the
  // window: nothing had changed, or there was no surface to draw in (as while it is resized).
  // Throws std::runtime_error when no staging surface can be made.
  bool present(std::optional<view::Point> pointer);
  // Whether the window shows a blank screen (shown_picture.hpp).
  bool showsBlank() const { return shownPicture_.blank(); }
  // The picture pixel under a point of the window.
  view::Point windowToPicture(int x, int y) const;
  // The output pixel under a point of the window.
  SDL_FPoint windowToOutput(int x, int y) const;

 private:
  bool layOut(SDL_Surface* surface);
  SDL_Rect drawChange(SDL_Surface* canvas, const view::Colours& colours, const view::Rect& change,
                      std::optional<view::Point> pointer);
  void update(SDL_Surface* surface, bool everything);
  void drawStatus(SDL_Surface* canvas);

  const Screen& screen_;
  SDL_Window* window_;
  bool withStrip_;
  SdlViewPanel& panel_;
  bool panelWasOpen_ = false;
  int outputW_ = 0, outputH_ = 0;
  view::Layout layout_;
  view::Rect picture_;
  StatusText status_;
  bool statusPending_ = false;
  std::vector<int> columnSource_, rowSource_;  // picture column/row of each drawn pixel
  SDL_Surface* staging_ = nullptr;
  SDL_Surface* sharp_ = nullptr;  // the picture at a whole factor, for one at a broken factor
  view::Rect drawArea_;           // where drawChange puts the picture: picture_, or all of sharp_
  int drawW_ = 0, drawH_ = 0;     // the size of what it draws in
  ShownPicture shownPicture_;
  std::vector<std::uint32_t> rowBuffer_;
  std::vector<SDL_Rect> updated_;

  bool framePending_ = true;
  std::uint64_t shownRevision_ = 0;
  std::optional<view::Point> shownPointer_;
};

}  // namespace fraktalas
