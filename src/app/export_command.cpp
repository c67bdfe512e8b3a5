#include "app/export_command.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "app/option_reader.hpp"
#include "app/passes_option.hpp"
#include "app/screenshot_target.hpp"
#include "engine/engine.hpp"
#include "engine/figure_numbers.hpp"
#include "files/css_colours.hpp"
#include "files/design_file.hpp"
#include "files/export_palette.hpp"
#include "files/paper_sizes.hpp"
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
    } else if (name == "--palette") {
      once(name, paletteGiven_);
      paletteGiven_ = true;
      settings.palette = palette(name, value(name));
    } else if (name == "--colour" || name == "--color") {
      once("--colour", settings.colour.has_value());
      settings.colour = colour(name, value(name));
    } else if (name == "--line-width") {
      once(name, settings.lineWidth.has_value());
      settings.lineWidth = decimal(name, value(name));
    } else if (name == "--taper") {
      reader_.noValue(name);
      once(name, settings.taper);
      settings.taper = true;
    } else if (name == "--paper") {
      once(name, settings.paper != nullptr);
      settings.paper = paper(name, value(name));
    } else if (name == "--landscape") {
      reader_.noValue(name);
      once(name, settings.landscape);
      settings.landscape = true;
    } else if (name == "--margin") {
      once(name, settings.margin.has_value());
      settings.margin = decimal(name, value(name));
    } else if (name == "--plotter") {
      reader_.noValue(name);
      once(name, settings.plotter);
      settings.plotter = true;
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

  static ExportPalette palette(std::string_view name, std::string_view text) {
    if (const auto palette = exportPaletteNamed(text)) return *palette;
    throw OptionError(std::string(name) + " is " + exportPaletteNames() + ", not " +
                      quotedInput(text));
  }

  static Rgb8 colour(std::string_view name, std::string_view text) {
    if (const auto colour = cssColour(text)) return *colour;
    throw OptionError(std::string(name) +
                      " is a CSS colour name (black, navy, ...) or #rrggbb, not " +
                      quotedInput(text));
  }

  static const PaperSize* paper(std::string_view name, std::string_view text) {
    if (const PaperSize* paper = paperNamed(text)) return paper;
    throw OptionError(std::string(name) + " is " + paperNames() + ", not " + quotedInput(text));
  }

  // A finite decimal number, such as 1.5 (strtod: the page's library has no from_chars for
  // doubles).
  static double decimal(std::string_view name, std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    const double number = copy.empty() ? 0 : std::strtod(copy.c_str(), &end);
    const bool digitsOnly =
        copy.find_first_not_of("0123456789.+-eE") == std::string::npos && !copy.empty();
    if (!digitsOnly || end != copy.c_str() + copy.size() || !std::isfinite(number))
      throw OptionError(std::string(name) + " wants a number such as 1.5, not " +
                        quotedInput(text));
    return number;
  }

  OptionReader reader_;
  std::optional<std::string> output_;
  bool backgroundGiven_ = false;
  bool paletteGiven_ = false;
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
      figureNumbers(design.element, design.contour, design.iterationCount);
  const PassCount& last = numbers.passes.back();
  if (design.iterationCount <= last.pass + 1) return;
  reportError("the growth shows passes 0 to " + std::to_string(last.pass) + " and " +
              std::to_string(design.iterationCount) + ": from pass " + std::to_string(last.pass) +
              " on, every pass has " + std::to_string(last.vectors) +
              (last.vectors == 1 ? " vector" : " vectors"));
}

// A picture's settings are kept; the vectors take none.
bool isPicture(const std::string& path) {
  const auto format = exportFormatFor(path);
  return format && *format != ExportFormat::vectorsJson && *format != ExportFormat::csv;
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

int runExportCommand(std::span<const std::string_view> arguments, const FigureDrawing& drawing,
                     const std::optional<std::string>& settingsFile) {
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
    if (isPicture(request.outputPath)) keepExportSettings(settingsFile, request.settings);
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
  std::string palettes;
  for (const PaletteRow& row : exportPalettes()) {
    std::string name = "                       " + std::string(row.name);
    name.resize(36, ' ');
    palettes += name + row.words + "\n";
  }
  return "\n"
         "Usage: fraktalas --export OUT [--size W[xH]] [--fit] [--background B]\n"
         "                 [--palette P] [--colour C] [--line-width W] [--taper]\n"
         "                 [--paper NAME [--landscape] [--margin MM]] [--plotter]\n"
         "                 [--frames N] [--seed S] [--passes N] [--growth] DESIGN\n"
         "Write the figure that \"Vykdyk\" grows from the design file DESIGN, and exit.\n" +
         wrapped("OUT's extension gives the format: " + exportFormatsText() + ".") +
         "\n"
         "  --size W[xH]       the page in points or the image in pixels (H: 3/4 of W);\n"
         "                     a .gif at a size is the screen drawn again at that size\n"
         "  --fit              crop to the figure and a margin, keeping the size's aspect\n"
         "  --background B     black (default), white, or transparent (" +
         transparentExtensionsText() +
         ")\n"
         "  --palette P        the lines' colours (the .gif takes the first two):\n" +
         palettes +
         "  --colour C         the ink: a CSS colour name or #rrggbb\n"
         "  --line-width W     the lines' width in points (.svg, .pdf) or pixels (.png,\n"
         "                     .gif), over 0 and at most 1000 (default: a screen pixel)\n"
         "  --taper            thinner lines for shorter vectors, those of later passes\n"
         "  --paper NAME       a sheet for .svg (in mm) or .pdf, the figure fitted and\n"
         "                     centred inside the margins:\n"
         "                     " +
         paperNames() +
         "\n"
         "  --landscape        the sheet on its side\n"
         "  --margin MM        the sheet's margins in millimetres (default 10)\n"
         "  --plotter          .svg for a pen plotter or cutter: one colour (--colour,\n"
         "                     black), the vectors joined into few continuous polylines\n"
         "                     in the order that cuts pen travel, in millimetres, no fill\n"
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
