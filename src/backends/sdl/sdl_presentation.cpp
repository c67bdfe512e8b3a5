#include "backends/sdl/sdl_presentation.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace fraktalas {
namespace {

// The palette and the arrow's colours in the canvas's pixel format.
view::Colours shownColours(const Screen& screen, const SDL_PixelFormat* format) {
  // Mapped from the canvas's own format, so the results can be stored as pixels as they are. The
  // arrow's two colours share the table with the 16 palette entries.
  const auto map = [format](view::Rgb8 c) { return SDL_MapRGB(format, c.red, c.green, c.blue); };
  view::Colours colours{};
  for (std::size_t i = 0; i < 16; ++i) colours[i] = map(view::expand(screen.palette()[i]));
  colours[view::outlineIndex] = map(view::outlineColour);
  colours[view::bodyIndex] = map(view::bodyColour);
  return colours;
}

// Black around `kept`, which the frame then draws whole: a picture at a whole scale is written
// only once, not filled first (at scale 2 five megabytes less to write before the first frame).
void fillAround(SDL_Surface* canvas, const SDL_Rect& kept) {
  const Uint32 black = SDL_MapRGB(canvas->format, 0, 0, 0);
  const SDL_Rect all{0, 0, canvas->w, canvas->h};
  SDL_Rect in;
  if (!SDL_IntersectRect(&kept, &all, &in)) {
    SDL_FillRect(canvas, nullptr, black);
    return;
  }
  const SDL_Rect bands[] = {{0, 0, all.w, in.y},
                            {0, in.y + in.h, all.w, all.h - in.y - in.h},
                            {0, in.y, in.x, in.h},
                            {in.x + in.w, in.y, all.w - in.x - in.w, in.h}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_FillRect(canvas, &band, black);
}

// Each composed pixel `times` output pixels wide, side by side: the columns of a picture shown at
// a whole scale, without looking each output column's source up.
void widenRow(std::span<const std::uint32_t> row, std::uint32_t* out, int times) {
  if (times == 2) {  // the default scale on most desktops: a loop the compiler unrolls
    for (std::uint32_t pixel : row) {
      out[0] = out[1] = pixel;
      out += 2;
    }
    return;
  }
  for (std::uint32_t pixel : row) out = std::fill_n(out, times, pixel);
}

}  // namespace

void SdlPresentation::setStatus(const StatusText& status) {
  // The same text again leaves statusPending_ alone, so a caller may set the status at every frame
  // without causing a redraw.
  if (status == status_) return;
  status_ = status;
  statusPending_ = true;
}

bool SdlPresentation::outdated(std::optional<view::Point> pointer) const {
  return framePending_ || statusPending_ || screen_.revision() != shownRevision_ ||
         pointer != shownPointer_ || panel_.changed() || panel_.isOpen() != panelWasOpen_;
}

SDL_FPoint SdlPresentation::windowToOutput(int x, int y) const {
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  double sx = windowW > 0 && outputW_ > 0 ? static_cast<double>(outputW_) / windowW : 1.0;
  double sy = windowH > 0 && outputH_ > 0 ? static_cast<double>(outputH_) / windowH : 1.0;
  return {static_cast<float>((x + 0.5) * sx), static_cast<float>((y + 0.5) * sy)};
}

view::Point SdlPresentation::windowToPicture(int x, int y) const {
  const SDL_FPoint p = windowToOutput(x, y);
  return view::pictureCoordinates(p.x, p.y, picture_);
}

// Fits the picture to the surface's size; true when that changed and all must be drawn again. A
// picture at a broken factor (full screen, or a window where no whole factor above 1 fits) is
// drawn sharp at the nearest whole factor into a surface of its own, and smoothed from there.
bool SdlPresentation::layOut(SDL_Surface* surface) {
  if (surface->w == outputW_ && surface->h == outputH_ && !framePending_ &&
      panel_.isOpen() == panelWasOpen_)
    return false;
  outputW_ = surface->w;
  outputH_ = surface->h;
  panelWasOpen_ = panel_.isOpen();
  const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  const int pictureArea = panel_.pictureAreaWidth(outputW_, outputH_, fullScreen);
  layout_ = view::layOut(pictureArea, outputH_, withStrip_, fullScreen);
  panel_.layOut(pictureArea, outputW_, outputH_);
  picture_ = layout_.picture;
  SDL_FreeSurface(sharp_);
  sharp_ = nullptr;
  drawArea_ = picture_;
  drawW_ = outputW_;
  drawH_ = outputH_;
  if (picture_.w % Screen::width != 0) {
    const int whole =
        std::max(1, static_cast<int>(std::lround(double(picture_.w) / Screen::width)));
    drawArea_ = {0, 0, Screen::width * whole, Screen::height * whole};
    drawW_ = drawArea_.w;
    drawH_ = drawArea_.h;
    sharp_ = SDL_CreateRGBSurfaceWithFormat(0, drawW_, drawH_, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!sharp_)
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  auto sources = [](std::vector<int>& source, int outputs, int start, int size, int pixels) {
    source.assign(static_cast<std::size_t>(std::max(outputs, 0)), -1);
    for (int o = std::max(start, 0); o < std::min(start + size, outputs); ++o) {
      source[static_cast<std::size_t>(o)] = (o - start) * pixels / size;
    }
  };
  sources(columnSource_, drawW_, drawArea_.x, drawArea_.w, Screen::width);
  sources(rowSource_, drawH_, drawArea_.y, drawArea_.h, Screen::height);

  SDL_FreeSurface(staging_);
  staging_ = nullptr;
  if (surface->format->BytesPerPixel != 4) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!staging_)
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  SDL_Surface* canvas = staging_ ? staging_ : surface;
  // A picture at a broken factor is smoothed onto the canvas, which is filled all the same.
  const SDL_Rect drawnWhole =
      sharp_ ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{picture_.x, picture_.y, picture_.w, picture_.h};
  fillAround(canvas, drawnWhole);
  return true;
}

// Draws one changed rectangle of the picture onto the canvas; gives the output pixels it covers.
SDL_Rect SdlPresentation::drawChange(SDL_Surface* canvas, const view::Colours& colours,
                                     const view::Rect& change, std::optional<view::Point> pointer) {
  // The output pixels whose picture column or row lies in [first, first + count).
  auto outputs = [](int first, int count, int start, int size, int pixels) {
    int from = start + (first * size + pixels - 1) / pixels;
    int to = start + ((first + count) * size + pixels - 1) / pixels;
    return std::pair{from, to};
  };
  auto [left, right] = outputs(change.x, change.w, drawArea_.x, drawArea_.w, Screen::width);
  auto [top, bottom] = outputs(change.y, change.h, drawArea_.y, drawArea_.h, Screen::height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, drawW_);
  bottom = std::min(bottom, drawH_);
  if (left >= right || top >= bottom) return {0, 0, 0, 0};

  // At a whole scale, with the change wholly in the output, its columns are widened in turn.
  const int times = picture_.w / Screen::width;
  const bool widened = picture_.w == times * Screen::width &&
                       left == picture_.x + change.x * times &&
                       right == picture_.x + (change.x + change.w) * times;
  rowBuffer_.resize(static_cast<std::size_t>(change.w));
  auto* base = static_cast<std::uint8_t*>(canvas->pixels);
  auto rowAt = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * canvas->pitch);
  };
  int composedRow = -1;
  for (int oy = top; oy < bottom; ++oy) {
    int sy = rowSource_[static_cast<std::size_t>(oy)];
    std::uint32_t* out = rowAt(oy);
    if (sy == composedRow) {
      std::memcpy(out + left, rowAt(oy - 1) + left, static_cast<std::size_t>(right - left) * 4);
      continue;
    }
    composedRow = sy;
    if (widened && times == 1) {  // composed straight into the canvas, not copied there
      view::composeRow(screen_, colours, sy, change.x,
                       {out + left, static_cast<std::size_t>(change.w)}, pointer);
      continue;
    }
    view::composeRow(screen_, colours, sy, change.x, rowBuffer_, pointer);
    if (widened) {
      widenRow(rowBuffer_, out + left, times);
      continue;
    }
    for (int ox = left; ox < right; ++ox) {
      int sx = columnSource_[static_cast<std::size_t>(ox)] - change.x;
      out[ox] = rowBuffer_[static_cast<std::size_t>(std::clamp(sx, 0, change.w - 1))];
    }
  }
  return {left, top, right - left, bottom - top};
}

