/*
 * Shows the Screen's picture in an SDL window and turns keyboard, mouse and script input into
 * keys, pointer readings and break requests. Each poll goes through pump, which waits as long as
 * the pacer asks, drains SDL's events into Impl, lets a mouse or key poll take its turn at the
 * script, and presents a frame if something changed and one is due. The pointer, takeKey and
 * takeBreakRequest methods touch no events themselves; they hand out the state that was left for
 * them. While a script is active, live mouse and ordinary key input is ignored.
 */
#include "platform/sdl_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/key_codes.hpp"
#include "platform/poll_pacer.hpp"
#include "platform/run_ended.hpp"
#include "platform/window_view.hpp"

namespace fraktalas {
namespace {

constexpr std::size_t keyBufferSize = 15;
// The longest that sleepUntil sleeps before it looks at events again, so the window keeps
// answering during a long sleep.
constexpr auto sleepSlice = std::chrono::milliseconds(5);
// Caps sleepFor, so that a huge or infinite request still fits the clock's duration type.
constexpr double maxSleep = 3600;  // seconds

std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// One bit a button, so that masks can be joined and cleared; another button gives 0 and leaves a
// mask as it was.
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
  // SDL numbers F1 to F10 consecutively, and the codes sent on are counted the same way from
  // keys::f1: F3 gives keys::f1 + 2. F11 and F12 are outside this run and have cases of their own
  // above.
  if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F10) {
    return keys::extended(static_cast<unsigned char>(keys::f1 + (keysym.sym - SDLK_F1)));
  }
  // With Num Lock on, the keypad's digits arrive as text input; translating them here as well
  // would queue a second key.
  if (!(keysym.mod & KMOD_NUM)) {
    if (auto scan = keypadScanCode(keysym.sym)) return keys::extended(*scan);
  }
  return std::nullopt;
}

// Ctrl is required even for Pause. The scancode test also finds the Pause key by its position,
// whatever keycode it reports.
bool isBreak(const SDL_Keysym& keysym) {
  if (!(keysym.mod & KMOD_CTRL)) return false;
  return keysym.sym == SDLK_c || keysym.sym == SDLK_PAUSE || keysym.sym == SDLK_CANCEL ||
         keysym.scancode == SDL_SCANCODE_PAUSE;
}

bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

}  // namespace

struct SdlBackend::Impl {
  Impl(const Screen& s, WindowOptions options);
  ~Impl();

  void pumpEvents();
  void handle(const SDL_Event& event);
  void handleKeyDown(const SDL_KeyboardEvent& event);
  void handleText(const char* text);
  void pushKey(const std::string& key);
  void readMouse();
  void readScriptKeys();
  void takeScriptOutput();
  // Stays true after the last line is applied, until a later poll asks for a line and finds none.
  // The state that the last line set therefore holds until then.
  bool scriptActive() const { return player.has_value() && !scriptUsedUp; }
  void toggleFullscreen();
  view::Rect outputPictureRect() const;
  view::Point windowToPicture(int x, int y) const;
  void presentIfDue(bool shown);
  void present(bool shown);
  void sleepUntil(PollPacer::Clock::time_point until);

  // Held by reference, so the Screen must outlive the backend.
  const Screen& screen;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<std::uint32_t> frame;
  PollPacer pacer;

  std::optional<ScriptPlayer> player;
  bool scriptUsedUp = false;

  std::deque<std::string> keys;
  bool breakRequested = false;
  view::Point livePointer{Screen::width / 2, Screen::height / 2};  // where the arrow is drawn
  int heldButtons = 0;
  // Buttons that went down since the last mouse reading. A release does not clear them; only
  // readMouse does.
  int pressedSinceReading = 0;
  // Kept apart from livePointer and heldButtons, so that the program's view stays the same between
  // mouse polls however many events arrive.
  PointerState reading;  // what the last mouse reading gave the program

  // The pointer visibility last asked for; sleepUntil has no such argument and reuses it.
  bool lastShown = false;
  // Asks for a redraw although neither picture nor pointer changed; stays set until present runs.
  bool framePending = true;
  std::uint64_t shownRevision = 0;
  view::Point shownPointer;
  bool shownWithPointer = false;
};

