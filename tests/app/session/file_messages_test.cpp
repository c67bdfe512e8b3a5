/*
 * Exercises the file name shown for a path: its last part, with control bytes as question marks
 * and an overlong name cut.
 */
#include "app/session/file_messages.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fraktalas {
namespace {

TEST(ShownFileName, IsTheNameInUtf8CutWhereNoFileNameReaches) {
  // A name of 255 bytes is shown whole; nn.json adds 7, hence the 262.
  const std::string longest(255, 'n');
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {
      {"/home/a/tree.json", "tree.json"},
      {"tree.json", "tree.json"},
      {"/a/\x1b]0;x\x07\xc5\xa1.json", "?]0;x?\xc5\xa1.json"},
      {"/a/" + longest, longest},
      {"/a/" + longest + "nn.json", longest + "... (262 bytes)"},
      {"/" + std::string(64 * 1024, '\x1b'), std::string(255, '?') + "... (65536 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(shownFileName(c.path), c.shown) << c.path.substr(0, 40);
}

}  // namespace
}  // namespace fraktalas
