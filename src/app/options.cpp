/*
 * Turns the command line into an Options value and supplies the help and version texts. Parser
 * takes the arguments one by one through an OptionReader, stops early at help or version, and
 * otherwise checks at the end that the options go together. What it refuses is thrown as
 * OptionError, so a caller gets a finished Options or none at all.
 */
#include "app/options.hpp"

#include <iterator>

#include "app/key_help.hpp"
#include "app/option_reader.hpp"
#include "core/command_table.hpp"
#include "files/design_file.hpp"
#include "fraktalas_version.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

// An empty text does not count as digits. The test also keeps out the minus sign that wholeNumber
// would accept.
bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

class Parser {
 public:
  explicit Parser(std::span<const std::string_view> arguments) : reader_(arguments) {}

  // An action other than run ends the loop, so what follows --help is not read and the combination
  // check is skipped: "--headless --help" gives the help although no script was named. An error
  // before --help still throws.
  Options parse() {
    while (!reader_.done() && options_.action == Options::Action::run) takeOption();
    if (options_.action == Options::Action::run) checkCombination();
    return options_;
  }

 private:
  void takeOption() {
    // nextName moves the reader on, so name and argument are fetched once, before the branches;
    // value may then take one argument more.
    const std::string_view name = reader_.nextName();
    const std::string_view argument = reader_.argument();
    if (name == "--help" || name == "-h") {
      noValue(name);
      options_.action = Options::Action::help;
    } else if (name == "--version" || name == "-V") {
      noValue(name);
      options_.action = Options::Action::version;
    } else if (name == "--headless") {
      noValue(name);
      once(name, options_.headless);
      options_.headless = true;
    } else if (name == "--fullscreen") {
      noValue(name);
      once(name, options_.fullscreen);
      options_.fullscreen = true;
    } else if (name == "--no-status") {
      noValue(name);
      once(name, options_.noStatus);
      options_.noStatus = true;
    } else if (name == "--script") {
      // once comes before value, so a second --script is called a repeat even when its value is
      // missing.
      once(name, options_.scriptPath.has_value());
      options_.scriptPath = std::string(value(name));
    } else if (name == "--screenshot") {
      once(name, options_.screenshotPath.has_value());
      options_.screenshotPath = std::string(value(name));
    } else if (name == "--clock") {
      once(name, options_.clockSeconds.has_value());
      options_.clockSeconds = clockValue(name);
    } else if (name == "--scale") {
      // 0 stands for "not given"; scaleValue never returns less than 1, so the two cannot be
      // confused.
      once(name, options_.scale != 0);
      options_.scale = scaleValue(name);
    } else if (name == "--recover") {
      noValue(name);
      once(name, options_.recover);
      options_.recover = true;
    } else if (name == "--verbose") {
      noValue(name);
      once(name, options_.verbose);
      options_.verbose = true;
    } else if (argument.starts_with("-")) {
      // A lone "-" ends here too. The message quotes the whole argument, including what follows an
      // "=".
      throw OptionError("unknown option " + quotedInput(argument));
    } else {
      takeDesign(argument);
    }
  }

  // A design is a .json file: a script or a picture named by mistake is refused, not overwritten.
  void takeDesign(std::string_view argument) {
    if (options_.designPath || !isDesignFileName(argument)) {
      // The hint about .json is left out once a design is set, because a second one is refused
      // whatever its ending.
      throw OptionError("unexpected argument " + quotedInput(argument) +
                        (options_.designPath ? "" : "; a design file ends in .json"));
    }
    options_.designPath = std::string(argument);
  }

  void noValue(std::string_view name) const { reader_.noValue(name); }
  static void once(std::string_view name, bool alreadyGiven) {
    OptionReader::once(name, alreadyGiven);
  }
  std::string_view value(std::string_view name) { return reader_.value(name); }

  double clockValue(std::string_view name) {
    std::string_view text = value(name);
    auto seconds = parseClock(text);
    if (!seconds) {
      throw OptionError(std::string(name) + " wants a time of day as HH:MM:SS, not " +
                        quotedInput(text));
    }
    return *seconds;
  }

