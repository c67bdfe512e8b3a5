// The help texts from the tables: a row added to the chord or the command table shows in every one
// of them; the F1 screen fits the screen and gives the element editor back as it was; README's
// tables name what the tables hold.
#include "app/session/key_help.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/design_session.hpp"
#include "app/session/screen_texts.hpp"
#include "app/startup.hpp"
#include "platform/screen.hpp"
#include "support/temp_folder.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

std::string chordName(const EditorChord& chord) {
  return std::string(chord.shift ? "Ctrl+Shift+" : "Ctrl+") + chord.letter;
}

// The man page's keys as the build writes them (cmake/ManKeys.cmake) from this help.
std::string manPageKeys(const std::string& help) {
  testing::TempFolder folder;
  std::ofstream(folder.file("help.txt")) << "Usage: fraktalas\n\n" << help << "\n";  // as --help
  std::ofstream(folder.file("page.scd.body")) << "# KEYS\n\n%KEYS_FROM_HELP%\n";
  const std::string command = std::string("'") + FRAKTALAS_CMAKE + "' -DHELP='" +
                              folder.file("help.txt") + "' -DIN='" + folder.file("page.scd.body") +
                              "' -DOUT='" + folder.file("page.scd") + "' -P '" +
                              FRAKTALAS_MAN_KEYS + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(folder.file("page.scd"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every text the help is written into, for these tables: --help's Keys, the F1 screen, the page's
// list and the man page's keys.
std::vector<std::string> everyText(const HelpTables& tables) {
  std::string screen;
  for (const std::string& row : helpScreenLines(tables)) screen += row + "\n";
  return {keysUsageText(tables), screen, keysPageText(tables), manPageKeys(keysUsageText(tables))};
}

// The words of a text, whatever its wrapping: runs of blanks as one space.
std::string unwrapped(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

TEST(KeyHelp, ANewChordShowsInEveryTextAndTheStrip) {
  std::vector<EditorChord> chords(std::begin(editorChords), std::end(editorChords));
  chords.push_back({'Q', false, ChordAction::save, true, "does a brand new thing", "newthing"});
  for (bool inPage : {false, true}) {
    HelpTables tables;
    tables.chords = chords;
    tables.inPage = inPage;
    for (const std::string& text : everyText(tables)) {
      EXPECT_NE(text.find("Ctrl+Q"), std::string::npos) << text;
      EXPECT_NE(unwrapped(text).find("does a brand new thing"), std::string::npos) << text;
    }
    EXPECT_NE(editorStripKeys(tables).find("Ctrl+Q newthing"), std::string::npos);
    EXPECT_EQ(editorStripKeys(HelpTables{.inPage = inPage}).find("Ctrl+Q"), std::string::npos);
  }
}

TEST(KeyHelp, ANewCommandShowsInEveryTextAndTheMenusStrip) {
  std::vector<CommandRow> commands(std::begin(menuCommands), std::end(menuCommands));
  CommandRow row = commands.back();
  row.hotKey = "w";
  row.label = "Naujas";
  row.does = "widen";
  commands.push_back(row);
  HelpTables tables;
  tables.commands = commands;
  for (const std::string& text : everyText(tables))
    EXPECT_NE(unwrapped(text).find("w (Naujas) widen"), std::string::npos) << text;
  EXPECT_NE(menuStripKeys(tables).find("w widen | "), std::string::npos);
}

TEST(KeyHelp, ANewFileOfCtrlEShowsInEveryText) {
  std::vector<const char*> extensions(std::begin(chordExportExtensions),
                                      std::end(chordExportExtensions));
  extensions.push_back(".brandnew");
  HelpTables tables;
  tables.chordExtensions = extensions;
  for (const std::string& text : everyText(tables))
    EXPECT_NE(text.find(".brandnew"), std::string::npos) << text;
}

TEST(KeyHelp, EveryRowOfTheTablesIsInTheHelp) {
  for (bool inPage : {false, true}) {
    const HelpTables tables{.inPage = inPage};
    const std::string usage = unwrapped(keysUsageText(tables));
    for (const EditorChord& chord : editorChords) {
      // The page leaves the browser its reload and its copy.
      const bool shown = !inPage || chord.pageKeeps || chord.action == ChordAction::breakRun;
      EXPECT_EQ(usage.find(chordName(chord)) != std::string::npos, shown) << chordName(chord);
    }
    for (const CommandRow& row : menuCommands) {
      EXPECT_NE(usage.find(std::string(row.label)), std::string::npos) << row.label;
      EXPECT_NE(menuStripKeys(tables).find(std::string(row.hotKey) + " " + std::string(row.does)),
                std::string::npos);
    }
    EXPECT_NE(editorStripKeys(tables).find("F1"), std::string::npos);
    EXPECT_NE(editorStripKeys(tables).find("Ctrl+E"), std::string::npos);
  }
  EXPECT_NE(keysUsageText({.inPage = true}).find("Pause"), std::string::npos);
}

TEST(KeyHelp, TheScreenHoldsEveryLineOnItsThirtyRows) {
  for (bool inPage : {false, true}) {
    const std::vector<std::string> rows = helpScreenLines({.inPage = inPage});
    EXPECT_LE(rows.size(), std::size_t{Screen::textRows});
    for (const std::string& row : rows) EXPECT_LT(row.size(), std::size_t{Screen::textColumns});
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    for (const KeyHelpLine& line : keyHelp({.inPage = inPage}))
      EXPECT_NE(unwrapped(text).find(unwrapped(line.what)), std::string::npos) << line.what;
  }
}

TEST(KeyHelp, TooManyLinesAreCutWithAWordWhereToReadThem) {
  std::vector<EditorChord> chords(std::begin(editorChords), std::end(editorChords));
  for (char letter = 'A'; letter <= 'N'; ++letter)
    chords.push_back({letter, false, ChordAction::save, true, "one more"});
  const std::vector<std::string> rows = helpScreenLines({.chords = chords});
  ASSERT_EQ(rows.size(), std::size_t{Screen::textRows});
  EXPECT_NE(rows.back().find("--help"), std::string::npos);
}

// F1 shows the keys; the key that leaves gives back the editor as its redraw makes it, and the
// text colour as it was.
TEST(KeyHelp, FOneShowsTheKeysAndAnyKeyRebuildsTheEditor) {
  const std::string draw = "move 50 250\ndown\nmove 170 250\nup\nwait 2\n";
  testing::TestProgram before(draw);
  DesignSession beforeSession;
  before.run([&] { runProgram(*before, beforeSession); });

  testing::TestProgram shown(draw + "key F1\nwait 3\n");
  DesignSession shownSession;
  shown.run([&] { runProgram(*shown, shownSession); });
  EXPECT_EQ(shown.backend.status().line2, screenKeys(Place::help, false));
  EXPECT_EQ(shown.screen.at(600, 240), 0);  // no menu panel, no field
  bool heading = false;                     // in the first text row
  for (int x = 0; x < Screen::width; ++x)
    for (int y = 0; y < Screen::cellHeight; ++y) heading = heading || shown.screen.at(x, y) != 0;
  EXPECT_TRUE(heading);

  testing::TestProgram left(draw + "key F1\nwait 3\nkey x\nwait 1\n");
  DesignSession leftSession;
  left.run([&] { runProgram(*left, leftSession); });
  // The field's pattern is random at every redraw: the menu button, the arrow and the black
  // beside the field are as they were, and nothing of the help is left.
  for (int x = 452; x < Screen::width; ++x)
    for (int y = 0; y < 100; ++y) ASSERT_EQ(left.screen.at(x, y), before.screen.at(x, y)) << x << y;
  EXPECT_EQ(left.screen.at(100, 250), before.screen.at(100, 250));
  EXPECT_EQ(left.screen.textColour(), before.screen.textColour());
  EXPECT_EQ(left.backend.status().line2, screenKeys(Place::elementEditor, false));
  EXPECT_EQ(left.state().elementCount, 1);
}

std::string readme() {
  std::ifstream in(FRAKTALAS_README);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first cells of README's tables.
std::vector<std::string> firstCells(const std::string& text) {
  std::vector<std::string> cells;
  const std::regex row("\n\\| ([^|\n]*) \\|");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator();
       ++it)
    cells.push_back((*it)[1]);
  return cells;
}

TEST(KeyHelp, ReadmesTablesNameEveryChordAndCommandAndNoOther) {
  const std::string text = readme();
  ASSERT_FALSE(text.empty());
  std::set<std::string> named;
  const std::regex chord("`(Ctrl\\+(Shift\\+)?[A-Z])`");
  for (const std::string& cell : firstCells(text))
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), chord);
         it != std::sregex_iterator(); ++it)
      named.insert((*it)[1]);
  std::set<std::string> table{"Ctrl+Shift+Z"};  // redo's second name
  for (const EditorChord& row : editorChords) table.insert(chordName(row));
  EXPECT_EQ(named, table);

  std::set<std::string> items, commands;
  const std::regex item("^\"([^\"]+)\" \\(`(.)`\\)$");
  for (const std::string& cell : firstCells(text))
    if (std::smatch m; std::regex_match(cell, m, item)) items.insert(m[1].str() + " " + m[2].str());
  for (const CommandRow& row : menuCommands)
    commands.insert(std::string(row.label) + " " + std::string(row.hotKey));
  EXPECT_EQ(items, commands);
}

TEST(KeyHelp, ReadmesStripTableHasTheStripsLines) {
  const std::string text = readme();
  auto escaped = [](std::string line) {
    return std::regex_replace(line, std::regex("\\|"), "\\|");
  };
  EXPECT_NE(text.find("| element editor | `" + escaped(editorStripKeys()) + "` |"),
            std::string::npos)
      << editorStripKeys();
  EXPECT_NE(text.find("| the open menu | `" + escaped(menuStripKeys()) + "` |"), std::string::npos)
      << menuStripKeys();
}

}  // namespace
}  // namespace fraktalas
