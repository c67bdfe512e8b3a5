/*
 * Checks which key name is suggested for a misspelt one in a script. The table covers wrong case,
 * other common names, a wrong separator and small typing errors.
 */
#include "backends/script/key_suggestion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fraktalas {
namespace {

TEST(KeySuggestion, NamesTheKeyAScriptMostLikelyMeant) {
  // "Entr" lacks one letter and "Backspase" has one wrong, yet both find their key; "Foo" is like
  // none, and gets no suggestion rather than a poor one.
  const struct {
    std::string_view written;
    std::string_view meant;  // "" for no suggestion
  } cases[] = {
      {"esc", "Esc"},
      {"ESC", "Esc"},
      {"Escape", "Esc"},
      {"return", "Enter"},
      {"PageDown", "PgDn"},
      {"pgup", "PgUp"},
      {"Entr", "Enter"},
      {"f5", "F5"},
      {"ctrl+break", "Ctrl+Break"},
      {"Ctrl+C", "Ctrl+Break"},
      {"ctrl+s", "Ctrl+S"},
      {"Ctrl-Z", "Ctrl+Z"},
      {"ctrl+shift+z", "Ctrl+Shift+Z"},
      {"Backspase", "Backspace"},
      {"Foo", ""},
      {"xyzzy", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    auto near = suggestKeyName(c.written);
    EXPECT_EQ(std::string(near.value_or("")), c.meant) << c.written;
  }
}

}  // namespace
}  // namespace fraktalas
