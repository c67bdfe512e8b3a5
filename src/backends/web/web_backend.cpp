// The JavaScript inside EM_JS and EM_ASM is no C++: clang-format would lay its arrows out as "= >".
// clang-format off
#include "backends/web/web_backend.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

#include "backends/web/browser_keys.hpp"
#include "backends/web/web_canvas.hpp"
#include "backends/web/web_view_panel.hpp"
#include "backends/window/poll_pacer.hpp"
#include "backends/window/window_input.hpp"
#include "backends/window/window_view.hpp"

namespace fraktalas {
namespace {

// The page may have the browser's turn for a frame or longer: readings that fell due meanwhile
// are made on return, up to a quarter of a second of them.
constexpr double maxLagMs = 250;
// With no input for a second, a busy wait gives the browser its turn for a timer's 24th of a
// second instead of an animation frame: two frames in five to paint (the wandering dots change the
// picture at every one), the same readings.
constexpr double idleAfterMs = 1000;
constexpr double idleTurnMs = 1000.0 / 24;

// Gives the browser its turn: after ms <= 0 at once (a message to ourselves, which the browser
// does not slow down as it does short timers), within a frame at the next animation frame (when
// the browser paints anyway), a longer time or while the page is hidden by a timer. A turn that
// may end early ends as soon as wakeRun() is called (a key or pointer event came).
EM_ASYNC_JS(void, giveBrowserTurn, (double ms, int mayEndEarly), {
  await new Promise(resolve => {
    let cancel = () => {};
    if (ms <= 0) {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(0);
    } else if (ms <= 1000 / 60 + 1 && !document.hidden) {
      const frame = requestAnimationFrame(() => resolve());
      cancel = () => cancelAnimationFrame(frame);
    } else {
      const timer = setTimeout(resolve, Math.ceil(ms));  // a timer counts whole milliseconds
      cancel = () => clearTimeout(timer);
    }
    Module.fraktalasWake = mayEndEarly ? () => { cancel(); resolve(); } : null;
  });
  Module.fraktalasWake = null;
});

// Ends the turn that the run gave the browser, if it may end early.
EM_JS(void, wakeRun, (), {
  if (Module.fraktalasWake) Module.fraktalasWake();
});

// Where the canvas is on the page, in the coordinates of mouse events.
EM_JS(void, canvasBounds, (double* bounds), {
  const r = document.getElementById('canvas').getBoundingClientRect();
  HEAPF64[bounds >> 3] = r.left;
  HEAPF64[(bounds >> 3) + 1] = r.top;
  HEAPF64[(bounds >> 3) + 2] = r.width;
  HEAPF64[(bounds >> 3) + 3] = r.height;
});

// Mouse, pen and touch as pointer events, handed to fraktalas_pointer with the buttons held
// (PointerEvent.buttons: 1 left, tip or touch; 2 right or barrel; 4 middle, the program's masks);
// only the primary pointer, and buttons only of a press that began on the canvas; and whether it is
// a mouse, whose arrow is drawn (a finger or a pen has none under it). With
// touch-action: none on the canvas the browser makes no gesture of a touch there; a press taken
// for the program starts nothing of the browser's (selection, focus, compatibility mouse events).
EM_JS(void, listenToPointers, (int on), {
  const listening = Module.fraktalasPointerListeners || [];
  for (let i = 0; i < listening.length; ++i) listening[i].target.removeEventListener(listening[i].type, listening[i].listener);
  Module.fraktalasPointerListeners = [];
  if (!on) return;
  const canvas = document.getElementById('canvas');
  let pressed = false;
  const send = event => {
    if (!event.isPrimary) return;
    if (event.buttons === 0) pressed = false;
    // Over the view beside the picture the pointer is the view's, unless a press on the canvas holds it.
    if (!pressed && event.target instanceof Element && event.target.closest('#view')) return;
    Module._fraktalas_pointer(event.clientX, event.clientY, pressed ? event.buttons : 0,
                              event.pointerType === 'mouse' ? 1 : 0);
  };
  const listen = (target, type, listener) => {
    target.addEventListener(type, listener);
    Module.fraktalasPointerListeners.push({target: target, type: type, listener: listener});
  };
  listen(canvas, 'pointerdown', event => {
    if (!event.isPrimary) return;
    event.preventDefault();
    if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
    pressed = true;
    send(event);
  });
  listen(document, 'pointermove', send);
  listen(document, 'pointerup', send);
  listen(document, 'pointercancel', event => {
    pressed = false;
    send(event);
  });
});

// Whether the page's main pointer is a mouse (not a finger): its arrow is drawn before any event.
EM_JS(int, mainPointerIsMouse, (), { return matchMedia('(pointer: fine)').matches ? 1 : 0; });

EM_JS(double, localSecondsSinceMidnight, (), {
  const d = new Date();
  return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});

EM_JS(void, showTitle, (const char* text), {
  document.title = UTF8ToString(text);
});

EM_JS(void, showStatusLines, (const char* line1, const char* line2), {
  document.getElementById('status-line1').textContent = UTF8ToString(line1);
  document.getElementById('status-line2').textContent = UTF8ToString(line2);
});

EM_JS(void, announceScriptUsedUp, (), {
  if (Module.onScriptUsedUp) Module.onScriptUsedUp();
});

EM_JS(void, announceEnd, (int code, const char* message), {
  if (Module.onRunEnded) Module.onRunEnded(code, UTF8ToString(message));
});

// Keys that stay the browser's too: reload, full screen, the developer tools, and the Ctrl
// chords that the program does not take for itself (not among keptChords).
bool browserKeepsKey(const EmscriptenKeyboardEvent& event, std::string_view keptChords) {
  std::string_view key = event.key;
  if (event.ctrlKey && key.size() == 1) return !keepsChord(keptChords, key[0]);
  return key == "F5" || key == "F11" || key == "F12";
}

unsigned long mouseReadings = 0;  // for bench/web-page: the pace of the busy waits

}  // namespace

struct WebBackend::Impl {
  Impl(const Screen& s, std::optional<Script> toPlay, std::string kept);
  ~Impl();

