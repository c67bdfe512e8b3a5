#include "backends/sdl/sdl_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backends/chooser/chooser_module.hpp"
#include "backends/chooser/session_bus.hpp"
#include "backends/sdl/display_loss.hpp"
#include "backends/sdl/sdl_events.hpp"
#include "backends/sdl/sdl_presentation.hpp"
#include "backends/window/first_picture.hpp"
#include "backends/window/poll_pacer.hpp"
#include "backends/window/status_strip.hpp"
#include "backends/window/system_clock.hpp"
#include "backends/window/window_input.hpp"
#include "platform/console.hpp"
#include "platform/exit_codes.hpp"
#include "platform/run_ended.hpp"
#include "platform/stop_signals.hpp"

namespace fraktalas {
namespace {

constexpr double sleepSlice = 5;  // milliseconds between looks at the events while sleeping

// SDL keeps a single current error text, so call this right after the failure, before another SDL
// call can replace it.
std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// SDL falls back on drivers that draw into memory when it finds no display; unless asked for by
// name, such a window would be seen by no one.
bool showsWindows(const char* driver) {
  // No driver at all becomes the empty name, which counts as invisible.
  std::string name = driver ? driver : "";
  bool invisible = name == "offscreen" || name == "dummy" || name == "evdev" || name.empty();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !invisible || (asked && name == asked);
}

// SDL connects to the session bus as it starts and waits without end for a bus that accepts and
// never answers. It would use the bus only for what the program does without: input methods for
// text beyond ASCII and the screen saver's inhibition, which SDL asks of X11 as well. So its start
// sees a bus address that fails at once; the chooser and the helpers it starts see the real one.
class WithoutSessionBus {
 public:
  WithoutSessionBus() {
    if (const char* address = std::getenv(variable)) address_ = address;
    ::setenv(variable, failingBusAddress, 1);
  }
  ~WithoutSessionBus() {
    if (address_)
      ::setenv(variable, address_->c_str(), 1);
    else
      ::unsetenv(variable);
  }
  WithoutSessionBus(const WithoutSessionBus&) = delete;
  WithoutSessionBus& operator=(const WithoutSessionBus&) = delete;

