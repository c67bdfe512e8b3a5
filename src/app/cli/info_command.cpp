/*
 * Turns the arguments after the program name into a printed report of a design's numbers, as text
 * or as JSON. runInfoCommand parses first, then reads the design and computes, and writes last,
 * each stage with its own failure message and exit code. The usage text is built apart from this,
 * from the option rows it is given.
 */
#include "app/cli/info_command.hpp"

#include <cerrno>
#include <cstring>

#include "app/cli/figure_numbers_text.hpp"
#include "app/cli/option_reader.hpp"
#include "app/cli/passes_option.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "files/figure_numbers_json.hpp"
#include "platform/console.hpp"
#include "platform/exit_codes.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

// The request is a reference into the local command line, so it is returned by value, as a copy
// that outlives it. A missing design shows only after all arguments are read.
InfoRequest parseInfoArguments(std::span<const std::string_view> arguments) {
  CommandLine line;
  InfoRequest& request = line.info;
  readCommandLine(arguments, OptionCommand::info, line, [&](std::string_view argument) {
    takeCommandDesign("--info", request.designPath, argument);
  });
  if (request.designPath.empty()) throw OptionError("--info needs a design file");
  return request;
}

}  // namespace

int runInfoCommand(std::span<const std::string_view> arguments) {
  InfoRequest request;
  try {
    request = parseInfoArguments(arguments);
  } catch (const OptionError& error) {
    return reportOptionError(error);
  }
  // The whole report is built before any of it is written, so a design that cannot be read leaves
  // standard output empty.
  std::string text;
  try {
    const Design design = withPasses(readDesignFile(request.designPath), request.passes);
    const FigureNumbers numbers =
        figureNumbers(design.element, design.contour, design.iterationCount, design.kinds);
    text = request.json ? figureNumbersJson(numbers, request.designPath)
                        : figureNumbersText(numbers, request.designPath);
  } catch (const DesignFileError& error) {
    return reportFailure(exitUsage, error.what());
  }
  if (writeToOutput(text)) return exitSuccess;
  return reportFailure(exitFailure,
                       std::string("cannot write to standard output: ") + std::strerror(errno));
}

std::string infoUsageText(std::span<const OptionRow> rows) {
  std::string text = "\n";
  text += commandSynopsis(OptionCommand::info, rows);
  text +=
      "Print the numbers of the design file DESIGN's figure, and exit: the element's\n"
      "vectors and ratios (length over width), the similarity dimension, the vectors\n"
      "after each pass and where the limit of 5094 cuts them, the vectors drawn, the\n"
      "bounding box and the total length.\n"
      "\n";
  text += optionLines(OptionCommand::info, rows);
  text +=
      "\n"
      "Exit codes: 0 printed; 1 standard output could not take it; 2 a bad argument or\n"
      "a design that cannot be read.\n";
  return text;
}

}  // namespace fraktalas
