// The command line: which back end runs, the script that drives it, where the last screen goes,
// how the window is shown, and the design file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/option_reader.hpp"

namespace fraktalas {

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

constexpr int maxScale = 16;

// The arguments after the program name. "--name value" and "--name=value" both work; --help and
// --version end the parsing where they stand. Throws OptionError.
Options parseOptions(std::span<const std::string_view> arguments);

// "HH:MM:SS" (hours may have one digit) as seconds since midnight; nothing when malformed.
std::optional<double> parseClock(std::string_view text);

std::string usageText();
std::string versionText();

}  // namespace fraktalas