 private:
  static constexpr const char* variable = "DBUS_SESSION_BUS_ADDRESS";
  std::optional<std::string> address_;
};

void startVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  {
    const WithoutSessionBus withoutBus;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start the display");
  }
  if (!showsWindows(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  // Under X11 the window's own shared-memory image takes only the changed rectangles; going
  // through OpenGL would copy the whole window every frame, which on a software GL costs a core.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

// "3", "1.5", "1.997"
std::string factorText(double factor) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", factor);
  std::string shown = text;
  shown.erase(shown.find_last_not_of('0') + 1);
  if (shown.back() == '.') shown.pop_back();
  return shown;
}

SDL_Rect usableArea() {
  SDL_Rect usable{0, 0, Screen::width, Screen::height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  return usable;
}

struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The window manager's frame around the window: known once the window shows, none without one.
Frame frameOf(SDL_Window* window) {
  Frame frame;
  SDL_PumpEvents();
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
    return {};
  return frame;
}

// Opens at the size the desktop's usable area gives without a frame; once the frame is known, the
// window and its frame are made to fit the area (the one it opened in, read once), and the window
// is centred in it with its frame.
void fitToDesktop(SDL_Window* window, const WindowOptions& options, const SDL_Rect& usable) {
  const Frame frame = frameOf(window);
  const int roomW = usable.w - frame.left - frame.right;
  const int roomH = usable.h - frame.top - frame.bottom;
  const view::WindowSize size = view::openingSize(options.scale, roomW, roomH, options.statusStrip);
  if (options.scale > 0 && size.scale < options.scale) {
    reportError("--scale " + factorText(options.scale) + " does not fit the desktop (" +
                std::to_string(usable.w) + "x" + std::to_string(usable.h) + "); using " +
                factorText(size.scale));
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w == size.width && h == size.height && frame.top == 0 && frame.left == 0) return;
  SDL_SetWindowSize(window, size.width, size.height);
  SDL_SetWindowPosition(window, usable.x + frame.left + std::max(0, (roomW - size.width) / 2),
                        usable.y + frame.top + std::max(0, (roomH - size.height) / 2));
}

// Throws, with video stopped again, when the window cannot be opened or drawn in.
SDL_Window* openWindow(const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect usable = usableArea();
  const view::WindowSize size =
      view::openingSize(options.scale, usable.w, usable.h, options.statusStrip);
  SDL_Window* window = SDL_CreateWindow("fraktalas", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, flags);
  if (!window) {
    std::runtime_error error = sdlError("cannot open the window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  if (!options.fullscreen) fitToDesktop(window, options, usable);
  if (!SDL_GetWindowSurface(window)) {
    std::runtime_error error = sdlError("cannot draw in the window");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  return window;
}

}  // namespace

struct SdlBackend::Impl {
  Impl(const Screen& screen, WindowOptions options);
  ~Impl();

  void pumpEvents();
  void toggleFullscreen();
  void presentIfDue();
  void present();
  void finishOpening();
  void sleepUntil(double until);

  // Before SDL starts, which then leaves SIGINT and SIGTERM to it; a stop signal ends a start that
  // waits (a display that never answers) at once.
  StopSignals stopSignals{StopSignals::Start::later};
  const Screen& screen;
  WindowInput input;
  PollPacer pacer;
  FirstPicture firstPicture{0};
  SDL_Window* window = nullptr;
  std::optional<SdlViewPanel> viewPanel;
  std::optional<SdlPresentation> presentation;
  std::unique_ptr<FileChooser> chooser;
  bool statusStrip = true;
  bool opened = false;  // finishOpening has run
};

SdlBackend::Impl::Impl(const Screen& screen, WindowOptions options)
    : screen(screen), input(std::move(options.script)), statusStrip(options.statusStrip) {
  startVideo();
  window = openWindow(options);
  viewPanel.emplace(window, statusStrip);
  presentation.emplace(screen, window, statusStrip, *viewPanel);
  watchDisplayLoss(window);
  SDL_StartTextInput();
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  firstPicture =
      FirstPicture(monotonicMilliseconds());  // nothing is shown before the first picture
  stopSignals.runStarts();
}

SdlBackend::Impl::~Impl() {
  chooser.reset();            // closes a dialog that is still open
  if (displayLost()) return;  // nothing left to close; the program is ending
  presentation.reset();
  viewPanel.reset();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

void SdlBackend::Impl::pumpEvents() {
  const auto toPicture = [this](int x, int y) { return presentation->windowToPicture(x, y); };
  const auto toOutput = [this](int x, int y) { return presentation->windowToOutput(x, y); };
  SDL_Event event;
  while (!displayLost() && SDL_PollEvent(&event)) {
    if (viewPanel->takeEvent(event, toOutput)) continue;
    switch (translateEvent(event, input, toPicture)) {
      case WindowRequest::redraw:
        presentation->invalidate();
        break;
      case WindowRequest::toggleFullscreen:
        toggleFullscreen();
        break;
      case WindowRequest::none:
        break;
    }
  }
  if (displayLost()) throw RunEnded{exitFailure, "fraktalas: the display went away; the run ends"};
  if (stopSignals.requested()) throw RunEnded{exitSuccess, ""};
}

void SdlBackend::Impl::toggleFullscreen() {
  // The desktop flag contains the bit of plain fullscreen, so the test holds for either kind.
  bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The window changes size, so what was drawn before no longer fits it.
  presentation->invalidate();
}

void SdlBackend::Impl::presentIfDue() {
  // The pacer is asked only when there is something new to show.
  if (presentation->outdated(input.shownPointer()) && pacer.frameDue(monotonicMilliseconds()))
    present();
}

void SdlBackend::Impl::present() {
  if (displayLost()) return;
  if (!firstPicture.shows(screen, input.shownPointer().has_value(), monotonicMilliseconds()))
    return;
  if (!presentation->present(input.shownPointer())) return;
  // A frame of a blank screen holds back no picture.
  if (presentation->showsBlank())
    pacer.frameSlotFreed();
  else
    pacer.framePresented(monotonicMilliseconds());
  if (!opened) finishOpening();
}

// What the window needs only once its first frame is shown, left until then so that the frame
// comes sooner: the desktop's pointer hidden over the picture, which draws its own, and the
// smallest size a user may resize the window to (neither changes the window's size or place).
void SdlBackend::Impl::finishOpening() {
  opened = true;
  SDL_ShowCursor(SDL_DISABLE);
  const view::WindowSize smallest = view::minimumSize(statusStrip);
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
}

// Sleeps in slices so that the window stays alive: apart from the time the work takes, 12 ms
// become 5, 5 and 2, with events and drawing after each. pumpEvents may throw and so cut the sleep
// short. A time already past returns at once, without a look at the events.
void SdlBackend::Impl::sleepUntil(double until) {
  while (true) {
    double now = monotonicMilliseconds();
    if (now >= until) return;
    sleepUntilMilliseconds(std::min(until, now + sleepSlice));
    pumpEvents();
    presentIfDue();
  }
}

SdlBackend::SdlBackend(const Screen& screen, WindowOptions options)
    : impl_(std::make_unique<Impl>(screen, std::move(options))) {}

SdlBackend::~SdlBackend() = default;

void SdlBackend::pump(PollKind kind, bool pointerShown) {
  // Waits before the events are read, so that the reading includes what arrived during the wait.
  sleepUntilMilliseconds(impl_->pacer.readyAt(kind, monotonicMilliseconds()));
  impl_->pumpEvents();
  impl_->input.read(kind);
  // Set before presentIfDue, which compares the frame on show with this pointer.
  impl_->input.showPointer(pointerShown);
  impl_->presentIfDue();
}

PointerState SdlBackend::pointer() const { return impl_->input.pointer(); }

std::string SdlBackend::takeKey() { return impl_->input.takeKey(); }

bool SdlBackend::takeBreakRequest() { return impl_->input.takeBreakRequest(); }

double SdlBackend::secondsSinceMidnight() { return localTimeOfDay(); }

// Draws without waiting for a frame to be due and without reading events; the first picture can
// still be held back.
void SdlBackend::presentNow(bool pointerShown) {
  impl_->input.showPointer(pointerShown);
  impl_->present();
}

void SdlBackend::setTitle(const std::string& text) {
  SDL_SetWindowTitle(impl_->window, text.c_str());
}

FileChooser* SdlBackend::fileChooser() {
  if (!impl_->chooser) impl_->chooser = loadDesktopFileChooser();
  return impl_->chooser.get();
}

std::optional<std::string> SdlBackend::takeDroppedFile() { return impl_->input.takeDroppedFile(); }

void SdlBackend::setStatus(const StatusText& status) { impl_->presentation->setStatus(status); }

bool SdlBackend::showsStatus() const { return impl_->statusStrip; }

ViewPanel* SdlBackend::viewPanel() { return &*impl_->viewPanel; }

void SdlBackend::sleepFor(double seconds) {
  // A fixed end time, so the time spent on events and drawing counts as part of the sleep.
  impl_->sleepUntil(monotonicMilliseconds() + sleepMilliseconds(seconds));
}

}  // namespace fraktalas
