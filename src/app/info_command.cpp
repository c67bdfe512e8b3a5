#include "app/info_command.hpp"

#include <cerrno>
#include <cstring>

#include "app/figure_numbers_text.hpp"
#include "app/options.hpp"
#include "app/passes_option.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "files/figure_numbers_json.hpp"
#include "platform/console.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

class InfoParser {
 public:
  explicit InfoParser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  InfoRequest parse() {
    while (next_ < arguments_.size()) take(arguments_[next_++]);
    if (request_.designPath.empty()) throw OptionError("--info needs a design file");
    return request_;
  }

 private:
  void take(std::string_view argument) {
    std::string_view name = argument;
    std::optional<std::string_view> inlineValue;
    if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    if (name == "--info" || name == "--json") {
      if (inlineValue) throw OptionError(std::string(name) + " takes no value");
      bool& given = name == "--info" ? infoGiven_ : request_.json;
      once(name, given);
      given = true;
    } else if (name == "--passes") {
      once(name, request_.passes.has_value());
      request_.passes = passesValue(name, value(name, inlineValue));
    } else if (argument.starts_with("-") && argument != "-") {
      throw OptionError(quotedInput(argument) + " does not go with --info");
    } else {
      if (!request_.designPath.empty()) throw OptionError("--info takes one design, not also " + quotedInput(argument));
      request_.designPath = std::string(argument);
    }
  }

  static void once(std::string_view name, bool given) {
    if (given) throw OptionError(std::string(name) + " is given twice");
  }

  std::string_view value(std::string_view name, std::optional<std::string_view> inlineValue) {
    if (inlineValue && !inlineValue->empty()) return *inlineValue;
    if (inlineValue || next_ >= arguments_.size() || arguments_[next_].starts_with("--"))
      throw OptionError(std::string(name) + " needs a value");
    return arguments_[next_++];
  }

  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  bool infoGiven_ = false;
  InfoRequest request_;
};

int fail(int code, const std::string& message) {
  reportError(message);
  return code;
}

}  // namespace

bool isInfoCommand(std::span<const std::string_view> arguments) {
  for (std::string_view argument : arguments)
    if (argument == "--info" || argument.starts_with("--info=")) return true;
  return false;
}

InfoRequest parseInfoArguments(std::span<const std::string_view> arguments) { return InfoParser(arguments).parse(); }

int runInfoCommand(std::span<const std::string_view> arguments) {
  InfoRequest request;
  try {
    request = parseInfoArguments(arguments);
  } catch (const OptionError& error) {
    return fail(infoBadRequest, std::string(error.what()) + "\nTry 'fraktalas --help' for the options.");
  }
  std::string text;
  try {
    const Design design = withPasses(readDesignFile(request.designPath), request.passes);
    const FigureNumbers numbers = figureNumbers(design.element, design.contour, design.iterationCount);
    text = request.json ? figureNumbersJson(numbers, request.designPath) : figureNumbersText(numbers, request.designPath);
  } catch (const DesignFileError& error) {
    return fail(infoBadRequest, error.what());
  }
  if (writeToOutput(text)) return infoPrinted;
  return fail(infoNotPrinted, std::string("cannot write to standard output: ") + std::strerror(errno));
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
