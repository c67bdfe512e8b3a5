/*
 * Holds the table of sheets and answers from it: the whole list, one sheet by name, or the names
 * as a phrase for messages. A row added to the table reaches all three.
 */
#include "files/paper_sizes.hpp"

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "platform/word_list.hpp"

namespace fraktalas {

namespace {

// Points are millimetres / 25.4 x 72, rounded: 210 mm is 595.28, so 595.
constexpr PaperSize paperTable[] = {
    {"A4", 210, 297, 595, 842},         {"A3", 297, 420, 842, 1191},
    {"A2", 420, 594, 1191, 1684},       {"A1", 594, 841, 1684, 2384},
    {"A0", 841, 1189, 2384, 3370},      {"Letter", 215.9, 279.4, 612, 792},
    {"Legal", 215.9, 355.6, 612, 1008}, {"Tabloid", 279.4, 431.8, 792, 1224},
};

// The casts matter: tolower is undefined for a negative char other than EOF.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::span<const PaperSize> paperSizes() { return paperTable; }

// The pointer leads into the static table, so it stays valid; an unknown name gives null.
const PaperSize* paperNamed(std::string_view name) {
  for (const PaperSize& paper : paperTable)
    if (sameLetters(name, paper.name)) return &paper;
  return nullptr;
}

std::string paperNames() {
  std::vector<std::string> names;
  for (const auto& row : paperTable) names.emplace_back(row.name);
  return listedWords(names, " or ");
}

}  // namespace fraktalas
