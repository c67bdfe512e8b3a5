/*
 * Checks the mapping from a browser key event to the string the program gets, and the separate
 * test for Break. Each row pairs an event with its expected string, or with nullopt when the
 * program must get nothing. The two functions agree on Ctrl+C: it gives nothing in the first and
 * is no break in the second.
 */
#include "backends/web/browser_keys.hpp"

#include <gtest/gtest.h>

#include "platform/key_codes.hpp"

namespace fraktalas {
namespace {

TEST(BrowserKeys, TranslatesAsReadKeyGivesThem) {
  struct Case {
    // The flags after the name start with Ctrl and end with Shift, as the ctrlShiftS row shows.
    // The letter's case does not decide: Ctrl with s or S gives the same character, and only the
    // last flag leads to the shifted one.
    BrowserKey key;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{"m"}, "m"},
      {{"M"}, "M"},
      {{" "}, " "},
      {{"#"}, "#"},
      {{"Escape"}, keys::character(keys::esc)},
      {{"Enter"}, keys::character(keys::enter)},
      {{"Backspace"}, keys::character(keys::backspace)},
      {{"Tab"}, keys::character(keys::tab)},
      {{"ArrowUp"}, keys::extended(keys::up)},
      {{"ArrowLeft"}, keys::extended(keys::left)},
      {{"PageDown"}, keys::extended(keys::pageDown)},
      {{"Insert"}, keys::extended(keys::insert)},
      {{"Delete"}, keys::extended(keys::del)},
      {{"Home"}, keys::extended(keys::home)},
      {{"F1"}, keys::extended(keys::f1)},
      {{"F12"}, keys::extended(keys::f12)},
      {{"s", true}, keys::character(keys::ctrl('S'))},
      {{"S", true}, keys::character(keys::ctrl('S'))},
      {{"S", true, false, false, true}, std::string(keys::ctrlShiftS)},
      {{"o", true}, keys::character(keys::ctrl('O'))},
      {{"z", true}, keys::character(keys::ctrl('Z'))},
      {{"Z", true, false, false, true}, keys::character(keys::ctrlShiftZ)},
      // Keys the program never sees: modifiers, chords, characters beyond ASCII, unknown names.
      {{"Shift"}, std::nullopt},
      {{"s", true, true}, std::nullopt},
      {{"c", true}, std::nullopt},
      {{"C", true, false, false, true}, std::nullopt},
      {{"1", true}, std::nullopt},
      {{"Enter", false, true}, std::nullopt},
      {{"v", false, false, true}, std::nullopt},
      {{"\xc4\x85"}, std::nullopt},
      {{"Unidentified"}, std::nullopt},
      {{""}, std::nullopt},
  };
  // The message names only the key, so a failing row is found by its flags too: Enter, for one,
  // appears twice.
  for (const Case& c : cases) EXPECT_EQ(translateBrowserKey(c.key), c.expected) << c.key.key;
}

TEST(BrowserKeys, BreakIsPauseOrCancelAndNeverCtrlC) {
  EXPECT_TRUE(isBreakKey({"Pause"}));
  EXPECT_TRUE(isBreakKey({"Pause", true}));
  EXPECT_TRUE(isBreakKey({"Cancel", true}));
  EXPECT_FALSE(isBreakKey({"c", true}));
  EXPECT_FALSE(isBreakKey({"C", true}));
  EXPECT_FALSE(isBreakKey({"x", true}));
}

}  // namespace
}  // namespace fraktalas