// The destructor does not run when a constructor throws, so each failure below must undo by hand
// what was already set up.
SdlBackend::Impl::Impl(const Screen& s, WindowOptions options)
    : screen(s), frame(static_cast<std::size_t>(Screen::width) * Screen::height) {
  if (options.script) player.emplace(std::move(*options.script));
  reading.x = livePointer.x;
  reading.y = livePointer.y;

  // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start the display");

  int scale = options.scale;
  // A scale of 0 or less means choosing one that suits the display. The rectangle starts at the
  // picture's own size in case neither call fills it in.
  if (scale <= 0) {
    SDL_Rect usable{0, 0, Screen::width, Screen::height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    scale = view::fittingScale(usable.w, usable.h);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow("fraktalas", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Screen::width * scale, Screen::height * scale, flags);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw sdlError("cannot open the window");
  }
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                Screen::width, Screen::height);
  }
  // Without a renderer the texture is still null, so this one test covers both failures.
  if (!texture) {
    // Built before the clean-up, whose SDL calls could replace the message that SDL_GetError
    // gives.
    std::runtime_error error = sdlError("cannot draw in the window");
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  // The system's cursor is hidden because composeFrame draws the pointer into the picture.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  present(false);
}

// The texture belongs to the renderer and the renderer to the window, so they go in the reverse
// order of their creation.
SdlBackend::Impl::~Impl() {
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

void SdlBackend::Impl::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void SdlBackend::Impl::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // An exception, so that closing the window ends the run from within a pump or a sleep alike;
      // events still queued are left unread.
      throw RunEnded{0, ""};
    case SDL_WINDOWEVENT:
      // The window may have been uncovered or resized, which the screen's revision does not show.
      framePending = true;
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
        heldButtons |= buttonMask(event.button.button);
        pressedSinceReading |= buttonMask(event.button.button);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (!scriptActive()) {
        livePointer = windowToPicture(event.button.x, event.button.y);
        // Clears only the held state. With the left button pressed and let go between two polls,
        // heldButtons is 0 but pressedSinceReading is 1, so the next reading gives 1 and the one
        // after it 0.
        heldButtons &= ~buttonMask(event.button.button);
      }
      break;
    default:
      break;
  }
}

void SdlBackend::Impl::handleKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& keysym = event.keysym;
  // This and the break test come before the script test, so both work while a script runs.
  // Returning keeps the Enter from reaching the program, and skipping repeats keeps a held key
  // from toggling again and again.
  if (isEnter(keysym.sym) && (keysym.mod & KMOD_ALT)) {
    if (!event.repeat) toggleFullscreen();
    return;
  }
  if (isBreak(keysym)) {
    if (!event.repeat) breakRequested = true;
    return;
  }
  if (scriptActive()) return;
  if (auto key = translateKey(keysym)) pushKey(*key);
}

void SdlBackend::Impl::handleText(const char* text) {
  // The program knows only plain ASCII; other characters of the layout are not passed on.
  for (const char* p = text; *p; ++p) {
    // The bytes of a multi-byte UTF-8 character are negative or above 127, depending on whether
    // char is signed, and fail the test either way.
    if (*p >= 32 && *p < 127) pushKey(keys::character(*p));
  }
}

// When the buffer is full the new key is dropped and the waiting ones stay. This holds for script
// keys too.
void SdlBackend::Impl::pushKey(const std::string& key) {
  if (keys.size() < keyBufferSize) keys.push_back(key);
}

// Must follow each successful call that advances the player, or the keys and break of that line
// would stay inside it.
void SdlBackend::Impl::takeScriptOutput() {
  for (const std::string& key : player->takeKeys()) pushKey(key);
  if (player->takeBreak()) breakRequested = true;
}

void SdlBackend::Impl::readMouse() {
  if (scriptActive()) {
    if (player->onMouseReading()) {
      takeScriptOutput();
      livePointer = {player->x(), player->y()};
      reading = {player->x(), player->y(), player->buttons()};
      return;
    }
    scriptUsedUp = true;  // the real mouse takes over where the script left the pointer
    heldButtons = pressedSinceReading = 0;
  }
  // A press is seen by at least one reading, even when it was let go before it.
  reading = {livePointer.x, livePointer.y, heldButtons | pressedSinceReading};
  pressedSinceReading = 0;
}

