/*
 * Reads a command's arguments and writes its usage text from the same table of option rows.
 * commandOf picks the command; readCommandLine then looks each argument up among that command's
 * rows and lets the matching row store its value in the caller's CommandLine. Arguments that match
 * no row go to the caller's operand function, for which takeCommandDesign does the work of a
 * command with one design. optionLines and commandSynopsis list rows in table order, so moving a
 * row moves it in the usage text.
 */
#include "app/cli/command_line.hpp"

#include <algorithm>

#include "platform/message_text.hpp"
#include "platform/word_list.hpp"

namespace fraktalas {

namespace {

constexpr std::size_t helpColumn = 21;  // where the usage text's explanations start

// The empty checks matter for an empty argument, which would otherwise equal the missing short
// name or alias of the first row that lacks one.
const OptionRow* rowNamed(std::span<const OptionRow> rows, OptionCommand command,
                          std::string_view name) {
  for (const OptionRow& row : rows)
    if (takenBy(row, command) &&
        (name == row.name || (!row.shortName.empty() && name == row.shortName) ||
         (!row.alias.empty() && name == row.alias)))
      return &row;
  return nullptr;
}

// "--size W[xH]", "--fit".
std::string nameAndValue(const OptionRow& row) {
  std::string text(row.name);
  if (!row.value.empty()) (text += ' ') += row.value;
  return text;
}

// The row's help, "{formats}" replaced by the formats that take it.
std::string helpOf(const OptionRow& row) {
  std::string text = row.helpText != nullptr ? row.helpText() : std::string(row.help);
  // The 9 is the length of "{formats}"; a second placeholder in the same text would stay as it is.
  if (const auto at = text.find("{formats}"); at != text.npos)
    text.replace(at, 9, listedWords(extensionsWith(row.formats), " or "));
  return text;
}

}  // namespace

// A mask of 3 is taken by run (1) and exportFigure (2) but not by info, since 3 & 4 is 0.
bool takenBy(const OptionRow& row, OptionCommand command) {
  return (row.commands & static_cast<unsigned>(command)) != 0;
}

OptionCommand commandOf(std::span<const std::string_view> arguments,
                        std::span<const OptionRow> rows) {
  for (const OptionRow& row : rows) {
    // The whole mask is returned as the command, so a row that names a command must have exactly
    // one bit set.
    if (!row.namesCommand) continue;
    for (std::string_view argument : arguments)
      if (argument == row.name ||
          (argument.starts_with(row.name) && argument.substr(row.name.size()).starts_with("=")))
        return static_cast<OptionCommand>(row.commands);
  }
  return OptionCommand::run;
}

std::vector<const OptionRow*> readCommandLine(
    std::span<const std::string_view> arguments, OptionCommand command, CommandLine& line,
    const std::function<void(std::string_view argument)>& operand,
    std::span<const OptionRow> rows) {
  // --export names a flag given twice before a value it should not have; the others the value.
  const bool repeatFirst = command == OptionCommand::exportFigure;
  OptionReader reader(arguments);
  std::vector<const OptionRow*> given;
  while (!reader.done()) {
    const std::string_view name = reader.nextName();
    const OptionRow* row = rowNamed(rows, command, name);
    if (row == nullptr) {
      operand(reader.argument());
      continue;
    }
    // Counts rows, not spellings, so a short name and its long form count as the same option. It
    // has to run before the push_back below, or the first use would already count itself.
    const auto once = [&] {
      if (!row->ends) OptionReader::once(row->name, std::count(given.begin(), given.end(), row));
    };
    std::string_view value;
    if (row->value.empty()) {
      if (repeatFirst) once();
      reader.noValue(name);
      if (!repeatFirst) once();
    } else {
      once();
      value = reader.value(name);
    }
    given.push_back(row);
    // Called without a null check: a row that some command takes must set `take`, which is null by
    // default.
    row->take(line, name, value);
    if (row->ends) break;
  }
  return given;
}

void takeCommandDesign(std::string_view command, std::string& designPath,
                       std::string_view argument) {
  if (argument.starts_with("-") && argument != "-")
    throw OptionError(quotedInput(argument) + " does not go with " + std::string(command));
  // An empty path stands for "no design yet".
  if (!designPath.empty())
    throw OptionError(std::string(command) + " takes one design, not also " +
                      quotedInput(argument));
  designPath = std::string(argument);
}

std::string optionLines(OptionCommand command, std::span<const OptionRow> rows) {
  std::string lines;
  for (const OptionRow& row : rows) {
    if (!takenBy(row, command) || row.namesCommand) continue;
    std::string head = "  ";
    if (!row.shortName.empty()) (head += row.shortName) += ", ";
    head += nameAndValue(row);
    // Pads to column 21, but leaves at least one space: a head of 14 characters grows to 21, one
    // of 25 to 26.
    head.resize(std::max(head.size() + 1, helpColumn), ' ');
    const std::string text = helpOf(row);
    lines += head;
    // The <= lets an empty help text still end its line. For "ab\ncd", from goes 0, 3, 6 and stops
    // past the size of 5.
    for (std::size_t from = 0; from <= text.size();) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      if (from > 0) lines += std::string(helpColumn, ' ');
      (lines += text.substr(from, end - from)) += '\n';
      from = end + 1;
    }
  }
  return lines;
}

std::string commandSynopsis(OptionCommand command, std::span<const OptionRow> rows) {
  constexpr std::size_t width = 79, indent = 17;  // under what follows "Usage: fraktalas "
  std::string synopsis = "Usage: fraktalas";
  for (const OptionRow& row : rows)
    if (takenBy(row, command) && row.namesCommand) (synopsis += ' ') += nameAndValue(row);
  std::string line = synopsis;
  auto add = [&](const std::string& item) {
    // A line of 70 takes an item of 8 (70 + 1 + 8 = 79); one of 9 wraps.
    const bool wrap = line.size() + 1 + item.size() > width;
    const std::string gap = wrap ? std::string(indent, ' ') : std::string(" ");
    if (wrap) {
      synopsis += '\n';
      line.clear();
    }
    (synopsis += gap) += item;
    (line += gap) += item;
  };
  for (const OptionRow& row : rows)
    if (takenBy(row, command) && !row.namesCommand) add('[' + nameAndValue(row) + ']');
  add("DESIGN");
  return synopsis + '\n';
}

}  // namespace fraktalas
