// The browser's key names (KeyboardEvent.key) as readKey gives the keys, and which of them are the
// break. Knows no emscripten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fraktalas {

struct BrowserKey {
  std::string_view key;  // KeyboardEvent.key: "a", "Escape", "ArrowUp", "F5", ...
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool shift = false;
};

// Pause, or Cancel (what browsers report for Ctrl+Break), with or without Ctrl. Ctrl+C stays the
// browser's copy.
bool isBreakKey(const BrowserKey& key);

// The key as readKey gives it: Ctrl with a letter as the letter's control code (Ctrl+Shift+Z as
// Ctrl+Y's, Ctrl+Shift+S as keys::ctrlShiftS); nothing for keys the program never sees (modifier
// keys, Ctrl+C, other chords with Ctrl, Alt or Meta, characters beyond plain ASCII).
std::optional<std::string> translateBrowserKey(const BrowserKey& key);

// Whether Ctrl with this key (as the browser names it, "s" or "S") is one of the kept letters
// (upper case).
bool keepsChord(std::string_view keptLetters, char key);

}  // namespace fraktalas
