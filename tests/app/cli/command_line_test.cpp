// The option table: a row added is taken by its command alone and shows in its usage text and the
// man page's OPTIONS; each option's formats are those that take it; the man page and README name
// every option and no other.
#include "app/cli/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/export_command.hpp"
#include "app/cli/info_command.hpp"
#include "app/cli/options.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

// Reads the whole file in one go. A path that cannot be opened gives an empty string, not a
// failure, so a missing file shows only in what the caller then looks for.
std::string fileText(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text from the line `from` to the line `to`.
std::string section(const std::string& text, const std::string& from, const std::string& to) {
  // Both headings are matched as whole lines, with a newline on each side, so a longer heading
  // that begins with the same words is passed over. The end is sought from the opening heading on.
  const auto start = text.find("\n" + from + "\n");
  const auto end = text.find("\n" + to + "\n", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  // The piece starts with the newline before `from`, so patterns that begin with "\n" can match
  // its first line too. It stops before the newline that precedes `to`; the last line keeps its
  // own newline only if a blank line follows it.
  return text.substr(start, end - start);
}

// The man page's OPTIONS as the build writes them (cmake/ManOptions.cmake) from these entries.
std::string manPageOptions(const std::string& entries) {
  testing::TempFolder folder;
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before CMake reads them.
  std::ofstream(folder.file("options.scd")) << entries << "\n";  // as fraktalas_man_options
  std::ofstream(folder.file("page.scd.body"))
      << "fraktalas(1)\n\n# OPTIONS\n\n%OPTIONS_FROM_TABLE%\n\n# KEYS\n";
  // CMake takes the -D definitions for a script only when they come before -P. The quotes keep
  // paths with spaces whole in the shell that std::system starts.
  const std::string command = std::string("'") + FRAKTALAS_CMAKE + "' -DOPTIONS='" +
                              folder.file("options.scd") + "' -DIN='" +
                              folder.file("page.scd.body") + "' -DOUT='" + folder.file("page.scd") +
                              "' -P '" + FRAKTALAS_MAN_OPTIONS + "'";
  // An ASSERT cannot stand in a function that returns a value, so a failed run is recorded here
  // and the test goes on with whatever page.scd holds, or with an empty text.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return section(fileText(folder.file("page.scd").c_str()), "# OPTIONS", "# KEYS");
}

// The names (with short names, without the hidden spellings) of the options of the commands.
std::set<std::string> namesOf(unsigned commands) {
  // `commands` is a mask of OptionCommand bits and a row counts if it shares one of them. The set
  // keeps an option that several commands take as a single name.
  std::set<std::string> names;
  for (const OptionRow& row : optionRows()) {
    if ((row.commands & commands) == 0) continue;
    names.insert(std::string(row.name));
    if (!row.shortName.empty()) names.insert(std::string(row.shortName));
  }
  return names;
}

// The lowest three bits together. A command given a higher bit would slip through namesOf until
// this mask is widened.
constexpr unsigned everyCommand = 7;
constexpr unsigned runCommand = static_cast<unsigned>(OptionCommand::run);

// Collects the first group of each match, without order or repeats. Matches do not overlap, so a
// pattern that consumes the newline before a line must leave the one after it for the next line.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
  std::set<std::string> found;
  // The iterator keeps a pointer to the regex, so it has to be a named object that outlives the
  // loop.
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it)
    found.insert((*it)[1]);
  return found;
}

// At namespace scope so that the row's `take` can set it without capturing anything.
bool brandNewTaken = false;

