/*
 * Turns a key press as the browser reports it into the string the program reads, or into nothing.
 * translateBrowserKey() tries Ctrl with a letter first, then drops the other chords, then takes
 * single characters and last the named keys. The other two functions are independent tests, and no
 * state is kept between calls.
 */
#include "backends/web/browser_keys.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "platform/key_codes.hpp"

namespace fraktalas {
namespace {

// Browser names that differ from the names of the script format.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> renamed{{
    {"Escape", "Esc"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"Insert", "Ins"},
    {"Delete", "Del"},
}};

}  // namespace

bool isBreakKey(const BrowserKey& key) { return key.key == "Pause" || key.key == "Cancel"; }

std::optional<std::string> translateBrowserKey(const BrowserKey& key) {
  // Case plays no part: "a" and "A" both become keys::ctrl('A'). The cast is needed because
  // isalpha is undefined for negative values.
  if (key.ctrl && !key.alt && !key.meta && key.key.size() == 1 &&
      std::isalpha(static_cast<unsigned char>(key.key[0]))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key.key[0])));
    if (letter == 'C') return std::nullopt;  // the browser's copy
    if (letter == 'Z' && key.shift) return keys::character(keys::ctrlShiftZ);
    if (letter == 'S' && key.shift) return std::string(keys::ctrlShiftS);
    return keys::character(keys::ctrl(letter));
  }
  if (key.ctrl || key.alt || key.meta) return std::nullopt;
  if (key.key.size() == 1) {
    char c = key.key[0];
    if (c >= 32 && c < 127) return keys::character(c);
    return std::nullopt;
  }
  std::string_view name = key.key;
  // Needs no break, as none of the new names is itself a browser name in the table. Unlisted
  // names, such as F5, pass unchanged.
  for (auto [browser, ours] : renamed) {
    if (name == browser) name = ours;
  }
  if (name.size() == 1) return std::nullopt;  // a one-letter name is a character, never a named key
  return keys::fromName(name);
}

bool keepsChord(std::string_view keptLetters, char key) {
  // For 's' this is 18 + 'A', which is 'S'. The range test below rejects digits and signs even if
  // keptLetters held them.
  const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
  return upper >= 'A' && upper <= 'Z' && keptLetters.find(upper) != std::string_view::npos;
}

}  // namespace fraktalas
