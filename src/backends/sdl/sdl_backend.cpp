#include "backends/sdl/sdl_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/console.hpp"
#include "platform/key_buffer.hpp"
#include "platform/key_codes.hpp"
#include "backends/sdl/display_loss.hpp"
#include "backends/window/button_latch.hpp"
#include "backends/window/poll_pacer.hpp"
#include "backends/window/scripted_input.hpp"
#include "platform/run_ended.hpp"
#include "platform/stop_signals.hpp"
#include "backends/window/shown_picture.hpp"
#include "backends/window/window_view.hpp"

namespace fraktalas {
namespace {

constexpr auto sleepSlice = std::chrono::milliseconds(5);
constexpr double maxSleep = 3600;  // seconds
constexpr int exitDisplayLost = 1;

std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

int buttonMask(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

// The keypad's second meaning, when Num Lock is off.
std::optional<unsigned char> keypadScanCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_7: return keys::home;
    case SDLK_KP_8: return keys::up;
    case SDLK_KP_9: return keys::pageUp;
    case SDLK_KP_4: return keys::left;
    case SDLK_KP_6: return keys::right;
    case SDLK_KP_1: return keys::end;
    case SDLK_KP_2: return keys::down;
    case SDLK_KP_3: return keys::pageDown;
    case SDLK_KP_0: return keys::insert;
    case SDLK_KP_PERIOD: return keys::del;
    default: return std::nullopt;
  }
}

// A key that gives no text, as readKey gives it; nothing for keys the program never sees
// (printable keys arrive as text input).
std::optional<std::string> translateKey(const SDL_Keysym& keysym) {
  switch (keysym.sym) {
    case SDLK_ESCAPE: return keys::character(keys::esc);
    case SDLK_RETURN: case SDLK_KP_ENTER: return keys::character(keys::enter);
    case SDLK_BACKSPACE: return keys::character(keys::backspace);
    case SDLK_TAB: return keys::character(keys::tab);
    case SDLK_UP: return keys::extended(keys::up);
    case SDLK_DOWN: return keys::extended(keys::down);
    case SDLK_LEFT: return keys::extended(keys::left);
    case SDLK_RIGHT: return keys::extended(keys::right);
    case SDLK_HOME: return keys::extended(keys::home);
    case SDLK_END: return keys::extended(keys::end);
    case SDLK_PAGEUP: return keys::extended(keys::pageUp);
    case SDLK_PAGEDOWN: return keys::extended(keys::pageDown);
    case SDLK_INSERT: return keys::extended(keys::insert);
    case SDLK_DELETE: return keys::extended(keys::del);
    case SDLK_F11: return keys::extended(keys::f11);
    case SDLK_F12: return keys::extended(keys::f12);
    default: break;
  }
  if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F10) {
    return keys::extended(static_cast<unsigned char>(keys::f1 + (keysym.sym - SDLK_F1)));
  }
  if (!(keysym.mod & KMOD_NUM)) {
    if (auto scan = keypadScanCode(keysym.sym)) return keys::extended(*scan);
  }
  return std::nullopt;
}

// Ctrl with a letter of the layout (Alt not held, which AltGr is on some layouts): the letter's
// control code, and Ctrl+Shift+Z the code of Ctrl+Y. Ctrl+C is the break and never comes here.
std::optional<std::string> ctrlLetter(const SDL_Keysym& keysym) {
  if (!(keysym.mod & KMOD_CTRL) || (keysym.mod & KMOD_ALT)) return std::nullopt;
  if (keysym.sym < SDLK_a || keysym.sym > SDLK_z) return std::nullopt;
  if (keysym.sym == SDLK_z && (keysym.mod & KMOD_SHIFT)) return keys::character(keys::ctrlShiftZ);
  return keys::character(keys::ctrl(static_cast<char>('A' + (keysym.sym - SDLK_a))));
}

bool isBreak(const SDL_Keysym& keysym) {
  if (!(keysym.mod & KMOD_CTRL)) return false;
  return keysym.sym == SDLK_c || keysym.sym == SDLK_PAUSE || keysym.sym == SDLK_CANCEL ||
         keysym.scancode == SDL_SCANCODE_PAUSE;
}

// SDL falls back on drivers that draw into memory when it finds no display; unless asked for by
// name, such a window would be seen by no one.
bool showsWindows(const char* driver) {
  std::string name = driver ? driver : "";
  bool invisible = name == "offscreen" || name == "dummy" || name == "evdev" || name.empty();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !invisible || (asked && name == asked);
}

bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// The palette and the arrow's colours in the canvas's pixel format.
view::Colours shownColours(const Screen& screen, const SDL_PixelFormat* format) {
  const auto map = [format](view::Rgb8 c) { return SDL_MapRGB(format, c.red, c.green, c.blue); };
  view::Colours colours{};
  for (std::size_t i = 0; i < 16; ++i) colours[i] = map(view::expand(screen.palette()[i]));
  colours[view::outlineIndex] = map(view::outlineColour);
  colours[view::bodyIndex] = map(view::bodyColour);
  return colours;
}

}  // namespace

struct SdlBackend::Impl {
  Impl(const Screen& s, WindowOptions options);
  ~Impl();

  void pumpEvents();
  void handle(const SDL_Event& event);
  void handleKeyDown(const SDL_KeyboardEvent& event);
  void handleText(const char* text);
  void readMouse();
  void readScriptKeys();
  bool scriptActive() const { return script.active(); }
  void toggleFullscreen();
  view::Point windowToPicture(int x, int y) const;
  void presentIfDue(bool shown);
  void present(bool shown);
  bool layOut(SDL_Surface* surface);
  SDL_Rect drawChange(SDL_Surface* canvas, const view::Colours& colours, const view::Rect& change,
                      std::optional<view::Point> pointer);
  void sleepUntil(PollPacer::Clock::time_point until);

  const Screen& screen;
  StopSignals stopSignals;  // before SDL starts, which then leaves SIGINT and SIGTERM to it
  SDL_Window* window = nullptr;
  PollPacer pacer;

  ScriptedInput script;

  KeyBuffer pendingKeys;
  bool breakRequested = false;
  view::Point livePointer{Screen::width / 2, Screen::height / 2};  // where the arrow is drawn
  ButtonLatch buttons;
  PointerState reading;  // what the last mouse reading gave the program

  // Presentation: the picture is drawn straight into the window's surface (or, when that is
  // not 32 bits a pixel, into a staging surface blitted onto it), only where it changed.
  int outputW = 0, outputH = 0;
  view::Rect picture;
  std::vector<int> columnSource, rowSource;  // picture column/row of each output pixel
  SDL_Surface* staging = nullptr;
  ShownPicture shownPicture;
  std::vector<std::uint32_t> rowBuffer;
  std::vector<SDL_Rect> updated;

  bool lastShown = false;
  bool framePending = true;  // everything must be drawn again
  std::uint64_t shownRevision = 0;
  std::optional<view::Point> shownPointer;
};

