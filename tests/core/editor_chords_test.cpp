/*
 * Checks the table of editor chords against the two ways it is read: the set of letters the web
 * page keeps, and the search that turns a key string into its row. It also holds the table's own
 * two-byte keys apart from every key that has a listed name.
 */
#include "core/editor_chords.hpp"

#include <gtest/gtest.h>

#include <string>

#include "backends/web/browser_keys.hpp"
#include "platform/key_codes.hpp"

namespace fraktalas {
namespace {

TEST(EditorChords, ThePageKeepsExactlyTheTablesLettersInEitherCase) {
  std::string kept;
  for (const EditorChord& chord : editorChords) {
    if (!chord.pageKeeps) continue;
    kept += chord.letter;
    kept += static_cast<char>(chord.letter - 'A' + 'a');
  }
  ASSERT_FALSE(kept.empty());
  for (int c = 1; c < 128; ++c) {
    const char key = static_cast<char>(c);
    EXPECT_EQ(keepsChord(pageKeptChords(), key), kept.find(key) != std::string::npos) << c;
  }
}

TEST(EditorChords, AKeyFindsItsRow) {
  for (const EditorChord& chord : editorChords) {
    // Rows are compared by address, so two unshifted rows with the same letter would fail here.
    // Shifted rows are skipped because ctrl(letter) makes the unshifted key; redo and saveAs are
    // looked up below.
    if (chord.shift) continue;
    EXPECT_EQ(findChord(keys::character(keys::ctrl(chord.letter))), &chord) << chord.letter;
  }
  ASSERT_NE(findChord(keys::character(keys::ctrlShiftZ)), nullptr);
  EXPECT_EQ(findChord(keys::character(keys::ctrlShiftZ))->action, ChordAction::redo);
  ASSERT_NE(findChord(keys::ctrlShiftS), nullptr);
  EXPECT_EQ(findChord(keys::ctrlShiftS)->action, ChordAction::saveAs);
  EXPECT_EQ(findChord(keys::character(keys::ctrl('O')))->action, ChordAction::open);
  for (const std::string& key :
       {std::string("s"), std::string("S"), std::string(), keys::character(keys::ctrl('Q')),
        keys::extended(keys::f1), std::string(keys::outsideEvent),
        std::string(keys::ctrlShiftS.substr(0, 1))}) {
    EXPECT_EQ(findChord(key), nullptr) << key;
  }
}

// The keys of their own are two bytes that no PC key gives: past every scan code.
TEST(EditorChords, TheKeysOfTheirOwnCollideWithNoKey) {
  // names() must not list Ctrl+Shift+S, though fromName knows it: the loop would then meet the
  // same two bytes.
  for (std::string_view key : {keys::ctrlShiftS, keys::outsideEvent}) {
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0], '\0');
    EXPECT_GT(static_cast<unsigned char>(key[1]), keys::f12);
    for (const std::string_view name : keys::names())
      EXPECT_NE(keys::fromName(name), std::string(key)) << name;
  }
  EXPECT_NE(keys::ctrlShiftS, keys::outsideEvent);
  EXPECT_EQ(keys::fromName("Ctrl+Shift+S"), std::string(keys::ctrlShiftS));
}

}  // namespace
}  // namespace fraktalas
