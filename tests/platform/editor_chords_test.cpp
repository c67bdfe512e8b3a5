/*
 * Checks the chord table from two sides: which characters the page keeps for itself and which row
 * a key string finds.
 */
#include "platform/editor_chords.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fraktalas {
namespace {

TEST(EditorChords, ThePageKeepsExactlyTheTablesLettersInEitherCase) {
  const std::string kept = "sSzZyYeE";
  for (int c = 1; c < 128; ++c) {
    const char key = static_cast<char>(c);
    EXPECT_EQ(pageKeepsChord(key), kept.find(key) != std::string::npos) << c;
  }
}

TEST(EditorChords, AKeyFindsItsRowByItsControlCode) {
  for (const EditorChord& chord : editorChords) {
    // Compares addresses, so the row itself must come back and not a copy, and two rows sharing a
    // letter would fail here.
    EXPECT_EQ(findChord(keys::character(keys::ctrl(chord.letter))), &chord) << chord.letter;
  }
  ASSERT_NE(findChord(keys::character(keys::ctrlShiftZ)), nullptr);
  EXPECT_EQ(findChord(keys::character(keys::ctrlShiftZ))->action, ChordAction::redo);
  for (const std::string& key : {std::string("s"), std::string("S"), std::string(),
                                 keys::character(keys::ctrl('Q')), keys::extended(keys::f1)}) {
    EXPECT_EQ(findChord(key), nullptr) << key;
  }
}

}  // namespace
}  // namespace fraktalas