SdlBackend::Impl::Impl(const Screen& s, WindowOptions options) : screen(s) {
  if (options.script) script.start(std::move(*options.script));
  reading.x = livePointer.x;
  reading.y = livePointer.y;

  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start the display");
  if (!showsWindows(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  // Under X11 the window's own shared-memory image takes only the changed rectangles; going
  // through OpenGL would copy the whole window every frame, which on a software GL costs a core.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  SDL_Rect usable{0, 0, Screen::width, Screen::height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  int scale = view::openingScale(options.scale, usable.w, usable.h);
  if (scale < options.scale) {
    reportError("--scale " + std::to_string(options.scale) + " does not fit the desktop (" + std::to_string(usable.w) +
                "x" + std::to_string(usable.h) + "); using " + std::to_string(scale));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow("fraktalas", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Screen::width * scale, Screen::height * scale, flags);
  if (!window) {
    std::runtime_error error = sdlError("cannot open the window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  SDL_SetWindowMinimumSize(window, Screen::width, Screen::height);
  if (!SDL_GetWindowSurface(window)) {
    std::runtime_error error = sdlError("cannot draw in the window");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  watchDisplayLoss(window);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  present(false);
  pacer.frameSlotFreed();  // the blank first frame does not hold back the program's first picture
}

SdlBackend::Impl::~Impl() {
  if (displayLost()) return;  // nothing left to close; the program is ending
  SDL_FreeSurface(staging);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

void SdlBackend::Impl::pumpEvents() {
  SDL_Event event;
  while (!displayLost() && SDL_PollEvent(&event)) handle(event);
  if (displayLost()) throw RunEnded{exitDisplayLost, "fraktalas: the display went away; the run ends"};
  if (stopSignals.requested()) throw RunEnded{0, ""};
}

void SdlBackend::Impl::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw RunEnded{0, ""};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED: case SDL_WINDOWEVENT_SIZE_CHANGED: case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_MAXIMIZED:
          framePending = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      handleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      if (!scriptActive()) handleText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (!scriptActive()) livePointer = windowToPicture(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (!scriptActive()) {
        livePointer = windowToPicture(event.button.x, event.button.y);
        buttons.press(buttonMask(event.button.button));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (!scriptActive()) {
        livePointer = windowToPicture(event.button.x, event.button.y);
        buttons.release(buttonMask(event.button.button));
      }
      break;
    default:
      break;
  }
}

void SdlBackend::Impl::handleKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& keysym = event.keysym;
  if (isEnter(keysym.sym) && (keysym.mod & KMOD_ALT)) {
    if (!event.repeat) toggleFullscreen();
    return;
  }
  if (isBreak(keysym)) {
    if (!event.repeat) breakRequested = true;
    return;
  }
  if (scriptActive()) return;
  if (auto key = translateKey(keysym)) {
    pendingKeys.push(*key);
  } else if (auto chord = ctrlLetter(keysym)) {
    pendingKeys.push(*chord);
  }
}

void SdlBackend::Impl::handleText(const char* text) {
  // The program knows only plain ASCII; other characters of the layout are not passed on.
  for (const char* p = text; *p; ++p) {
    if (*p >= 32 && *p < 127) pendingKeys.push(keys::character(*p));
  }
}

void SdlBackend::Impl::readMouse() {
  if (scriptActive()) {
    if (const auto scripted = script.readMouse(pendingKeys, breakRequested)) {
      livePointer = {scripted->x, scripted->y};
      reading = *scripted;
      return;
    }
    buttons.clear();
  }
  reading = {livePointer.x, livePointer.y, buttons.read()};
}

void SdlBackend::Impl::readScriptKeys() {
  if (pendingKeys.empty()) script.readKeys(pendingKeys, breakRequested);
}

void SdlBackend::Impl::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  framePending = true;
}

view::Point SdlBackend::Impl::windowToPicture(int x, int y) const {
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window, &windowW, &windowH);
  double sx = windowW > 0 && outputW > 0 ? static_cast<double>(outputW) / windowW : 1.0;
  double sy = windowH > 0 && outputH > 0 ? static_cast<double>(outputH) / windowH : 1.0;
  return view::pictureCoordinates((x + 0.5) * sx, (y + 0.5) * sy, picture);
}

void SdlBackend::Impl::presentIfDue(bool shown) {
  lastShown = shown;
  std::optional<view::Point> pointer = shown ? std::optional(livePointer) : std::nullopt;
  bool changed = framePending || screen.revision() != shownRevision || pointer != shownPointer;
  if (changed && pacer.frameDue(PollPacer::Clock::now())) present(shown);
}

// Fits the picture to the surface's size; true when that changed and all must be drawn again.
bool SdlBackend::Impl::layOut(SDL_Surface* surface) {
  if (surface->w == outputW && surface->h == outputH && !framePending) return false;
  outputW = surface->w;
  outputH = surface->h;
  picture = view::pictureRect(outputW, outputH);
  auto sources = [](std::vector<int>& source, int outputs, int start, int size, int pixels) {
    source.assign(static_cast<std::size_t>(std::max(outputs, 0)), -1);
    for (int o = std::max(start, 0); o < std::min(start + size, outputs); ++o) {
      source[static_cast<std::size_t>(o)] = (o - start) * pixels / size;
    }
  };
  sources(columnSource, outputW, picture.x, picture.w, Screen::width);
  sources(rowSource, outputH, picture.y, picture.h, Screen::height);

  SDL_FreeSurface(staging);
  staging = nullptr;
  if (surface->format->BytesPerPixel != 4) {
    staging = SDL_CreateRGBSurfaceWithFormat(0, outputW, outputH, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!staging) throw sdlError("cannot draw in the window");
  }
  SDL_Surface* canvas = staging ? staging : surface;
  SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 0, 0, 0));
  return true;
}

// Draws one changed rectangle of the picture onto the canvas; gives the output pixels it covers.
SDL_Rect SdlBackend::Impl::drawChange(SDL_Surface* canvas, const view::Colours& colours,
                                      const view::Rect& change, std::optional<view::Point> pointer) {
  // The output pixels whose picture column or row lies in [first, first + count).
  auto outputs = [](int first, int count, int start, int size, int pixels) {
    int from = start + (first * size + pixels - 1) / pixels;
    int to = start + ((first + count) * size + pixels - 1) / pixels;
    return std::pair{from, to};
  };
  auto [left, right] = outputs(change.x, change.w, picture.x, picture.w, Screen::width);
  auto [top, bottom] = outputs(change.y, change.h, picture.y, picture.h, Screen::height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, outputW);
  bottom = std::min(bottom, outputH);
  if (left >= right || top >= bottom) return {0, 0, 0, 0};

  rowBuffer.resize(static_cast<std::size_t>(change.w));
  auto* base = static_cast<std::uint8_t*>(canvas->pixels);
  auto rowAt = [&](int y) { return reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * canvas->pitch); };
  int composedRow = -1;
  for (int oy = top; oy < bottom; ++oy) {
    int sy = rowSource[static_cast<std::size_t>(oy)];
    std::uint32_t* out = rowAt(oy);
    if (sy == composedRow) {
      std::memcpy(out + left, rowAt(oy - 1) + left, static_cast<std::size_t>(right - left) * 4);
      continue;
    }
    view::composeRow(screen, colours, sy, change.x, rowBuffer, pointer);
    for (int ox = left; ox < right; ++ox) {
      int sx = columnSource[static_cast<std::size_t>(ox)] - change.x;
      out[ox] = rowBuffer[static_cast<std::size_t>(std::clamp(sx, 0, change.w - 1))];
    }
    composedRow = sy;
  }
  return {left, top, right - left, bottom - top};
}

void SdlBackend::Impl::present(bool shown) {
  lastShown = shown;
  if (displayLost()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;  // e.g. while the window is being resized; drawn at the next frame
  bool everything = layOut(surface);
  std::optional<view::Point> pointer = shown ? std::optional(livePointer) : std::nullopt;
  std::vector<view::Rect> changes = shownPicture.update(screen, pointer, everything);
  framePending = false;
  shownRevision = screen.revision();
  shownPointer = pointer;
  if (changes.empty()) return;

  SDL_Surface* canvas = staging ? staging : surface;
  if (SDL_MUSTLOCK(canvas)) SDL_LockSurface(canvas);
  const view::Colours colours = shownColours(screen, canvas->format);
  updated.clear();
  for (const view::Rect& change : changes) updated.push_back(drawChange(canvas, colours, change, pointer));
  if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
  if (staging) {
    for (SDL_Rect r : updated) {
      SDL_Rect target = r;
      SDL_BlitSurface(staging, &r, surface, &target);
    }
  }
  if (everything) {
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_UpdateWindowSurfaceRects(window, updated.data(), static_cast<int>(updated.size()));
  }
  pacer.framePresented(PollPacer::Clock::now());
}

void SdlBackend::Impl::sleepUntil(PollPacer::Clock::time_point until) {
  while (true) {
    auto now = PollPacer::Clock::now();
    if (now >= until) return;
    std::this_thread::sleep_until(std::min(until, now + sleepSlice));
    pumpEvents();
    presentIfDue(lastShown);
  }
}

SdlBackend::SdlBackend(const Screen& screen, WindowOptions options)
    : impl_(std::make_unique<Impl>(screen, std::move(options))) {}

SdlBackend::~SdlBackend() = default;

void SdlBackend::pump(PollKind kind, bool pointerShown) {
  auto ready = impl_->pacer.readyAt(kind, PollPacer::Clock::now());
  if (ready > PollPacer::Clock::now()) std::this_thread::sleep_until(ready);
  impl_->pumpEvents();
  if (kind == PollKind::mouse) impl_->readMouse();
  if (kind == PollKind::key) impl_->readScriptKeys();
  impl_->presentIfDue(pointerShown);
}

PointerState SdlBackend::pointer() const { return impl_->reading; }

std::string SdlBackend::takeKey() { return impl_->pendingKeys.take(); }

bool SdlBackend::takeBreakRequest() { return std::exchange(impl_->breakRequested, false); }

double SdlBackend::secondsSinceMidnight() {
  auto now = std::chrono::system_clock::now();
  std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(whole);
  double sub = std::clamp(fraction.count(), 0.0, 0.999999);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59) + sub;
}

void SdlBackend::presentNow(bool pointerShown) { impl_->present(pointerShown); }

void SdlBackend::setTitle(const std::string& text) { SDL_SetWindowTitle(impl_->window, text.c_str()); }

void SdlBackend::sleepFor(double seconds) {
  auto duration = std::chrono::duration_cast<PollPacer::Clock::duration>(
      std::chrono::duration<double>(seconds > 0 ? std::min(seconds, maxSleep) : 0.0));
  impl_->sleepUntil(PollPacer::Clock::now() + duration);
}

}  // namespace fraktalas
