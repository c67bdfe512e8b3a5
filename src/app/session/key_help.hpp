// Every list of keys the program shows, written from the command table, the chord table and the
// files that Ctrl+E writes: the F1 screen, --help's Keys, the status strip's lines of the element
// editor and the menu, the man page's keys (made from --help at build time) and the page's list.
// A new row in one of the tables shows in all of them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/session/figure_exports.hpp"
#include "core/command_table.hpp"
#include "core/editor_chords.hpp"

namespace fraktalas {

// The tables the help is written from: the program's, or a test's.
struct HelpTables {
  CommandRow menu = menuButton;
  std::span<const CommandRow> commands = menuCommands;
  std::span<const EditorChord> chords = editorChords;
  std::span<const char* const> chordExtensions = chordExportExtensions;
  bool inPage = false;  // the page's keys: no file chooser, no Ctrl+R, the break on Pause
};

struct KeyHelpLine {
  std::string keys;  // "Ctrl+S", "m, or a click on Meniu"; "": a heading, `what` alone
  std::string what;  // "saves the design to its file ..."
};

// Every key and what it does, under headings: the element editor, the contour editor, anywhere.
std::vector<KeyHelpLine> keyHelp(const HelpTables& tables = {});

// The strip's line 2 in the element editor: "F1 keys | drag to draw | m menu | Ctrl+S save | ...".
std::string editorStripKeys(const HelpTables& tables = {});
// The strip's line 2 in the open menu: "i new element | d contour | ... | Esc closes".
std::string menuStripKeys(const HelpTables& tables = {});

// --help's "Keys:" block: each line's keys, then what it does wrapped at 80 columns from column 26.
std::string keysUsageText(const HelpTables& tables = {});

// The F1 screen's text rows: headings in the first column, keys from the third, what they do from
// this one.
inline constexpr std::size_t helpScreenKeyColumn = 26;
// The F1 screen's text rows (at most 30 of 80 columns): a heading, the lines, how to leave.
std::vector<std::string> helpScreenLines(const HelpTables& tables = {});

// For the page's list: "KEYS\tWHAT\n" a line.
std::string keysPageText(const HelpTables& tables = {});

}  // namespace fraktalas
