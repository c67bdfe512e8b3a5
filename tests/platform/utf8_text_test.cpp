/*
 * Tables of byte strings pin down how UTF-8 is decoded, encoded back and made printable. A byte
 * outside a well-formed sequence gives one marker of its own, and a text without markers must come
 * back as the same bytes.
 */
#include "platform/utf8_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fraktalas {
namespace {

TEST(Utf8Text, DecodesWellFormedSequencesAndMarksEveryOtherByte) {
  const struct {
    std::string text;
    std::u32string characters;
  } cases[] = {
      {"snaig\xC4\x97", U"snaig\u0117"},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
      {"a\x80z", {U'a', notUtf8, U'z'}},                           // a stray continuation
      {"\xC0\xAF", {notUtf8, notUtf8}},                            // an overlong '/'
      {"\xED\xA0\x80", {notUtf8, notUtf8, notUtf8}},               // a surrogate
      {"\xF4\x90\x80\x80", {notUtf8, notUtf8, notUtf8, notUtf8}},  // past U+10FFFF
      {"\xC4", {notUtf8}},                                         // cut short
      {"\xE2\x82z", {notUtf8, notUtf8, U'z'}},
      {"\xFF", {notUtf8}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodedUtf8(c.text), c.characters) << c.text;
    // A marker does not tell which byte it stood for: "\xFF" and a cut "\xC4" decode alike, so
    // rows with a marker cannot be encoded back.
    if (c.characters.find(notUtf8) == std::u32string::npos) {
      EXPECT_EQ(encodedUtf8(c.characters), c.text);
    }
  }
}

TEST(Utf8Text, APrintableNameKeepsItsLettersAndMarksControlsAndStrayBytes) {
  EXPECT_EQ(printableUtf8("snaig\xC4\x97.json"), "snaig\xC4\x97.json");
  EXPECT_EQ(printableUtf8("a\tb\x1B[2J\xC2\x85\x7F.json"), "a?b?[2J??.json");
  EXPECT_EQ(printableUtf8("\xFF\xC4.json"), "??.json");
  EXPECT_EQ(printableUtf8("abc\xE2\x80\xAEnosj.exe"), "abc?nosj.exe");  // no turning the text round
}

}  // namespace
}  // namespace fraktalas
