#include "platform/message_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fraktalas {
namespace {

TEST(MessageText, EscapesEverythingATerminalCouldTakeAsACommand) {
  const struct {
    std::string input;
    std::string quoted;
  } cases[] = {
      {"move", "'move'"},
      {"", "''"},
      {"\x1b]0;title\x07\x1b[2J", "'\\x1b]0;title\\x07\\x1b[2J'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"tab\there\r\n", "'tab\\x09here\\x0d\\x0a'"},
      {"back\\slash", "'back\\\\slash'"},
      {"\xc5\xa1\x7f", "'\\xc5\\xa1\\x7f'"},
  };
  for (const auto& c : cases) EXPECT_EQ(quotedInput(c.input), c.quoted) << c.quoted;
}

TEST(MessageText, CutsALongPieceWithAMarkAndItsSize) {
  EXPECT_EQ(quotedInput(std::string(quotedInputLimit, 'x')),
            "'" + std::string(quotedInputLimit, 'x') + "'");
  const std::string huge(10'000'000, '\x1b');
  const std::string quoted = quotedInput(huge);
  std::string start = "'";  // built by appending: GCC 12 at -O2 warns wrongly of "'" + text
  start += escapedText(huge.substr(0, quotedInputLimit));
  start += "'... (10000000 bytes)";
  EXPECT_EQ(quoted.rfind(start, 0), 0u);
  // An escaped byte takes four characters, as in \x1b, so the kept piece fills at most four times
  // the limit; quotes, mark and size add 22 more, within the 30.
  EXPECT_LT(quoted.size(), 4 * quotedInputLimit + 30);
}

// A name is shown whole up to the longest path a file can have; past it, as a cut piece.
TEST(MessageText, CutsANameLongerThanAnyPath) {
  const std::string longest(escapedTextLimit, 'a');
  EXPECT_EQ(escapedText(longest), longest);
  std::string longer = longest;  // built by appending: GCC 12 at -O2 warns wrongly of "/" + text
  longer += "a\x1b";
  EXPECT_EQ(escapedText(longer), longest + "... (4098 bytes)");
  const std::string escapes(64 * 1024, '\x07');
  const std::string shown = escapedText(escapes);
  EXPECT_EQ(shown.size(), 4 * escapedTextLimit + std::string("... (65536 bytes)").size());
  EXPECT_TRUE(shown.ends_with("\\x07... (65536 bytes)")) << shown.substr(shown.size() - 40);
}

}  // namespace
}  // namespace fraktalas
