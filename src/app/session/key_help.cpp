/*
 * Turns the command and chord tables into several views of one key list. keyHelp builds the list
 * as pairs of keys and explanation; the --help block and the F1 screen lay it out through columns
 * and wrapped, while the page's list joins each pair with a tab. The two status strips walk the
 * tables directly. All of it is computed afresh from the HelpTables passed in, whose inPage flag
 * decides which chords and wordings appear.
 */
#include "app/session/key_help.hpp"

#include "files/figure_export.hpp"
#include "platform/word_list.hpp"

namespace fraktalas {

namespace {

constexpr std::size_t lineWidth = 79;       // a full 80th column would wrap the screen's last row
constexpr std::size_t usageKeyColumn = 28;  // where --help's explanations start
constexpr std::size_t screenRows = 30;

std::string chordKeys(const EditorChord& chord) {
  return std::string(chord.shift ? "Ctrl+Shift+" : "Ctrl+") + chord.letter;
}

std::string withFormats(std::string_view help, const HelpTables& tables) {
  std::string text(help);
  std::vector<std::string> names;
  for (const char* extension : tables.chordExtensions) names.emplace_back(extension);
  // The 9 is the length of "{formats}" and must change with it. Just the first occurrence is
  // replaced; a text without it comes back as it was.
  if (const auto at = text.find("{formats}"); at != text.npos)
    text.replace(at, 9, listedWords(names, " and "));
  return text;
}

// The chords that the run takes: in the page not those the browser keeps (reload, copy).
bool shown(const EditorChord& chord, const HelpTables& tables) {
  return !tables.inPage || chord.pageKeeps;
}

std::string menuHelp(const HelpTables& tables) {
  std::vector<std::string> items;
  for (const CommandRow& row : tables.commands)
    items.push_back(std::string(row.hotKey) + " (" + std::string(row.label) + ") " +
                    std::string(row.does));
  return "the " + std::string(tables.menu.does) + "; then " + listedWords(items, " or ");
}

// Words of `text` in lines of at most `width` characters.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  // Starting with one empty line means that an empty text still gives a row, so columns does not
  // lose the keys of an entry without an explanation.
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == text.npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 is the joining space: at width 53 a line of 48 characters takes a word of 4 (48 + 1 +
    // 4 = 53) but not one of 5. Testing for an empty line lets a word longer than the width stand
    // whole, with no blank line before it.
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    start = end + 1;
  }
  return lines;
}

// The keys in a column of `column` characters, what they do wrapped beside them; keys too long
// for the column stand on a line of their own.
std::vector<std::string> columns(const std::vector<KeyHelpLine>& help, std::size_t indent,
                                 std::size_t column) {
  std::vector<std::string> rows;
  for (const KeyHelpLine& line : help) {
    if (line.keys.empty()) {  // a heading
      rows.push_back(std::string(indent, ' ') + line.what);
      continue;
    }
    std::string first = std::string(indent + 2, ' ') + line.keys;
    // At least two spaces must part the keys from their text. With indent 0 and column 26, keys of
    // 22 characters still share the row (2 + 22 + 2 = 26); with 23 they go out alone, and the
    // cleared string is then padded to blanks so that the text starts below.
    if (first.size() + 2 > column) {
      rows.push_back(first);
      first.clear();
    }
    first.resize(column, ' ');
    bool start = true;
    for (const std::string& part : wrapped(line.what, lineWidth - column)) {
      rows.push_back((start ? first : std::string(column, ' ')) + part);
      start = false;
    }
  }
  return rows;
}

std::string joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace

std::vector<KeyHelpLine> keyHelp(const HelpTables& tables) {
  std::vector<KeyHelpLine> help{
      {"", "In the element editor:"},
      {"F1", "this list of keys; any key returns"},
      {"a drag in the field", "draws a vector of the element (up to 50)"},
      {std::string(tables.menu.hotKey) + ", or a click on " + std::string(tables.menu.label),
       menuHelp(tables)},
  };
  for (const EditorChord& chord : tables.chords) {
    // The break chord is held back for the "Anywhere:" part below; without this test it could be
    // listed twice.
    if (!shown(chord, tables) || chord.action == ChordAction::breakRun) continue;
    const std::string_view what =
        tables.inPage && !chord.pageHelp.empty() ? chord.pageHelp : chord.help;
    help.push_back({chordKeys(chord), withFormats(what, tables)});
  }
  help.push_back({"a dropped design file", std::string("opens (dropped on the ") +
                                               (tables.inPage ? "page" : "window") +
                                               "); Ctrl+Z takes it back"});
  help.push_back({"", "In the contour editor:"});
  help.push_back({"a drag in the grid", "draws the contour; the right button or any key leaves"});
  help.push_back({"", "Anywhere:"});
  help.push_back({"Esc", "in either editor asks whether to quit; t confirms"});
  help.push_back({"Alt+Enter", tables.inPage ? "full screen" : "window / full screen"});
  // shown() is not asked here, so the break chord is listed in the page even when its pageKeeps is
  // false; there Pause leads and the chord is named as the one that copies.
  for (const EditorChord& chord : tables.chords)
    if (chord.action == ChordAction::breakRun)
      help.push_back(
          tables.inPage
              ? KeyHelpLine{"Pause or Ctrl+Break",
                            std::string(chord.help) + " (" + chordKeys(chord) + " copies)"}
              : KeyHelpLine{"Ctrl+Break or " + chordKeys(chord), std::string(chord.help)});
  return help;
}

std::string editorStripKeys(const HelpTables& tables) {
  std::string text = "F1 keys | drag to draw | " + std::string(tables.menu.hotKey) + " " +
                     std::string(tables.menu.does);
  for (const EditorChord& chord : tables.chords) {
    if (!shown(chord, tables)) continue;
    // pageStrip goes in without chordKeys, so it must name its own keys, while strip gets them in
    // front: letter S with strip "save" gives " | Ctrl+S save".
    if (tables.inPage && !chord.pageStrip.empty())
      text += " | " + std::string(chord.pageStrip);
    else if (!chord.strip.empty())
      text += " | " + chordKeys(chord) + " " + std::string(chord.strip);
  }
  return text + " | Esc quit";
}

std::string menuStripKeys(const HelpTables& tables) {
  std::string text;
  for (const CommandRow& row : tables.commands)
    text += std::string(row.hotKey) + " " + std::string(row.does) + " | ";
  // Each item ends in a separator, so the closing words follow directly; an empty command table
  // gives just "Esc closes".
  return text + "Esc closes";
}

std::string keysUsageText(const HelpTables& tables) {
  return "Keys:\n" + joined(columns(keyHelp(tables), 2, usageKeyColumn));
}

std::vector<std::string> helpScreenLines(const HelpTables& tables) {
  std::vector<std::string> rows{"fraktalas: the keys", ""};
  for (std::string& row : columns(keyHelp(tables), 0, helpScreenKeyColumn)) rows.push_back(row);
  if (!tables.inPage) {
    rows.emplace_back();
    for (std::string& row :
         wrapped("fraktalas --export OUT DESIGN.json writes the figure as " +
                     exportExtensionsText() + " by OUT's extension; fraktalas --help tells more.",
                 lineWidth))
      rows.push_back(row);
  }
  rows.emplace_back();
  rows.emplace_back("Any key or click returns to the element editor.");
  // Cutting keeps the way out on the screen: of 33 rows the first 29 stay, and the 30th is
  // overwritten with the closing line.
  if (rows.size() > screenRows) {
    rows.resize(screenRows);
    rows.back() = "... (fraktalas --help lists them all) Any key or click returns.";
  }
  return rows;
}

std::string keysPageText(const HelpTables& tables) {
  std::string text;
  // A heading has empty keys, so its line starts with the tab.
  for (const KeyHelpLine& line : keyHelp(tables)) text += line.keys + "\t" + line.what + "\n";
  return text;
}

}  // namespace fraktalas
