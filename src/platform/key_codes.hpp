// Keys as readKey gives them: printable characters as themselves, a few control characters, and
// other keys as code 0 followed by the PC scan code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fraktalas::keys {

constexpr char esc = 27;
constexpr char enter = 13;
constexpr char backspace = 8;
constexpr char tab = 9;

enum ScanCode : unsigned char {
  home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80, pageDown = 81,
  insert = 82, del = 83, f1 = 59, f10 = 68, f11 = 133, f12 = 134,
};

inline std::string extended(unsigned char scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
inline std::string character(char c) { return std::string(1, c); }
// Ctrl with a letter gives the letter's control code, as on the PC: Ctrl+A 1 ... Ctrl+Z 26.
constexpr char ctrl(char upperLetter) { return static_cast<char>(upperLetter - 'A' + 1); }
// Ctrl+Shift+Z is the second name of redo, and gives the code of Ctrl+Y.
constexpr char ctrlShiftZ = ctrl('Y');

// Keys that no PC keyboard gives: code 0 and a code past every scan code. Every screen takes them
// as a key it does not know (the element editor's wait ends, nothing is drawn); only the element
// editor's chords act on them.
// Ctrl+Shift+S, which the PC gives as Ctrl+S.
inline constexpr std::string_view ctrlShiftS{"\0\xF0", 2};
// Something from outside the keyboard that the element editor's wait ends for: a file chosen in
// the desktop's dialog or dropped on the window. No keyboard or script gives it.
inline constexpr std::string_view outsideEvent{"\0\xF1", 2};

// The key named in a script ("Esc", "F5", "m", "Ctrl+S", ...), or nothing when the name is
// unknown. "Ctrl+Break" and "Ctrl+C" are the break, not keys, and are not named here.
std::optional<std::string> fromName(std::string_view name);

// The named keys that fromName knows, Esc to F12 in the order of a keyboard; not the chords.
std::vector<std::string_view> names();

}  // namespace fraktalas::keys
