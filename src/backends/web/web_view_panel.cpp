// The JavaScript inside EM_JS and EM_ASM is no C++: clang-format would lay its arrows out as "= >".
// clang-format off
#include "backends/web/web_view_panel.hpp"

#include <emscripten.h>

#include <utility>

#include "backends/window/view_facts.hpp"

namespace fraktalas {
namespace {

WebViewPanel* served = nullptr;  // the panel that the page's events go to

#ifdef __EMSCRIPTEN_PTHREADS__
constexpr bool growsOnWorker = true;
#else
constexpr bool growsOnWorker = false;
#endif
constexpr double settleMs = 200;  // how long the view is still before the one-thread page grows

EM_JS(int, viewKeptOpen, (), {
  return typeof pageView !== 'undefined' && pageView.keptOpen() ? 1 : 0;
});

EM_JS(void, viewOpened, (int open), {
  if (typeof pageView !== 'undefined') pageView.opened(open !== 0);
});

// The lines are copied out of the program's memory (shared in the threaded build), for the
// page's drawing worker to take.
// coarse: a first picture, which the full one follows.
EM_JS(void, viewPicture, (const float* lines, int count, const unsigned* colours, int overlay, int width, int height,
                          double left, double top, double right, double bottom, int coarse), {
  if (typeof pageView === 'undefined') return;
  pageView.picture({
    lines: HEAPF32.slice(lines >> 2, (lines >> 2) + count * 4),
    colours: HEAPU32.slice(colours >> 2, (colours >> 2) + count),
    overlay: overlay, width: width, height: height, area: [left, top, right, bottom], coarse: coarse !== 0,
  });
});

// A growth that drew nothing (its note says why): Ctrl+E then exports the whole figure.
EM_JS(void, viewNoPicture, (), {
  if (typeof pageView !== 'undefined') pageView.noPicture();
});

EM_JS(void, viewLooks, (double left, double top, double right, double bottom, const char* facts), {
  if (typeof pageView !== 'undefined') pageView.looks([left, top, right, bottom], UTF8ToString(facts));
});

EM_JS(void, wakeForView, (), {
  if (Module.fraktalasWake) Module.fraktalasWake();
});

}  // namespace

WebViewPanel::WebViewPanel() {
  served = this;
  if (viewKeptOpen() != 0) setOpen(true);
}

WebViewPanel::~WebViewPanel() {
  if (served == this) served = nullptr;
}

void WebViewPanel::setOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  drawn_ = false;
  shown_ = {};
  navigation_.fitWhole();
  viewOpened(open ? 1 : 0);
}

std::optional<ViewAsk> WebViewPanel::ask() const {
  if (!open_) return std::nullopt;
  std::optional<ViewAsk> ask = navigation_.ask();
  if (ask) ask->lines = true;
  if (!growsOnWorker && settled_ && emscripten_get_now() - movedAt_ < settleMs) return settled_;
  settled_ = ask;
  return ask;
}

void WebViewPanel::show(ViewPicture picture) {
  if (!open_) return;
  navigation_.shown(picture.ask);
  const ViewArea& a = picture.ask.area;
  const std::size_t count = picture.lines.size() / 4;
  drawn_ = picture.note.empty() || count > 0 || picture.vectors > 0;
  if (drawn_)
    viewPicture(picture.lines.data(), static_cast<int>(count), picture.lineColours.data(),
                static_cast<int>(picture.overlayLines), picture.ask.width, picture.ask.height, a.left, a.top,
                a.right, a.bottom, picture.coarse ? 1 : 0);
  else
    viewNoPicture();
  picture.lines = {};
  picture.lineColours = {};
  shown_ = std::move(picture);
  moved();
}

std::optional<ViewAsk> WebViewPanel::shown() const {
  if (!open_ || !drawn_) return std::nullopt;
  return shown_.ask;
}

void WebViewPanel::fitWhole() {
  navigation_.fitWhole();
  moved();
}

void WebViewPanel::resize(int width, int height) {
  navigation_.resize(width, height);
  moved();
}

void WebViewPanel::moved() {
  movedAt_ = emscripten_get_now();
  const std::optional<ViewAsk> now = navigation_.ask();
  const ViewArea a = navigation_.area();
  viewLooks(a.left, a.top, a.right, a.bottom, view::factsLine(shown_, drawn_, navigation_).c_str());
  if (now) wakeForView();
}

}  // namespace fraktalas

using fraktalas::served;

// Module._fraktalas_view_size(width, height): the view's picture in device pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void fraktalas_view_size(int width, int height) {
  if (served) served->resize(width, height);
}

// Module._fraktalas_view_zoom(x, y, factor): zooms about the point (device pixels of the view),
// in for a factor above 1.
extern "C" EMSCRIPTEN_KEEPALIVE void fraktalas_view_zoom(double x, double y, double factor) {
  if (!served || !(factor > 0)) return;
  served->navigation().zoomAbout(x, y, factor);
  served->moved();
}

// Module._fraktalas_view_pan(dx, dy): the picture follows the pointer by device pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void fraktalas_view_pan(double dx, double dy) {
  if (!served) return;
  served->navigation().panBy(dx, dy);
  served->moved();
}

// Module._fraktalas_view_key(what): 1 one pass more, -1 one less, 2 the colours by pass or not,
// 3 the previous pass's overlay or not, 0 the whole figure (Home).
extern "C" EMSCRIPTEN_KEEPALIVE void fraktalas_view_key(int what) {
  if (!served) return;
  fraktalas::view::ViewNavigation& navigation = served->navigation();
  switch (what) {
    case 1:
    case -1: navigation.stepPasses(what, served->deepestShown()); break;
    case 2: navigation.toggleByPass(); break;
    case 3: navigation.toggleOverlay(); break;
    default: navigation.fitWhole(); break;
  }
  served->moved();
}
// clang-format on
