// The JavaScript inside EM_JS and EM_ASM is no C++: clang-format would lay its arrows out as "= >".
// clang-format off
#include "backends/web/web_canvas.hpp"

#include <emscripten.h>

#include <algorithm>
#include <span>

namespace fraktalas {
namespace {

// Copies the rectangle (x, y, w, h) of the 640x480 RGBA picture at pixels onto the canvas. An
// ImageData cannot look at shared memory (the threaded build's): there the rectangle is copied out.
EM_JS(void, putCanvasRect, (const void* pixels, int x, int y, int w, int h), {
  if (!Module.fraktalasContext) {
    Module.fraktalasContext = document.getElementById('canvas').getContext('2d', {alpha: false});
  }
  if (typeof SharedArrayBuffer !== 'undefined' && HEAPU8.buffer instanceof SharedArrayBuffer) {
    const part = new ImageData(w, h);
    for (let row = 0; row < h; ++row) {
      const from = pixels + ((y + row) * 640 + x) * 4;
      part.data.set(HEAPU8.subarray(from, from + w * 4), row * w * 4);
    }
    Module.fraktalasContext.putImageData(part, x, y);
  } else {
    if (!Module.fraktalasImage || Module.fraktalasImage.data.buffer !== HEAPU8.buffer ||
        Module.fraktalasImage.pixels !== pixels) {
      Module.fraktalasImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4), 640, 480);
      Module.fraktalasImage.pixels = pixels;
    }
    Module.fraktalasContext.putImageData(Module.fraktalasImage, 0, 0, x, y, w, h);
  }
  Module.fraktalasPutAt = performance.now();  // for bench/web-page: when the picture last changed
  if (!Module.fraktalasShown) {
    Module.fraktalasShown = true;
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
});

// The palette and the arrow's colours as the canvas's RGBA bytes in one word.
view::Colours shownColours(const Screen& screen) {
  const auto rgba = [](view::Rgb8 c) {
    return std::uint32_t{c.red} | std::uint32_t{c.green} << 8 | std::uint32_t{c.blue} << 16 | 0xff000000u;
  };
  view::Colours colours{};
  for (std::size_t i = 0; i < 16; ++i) colours[i] = rgba(view::expand(screen.palette()[i]));
  colours[view::outlineIndex] = rgba(view::outlineColour);
  colours[view::bodyIndex] = rgba(view::bodyColour);
  return colours;
}

// The rectangles to copy onto the canvas for these changes: every copy costs the browser a
// texture upload, so nearby changes (the moving dots, in a dozen bands) go in one.
std::vector<view::Rect> canvasPuts(const std::vector<view::Rect>& changes) {
  constexpr long slack = 128 * 128;
  long area = 0;
  int left = Screen::width, top = Screen::height, right = 0, bottom = 0;
  for (const view::Rect& r : changes) {
    area += long{r.w} * r.h;
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.w);
    bottom = std::max(bottom, r.y + r.h);
  }
  view::Rect all{left, top, right - left, bottom - top};
  if (long{all.w} * all.h <= 2 * area + slack) return {all};
  return changes;
}

}  // namespace

void WebCanvas::show(std::optional<view::Point> pointer) {
  std::vector<view::Rect> changes = shown_.update(screen_, pointer, false);
  if (changes.empty()) return;
  const view::Colours colours = shownColours(screen_);
  for (const view::Rect& change : changes) {
    for (int y = change.y; y < change.y + change.h; ++y) {
      std::span<std::uint32_t> row(pixels_.data() + static_cast<std::size_t>(y) * Screen::width + change.x,
                                   static_cast<std::size_t>(change.w));
      view::composeRow(screen_, colours, y, change.x, row, pointer);
    }
  }
  for (const view::Rect& put : canvasPuts(changes)) putCanvasRect(pixels_.data(), put.x, put.y, put.w, put.h);
}

}  // namespace fraktalas
// clang-format on
