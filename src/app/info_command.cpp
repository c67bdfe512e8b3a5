/*
 * Runs the --info command from arguments to exit code: InfoParser fills an InfoRequest, the design
 * is read, its pass count is replaced if asked, and the numbers become plain text or JSON. The
 * whole text is built before it is written, so a design that cannot be read leaves standard output
 * empty. Option, design and output errors each end in a report of their own.
 */
#include "app/info_command.hpp"

#include <cerrno>
#include <cstring>

#include "app/figure_numbers_text.hpp"
#include "app/option_reader.hpp"
#include "app/passes_option.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "files/figure_numbers_json.hpp"
#include "platform/console.hpp"
#include "platform/exit_codes.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

class InfoParser {
 public:
  explicit InfoParser(std::span<const std::string_view> arguments) : reader_(arguments) {}

  InfoRequest parse() {
    while (!reader_.done()) take();
    // An empty argument leaves designPath empty and so ends here too, as if no design had been
    // given.
    if (request_.designPath.empty()) throw OptionError("--info needs a design file");
    return request_;
  }

 private:
  void take() {
    // nextName must come first: it moves the reader on, and argument and value then refer to the
    // argument it took.
    const std::string_view name = reader_.nextName();
    const std::string_view argument = reader_.argument();
    if (name == "--info" || name == "--json") {
      reader_.noValue(name);
      // The json field doubles as its own mark for "already given"; --info has no field in the
      // request, so infoGiven_ is there to catch a repeat.
      bool& given = name == "--info" ? infoGiven_ : request_.json;
      OptionReader::once(name, given);
      given = true;
    } else if (name == "--passes") {
      OptionReader::once(name, request_.passes.has_value());
      request_.passes = passesValue(name, reader_.value(name));
    } else if (argument.starts_with("-") && argument != "-") {
      // Not reached for a lone "-", which is taken as the design path below.
      throw OptionError(quotedInput(argument) + " does not go with --info");
    } else {
      if (!request_.designPath.empty())
        throw OptionError("--info takes one design, not also " + quotedInput(argument));
      request_.designPath = std::string(argument);
    }
  }

  OptionReader reader_;
  bool infoGiven_ = false;
  InfoRequest request_;
};

}  // namespace

// "--info=x" counts as well, so that the parser gets to refuse the value.
bool isInfoCommand(std::span<const std::string_view> arguments) {
  for (std::string_view argument : arguments)
    if (argument == "--info" || argument.starts_with("--info=")) return true;
  return false;
}

InfoRequest parseInfoArguments(std::span<const std::string_view> arguments) {
  return InfoParser(arguments).parse();
}

int runInfoCommand(std::span<const std::string_view> arguments) {
  InfoRequest request;
  try {
    request = parseInfoArguments(arguments);
  } catch (const OptionError& error) {
    return reportOptionError(error);
  }
  std::string text;
  try {
    // Without --passes the request holds no count, and withPasses keeps the design's own.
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

std::string infoUsageText() {
  return "\n"
         "Usage: fraktalas --info [--json] [--passes N] DESIGN\n"
         "Print the numbers of the design file DESIGN's figure, and exit: the element's\n"
         "vectors and ratios (length over width), the similarity dimension, the vectors\n"
         "after each pass and where the limit of 5094 cuts them, the vectors drawn, the\n"
         "bounding box and the total length.\n"
         "\n"
         "  --json             the same as a JSON document\n"
         "  --passes N         N passes (0 to 32767) instead of the design's count\n"
         "\n"
         "Exit codes: 0 printed; 1 standard output could not take it; 2 a bad argument or\n"
         "a design that cannot be read.\n";
}

}  // namespace fraktalas