TEST(CommandLine, ANewRowIsTakenByItsCommandAndShownInItsUsageTextAlone) {
  // A copy of the table is extended; the functions called without rows still see the built-in one.
  std::vector<OptionRow> rows(optionRows().begin(), optionRows().end());
  rows.push_back(
      {.name = "--brand-new",
       .value = "X",
       .commands = static_cast<unsigned>(OptionCommand::info),
       .take = [](CommandLine&, std::string_view, std::string_view v) { brandNewTaken = v == "7"; },
       .help = "does a brand new thing"});
  EXPECT_NE(optionLines(OptionCommand::info, rows).find("  --brand-new X"), std::string::npos);
  EXPECT_NE(optionLines(OptionCommand::info, rows).find("does a brand new thing"),
            std::string::npos);
  // The synopsis lists options in table order before the operand, so the row added last stands
  // directly before DESIGN.
  EXPECT_NE(commandSynopsis(OptionCommand::info, rows).find("[--brand-new X] DESIGN"),
            std::string::npos);
  EXPECT_NE(infoUsageText(rows).find("does a brand new thing"), std::string::npos);
  // The first two texts are given the new row and must leave it out because its mask names info
  // alone. The third uses the built-in table, which never had it.
  for (const std::string& usage : {usageText(rows), exportUsageText(rows), infoUsageText()})
    EXPECT_EQ(usage.find("--brand-new"), std::string::npos);

  CommandLine line;
  std::vector<std::string> operands;
  const auto operand = [&](std::string_view argument) { operands.emplace_back(argument); };
  const std::vector<std::string_view> arguments = {"--info", "--brand-new=7", "d.json"};
  readCommandLine(arguments, OptionCommand::info, line, operand, rows);
  EXPECT_TRUE(brandNewTaken);
  EXPECT_EQ(operands, std::vector<std::string>{"d.json"});
  // The same three arguments are added to the one operand already held, which makes 4: what the
  // command's rows do not take is handed to the operand function.
  readCommandLine(arguments, OptionCommand::run, line, operand, rows);
  EXPECT_EQ(operands.size(), 4u);  // not the run's: --info and --brand-new=7 too

  const std::vector<std::string_view> twice = {"--brand-new", "1", "--brand-new", "2"};
  try {
    readCommandLine(twice, OptionCommand::info, line, operand, rows);
    // Reached only if the second value raised nothing; without this line the test would then pass
    // silently.
    ADD_FAILURE() << "given twice and taken";
  } catch (const OptionError& error) {
    EXPECT_STREQ(error.what(), "--brand-new is given twice");
  }
}

