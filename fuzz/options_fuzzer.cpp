// The command line on any arguments (the input split at NUL bytes): it is either refused with a
// clean, short message, or the options it gives fit together (a headless run has a script, the
// clock only headless, the scale and full screen only in the window, a scale of 1 to 16, a clock
// within the day); a time given to --clock is read within the day or not at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.hpp"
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
  if (options.clockSeconds) FUZZ_CHECK(*options.clockSeconds >= 0 && *options.clockSeconds < 24 * 3600);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> arguments =
      splitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string_view argument : arguments) {
    if (const auto seconds = parseClock(argument)) FUZZ_CHECK(*seconds >= 0 && *seconds < 24 * 3600);
  }
  try {
    checkOptions(parseOptions(arguments));
  } catch (const OptionError& error) {
    FUZZ_CHECK(fuzz::cleanMessage(error.what()));
  }
  return 0;
}
