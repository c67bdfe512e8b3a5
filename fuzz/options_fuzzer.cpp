// The command line on any arguments (the input split at NUL bytes): it is either refused with a
// clean, short message, or the options it gives fit together (a headless run has a script, the
// clock only headless, the scale and full screen only in the window, a scale of 1 to 16, a clock
// within the day); a time given to --clock is read within the day or not at all. The same
// arguments as an export's: refused, by the parser or by the format's check, with a clean, short
// message, or a request that the format takes (an output and a design, a size within the format's
// largest, frames and a seed only for an animation).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/export_command.hpp"
#include "app/cli/options.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace fraktalas;

constexpr std::size_t maxArguments = 64;

std::vector<std::string_view> splitArguments(std::string_view input) {
  std::vector<std::string_view> arguments;
  while (!input.empty() && arguments.size() < maxArguments) {
    const std::size_t end = input.find('\0');
    arguments.push_back(input.substr(0, end));
    input = end == input.npos ? std::string_view{} : input.substr(end + 1);
  }
  return arguments;
}

void checkOptions(const Options& options) {
  if (options.action != Options::Action::run) return;
  FUZZ_CHECK(!options.headless || options.scriptPath.has_value());
  FUZZ_CHECK(options.headless || !options.clockSeconds.has_value());
  FUZZ_CHECK(!options.headless || (options.scale == 0 && !options.fullscreen));
  FUZZ_CHECK(options.scale == 0 || (options.scale >= 1 && options.scale <= maxScale));
  if (options.clockSeconds)
    FUZZ_CHECK(*options.clockSeconds >= 0 && *options.clockSeconds < 24 * 3600);
}

void checkExport(std::span<const std::string_view> arguments) {
  try {
    const ExportRequest request = parseExportArguments(arguments);
    FUZZ_CHECK(!request.outputPath.empty() && !request.designPath.empty());
    checkExportSettings(request.outputPath, request.settings);
    const ExportSettings& settings = request.settings;
    FUZZ_CHECK(!settings.width || (*settings.width >= 1 && *settings.width <= maxPageSize));
    FUZZ_CHECK(!settings.height || (*settings.height >= 1 && *settings.height <= maxPageSize));
    FUZZ_CHECK(!settings.frames || exportFormatFor(request.outputPath) == ExportFormat::gif);
    FUZZ_CHECK(!settings.seed || exportFormatFor(request.outputPath) == ExportFormat::gif);
    FUZZ_CHECK(!settings.lineWidth ||
               (*settings.lineWidth > 0 && *settings.lineWidth <= maxLineWidth));
    FUZZ_CHECK(!settings.plotter || exportFormatFor(request.outputPath) == ExportFormat::svg);
    FUZZ_CHECK(!settings.paper || exportFormatFor(request.outputPath) == ExportFormat::svg ||
               exportFormatFor(request.outputPath) == ExportFormat::pdf);
    FUZZ_CHECK(!settings.margin || (settings.paper && *settings.margin >= 0));
    FUZZ_CHECK(!settings.colour || settings.palette == ExportPalette::ink || settings.plotter);
  } catch (const OptionError& error) {
    FUZZ_CHECK(fuzz::cleanMessage(error.what()));
  } catch (const ExportError& error) {
    FUZZ_CHECK(fuzz::cleanMessage(error.what()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> arguments =
      splitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string_view argument : arguments) {
    if (const auto seconds = parseClock(argument))
      FUZZ_CHECK(*seconds >= 0 && *seconds < 24 * 3600);
  }
  try {
    checkOptions(parseOptions(arguments));
  } catch (const OptionError& error) {
    FUZZ_CHECK(fuzz::cleanMessage(error.what()));
  }
  checkExport(arguments);
  return 0;
}
