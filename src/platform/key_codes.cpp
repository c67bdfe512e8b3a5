/*
 * Turns key names into the strings that stand for those keys, and lists the names of the fixed
 * table. A one-character name is settled at once, a longer one is looked up in the table and then
 * tried as a chord. Matching is exact, so "esc" or "ctrl+A" finds nothing.
 */
#include "platform/key_codes.hpp"

#include <array>
#include <utility>

namespace fraktalas::keys {

namespace {

const std::array<std::pair<std::string_view, std::string>, 27>& namedKeys() {
  static const std::array<std::pair<std::string_view, std::string>, 27> table{{
      {"Esc", character(esc)},         {"Enter", character(enter)},  {"Backspace", character(backspace)},
      {"Tab", character(tab)},         {"Space", character(' ')},    {"Up", extended(up)},
      {"Down", extended(down)},        {"Left", extended(left)},     {"Right", extended(right)},
      {"Home", extended(home)},        {"End", extended(end)},       {"PgUp", extended(pageUp)},
      {"PgDn", extended(pageDown)},    {"Ins", extended(insert)},    {"Del", extended(del)},
      {"F1", extended(f1)},            {"F2", extended(f1 + 1)},     {"F3", extended(f1 + 2)},
      {"F4", extended(f1 + 3)},        {"F5", extended(f1 + 4)},     {"F6", extended(f1 + 5)},
      {"F7", extended(f1 + 6)},        {"F8", extended(f1 + 7)},     {"F9", extended(f1 + 8)},
      {"F10", extended(f10)},          {"F11", extended(f11)},       {"F12", extended(f12)},
  }};
  return table;
}

// "Ctrl+A" .. "Ctrl+Z" but Ctrl+C, "Ctrl+Shift+Z" and "Ctrl+Shift+S".
std::optional<std::string> ctrlFromName(std::string_view name) {
  if (name == "Ctrl+Shift+Z") return character(ctrlShiftZ);
  // The view carries its length of 2, so the leading zero byte survives the copy.
  if (name == "Ctrl+Shift+S") return std::string(ctrlShiftS);
  if (name.size() != 6 || !name.starts_with("Ctrl+")) return std::nullopt;
  const char letter = name[5];
  // Some chords share a code with a named key: Ctrl+H gives 8 like Backspace, Ctrl+M 13 like
  // Enter.
  if (letter < 'A' || letter > 'Z' || letter == 'C') return std::nullopt;
  return character(ctrl(letter));
}

}  // namespace

std::optional<std::string> fromName(std::string_view name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    // A lone blank is refused here; that key is written "Space".
    if (c > ' ' && c < 127) return character(name[0]);
    return std::nullopt;
  }
  for (const auto& [keyName, key] : namedKeys())
    if (name == keyName) return key;
  return ctrlFromName(name);
}

std::vector<std::string_view> names() {
  std::vector<std::string_view> result;
  // The views point at string literals, so they outlive the returned vector.
  for (const auto& entry : namedKeys()) result.push_back(entry.first);
  return result;
}

}  // namespace fraktalas::keys