// A row of the run's: read, in --help, and in the man page, with its text or the usage text's
// as a sentence, and with the row that shares its entry.
TEST(CommandLine, ANewRowShowsInHelpAndTheManPage) {
  std::vector<OptionRow> rows(optionRows().begin(), optionRows().end());
  // Writes into the CommandLine it is handed, so the value can be checked there. The three added
  // rows share it.
  const auto take = [](CommandLine& l, std::string_view, std::string_view v) {
    l.run.designPath = "brand-new " + std::string(v);
  };
  rows.push_back({.name = "--brand-new",
                  .value = "X",
                  .commands = runCommand,
                  .take = take,
                  .help = "does a *new*\nthing"});
  rows.push_back({.name = "--brand-pair",
                  .commands = runCommand,
                  .take = take,
                  .help = "pairs",
                  .manWith = "--brand-new"});
  // This row has its own man text, which must replace `help` and keep its markup and line breaks,
  // where `help` is escaped and joined into a sentence.
  rows.push_back({.name = "--brand-own",
                  .commands = runCommand,
                  .take = take,
                  .help = "not this",
                  .manValue = "*on*|*off*",
                  .manText = "With its own\nlines."});

  CommandLine line;
  const std::vector<std::string_view> arguments = {"--brand-new=7"};
  readCommandLine(
      arguments, OptionCommand::run, line, [](std::string_view) {}, rows);
  EXPECT_EQ(line.run.designPath, "brand-new 7");
  const std::string help = usageText(rows);
  EXPECT_NE(help.find("  --brand-new X"), std::string::npos) << help;
  EXPECT_NE(help.find("does a *new*"), std::string::npos) << help;

  const std::string page = manPageOptions(manOptions(rows));
  // The help "does a *new*\nthing" has become one sentence with a capital, a full stop and escaped
  // asterisks, and --brand-pair stands in the same heading instead of an entry of its own.
  EXPECT_NE(page.find("\n*--brand-new* _X_, *--brand-pair*\n\tDoes a \\*new\\* thing.\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("\n*--brand-own* *on*|*off*\n\tWith its own\n\tlines.\n"), std::string::npos)
      << page;
  // The built-in table yields no "brand", so the matches above can come only from the added rows.
  EXPECT_EQ(manPageOptions(manOptions()).find("brand"), std::string::npos);
  EXPECT_NE(page.find(manOptions()), std::string::npos);  // the table's entries as they were
}

// A format added shows in the man page's list of formats and wherever an option names its
// feature's formats; the page names every format.
TEST(CommandLine, ANewFormatShowsInTheManPagesOptions) {
  ManFormats formats;
  // Appended last for whichever feature is asked, so the new format ends the lists and is found
  // after " or ".
  formats.with = [](FormatFeature feature) {
    std::vector<std::string> extensions = extensionsWith(feature);
    extensions.emplace_back(".brandnew");
    return extensions;
  };
  // Inserted first, so in the list of formats a comma follows its description.
  formats.words = [] {
    std::vector<FormatWords> words = exportFormatManWords();
    words.insert(words.begin(), {".brandnew", "a brand new picture"});
    return words;
  };
  const std::string page = manPageOptions(manOptions(optionRows(), formats));
  EXPECT_NE(page.find("*.brandnew* (a brand new picture), "), std::string::npos) << page;
  EXPECT_NE(page.find(" or *.brandnew*"), std::string::npos) << page;

  // The built-in entries must have had their placeholders filled in, with no brace form left over.
  const std::string before = manOptions();
  for (const char* absent : {"brandnew", "{formats}", "{every format}"})
    EXPECT_EQ(before.find(absent), std::string::npos) << absent;
  for (const FormatWords& format : exportFormatManWords())
    EXPECT_NE(before.find("*" + format.extension + "*"), std::string::npos) << format.extension;
}

// Each row's formats are those whose checks take it: an export to any other is refused.
TEST(CommandLine, EachOptionsFormatsAreThoseThatTakeIt) {
  // Options that cannot be tried with the value "1" or on their own. --landscape and --margin need
  // --paper; white and screen-exact are values that a PDF and a GIF accept, so that a refusal can
  // come only from the format.
  const std::map<std::string, std::vector<std::string>> samples = {
      {"--paper", {"--paper", "A4"}},
      {"--landscape", {"--paper", "A4", "--landscape"}},
      {"--margin", {"--paper", "A4", "--margin", "5"}},
      {"--palette", {"--palette", "screen-exact"}},
      {"--background", {"--background", "white"}},
  };
  int checked = 0;
  for (const OptionRow& row : optionRows()) {
    if (!takenBy(row, OptionCommand::exportFigure) || row.formats == FormatFeature::any) continue;
    ++checked;
    const std::vector<std::string> taking = extensionsWith(row.formats);
    for (const std::string& extension : extensionsWith(FormatFeature::any)) {
      std::vector<std::string> arguments = {"--export", "a" + extension};
      if (const auto sample = samples.find(std::string(row.name)); sample != samples.end())
        arguments.insert(arguments.end(), sample->second.begin(), sample->second.end());
      else if (row.value.empty())
        arguments.emplace_back(row.name);
      else
        arguments.insert(arguments.end(), {std::string(row.name), "1"});
      arguments.emplace_back("d.json");
      // The views point into `arguments`, which must not grow after this.
      const std::vector<std::string_view> views(arguments.begin(), arguments.end());
      // Parsing stays outside the try: an error here means a wrong sample and fails the test,
      // where an ExportError from the check below is an expected refusal.
      const ExportRequest request = parseExportArguments(views);
      bool taken = true;
      try {
        checkExportSettings(request.outputPath, request.settings);
      } catch (const ExportError&) {
        taken = false;
      }
      EXPECT_EQ(taken, std::count(taking.begin(), taking.end(), extension) > 0)
          << row.name << " " << extension;
    }
  }
  // Guards against a loop that skipped every row and so proved nothing.
  EXPECT_GT(checked, 0);
}

TEST(CommandLine, TheManPageDescribesEveryOptionAndNoOther) {
  const std::string page = fileText(FRAKTALAS_MAN_PAGE);
  const std::string options = manPageOptions(manOptions());
  ASSERT_FALSE(options.empty());
  std::set<std::string> items;
  // The outer pattern keeps only the lines that begin with a bold option, the headings of the
  // entries. An option mentioned inside a description, which is indented, is not counted.
  for (const std::string& line : matches(options, "\n(\\*-[^\n]*)"))
    for (const std::string& name : matches(line, "\\*(-[-a-zA-Z]+)\\*")) items.insert(name);
  EXPECT_EQ(items, namesOf(everyCommand));

  const std::string synopsis = section(page, "# SYNOPSIS", "# DESCRIPTION");
  // Takes the single synopsis line that begins with the command, up to its newline, and the long
  // lower-case names in bold on it.
  const auto commandLine = [&](const std::string& command) {
    const auto start = synopsis.find("*fraktalas* *" + command + "*");
    return matches(synopsis.substr(start, synopsis.find('\n', start) - start), "\\*(--[-a-z]+)\\*");
  };
  EXPECT_EQ(commandLine("--export"), namesOf(static_cast<unsigned>(OptionCommand::exportFigure)));
  EXPECT_EQ(commandLine("--info"), namesOf(static_cast<unsigned>(OptionCommand::info)));
}

TEST(CommandLine, ReadmesSynopsisNamesEveryOptionAndNoOther) {
  const std::string readme = fileText(FRAKTALAS_README);
  const std::string options = section(readme, "## Options", "## Script format");
  ASSERT_FALSE(options.empty());
  std::set<std::string> named;
  // The options are read from the lines indented by four spaces. A name counts only after a space,
  // "[" or "|", so the "-exact" within "screen-exact" is not taken for an option.
  for (const std::string& line : matches(options, "\n(    [^\n]*)"))
    for (const std::string& name : matches(line, "[[ |](--?[-a-zA-Z]+)")) named.insert(name);
  EXPECT_EQ(named, namesOf(everyCommand));
}

}  // namespace
}  // namespace fraktalas