  void onKey(const BrowserKey& key, bool repeat);
  void onPointer(double x, double y, int buttons, bool mouse);
  view::Point pagePointToPicture(double x, double y) const;
  bool idle(double now) const { return !input.scriptActive() && now - lastInput >= idleAfterMs; }
  void present();
  void inputCame();
  void waitUntil(double until, bool untilInput = false);
  void yieldFor(double ms, bool untilInput = false);

  std::string keptChords;
  PollPacer pacer{maxLagMs};
  WindowInput input;
  WebCanvas canvas;
  WebViewPanel viewPanel;
  double lastTurn = 0;   // when the browser last had its turn
  double lastInput = 0;  // when the last key or pointer event came
  int held = 0;          // the buttons of the last pointer event
  bool mouse = mainPointerIsMouse() != 0;  // the last pointer event was a mouse's: the arrow shows
  bool fresh = false;                       // whether input came since the last poll
};

namespace {

WebBackend::Impl* listening = nullptr;  // the run's back end, which the page's events go to

EM_BOOL keyDown(int, const EmscriptenKeyboardEvent* event, void* data) {
  const BrowserKey key{event->key, event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0, event->shiftKey != 0};
  auto& impl = *static_cast<WebBackend::Impl*>(data);
  impl.onKey(key, event->repeat != 0);
  return !browserKeepsKey(*event, impl.keptChords) && !(event->altKey && std::string_view(event->key) == "Enter");
}

}  // namespace

WebBackend::Impl::Impl(const Screen& s, std::optional<Script> toPlay, std::string kept)
    : keptChords(std::move(kept)),
      input(std::move(toPlay), [] { announceScriptUsedUp(); }), canvas(s) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, keyDown);
  listening = this;
  listenToPointers(1);
  lastTurn = lastInput = emscripten_get_now();
  present();
}

WebBackend::Impl::~Impl() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
  listenToPointers(0);
  listening = nullptr;
}

// The run's wait for its next reading ends at once: the program reads the input as it comes.
void WebBackend::Impl::inputCame() {
  lastInput = emscripten_get_now();
  fresh = true;
  wakeRun();
}

void WebBackend::Impl::onKey(const BrowserKey& key, bool repeat) {
  inputCame();
  if (isBreakKey(key)) {
    if (!repeat) input.breakPressed();
  } else if (auto translated = translateBrowserKey(key)) {
    input.keyTyped(*translated);
  }
}

