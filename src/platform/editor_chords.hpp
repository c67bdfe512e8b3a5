// The element editor's Ctrl chords, one row each: the letter, what it does, and whether the page
// keeps it from the browser (which would otherwise save the page, open its search, ...). The
// session runs each row's action (DesignSession::takeChord, app/design_session.cpp); the break is
// the back ends' own, and in the page Ctrl+C stays the browser's copy (the page breaks on Pause).
// Ctrl+Shift+Z gives the code of Ctrl+Y (keys::ctrlShiftZ).
#pragma once

#include <string_view>

#include "platform/key_codes.hpp"

namespace fraktalas {

enum class ChordAction { save, undo, redo, exportFigure, recover, breakRun };

struct EditorChord {
  char letter;  // upper case; Ctrl with it in either case
  ChordAction action;
  bool pageKeeps;
};

inline constexpr EditorChord editorChords[] = {
    {'S', ChordAction::save, true},         {'Z', ChordAction::undo, true},
    {'Y', ChordAction::redo, true},         {'E', ChordAction::exportFigure, true},
    {'R', ChordAction::recover, false},     {'C', ChordAction::breakRun, false},
};

// The row of a key as readKey gives it (a control code), or nullptr.
constexpr const EditorChord* findChord(std::string_view key) {
  if (key.size() != 1) return nullptr;
  for (const EditorChord& chord : editorChords)
    if (keys::ctrl(chord.letter) == key[0]) return &chord;
  return nullptr;
}

// Whether the page keeps Ctrl with this key (as the browser names it, "s" or "S") to itself.
constexpr bool pageKeepsChord(char key) {
  const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
  for (const EditorChord& chord : editorChords)
    if (chord.letter == upper) return chord.pageKeeps;
  return false;
}

}  // namespace fraktalas
