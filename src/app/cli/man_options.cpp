// The man page's OPTIONS from the option table: an entry for each row but those that share
// another's, its term the names and values of its rows.
#include <algorithm>
#include <cctype>
#include <vector>

#include "app/cli/command_line.hpp"
#include "platform/word_list.hpp"

namespace fraktalas {

namespace {

// "*-h*, *--help*", "*--size* _SIZE_".
std::string manTerm(const OptionRow& row) {
  // Appended piece by piece: GCC 12 at -O3 takes a literal before a temporary string for an
  // overlapping copy (-Wrestrict).
  std::string term;
  if (!row.shortName.empty()) term.append("*").append(row.shortName).append("*, ");
  term.append("*").append(row.name).append("*");
  if (row.manValueText != nullptr)
    term.append(" ").append(row.manValueText());
  else if (!row.manValue.empty())
    term.append(" ").append(row.manValue);
  else if (!row.value.empty())
    term.append(" _").append(row.value).append("_");
  return term;
}

// scdoc's markup characters taken literally.
std::string literal(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\' || c == '*' || c == '_') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The usage text's words as a sentence, for a row without a text of its own.
std::string sentenceOfHelp(const OptionRow& row) {
  std::string text = literal(row.helpText != nullptr ? row.helpText() : std::string(row.help));
  std::replace(text.begin(), text.end(), '\n', ' ');
  if (text.empty()) return text;
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (text.back() != '.') text += '.';
  return text;
}

// "*.svg* or *.pdf* (a 640x480 pt page), *.png* (...), ..., or *.vectors.json* or *.csv*".
std::string everyFormat(const ManFormats& formats) {
  std::vector<std::string> groups, together;
  for (const FormatWords& row : formats.words()) {
    together.push_back("*" + row.extension + "*");
    if (row.words.empty()) continue;
    groups.push_back(listedWords(together, " or ") + " (" + row.words + ")");
    together.clear();
  }
  if (!together.empty()) groups.push_back(listedWords(together, " or "));
  return listedWords(groups, ", or ");
}

void replace(std::string& text, std::string_view placeholder, const std::string& by) {
  if (const auto at = text.find(placeholder); at != text.npos)
    text.replace(at, placeholder.size(), by);
}

std::string manTextOf(const OptionRow& row, const ManFormats& formats) {
  std::string text = row.manText.empty() ? sentenceOfHelp(row) : std::string(row.manText);
  if (text.find("{formats}") != text.npos) {
    std::vector<std::string> shown;
    for (const std::string& extension : formats.with(row.formats))
      shown.push_back("*" + extension + "*");
    replace(text, "{formats}", listedWords(shown, " or "));
  }
  if (text.find("{every format}") != text.npos)
    replace(text, "{every format}", everyFormat(formats));
  return text;
}

// The row whose entry a row's takes: the first of `manWith`'s name that has its own, else its own.
const OptionRow& entryOf(const OptionRow& row, std::span<const OptionRow> rows) {
  if (row.manWith.empty()) return row;
  for (const OptionRow& other : rows)
    if (other.name == row.manWith && other.manWith.empty()) return other;
  return row;
}

}  // namespace

std::string manOptions(std::span<const OptionRow> rows, const ManFormats& formats) {
  std::string page;
  for (const OptionRow& row : rows) {
    if (&entryOf(row, rows) != &row) continue;
    std::vector<std::string> terms;
    for (const OptionRow& member : rows) {
      if (&entryOf(member, rows) != &row) continue;
      std::string term = manTerm(member);
      if (std::find(terms.begin(), terms.end(), term) == terms.end()) terms.push_back(term);
    }
    if (!page.empty()) page += "\n\n";
    for (std::size_t i = 0; i < terms.size(); ++i) page += (i == 0 ? "" : ", ") + terms[i];
    const std::string text = manTextOf(row, formats);
    for (std::size_t from = 0; from <= text.size();) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      page += "\n\t" + text.substr(from, end - from);
      from = end + 1;
    }
  }
  return page;
}

}  // namespace fraktalas