// A button held now that was not is a press, one let go a release, each at the event's point.
void WebBackend::Impl::onPointer(double x, double y, int buttons, bool isMouse) {
  mouse = isMouse;
  if (input.scriptActive()) {  // the canvas's place is not asked for while a script plays
    lastInput = emscripten_get_now();
    return;
  }
  inputCame();
  const view::Point at = pagePointToPicture(x, y);
  const int pressed = buttons & ~held, released = held & ~buttons;
  held = buttons;
  if (pressed != 0) input.buttonPressed(at, pressed);
  if (released != 0) input.buttonReleased(at, released);
  if (pressed == 0 && released == 0) input.pointerMoved(at);
}

view::Point WebBackend::Impl::pagePointToPicture(double x, double y) const {
  double bounds[4] = {0, 0, 0, 0};
  canvasBounds(bounds);
  if (bounds[2] <= 0 || bounds[3] <= 0) return input.livePointer();
  view::Rect picture{0, 0, Screen::width, Screen::height};
  return view::pictureCoordinates((x - bounds[0]) * Screen::width / bounds[2],
                                  (y - bounds[1]) * Screen::height / bounds[3], picture);
}

void WebBackend::Impl::present() {
  canvas.show(mouse ? input.shownPointer() : std::nullopt);
}

void WebBackend::Impl::yieldFor(double ms, bool untilInput) {
  present();
  giveBrowserTurn(ms, untilInput ? 1 : 0);
  lastTurn = emscripten_get_now();
}

// untilInput: or until input comes.
void WebBackend::Impl::waitUntil(double until, bool untilInput) {
  while (!(untilInput && fresh)) {
    double now = emscripten_get_now();
    if (now >= until) return;
    yieldFor(until - now, untilInput);
  }
}

WebBackend::WebBackend(const Screen& screen, std::optional<Script> script, std::string keptChords)
    : impl_(std::make_unique<Impl>(screen, std::move(script), std::move(keptChords))) {}

WebBackend::~WebBackend() = default;

void WebBackend::pump(PollKind kind, bool pointerShown) {
  impl_->input.showPointer(pointerShown);
  double now = emscripten_get_now();
  double ready = impl_->pacer.readyAt(kind, now);
  if (ready > now) {
    if (impl_->idle(now)) ready = std::max(ready, impl_->lastTurn + idleTurnMs);
    impl_->waitUntil(ready, true);
  } else if (now - impl_->lastTurn >= PollPacer::frameInterval) {
    impl_->yieldFor(0);  // catching up or computing: the page must still answer and paint
  }
  if (kind == PollKind::mouse) ++mouseReadings;
  impl_->fresh = false;
  impl_->input.read(kind);
}

PointerState WebBackend::pointer() const { return impl_->input.pointer(); }

std::string WebBackend::takeKey() { return impl_->input.takeKey(); }

bool WebBackend::takeBreakRequest() { return impl_->input.takeBreakRequest(); }

double WebBackend::secondsSinceMidnight() {
  return std::clamp(localSecondsSinceMidnight(), 0.0, 86399.999);
}

void WebBackend::presentNow(bool pointerShown) {
  impl_->input.showPointer(pointerShown);
  impl_->present();
}

void WebBackend::setTitle(const std::string& text) { showTitle(text.c_str()); }

void WebBackend::setStatus(const StatusText& status) { showStatusLines(status.line1.c_str(), status.line2.c_str()); }

void WebBackend::sleepFor(double seconds) {
  impl_->waitUntil(emscripten_get_now() + sleepMilliseconds(seconds));
}

ViewPanel* WebBackend::viewPanel() { return &impl_->viewPanel; }

void announceRunEnded(int exitCode, const std::string& message) { announceEnd(exitCode, message.c_str()); }

}  // namespace fraktalas

// Module._fraktalas_pointer(clientX, clientY, buttons, mouse): a pointer event (listenToPointers).
extern "C" EMSCRIPTEN_KEEPALIVE void fraktalas_pointer(double x, double y, int buttons, int mouse) {
  if (fraktalas::listening) fraktalas::listening->onPointer(x, y, buttons & 7, mouse != 0);
}

// Module._fraktalas_mouse_readings() in the page, for bench/web-page.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned long fraktalas_mouse_readings() { return fraktalas::mouseReadings; }
// clang-format on
