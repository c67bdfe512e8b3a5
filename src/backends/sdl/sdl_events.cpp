/*
 * Turns one SDL event at a time into calls on the input object and reports what the event asks of
 * the window itself. translateEvent sorts by event type. A key press is tried as Alt+Enter, then
 * as the break, then as a key without text, then as a Ctrl letter, and the first match wins.
 * Printable characters come in only through text events, so a key press that matches nothing is
 * dropped here without loss. Nothing is remembered between events.
 */
#include "backends/sdl/sdl_events.hpp"

#include <optional>
#include <string>

#include "platform/exit_codes.hpp"
#include "platform/key_codes.hpp"
#include "platform/run_ended.hpp"

namespace fraktalas {
namespace {

// One bit for each button, so masks can be combined. SDL numbers the middle button 2 and the right
// one 3, so the number cannot serve as the mask: right becomes 2 and middle 4. Other buttons give
// 0.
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
  // SDL's codes for F1 to F10 are consecutive, so F5 gives keys::f1 + 4. F11 and F12 have their
  // own cases above and do not rely on this sum.
  if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F10) {
    return keys::extended(static_cast<unsigned char>(keys::f1 + (keysym.sym - SDLK_F1)));
  }
  // With Num Lock on, the keypad's digits come as text events; translating them here as well would
  // type two keys for one press.
  if (!(keysym.mod & KMOD_NUM)) {
    if (auto scan = keypadScanCode(keysym.sym)) return keys::extended(*scan);
  }
  return std::nullopt;
}

// Ctrl with a letter of the layout (Alt not held, which AltGr is on some layouts): the letter's
// control code, Ctrl+Shift+Z the code of Ctrl+Y and Ctrl+Shift+S its own key. Ctrl+C is the break
// and never comes here.
std::optional<std::string> ctrlLetter(const SDL_Keysym& keysym) {
  if (!(keysym.mod & KMOD_CTRL) || (keysym.mod & KMOD_ALT)) return std::nullopt;
  // SDL's letter codes are the lower-case ASCII values whether or not Shift is held, so the range
  // test and the subtraction below work: for Ctrl+D, 'd' - 'a' is 3 and 'A' + 3 is 'D'.
  if (keysym.sym < SDLK_a || keysym.sym > SDLK_z) return std::nullopt;
  if (keysym.sym == SDLK_z && (keysym.mod & KMOD_SHIFT)) return keys::character(keys::ctrlShiftZ);
  if (keysym.sym == SDLK_s && (keysym.mod & KMOD_SHIFT)) return std::string(keys::ctrlShiftS);
  return keys::character(keys::ctrl(static_cast<char>('A' + (keysym.sym - SDLK_a))));
}

// Pause without Ctrl is no break. The scancode is tested too, so the physical Pause key counts
// even when it arrives with another key code.
bool isBreak(const SDL_Keysym& keysym) {
  if (!(keysym.mod & KMOD_CTRL)) return false;
  return keysym.sym == SDLK_c || keysym.sym == SDLK_PAUSE || keysym.sym == SDLK_CANCEL ||
         keysym.scancode == SDL_SCANCODE_PAUSE;
}

bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

WindowRequest translateKeyDown(const SDL_KeyboardEvent& event, WindowInput& input) {
  const SDL_Keysym& keysym = event.keysym;
  // Must come before translateKey, which would type a plain Enter. Repeats are swallowed, or
  // holding the keys would flip the window back and forth.
  if (isEnter(keysym.sym) && (keysym.mod & KMOD_ALT)) {
    return event.repeat ? WindowRequest::none : WindowRequest::toggleFullscreen;
  }
  if (isBreak(keysym)) {
    // A repeat is dropped inside this branch, so a held Ctrl+C does not go on to ctrlLetter and
    // type a control code. Other keys do repeat as typed keys.
    if (!event.repeat) input.breakPressed();
  } else if (auto key = translateKey(keysym)) {
    input.keyTyped(*key);
  } else if (auto chord = ctrlLetter(keysym)) {
    input.keyTyped(*chord);
  }
  return WindowRequest::none;
}

// The program knows only plain ASCII; other characters of the layout are not passed on.
void translateText(const char* text, WindowInput& input) {
  for (const char* p = text; *p; ++p) {
    // The text is UTF-8, where each byte of a character beyond ASCII is 128 or more, negative if
    // char is signed. Both fail the test, so such a character types nothing rather than several
    // stray ones.
    if (*p >= 32 && *p < 127) input.keyTyped(keys::character(*p));
  }
}

WindowRequest translateWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_EXPOSED: case SDL_WINDOWEVENT_SIZE_CHANGED: case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowRequest::redraw;
    default:
      return WindowRequest::none;
  }
}

}  // namespace

WindowRequest translateEvent(const SDL_Event& event, WindowInput& input, const WindowToPicture& toPicture) {
  switch (event.type) {
    case SDL_QUIT:
      throw RunEnded{exitSuccess, ""};
    case SDL_WINDOWEVENT:
      return translateWindowEvent(event.window.event);
    case SDL_KEYDOWN:
      return translateKeyDown(event.key, input);
    case SDL_TEXTINPUT:
      translateText(event.text.text, input);
      break;
    case SDL_MOUSEMOTION:
      input.pointerMoved(toPicture(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // The event's own position is used, so a click counts where it was made even if the pointer
      // has moved on since.
      input.buttonPressed(toPicture(event.button.x, event.button.y), buttonMask(event.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      input.buttonReleased(toPicture(event.button.x, event.button.y), buttonMask(event.button.button));
      break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) input.fileDropped(event.drop.file);
      // SDL leaves the dropped path to the receiver to free. Whatever is to outlast this call must
      // have been copied by fileDropped.
      SDL_free(event.drop.file);
      break;
    default:
      break;
  }
  return WindowRequest::none;
}

}  // namespace fraktalas
