// The command line's three commands, the run (the window or --headless), --export and --info, and
// their options as one table (optionRows, app/cli/option_table.cpp): the parsers, the usage texts
// and the man page's OPTIONS are written from it. A new option is one row and the code that takes
// its value.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/option_reader.hpp"
#include "files/figure_export.hpp"

namespace fraktalas {

// The commands, as bits of a row's `commands`.
enum class OptionCommand : unsigned { run = 1, exportFigure = 2, info = 4 };

// The run's options: which back end runs, the script that drives it, where the last screen goes,
// how the window is shown, and the design file.
struct Options {
  enum class Action { run, help, version };

  Action action = Action::run;
  bool headless = false;
  std::optional<std::string> scriptPath;
  std::optional<std::string> screenshotPath;
  std::optional<double> clockSeconds;  // seconds since midnight the headless clock starts at
  double scale = 0;                    // 0: the largest factor that fits the desktop
  bool fullscreen = false;
  bool noStatus = false;                  // the window without its status strip
  std::optional<std::string> designPath;  // the design the run opens, and where Ctrl+S saves it
  bool recover = false;                   // open the newest recovery file instead
  bool verbose = false;                   // print every new window title on standard error
};

struct ExportRequest {
  std::string outputPath;
  std::string designPath;
  ExportSettings settings;
  std::optional<std::int16_t> passes;  // instead of the design's iteration count
};

struct InfoRequest {
  std::string designPath;
  bool json = false;
  std::optional<std::int16_t> passes;  // instead of the design's iteration count
};

// What the arguments say, for whichever command reads them.
struct CommandLine {
  Options run;
  ExportRequest exporting;
  InfoRequest info;
};

// An option: its name, the short name shown beside it ("-h") and another spelling taken but not
// shown ("--color"), the value it takes (empty for a flag), the commands that take it, the export
// formats that take it, what it does with its value (named as it was given, for the messages),
// and its lines of the usage text ('\n' between them; "{formats}" stands for the formats' names),
// or what writes them where they name other tables. The man page's entry (manOptions) writes the
// value as `manValue` (scdoc markup; else _VALUE_) or what `manValueText` gives, and the text
// `manText` (scdoc markup, its lines as the page's source keeps them; else the usage text's); a
// row that `manWith` names another's shares that row's entry, its name in the entry's term.
struct OptionRow {
  std::string_view name;
  std::string_view shortName = {};
  std::string_view alias = {};
  std::string_view value = {};
  unsigned commands = 0;
  FormatFeature formats = FormatFeature::any;
  void (*take)(CommandLine& line, std::string_view name, std::string_view value) = nullptr;
  std::string_view help = {};
  std::string (*helpText)() = nullptr;
  std::string_view manValue = {};
  std::string (*manValueText)() = nullptr;
  std::string_view manText = {};
  std::string_view manWith = {};
  bool namesCommand = false;  // --export, --info: its arguments are then that command's alone
  bool ends = false;          // --help, --version: the reading stops where it stands
};

// The program's options.
std::span<const OptionRow> optionRows();

bool takenBy(const OptionRow& row, OptionCommand command);

// The command that the arguments ask for: the first row that names a command and is among them
// (as "--name" or "--name=..."), else the run.
OptionCommand commandOf(std::span<const std::string_view> arguments,
                        std::span<const OptionRow> rows = optionRows());

// Reads the arguments for `command` by `rows`: each of its options at most once, its value after
// "=" or as the next argument; any other argument goes to `operand`, which refuses what it does
// not take. Stops after a row that ends the reading. Gives the rows that were given. Throws
// OptionError.
std::vector<const OptionRow*> readCommandLine(
    std::span<const std::string_view> arguments, OptionCommand command, CommandLine& line,
    const std::function<void(std::string_view argument)>& operand,
    std::span<const OptionRow> rows = optionRows());

// An argument of --export or --info (`command`) that is none of its options: its one design, or
// refused.
void takeCommandDesign(std::string_view command, std::string& designPath,
                       std::string_view argument);

// The usage text's lines of the command's options: "  --size W[xH]       the page ...", each
// further line under the first.
std::string optionLines(OptionCommand command, std::span<const OptionRow> rows = optionRows());

// "Usage: fraktalas --export OUT [--size W[xH]] ... DESIGN", wrapped at 79 columns.
std::string commandSynopsis(OptionCommand command, std::span<const OptionRow> rows = optionRows());

// The formats as the man page names them: those that have a feature, and each with its words
// (extensionsWith and exportFormatManWords, or a test's).
struct ManFormats {
  std::vector<std::string> (*with)(FormatFeature feature) = extensionsWith;
  std::vector<FormatWords> (*words)() = exportFormatManWords;
};

// The man page's OPTIONS entries of every command, in the rows' order, as scdoc: "*--size* _SIZE_",
// then its text indented by a tab, a blank line between entries. In a text "{formats}" stands for
// the row's formats, "{every format}" for each format with its words: "*.svg* or *.pdf* (a 640x480
// pt page), *.png* (...), ..., or *.vectors.json* or *.csv*".
std::string manOptions(std::span<const OptionRow> rows = optionRows(),
                       const ManFormats& formats = {});

}  // namespace fraktalas
