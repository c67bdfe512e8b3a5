// The JavaScript inside EM_JS and EM_ASM is no C++: clang-format would lay its arrows out as "= >".
// clang-format off
#include "backends/web/web_canvas.hpp"

#include <emscripten.h>

#include <algorithm>
#include <span>

namespace fraktalas {
namespace {

WebCanvas* current = nullptr;  // the run's canvas, which Module.fraktalasRepaint() paints again

// The canvas's backing factor: the layout gives it 640 times a whole number of pixels a row (up to
// 4), so that the browser composites it unscaled, which at scale 2 costs it a third of a scaled one.
EM_JS(int, canvasFactor, (), {
  return Math.min(4, Math.max(1, Math.round(document.getElementById('canvas').width / 640)));
});

// Shows the changes of a turn on the canvas: the picture at pixels, as the canvas holds it at
// factor k (640k x 480k RGBA), where the count rectangles at rects (x, y, w, h each, in canvas
// pixels) changed, put in one rectangle (x, y, w, h) that holds them; or, where few pixels changed
// (the wandering dots), the runCount runs at runs (x, y, w, RGBA each, in picture pixels, a row
// each) filled, which costs the browser far less than a put. An ImageData looks at the picture in
// place, except in shared memory (the threaded build's), where it cannot: there the page keeps one
// of its own and copies the changed rectangles into it at every turn. Either is made once for a
// factor. Module.fraktalasRepaint() puts the whole picture again, after the layout has changed the
// factor. The context is desynchronized: the browser shows its changes without the copy of the
// whole canvas at every frame that a synchronized one costs (idle, about 2 of the 7% of a core it took).
EM_JS(void, showOnCanvas, (const void* pixels, int k, const int* rects, int count, int x, int y, int w, int h,
                           const int* runs, int runCount), {
  if (!Module.fraktalasCanvas) {
    const canvas = document.getElementById('canvas');
    Module.fraktalasCanvas = {
      context: canvas.getContext('2d', {alpha: false, desynchronized: true}), image: null, pixels: 0, colours: new Map(),
      shared: typeof SharedArrayBuffer !== 'undefined' && HEAPU8.buffer instanceof SharedArrayBuffer,
    };
    Module.fraktalasRepaint = () => Module._fraktalas_repaint();
  }
  const c = Module.fraktalasCanvas, width = 640 * k, height = 480 * k;
  if (c.shared) {
    if (!c.image || c.image.width !== width) c.image = new ImageData(width, height);
    const data = c.image.data;
    for (let i = 0; i < count; ++i) {
      const at = (rects >> 2) + 4 * i;
      const rx = HEAP32[at], ry = HEAP32[at + 1], rw = HEAP32[at + 2], rh = HEAP32[at + 3];
      for (let row = ry; row < ry + rh; ++row) {
        const from = (row * width + rx) * 4;
        data.set(HEAPU8.subarray(pixels + from, pixels + from + rw * 4), from);
      }
    }
  } else if (!c.image || c.image.data.buffer !== HEAPU8.buffer || c.pixels !== pixels || c.image.width !== width) {
    c.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    c.pixels = pixels;
  }
  if (runCount < 0) {
    c.context.putImageData(c.image, 0, 0, x, y, w, h);
  } else {
    for (let i = 0; i < runCount; ++i) {
      const at = (runs >> 2) + 4 * i, rgba = HEAPU32[at + 3];
      let style = c.colours.get(rgba);
      if (style === undefined) {
        style = '#' + ((rgba & 0xff) << 16 | (rgba >> 8 & 0xff) << 8 | (rgba >> 16 & 0xff)).toString(16).padStart(6, '0');
        c.colours.set(rgba, style);
      }
      c.context.fillStyle = style;
      c.context.fillRect(HEAP32[at] * k, HEAP32[at + 1] * k, HEAP32[at + 2] * k, k);
    }
  }
  Module.fraktalasPutAt = performance.now();  // for bench/web-page: when the picture last changed
  if (!Module.fraktalasShown) {
    Module.fraktalasShown = true;
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
});

// The run's canvas is going: the page keeps its last picture (640x480 RGBA at pixels) to paint
// again at a new factor, each pixel a square (no smoothing at a whole factor).
EM_JS(void, keepLastPicture, (const void* pixels), {
  if (!Module.fraktalasCanvas) return;
  const picture = document.createElement('canvas');
  picture.width = 640;
  picture.height = 480;
  const image = new ImageData(640, 480);
  image.data.set(HEAPU8.subarray(pixels, pixels + 640 * 480 * 4));
  picture.getContext('2d').putImageData(image, 0, 0);
  Module.fraktalasRepaint = () => {
    const canvas = document.getElementById('canvas'), context = Module.fraktalasCanvas.context;
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, 0, canvas.width, canvas.height);
  };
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

constexpr view::Rect wholePicture{0, 0, Screen::width, Screen::height};

view::Rect unionOf(const std::vector<view::Rect>& rects) {
  int left = Screen::width, top = Screen::height, right = 0, bottom = 0;
  for (const view::Rect& r : rects) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.w);
    bottom = std::max(bottom, r.y + r.h);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace

WebCanvas::WebCanvas(const Screen& screen) : screen_(screen) { current = this; }

WebCanvas::~WebCanvas() {
  if (current == this) current = nullptr;
  keepLastPicture(pixels_.data());
}

void WebCanvas::show(std::optional<view::Point> pointer) {
  const int factor = canvasFactor();
  std::vector<view::Rect> changes = shown_.update(screen_, pointer, false);
  const view::Colours colours = shownColours(screen_);
  runs_.clear();
  for (const view::Rect& change : changes) {
    for (int y = change.y; y < change.y + change.h; ++y) {
      std::span<std::uint32_t> row(pixels_.data() + static_cast<std::size_t>(y) * Screen::width + change.x,
                                   static_cast<std::size_t>(change.w));
      std::span<std::uint32_t> composed(row_.data(), row.size());
      view::composeRow(screen_, colours, y, change.x, composed, pointer);
      if (runs_.size() <= 4 * maxRuns) addRuns(row, composed, change.x, y);
      std::copy(composed.begin(), composed.end(), row.begin());
    }
  }
  bool fill = runs_.size() <= 4 * maxRuns;
  if (factor != factor_) {
    takeFactor(factor);
    changes = {wholePicture};
    fill = false;
  } else if (changes.empty() || (fill && runs_.empty())) {
    return;  // no pixel changed
  }
  put(changes, fill);
}

// The runs of one colour in which composed differs from shown, the row y of the picture from x.
void WebCanvas::addRuns(std::span<const std::uint32_t> shown, std::span<const std::uint32_t> composed, int x, int y) {
  for (std::size_t i = 0; i < composed.size();) {
    if (composed[i] == shown[i]) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < composed.size() && composed[end] == composed[i] && composed[end] != shown[end]) ++end;
    runs_.insert(runs_.end(), {x + static_cast<int>(i), y, static_cast<int>(end - i), static_cast<std::int32_t>(composed[i])});
    i = end;
  }
}

void WebCanvas::repaint() {
  takeFactor(canvasFactor());
  put({wholePicture}, false);
}

void WebCanvas::takeFactor(int factor) {
  factor_ = factor;
  backing_.assign(factor > 1 ? pixels_.size() * static_cast<std::size_t>(factor * factor) : 0, 0);
}

// The rectangle r of the picture into backing_, each pixel as a square of factor_.
void WebCanvas::widen(const view::Rect& r) {
  const auto k = static_cast<std::size_t>(factor_), line = Screen::width * k;
  const auto left = static_cast<std::size_t>(r.x), width = static_cast<std::size_t>(r.w);
  for (auto y = static_cast<std::size_t>(r.y); y < static_cast<std::size_t>(r.y + r.h); ++y) {
    const std::uint32_t* from = pixels_.data() + y * Screen::width + left;
    std::uint32_t* to = backing_.data() + y * k * line + left * k;
    for (std::size_t x = 0; x < width; ++x) std::fill_n(to + x * k, k, from[x]);
    for (std::size_t copy = 1; copy < k; ++copy) std::copy_n(to, width * k, to + copy * line);
  }
}

// Where fill, the runs are filled and only they are copied into the canvas's picture (nothing else
// changed); otherwise the changed rectangles are, and their union is put.
void WebCanvas::put(const std::vector<view::Rect>& changes, bool fill) {
  const int k = factor_;
  putRects_.clear();
  const auto copy = [&](const view::Rect& r) {
    if (k > 1) widen(r);
    putRects_.insert(putRects_.end(), {r.x * k, r.y * k, r.w * k, r.h * k});
  };
  if (fill) {
    for (std::size_t i = 0; i < runs_.size(); i += 4) copy({runs_[i], runs_[i + 1], runs_[i + 2], 1});
  } else {
    for (const view::Rect& r : changes) copy(r);
  }
  const view::Rect all = unionOf(changes);
  showOnCanvas(k > 1 ? backing_.data() : pixels_.data(), k, putRects_.data(), static_cast<int>(putRects_.size() / 4),
               all.x * k, all.y * k, all.w * k, all.h * k, runs_.data(), fill ? static_cast<int>(runs_.size() / 4) : -1);
}

}  // namespace fraktalas

// Module._fraktalas_repaint(): the run's picture put again whole (Module.fraktalasRepaint).
extern "C" EMSCRIPTEN_KEEPALIVE void fraktalas_repaint() {
  if (fraktalas::current) fraktalas::current->repaint();
}
// clang-format on