  // A factor from 1 to maxScale, whole or with up to three decimals ("1.5"): digits only, no sign,
  // no exponent.
  double scaleValue(std::string_view name) {
    const std::string_view text = value(name);
    const auto point = text.find('.');
    // With no point in the text, point is npos and substr gives all of it.
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == text.npos ? "" : text.substr(point + 1);
    // One or two digits before the point and, if there is a point, one to three after it: "2." and
    // ".5" are both refused. These lengths also ensure that the conversions below neither overflow
    // nor come back empty.
    const bool wellFormed = isDigits(whole) && whole.size() <= 2 &&
                            (point == text.npos || (isDigits(decimals) && decimals.size() <= 3));
    double factor = 0;
    if (wellFormed) {
      // Padding on the right gives the digits their place value: "1.5" has decimals "5", padded to
      // "500", so the factor is (1 * 1000 + 500) / 1000.0 = 1.5. A missing fraction becomes "000".
      std::string thousandths(decimals);
      thousandths.resize(3, '0');
      factor = (*wholeNumber<int>(whole) * 1000 + *wholeNumber<int>(thousandths)) / 1000.0;
    }
    // The range is tested on the full value, so "16" passes and "16.001" does not.
    if (!wellFormed || factor < 1 || factor > maxScale)
      throw OptionError(std::string(name) + " wants a factor from 1 to " +
                        std::to_string(maxScale) + " (such as 2 or 1.5), not " + quotedInput(text));
    return factor;
  }

  // Runs after the last argument, so the order of the options does not matter. The first conflict
  // found is the one reported: --headless with --scale but no script complains of the script.
  void checkCombination() const {
    if (options_.headless && !options_.scriptPath) {
      throw OptionError("--headless needs --script FILE");
    }
    if (!options_.headless && options_.clockSeconds) {
      throw OptionError("--clock works only with --headless; the window shows the real time");
    }
    if (options_.headless && options_.scale != 0) {
      throw OptionError("--scale works only in the window, not with --headless");
    }
    if (options_.headless && options_.fullscreen) {
      throw OptionError("--fullscreen works only in the window, not with --headless");
    }
    if (options_.headless && options_.noStatus) {
      throw OptionError("--no-status works only in the window, not with --headless");
    }
  }

  OptionReader reader_;
  Options options_;
};

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
  return Parser(arguments).parse();
}

std::optional<double> parseClock(std::string_view text) {
  auto first = text.find(':');
  // With no first colon this search starts at npos and finds nothing, so both positions are npos.
  auto second = text.find(':', first == text.npos ? first : first + 1);
  if (first == text.npos || second == text.npos) return std::nullopt;
  std::string_view hours = text.substr(0, first);
  std::string_view minutes = text.substr(first + 1, second - first - 1);
  std::string_view seconds = text.substr(second + 1);
  // A third colon ends up in the seconds and fails the digit test there.
  if (!isDigits(hours) || hours.size() > 2 || !isDigits(minutes) || minutes.size() != 2 ||
      !isDigits(seconds) || seconds.size() != 2) {
    return std::nullopt;
  }
  int h = *wholeNumber<int>(hours), m = *wholeNumber<int>(minutes), s = *wholeNumber<int>(seconds);
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  // "9:05:30" gives 32400 + 300 + 30 = 32730. The largest result is 86399, for 23:59:59.
  return h * 3600.0 + m * 60.0 + s;
}

// maxScale is inserted so that the range shown follows the one scaleValue enforces.
std::string usageText() {
  return "Usage: fraktalas [OPTION]... [DESIGN.json]\n"
         "Draw a figure of vectors and grow a self-similar line fractal from it.\n"
         "DESIGN.json is opened when it exists; Ctrl+S in the element editor saves to it\n"
         "(without it, to design.fraktalas.json), Ctrl+Z undoes, Ctrl+Y redoes, and F1\n"
         "lists the keys.\n"
         "\n"
         "  --scale N          show the 640x480 picture N times enlarged (1.." +
         std::to_string(maxScale) +
         ", such as\n"
         "                     1.5: sharp at the nearest whole factor, then smoothed); by\n"
         "                     default the largest whole factor that fits the desktop with\n"
         "                     the window's frame, or a larger broken one where 2 does not\n"
         "                     fit; in full screen the largest that fits\n"
         "  --fullscreen       start in full screen (Alt+Enter switches at any time)\n"
         "  --no-status        no status strip under the picture: the bare 640x480 window\n"
         "  --script FILE      drive the mouse and keyboard from FILE; in the window the\n"
         "                     real mouse and keyboard take over when it is used up\n"
         "  --headless         run without a window, driven by --script; the run ends\n"
         "                     when the script is used up\n"
         "  --screenshot OUT   write the last screen to OUT as a PNG when the run ends\n"
         "  --clock HH:MM:SS   time of day the headless clock starts at (default 12:00:00)\n"
         "  --recover          open the newest design that a window run kept when it ended\n"
         "                     with unsaved changes\n"
         "  --verbose          print every new window title on standard error\n"
         "  -h, --help         show this help and exit\n"
         "  -V, --version      show the version and exit\n"
         "\n" +
         keysUsageText();
}

std::string versionText() { return std::string("fraktalas ") + FRAKTALAS_VERSION + "\n"; }

}  // namespace fraktalas
