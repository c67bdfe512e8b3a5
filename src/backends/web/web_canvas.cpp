// The JavaScript inside EM_JS and EM_ASM is no C++: clang-format would lay its arrows out as "= >".
// clang-format off
#include "backends/web/web_canvas.hpp"

#include <emscripten.h>

#include <algorithm>
#include <span>

namespace fraktalas {
namespace {

// Copies the rectangle (x, y, w, h) of the 640x480 RGBA picture at pixels onto the canvas, each
// pixel as a square of the canvas's backing factor (its width over 640, which the page's layout
// sets to the device pixels of a picture pixel where that is a whole number): the browser then
// composites the canvas unscaled, which at scale 2 costs it a third of a scaled one. One for one,
// an ImageData looks at the picture in place, except in shared memory (the threaded build's), where
// it cannot: there, as for a larger factor, the rectangle is copied out.
// Module.fraktalasRepaint() puts the whole picture again, after the layout has changed the factor.
EM_JS(void, putCanvasRect, (const void* pixels, int x, int y, int w, int h), {
  if (!Module.fraktalasPut) {
    const canvas = document.getElementById('canvas');
    const context = canvas.getContext('2d', {alpha: false});
    const shared = typeof SharedArrayBuffer !== 'undefined' && HEAPU8.buffer instanceof SharedArrayBuffer;
    let whole = null;  // the picture in the module's memory, where an ImageData can look at it
    Module.fraktalasPut = (pixels, x, y, w, h) => {
      const k = Math.max(1, Math.round(canvas.width / 640));
      if (k === 1 && !shared) {
        if (!whole || whole.data.buffer !== HEAPU8.buffer || whole.pixels !== pixels) {
          whole = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4), 640, 480);
          whole.pixels = pixels;
        }
        context.putImageData(whole, 0, 0, x, y, w, h);
        return;
      }
      const part = new ImageData(w * k, h * k);
      if (k === 1) {
        for (let row = 0; row < h; ++row) {
          const from = pixels + ((y + row) * 640 + x) * 4;
          part.data.set(HEAPU8.subarray(from, from + w * 4), row * w * 4);
        }
      } else {
        const to = new Uint32Array(part.data.buffer);
        const from = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + 640 * 480);
        const line = w * k;
        for (let row = 0; row < h; ++row) {
          const start = (y + row) * 640 + x, at = row * k * line;
          for (let column = 0; column < w; ++column) to.fill(from[start + column], at + column * k, at + column * k + k);
          for (let copy = 1; copy < k; ++copy) to.copyWithin(at + copy * line, at, at + line);
        }
      }
      context.putImageData(part, x * k, y * k);
    };
    Module.fraktalasRepaint = () => Module.fraktalasPut(Module.fraktalasPixels, 0, 0, 640, 480);
  }
  Module.fraktalasPixels = pixels;
  Module.fraktalasPut(pixels, x, y, w, h);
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