bool SdlPresentation::present(std::optional<view::Point> pointer) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;  // e.g. while the window is being resized; drawn at the next frame
  bool everything = layOut(surface);
  std::vector<view::Rect> changes = shownPicture_.update(screen_, pointer, everything);
  framePending_ = false;
  shownRevision_ = screen_.revision();
  shownPointer_ = pointer;
  const bool statusChanged = statusPending_ || everything;
  const bool panelChanged = panel_.changed() || everything;
  if (changes.empty() && !statusChanged && !panelChanged) return false;

  SDL_Surface* canvas = staging_ ? staging_ : surface;
  updated_.clear();
  if (sharp_ && !changes.empty()) {
    const view::Colours colours = shownColours(screen_, sharp_->format);
    for (const view::Rect& change : changes) drawChange(sharp_, colours, change, pointer);
    // The one smooth step, over the whole picture: a part of it would not meet its neighbours.
    SDL_Rect target{picture_.x, picture_.y, picture_.w, picture_.h};
    SDL_SoftStretchLinear(sharp_, nullptr, canvas, &target);
    updated_.push_back(target);
  }
  if (SDL_MUSTLOCK(canvas)) SDL_LockSurface(canvas);
  if (!sharp_) {
    const view::Colours colours = shownColours(screen_, canvas->format);
    for (const view::Rect& change : changes)
      updated_.push_back(drawChange(canvas, colours, change, pointer));
  }
  if (statusChanged) drawStatus(canvas);
  if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
  if (panelChanged) {
    const SDL_Rect drawn = panel_.draw(canvas);
    if (drawn.w > 0) updated_.push_back(drawn);
  }
  update(surface, everything);
  return true;
}

// The strip in light grey and grey on black, like the rules page's text on the picture's border.
void SdlPresentation::drawStatus(SDL_Surface* canvas) {
  statusPending_ = false;
  if (layout_.textScale < 1) return;
  const view::StripColours colours{SDL_MapRGB(canvas->format, 0, 0, 0),
                                   SDL_MapRGB(canvas->format, 255, 255, 255),
                                   SDL_MapRGB(canvas->format, 170, 170, 170)};
  const auto pixels =
      static_cast<std::size_t>(canvas->pitch / 4) * static_cast<std::size_t>(canvas->h);
  view::drawStrip({static_cast<std::uint32_t*>(canvas->pixels), pixels}, canvas->pitch / 4, layout_,
                  status_, colours);
  const view::Rect& r = layout_.strip;
  updated_.push_back({r.x, r.y, r.w, r.h});
}

// Copies the drawn rectangles onto the window.
void SdlPresentation::update(SDL_Surface* surface, bool everything) {
  if (staging_) {
    for (SDL_Rect r : updated_) {
      // SDL writes the clipped rectangle back into the target, so it gets a copy.
      SDL_Rect target = r;
      SDL_BlitSurface(staging_, &r, surface, &target);
    }
  }
  if (everything) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(updated_.size()));
  }
}

}  // namespace fraktalas
