/*
 * Shows a second picture to the right of the main one and lets the pointer and keys move it. ask()
 * gives the picture the navigation wants, show() brings one back, and until the next arrives
 * draw() places the last one wherever the navigation has moved since. layOut() sets the rectangles
 * that over(), the events and draw() measure against, so it has to run after opening and after a
 * change of the output's size. What alters the view sets changed_, and draw() clears it.
 */
#include "backends/sdl/sdl_view_panel.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "backends/window/status_strip.hpp"
#include "backends/window/view_facts.hpp"

namespace fraktalas {
namespace {

constexpr double wheelStep = 1.25;  // the zoom of one notch of the wheel
const char* const keysLine =
    "wheel zooms  drag pans  + - passes  c colours  o last pass  Home whole  Ctrl+L closes";

// SDL counts buttons from 1, so left has the mask 2 and right the mask 8. A number of 32 or more
// would shift past the word and gets no bit.
unsigned buttonBit(Uint8 button) { return button < 32 ? 1u << button : 0; }

// The desktop mask contains the bit of plain full screen as well, so either kind passes the test.
bool fullscreen(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace

void SdlViewPanel::setOpen(bool open) {
  if (open == open_) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Opening asks for as much room again as the picture takes now; closing gives back the width of
  // the last layout, which rect_ keeps until layOut() runs again.
  const int panel = open ? view::layOut(width, height, withStrip_).picture.w : rect_.w;
  open_ = open;
  changed_ = true;
  // takeEvent() ignores everything while closed, so a release that came then would leave this drag
  // and these buttons held.
  dragFrom_.reset();
  panelHeld_ = 0;
  if (open) navigation_.fitWhole();
  if (!fullscreen(window_)) widenWindow(open ? panel : -panel);
}

// As far as the desktop has room, moved left where the wider window would run past its edge;
// the picture keeps its scale, and the panel is what is left.
void SdlViewPanel::widenWindow(int by) {
  int width = 0, height = 0, x = 0, y = 0;
  SDL_GetWindowSize(window_, &width, &height);
  SDL_GetWindowPosition(window_, &x, &y);
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable{x, y, width + by, height};
  // Without known bounds the fallback starts at the window and is wide enough for it, so nothing
  // is moved below.
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0)
    usable = {x, y, std::max(width + by, width), height};
  // The upper bound is at least the present width, so opening never shrinks a window. Width 640
  // widened by 640 on a desktop 1024 wide gives 1024, which leaves 384 for the panel.
  const int wanted = std::clamp(width + by, 1, std::max(usable.w, width));
  SDL_SetWindowSize(window_, wanted, height);
  if (x + wanted > usable.x + usable.w)
    SDL_SetWindowPosition(window_, std::max(usable.x, usable.x + usable.w - wanted), y);
}

std::optional<ViewAsk> SdlViewPanel::ask() const {
  return open_ ? navigation_.ask() : std::nullopt;
}

void SdlViewPanel::show(ViewPicture picture) {
  // A picture that arrives after closing is dropped.
  if (!open_) return;
  navigation_.shown(picture.ask);
  SDL_FreeSurface(picture_);
  picture_ = nullptr;
  const ViewAsk& ask = picture.ask;
  // The copy below reads width times height pixels, so a picture with any other count is not
  // copied; picture_ then stays null and draw() shows only the facts on black.
  if (!picture.pixels.empty() &&
      picture.pixels.size() == static_cast<std::size_t>(ask.width) * ask.height) {
    picture_ =
        SDL_CreateRGBSurfaceWithFormat(0, ask.width, ask.height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (picture_) {
      // Copied row by row, since the surface's pitch may be wider than ask.width pixels.
      for (int y = 0; y < ask.height; ++y)
        std::copy_n(
            picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * ask.width, ask.width,
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture_->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * picture_->pitch));
    }
  }
  picture.pixels.clear();
  shown_ = std::move(picture);
  changed_ = true;
}

std::optional<ViewAsk> SdlViewPanel::shown() const {
  if (!open_ || !picture_) return std::nullopt;
  return shown_.ask;
}

void SdlViewPanel::fitWhole() {
  navigation_.fitWhole();
  changed_ = true;
}

int SdlViewPanel::pictureAreaWidth(int outputWidth, int outputHeight, bool broken) const {
  return open_ ? view::pictureAreaWidth(outputWidth, outputHeight, withStrip_, broken)
               : outputWidth;
}

void SdlViewPanel::layOut(int pictureArea, int outputWidth, int outputHeight) {
  rect_ =
      open_ ? view::Rect{pictureArea, 0, outputWidth - pictureArea, outputHeight} : view::Rect{};
  // In an output lower than the strip the facts take all of it, and the picture's height is 0, not
  // negative.
  const int facts = std::min(view::stripHeight, rect_.h);
  shownArea_ = {rect_.x, rect_.y, rect_.w, rect_.h - facts};
  navigation_.resize(shownArea_.w, shownArea_.h);
  changed_ = true;
}

// The right and bottom edges lie outside, and so do the lines of facts.
bool SdlViewPanel::over(SDL_FPoint p) const {
  return open_ && p.x >= shownArea_.x && p.x < shownArea_.x + shownArea_.w && p.y >= shownArea_.y &&
         p.y < shownArea_.y + shownArea_.h;
}

bool SdlViewPanel::takeEvent(const SDL_Event& event,
                             const std::function<SDL_FPoint(int, int)>& toOutput) {
  if (!open_) return false;
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const SDL_FPoint p = toOutput(event.motion.x, event.motion.y);
      pointerOver_ = over(p);
      if (dragFrom_) {
        // Pans by the step since the last motion, not since the press; this goes on outside the
        // panel until the left button is let go.
        navigation_.panBy(p.x - dragFrom_->x, p.y - dragFrom_->y);
        dragFrom_ = p;
        changed_ = true;
      }
      // A drag that the editor began goes on reaching it over the panel.
      return dragFrom_.has_value() || (pointerOver_ && programHeld_ == 0);
    }
    case SDL_MOUSEBUTTONDOWN: {
      const SDL_FPoint p = toOutput(event.button.x, event.button.y);
      // While the program holds a button, further presses are its own too, even over the panel.
      if (!over(p) || programHeld_ != 0) {
        programHeld_ |= buttonBit(event.button.button);
        return false;
      }
      panelHeld_ |= buttonBit(event.button.button);
      if (event.button.button == SDL_BUTTON_LEFT) dragFrom_ = p;
      return true;
    }
    case SDL_MOUSEBUTTONUP: {
      // A button goes back to whoever took its press.
      const unsigned bit = buttonBit(event.button.button);
      programHeld_ &= ~bit;
      if (!(panelHeld_ & bit)) return false;
      panelHeld_ &= ~bit;
      if (event.button.button == SDL_BUTTON_LEFT) dragFrom_.reset();
      return true;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const SDL_FPoint p = toOutput(x, y);
      // A sideways turn over the panel is taken but zooms nothing.
      if (!over(p) || event.wheel.y == 0) return over(p);
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      // The point is relative to the picture's area. Two notches zoom by 1.25 * 1.25 = 1.5625, one
      // notch back by 0.8.
      navigation_.zoomAbout(p.x - shownArea_.x, p.y - shownArea_.y, std::pow(wheelStep, notches));
      changed_ = true;
      return true;
    }
    case SDL_TEXTINPUT: {
      // Text has no position of its own, so the last motion event decides whose it is.
      if (!pointerOver_) return false;
      const std::string_view text = event.text.text;
      if (text == "c" || text == "C") {
        navigation_.toggleByPass();
      } else if (text == "o" || text == "O") {
        navigation_.toggleOverlay();
      } else if (text == "+" || text == "-" || text == "=") {
        navigation_.stepPasses(text == "-" ? -1 : 1, shown_.deepestPass);
      } else {
        return false;
      }
      changed_ = true;
      return true;
    }
    case SDL_KEYDOWN:
      if (!pointerOver_ || event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) return false;
      if (event.key.keysym.sym == SDLK_HOME) {
        fitWhole();
        return true;
      }
      // + - c o arrive as text; their key presses are the panel's too.
      switch (event.key.keysym.sym) {
        // Taken without doing anything: the change comes with SDL_TEXTINPUT, and a press passed on
        // would reach the program as well.
        case SDLK_PLUS:
        case SDLK_MINUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
        case SDLK_KP_MINUS:
        case SDLK_c:
        case SDLK_o:
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

SDL_Rect SdlViewPanel::draw(SDL_Surface* canvas) {
  // Cleared before the early return, or a closed panel would report a change at every frame.
  changed_ = false;
  if (!open_ || rect_.w < 1 || rect_.h < 1) return {0, 0, 0, 0};
  const SDL_Rect panel{rect_.x, rect_.y, rect_.w, rect_.h};
  SDL_FillRect(canvas, &panel, SDL_MapRGB(canvas->format, 0, 0, 0));
  if (picture_) {
    const view::Rect at = navigation_.placement(shown_.ask.area);
    SDL_Rect target{shownArea_.x + at.x, shownArea_.y + at.y, at.w, at.h};
    SDL_Rect clip{shownArea_.x, shownArea_.y, shownArea_.w, shownArea_.h};
    // Keeps a panned or enlarged picture off the main picture and the facts; the canvas is shared,
    // so the clip is lifted again afterwards.
    SDL_SetClipRect(canvas, &clip);
    if (at.w == picture_->w && at.h == picture_->h) {
      SDL_BlitSurface(picture_, nullptr, canvas, &target);
    } else if (at.w > 0 && at.h > 0 && at.w < 1 << 15 && at.h < 1 << 15) {
      SDL_BlitScaled(picture_, nullptr, canvas, &target);
    }
    SDL_SetClipRect(canvas, nullptr);
  }
  // Locked only now, since SDL must not blit to a locked surface.
  if (SDL_MUSTLOCK(canvas)) SDL_LockSurface(canvas);
  view::Layout facts;
  facts.textScale = 1;
  facts.strip = {rect_.x, shownArea_.y + shownArea_.h, rect_.w, rect_.h - shownArea_.h};
  // The pitch is in bytes and a canvas pixel takes 4, so this counts whole rows with their
  // padding.
  const auto pixels =
      static_cast<std::size_t>(canvas->pitch / 4) * static_cast<std::size_t>(canvas->h);
  view::drawStrip({static_cast<std::uint32_t*>(canvas->pixels), pixels}, canvas->pitch / 4, facts,
                  {view::factsLine(shown_, picture_ != nullptr, navigation_), keysLine},
                  {SDL_MapRGB(canvas->format, 0, 0, 0), SDL_MapRGB(canvas->format, 255, 255, 255),
                   SDL_MapRGB(canvas->format, 170, 170, 170)});
  if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
  return panel;
}

}  // namespace fraktalas
