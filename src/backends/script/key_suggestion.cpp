#include "backends/script/key_suggestion.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_codes.hpp"

namespace fraktalas {
namespace {

constexpr std::string_view breakName = "Ctrl+Break";
constexpr int farthest = 2;  // edits; further than that a guess would mislead more than help

// Names other programs give these keys, compared without case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> otherNames{{
    {"escape", "Esc"}, {"return", "Enter"}, {"pageup", "PgUp"}, {"pagedown", "PgDn"},
    {"insert", "Ins"}, {"delete", "Del"}, {"break", breakName}, {"ctrl+c", breakName},
    {"spacebar", "Space"},
}};

// The chords a script names: Ctrl+A..Ctrl+Z but Ctrl+C (the break), Ctrl+Shift+Z and Ctrl+Shift+S.
const std::vector<std::string>& chordNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> result;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (letter != 'C') result.push_back(std::string("Ctrl+") + letter);
    result.push_back("Ctrl+Shift+Z");
    result.push_back("Ctrl+Shift+S");
    return result;
  }();
  return names;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Edits (insert, delete, replace) that turn a into b.
int distance(std::string_view a, std::string_view b) {
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      int replaced = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string_view> suggestKeyName(std::string_view unknown) {
  std::vector<std::string_view> candidates = keys::names();
  candidates.push_back(breakName);
  for (std::string_view chord : chordNames()) candidates.push_back(chord);
  // A name longer than every key's by more than the edits allowed is near none: no need to measure.
  std::size_t longest = 0;
  for (std::string_view name : candidates) longest = std::max(longest, name.size());
  if (unknown.size() > longest + farthest) return std::nullopt;

  const std::string wanted = lower(unknown);
  for (const auto& [other, name] : otherNames)
    if (wanted == other) return name;
  std::optional<std::string_view> best;
  int bestDistance = farthest + 1;
  for (std::string_view name : candidates) {
    int d = distance(wanted, lower(name));
    // A short name is near everything short: allow it only edits that leave most of it.
    if (d < bestDistance && d <= static_cast<int>(name.size()) / 2) {
      best = name;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace fraktalas
