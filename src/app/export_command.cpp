#include "app/export_command.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/option_reader.hpp"
#include "app/passes_option.hpp"
#include "app/screenshot_target.hpp"
#include "engine/engine.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "platform/console.hpp"
#include "platform/exit_codes.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

class ExportParser {
 public:
  explicit ExportParser(std::span<const std::string_view> arguments) : reader_(arguments) {}

  ExportRequest parse() {
    while (!reader_.done()) take();
    if (!output_) throw OptionError("--export needs the file to write");
    if (request_.designPath.empty()) throw OptionError("--export needs a design file to export");
    request_.outputPath = *output_;
    return request_;
  }

 private:
  void take() {
    const std::string_view name = reader_.nextName();
    const std::string_view argument = reader_.argument();
    ExportSettings& settings = request_.settings;
    if (name == "--export") {
      once(name, output_.has_value());
      output_ = std::string(value(name));
    } else if (name == "--size") {
      once(name, settings.width.has_value());
      takeSize(name, value(name));
    } else if (name == "--fit") {
      reader_.noValue(name);
      once(name, settings.fit);
      settings.fit = true;
    } else if (name == "--background") {
      once(name, backgroundGiven_);
      backgroundGiven_ = true;
      settings.background = background(name, value(name));
    } else if (name == "--frames") {
      once(name, settings.frames.has_value());
      settings.frames = wholeNumberIn(name, value(name), 1, maxGifFrames);
    } else if (name == "--seed") {
      once(name, settings.seed.has_value());
      settings.seed = wholeNumberIn<std::uint32_t>(name, value(name), 0,
                                                   std::numeric_limits<std::uint32_t>::max());
    } else if (name == "--growth") {
      reader_.noValue(name);
      once(name, settings.growth);
      settings.growth = true;
    } else if (name == "--passes") {
      once(name, request_.passes.has_value());
      request_.passes = passesValue(name, value(name));
    } else if (argument.starts_with("-") && argument != "-") {
      throw OptionError(quotedInput(argument) + " does not go with --export");
    } else {
      if (!request_.designPath.empty())
        throw OptionError("--export takes one design, not also " + quotedInput(argument));
      request_.designPath = std::string(argument);
    }
  }

  static void once(std::string_view name, bool given) { OptionReader::once(name, given); }
  std::string_view value(std::string_view name) { return reader_.value(name); }

  void takeSize(std::string_view name, std::string_view text) {
    const auto cross = text.find('x');
    const auto width = wholeNumber<int>(text.substr(0, cross));
    const auto height =
        cross == text.npos ? std::optional<int>(0) : wholeNumber<int>(text.substr(cross + 1));
    if (!width || !height || *width < 1 || (cross != text.npos && *height < 1))
      throw OptionError(std::string(name) + " wants W or WxH in whole positive numbers, not " +
                        quotedInput(text));
    request_.settings.width = *width;
    if (cross != text.npos) request_.settings.height = *height;
  }

  static ExportBackground background(std::string_view name, std::string_view text) {
    if (text == "black") return ExportBackground::black;
    if (text == "white") return ExportBackground::white;
    if (text == "transparent") return ExportBackground::transparent;
    throw OptionError(std::string(name) + " is black, white or transparent, not " +
                      quotedInput(text));
  }

  OptionReader reader_;
  std::optional<std::string> output_;
  bool backgroundGiven_ = false;
  ExportRequest request_;
};

// The words in lines of at most 79 columns, each ended.
std::string wrapped(const std::string& text) {
  std::string lines, line;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find(' ', from), text.size());
    const std::string word = text.substr(from, end - from);
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = end + 1;
  }
  return lines + line + "\n";
}

// When the count lies beyond the pass where the vector count stops changing, the growth leaves
// the passes between out: says so.
void noteLeftOutPasses(const Design& design) {
  const FigureNumbers numbers =
      figureNumbers(design.element, design.contour, design.iterationCount, design.kinds);
  const PassCount& last = numbers.passes.back();
  if (design.iterationCount <= last.pass + 1) return;
  reportError("the growth shows passes 0 to " + std::to_string(last.pass) + " and " +
              std::to_string(design.iterationCount) + ": from pass " + std::to_string(last.pass) +
              " on, every pass has " + std::to_string(last.vectors) +
              (last.vectors == 1 ? " vector" : " vectors"));
}

}  // namespace

bool isExportCommand(std::span<const std::string_view> arguments) {
  for (std::string_view argument : arguments)
    if (argument == "--export" || argument.starts_with("--export=")) return true;
  return false;
}

ExportRequest parseExportArguments(std::span<const std::string_view> arguments) {
  return ExportParser(arguments).parse();
}

int runExportCommand(std::span<const std::string_view> arguments, const FigureDrawing& drawing) {
  ExportRequest request;
  try {
    request = parseExportArguments(arguments);
    checkPictureTarget("--export", request.outputPath, request.designPath, "the design file");
  } catch (const OptionError& error) {
    return reportOptionError(error);
  }
  try {
    const Design design = withPasses(readDesignFile(request.designPath), request.passes);
    exportFigure(drawing, exportedFigure(design), request.outputPath, request.settings);
    if (request.settings.growth) noteLeftOutPasses(design);
  } catch (const DesignFileError& error) {
    return reportFailure(exitUsage, error.what());
  } catch (const ExportError& error) {
    return reportFailure(exitUsage, error.what());
  } catch (const std::exception& error) {
    return reportFailure(exitFailure, error.what());
  }
  return exitSuccess;
}

std::string exportUsageText() {
  return "\n"
         "Usage: fraktalas --export OUT [--size W[xH]] [--fit] [--background B]\n"
         "                 [--frames N] [--seed S] [--passes N] [--growth] DESIGN\n"
         "Write the figure that \"Vykdyk\" grows from the design file DESIGN, and exit.\n" +
         wrapped("OUT's extension gives the format: " + exportFormatsText() + ".") +
         "\n"
         "  --size W[xH]       the page in points or the image in pixels (H: 3/4 of W)\n"
         "  --fit              crop to the figure and a margin, keeping the size's aspect\n"
         "  --background B     black (default), white, or transparent (" +
         transparentExtensionsText() +
         ")\n"
         "  --frames N         frames of the .gif, one per clock tick (default 182)\n"
         "  --seed S           where the .gif's colour phases come from (default 1)\n"
         "  --passes N         N passes (0 to 32767) instead of the design's count\n"
         "  --growth           the passes one by one: a frame a pass (.gif), or side by side\n"
         "                     in one picture (.svg, .pdf, .png)\n"
         "\n"
         "Exit codes: 0 written; 1 the file could not be written (nothing is left of it);\n"
         "2 a bad argument, an unknown extension, settings the format does not take, OUT\n"
         "naming DESIGN, or a design that cannot be read.\n";
}

}  // namespace fraktalas
