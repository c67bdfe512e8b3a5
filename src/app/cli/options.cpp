/*
 * Builds the run's Options from the arguments and writes the usage and version texts.
 * readCommandLine reads the line and hands arguments to takeDesign through a callback, which fills
 * the same Options. Rules between options are checked only after the whole line is read, so their
 * order on the line does not matter.
 */
#include "app/cli/options.hpp"

#include "app/session/key_help.hpp"
#include "files/design_file.hpp"
#include "fraktalas_version.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

// A design is a .json file: a script or a picture named by mistake is refused, not overwritten.
void takeDesign(Options& options, std::string_view argument) {
  // Tested before the file name, so "-x.json" is reported as an unknown option and not taken as a
  // design.
  if (argument.starts_with("-")) throw OptionError("unknown option " + quotedInput(argument));
  // Only one design is taken. A second one is refused even if it ends in .json, and the hint about
  // the ending is then left out.
  if (options.designPath || !isDesignFileName(argument)) {
    throw OptionError("unexpected argument " + quotedInput(argument) +
                      (options.designPath ? "" : "; a design file ends in .json"));
  }
  options.designPath = std::string(argument);
}

// The first broken rule throws, so a line that breaks several reports one.
void checkCombination(const Options& options) {
  if (options.headless && !options.scriptPath) {
    throw OptionError("--headless needs --script FILE");
  }
  if (!options.headless && options.clockSeconds) {
    throw OptionError("--clock works only with --headless; the window shows the real time");
  }
  // 0 stands for no --scale; scaleValue returns nothing below 1.
  if (options.headless && options.scale != 0) {
    throw OptionError("--scale works only in the window, not with --headless");
  }
  if (options.headless && options.fullscreen) {
    throw OptionError("--fullscreen works only in the window, not with --headless");
  }
  if (options.headless && options.noStatus) {
    throw OptionError("--no-status works only in the window, not with --headless");
  }
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
  CommandLine line;
  readCommandLine(arguments, OptionCommand::run, line,
                  [&](std::string_view argument) { takeDesign(line.run, argument); });
  // An action other than run skips these rules, since no run follows that they could apply to.
  if (line.run.action == Options::Action::run) checkCombination(line.run);
  return line.run;
}

std::string usageText(std::span<const OptionRow> rows) {
  std::string text =
      "Usage: fraktalas [OPTION]... [DESIGN.json]\n"
      "Draw a figure of vectors and grow a self-similar line fractal from it.\n"
      "DESIGN.json is opened when it exists; Ctrl+S in the element editor saves to it\n"
      "(without it, to design.fraktalas.json), Ctrl+Z undoes, Ctrl+Y redoes, and F1\n"
      "lists the keys.\n"
      "\n";
  text += optionLines(OptionCommand::run, rows);
  text += "\n";
  text += keysUsageText();
  return text;
}

std::string versionText() { return std::string("fraktalas ") + FRAKTALAS_VERSION + "\n"; }

}  // namespace fraktalas