void SdlBackend::Impl::readScriptKeys() {
  // The script is asked only when no key is waiting, so its key lines are used no faster than the
  // program reads them.
  if (!scriptActive() || !keys.empty()) return;
  if (player->onEmptyKeyReading()) {
    takeScriptOutput();
  } else {
    scriptUsedUp = true;
  }
}

void SdlBackend::Impl::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  framePending = true;
}

view::Rect SdlBackend::Impl::outputPictureRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return view::pictureRect(w, h);
}

view::Point SdlBackend::Impl::windowToPicture(int x, int y) const {
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  SDL_GetWindowSize(window, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
  double sx = windowW > 0 ? static_cast<double>(outputW) / windowW : 1.0;
  double sy = windowH > 0 ? static_cast<double>(outputH) / windowH : 1.0;
  // Half a pixel is added to aim at the middle of the window pixel, then scaled to output pixels,
  // which can be finer. With a window 640 wide and an output of 1280, x = 10 becomes 10.5 x 2 =
  // 21.
  return view::pictureCoordinates((x + 0.5) * sx, (y + 0.5) * sy, view::pictureRect(outputW, outputH));
}

// A change that comes before a frame is due is not lost: the shown values are updated only by
// present, so a later call still sees the difference. The pointer's position counts only while it
// is shown.
void SdlBackend::Impl::presentIfDue(bool shown) {
  lastShown = shown;
  bool changed = framePending || screen.revision() != shownRevision || shown != shownWithPointer ||
                 (shown && livePointer != shownPointer);
  if (changed && pacer.frameDue(PollPacer::Clock::now())) present(shown);
}

// Draws at once, whether or not a frame is due, but tells the pacer so that the next one is timed
// from here.
void SdlBackend::Impl::present(bool shown) {
  lastShown = shown;
  view::composeFrame(screen, frame, shown ? std::optional(livePointer) : std::nullopt);
  SDL_UpdateTexture(texture, nullptr, frame.data(), Screen::width * 4);
  view::Rect r = outputPictureRect();
  SDL_Rect target{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Clearing to black paints the borders that the picture's rectangle leaves free.
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
  pacer.framePresented(PollPacer::Clock::now());
  framePending = false;
  shownRevision = screen.revision();
  shownPointer = livePointer;
  shownWithPointer = shown;
}

// Sleeps in slices, handling events and due frames after each: 12 ms takes about 5, 5 and 2. It
// does not advance the script.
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
  // Events are drained after the wait, so the reading below is as fresh as possible; presenting
  // comes last to show the pointer where that reading put it.
  impl_->pumpEvents();
  if (kind == PollKind::mouse) impl_->readMouse();
  if (kind == PollKind::key) impl_->readScriptKeys();
  impl_->presentIfDue(pointerShown);
}

PointerState SdlBackend::pointer() const { return impl_->reading; }

std::string SdlBackend::takeKey() {
  // An empty string means that no key is waiting.
  if (impl_->keys.empty()) return "";
  std::string key = impl_->keys.front();
  impl_->keys.pop_front();
  return key;
}

// Asking clears the request, so several breaks before one call count as one.
bool SdlBackend::takeBreakRequest() {
  bool requested = impl_->breakRequested;
  impl_->breakRequested = false;
  return requested;
}

double SdlBackend::secondsSinceMidnight() {
  auto now = std::chrono::system_clock::now();
  std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(whole);
  // The conversion to time_t may round up, which would make the fraction negative. Together with
  // the limit of 59 on leap seconds, the clamp keeps the result below 86400; 01:02:03.25 local
  // time gives 3723.25.
  double sub = std::clamp(fraction.count(), 0.0, 0.999999);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59) + sub;
}

void SdlBackend::presentNow(bool pointerShown) { impl_->present(pointerShown); }

void SdlBackend::sleepFor(double seconds) {
  // Negative, zero and NaN all fail the comparison and give 0, for which sleepUntil returns
  // without handling events.
  auto duration = std::chrono::duration_cast<PollPacer::Clock::duration>(
      std::chrono::duration<double>(seconds > 0 ? std::min(seconds, maxSleep) : 0.0));
  impl_->sleepUntil(PollPacer::Clock::now() + duration);
}

}  // namespace fraktalas
