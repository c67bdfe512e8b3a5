#include "app/export_command.hpp"

#include <charconv>
#include <limits>
#include <optional>

#include "app/options.hpp"
#include "engine/engine.hpp"
#include "files/design_file.hpp"
#include "files/figure_vectors.hpp"
#include "platform/console.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {

namespace {

template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || rest != end) return std::nullopt;
  return value;
}

class ExportParser {
 public:
  explicit ExportParser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  ExportRequest parse() {
    while (next_ < arguments_.size()) take(arguments_[next_++]);
    if (!output_) throw OptionError("--export needs the file to write");
    if (request_.designPath.empty()) throw OptionError("--export needs a design file to export");
    request_.outputPath = *output_;
    return request_;
  }

 private:
  void take(std::string_view argument) {
    std::string_view name = argument;
    inlineValue_.reset();
    if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
      name = argument.substr(0, equals);
      inlineValue_ = argument.substr(equals + 1);
    }
    ExportSettings& settings = request_.settings;
    if (name == "--export") {
      once(name, output_.has_value());
      output_ = std::string(value(name));
    } else if (name == "--size") {
      once(name, settings.width.has_value());
      takeSize(name, value(name));
    } else if (name == "--fit") {
      if (inlineValue_) throw OptionError("--fit takes no value");
      once(name, settings.fit);
      settings.fit = true;
    } else if (name == "--background") {
      once(name, backgroundGiven_);
      backgroundGiven_ = true;
      settings.background = background(name, value(name));
    } else if (name == "--frames") {
      once(name, framesGiven_);
      framesGiven_ = true;
      settings.frames = number<int>(name, value(name), 1, maxGifFrames);
    } else if (name == "--seed") {
      once(name, seedGiven_);
      seedGiven_ = true;
      settings.seed = number<std::uint32_t>(name, value(name), 0, std::numeric_limits<std::uint32_t>::max());
    } else if (argument.starts_with("-") && argument != "-") {
      throw OptionError("'" + std::string(argument) + "' does not go with --export");
    } else {
      if (!request_.designPath.empty()) throw OptionError("--export takes one design, not also '" + std::string(argument) + "'");
      request_.designPath = std::string(argument);
    }
  }

  void once(std::string_view name, bool given) const {
    if (given) throw OptionError(std::string(name) + " is given twice");
  }

  std::string_view value(std::string_view name) {
    if (inlineValue_) {
      if (inlineValue_->empty()) throw OptionError(std::string(name) + " needs a value");
      return *inlineValue_;
    }
    if (next_ >= arguments_.size() || arguments_[next_].starts_with("--"))
      throw OptionError(std::string(name) + " needs a value");
    return arguments_[next_++];
  }

  void takeSize(std::string_view name, std::string_view text) {
    const auto cross = text.find('x');
    const auto width = wholeNumber<int>(text.substr(0, cross));
    const auto height = cross == text.npos ? std::optional<int>(0) : wholeNumber<int>(text.substr(cross + 1));
    if (!width || !height || *width < 1 || (cross != text.npos && *height < 1))
      throw OptionError(std::string(name) + " wants W or WxH in whole positive numbers, not '" + std::string(text) + "'");
    request_.settings.width = *width;
    if (cross != text.npos) request_.settings.height = *height;
  }

  static ExportBackground background(std::string_view name, std::string_view text) {
    if (text == "black") return ExportBackground::black;
    if (text == "white") return ExportBackground::white;
    if (text == "transparent") return ExportBackground::transparent;
    throw OptionError(std::string(name) + " is black, white or transparent, not '" + std::string(text) + "'");
  }

  template <class Number>
  static Number number(std::string_view name, std::string_view text, Number least, Number most) {
    const auto parsed = wholeNumber<Number>(text);
    if (!parsed || *parsed < least || *parsed > most)
      throw OptionError(std::string(name) + " wants a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most) + ", not '" + std::string(text) + "'");
    return *parsed;
  }

  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  std::optional<std::string_view> inlineValue_;
  std::optional<std::string> output_;
  bool backgroundGiven_ = false, framesGiven_ = false, seedGiven_ = false;
  ExportRequest request_;
};

int fail(int code, const std::string& message) {
  reportError(message);
  return code;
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

int runExportCommand(std::span<const std::string_view> arguments) {
  ExportRequest request;
  try {
    request = parseExportArguments(arguments);
  } catch (const OptionError& error) {
    return fail(exportBadRequest, std::string(error.what()) + "\nTry 'fraktalas --help' for the options.");
  }
  try {
    const Design design = readDesignFile(request.designPath);
    const ComputedFigure figure = computeFigure(design.element, design.contour, design.iterationCount);
    if (vectorsFormatFor(request.outputPath))  // until the export-format table takes the vectors
      writeFigureVectors(request.outputPath, design, figure, request.settings);
    else
      exportFigure(figure, request.outputPath, request.settings);
  } catch (const DesignFileError& error) {
    return fail(exportBadRequest, error.what());
  } catch (const ExportError& error) {
    return fail(exportBadRequest, error.what());
  } catch (const std::exception& error) {
    return fail(exportNotWritten, error.what());
  }
  return exportWritten;
}

std::string exportUsageText() {
  return "\n"
         "Usage: fraktalas --export OUT [--size W[xH]] [--fit] [--background B]\n"
         "                 [--frames N] [--seed S] DESIGN\n"
         "Write the figure that \"Vykdyk\" grows from the design file DESIGN, and exit.\n"
         "OUT's extension gives the format: .svg or .pdf (a 640x480 pt page), .png\n"
         "(2560x1920 pixels), .gif (the 640x480 screen with its colours cycling), or\n"
         ".vectors.json or .csv (the figure's exact vectors, not a picture).\n"
         "\n"
         "  --size W[xH]       the page in points or the image in pixels (H: 3/4 of W)\n"
         "  --fit              crop to the figure and a margin, keeping the size's aspect\n"
         "  --background B     black (default), white, or transparent (.png and .svg)\n"
         "  --frames N         frames of the .gif, one per clock tick (default 182)\n"
         "  --seed S           where the .gif's colour phases come from (default 1)\n"
         "\n"
         "Exit codes: 0 written; 1 the file could not be written (nothing is left of it);\n"
         "2 a bad argument, an unknown extension or a design that cannot be read.\n";
}

}  // namespace fraktalas
