/*
 * Turns the text of one option into a checked value, or throws OptionError with the option's name,
 * the form it wants and the text it got. The numeric readers check the form and the range before a
 * value leaves them, while the named choices go through a comparison or a lookup. parseClock
 * returns nothing instead of throwing, which leaves the message to clockValue. No state is kept
 * between calls: takeSize writes into the caller's settings and the others return their result.
 */
#include "app/cli/option_values.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/cli/option_reader.hpp"
#include "files/css_colours.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

// An empty text fails, as does one with a sign or a space, so callers need no separate test for a
// missing part.
bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<double> parseClock(std::string_view text) {
  auto first = text.find(':');
  // Without a first colon the search starts at npos and finds nothing; npos + 1 would wrap to 0
  // and search from the start.
  auto second = text.find(':', first == text.npos ? first : first + 1);
  if (first == text.npos || second == text.npos) return std::nullopt;
  std::string_view hours = text.substr(0, first);
  std::string_view minutes = text.substr(first + 1, second - first - 1);
  std::string_view seconds = text.substr(second + 1);
  // A third colon is caught here: "1:02:03:04" leaves "03:04" as the seconds, which is not all
  // digits.
  if (!isDigits(hours) || hours.size() > 2 || !isDigits(minutes) || minutes.size() != 2 ||
      !isDigits(seconds) || seconds.size() != 2) {
    return std::nullopt;
  }
  // The optionals are read untested because each part is now one or two digits, which an int
  // holds.
  int h = *wholeNumber<int>(hours), m = *wholeNumber<int>(minutes), s = *wholeNumber<int>(seconds);
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  // "1:02:03" gives 3600 + 120 + 3 = 3723.
  return h * 3600.0 + m * 60.0 + s;
}

double clockValue(std::string_view name, std::string_view text) {
  auto seconds = parseClock(text);
  if (!seconds) {
    throw OptionError(std::string(name) + " wants a time of day as HH:MM:SS, not " +
                      quotedInput(text));
  }
  return *seconds;
}

// Digits only, no sign, no exponent.
double scaleValue(std::string_view name, std::string_view text) {
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == text.npos ? "" : text.substr(point + 1);
  // A point needs digits on both sides, so "1." and ".5" are refused.
  const bool wellFormed = isDigits(whole) && whole.size() <= 2 &&
                          (point == text.npos || (isDigits(decimals) && decimals.size() <= 3));
  double factor = 0;
  if (wellFormed) {
    // Padding on the right turns the decimals into thousandths: "1.5" gives "500", then 1 * 1000 +
    // 500 = 1500, and 1500 / 1000.0 = 1.5. Padding on the left would read it as 1.005.
    std::string thousandths(decimals);
    thousandths.resize(3, '0');
    factor = (*wholeNumber<int>(whole) * 1000 + *wholeNumber<int>(thousandths)) / 1000.0;
  }
  // The form alone lets through "0.5" and "16.001"; the range test refuses both.
  if (!wellFormed || factor < 1 || factor > maxScale)
    throw OptionError(std::string(name) + " wants a factor from 1 to " + std::to_string(maxScale) +
                      " (such as 2 or 1.5), not " + quotedInput(text));
  return factor;
}

void takeSize(ExportSettings& settings, std::string_view name, std::string_view text) {
  const auto cross = text.find('x');
  const auto width = wholeNumber<int>(text.substr(0, cross));
  // The 0 only marks a height that was not given, so "800" passes and leaves settings.height as it
  // was, while "800x0" is refused below.
  const auto height =
      cross == text.npos ? std::optional<int>(0) : wholeNumber<int>(text.substr(cross + 1));
  if (!width || !height || *width < 1 || (cross != text.npos && *height < 1))
    throw OptionError(std::string(name) + " wants W or WxH in whole positive numbers, not " +
                      quotedInput(text));
  // Both numbers have passed by now, so a refused text leaves the settings untouched.
  settings.width = *width;
  if (cross != text.npos) settings.height = *height;
}

ExportBackground backgroundValue(std::string_view name, std::string_view text) {
  // The match is exact, so "Black" is refused.
  if (text == "black") return ExportBackground::black;
  if (text == "white") return ExportBackground::white;
  if (text == "transparent") return ExportBackground::transparent;
  throw OptionError(std::string(name) + " is black, white or transparent, not " +
                    quotedInput(text));
}

ExportPalette paletteValue(std::string_view name, std::string_view text) {
  if (const auto palette = exportPaletteNamed(text)) return *palette;
  throw OptionError(std::string(name) + " is " + exportPaletteNames() + ", not " +
                    quotedInput(text));
}

Rgb8 colourValue(std::string_view name, std::string_view text) {
  if (const auto colour = cssColour(text)) return *colour;
  throw OptionError(std::string(name) +
                    " is a CSS colour name (black, navy, ...) or #rrggbb, not " +
                    quotedInput(text));
}

// The result is never null: a name that paperNamed does not find throws.
const PaperSize* paperValue(std::string_view name, std::string_view text) {
  if (const PaperSize* paper = paperNamed(text)) return paper;
  throw OptionError(std::string(name) + " is " + paperNames() + ", not " + quotedInput(text));
}

// strtod: the page's library has no from_chars for doubles.
double decimalValue(std::string_view name, std::string_view text) {
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double number = copy.empty() ? 0 : std::strtod(copy.c_str(), &end);
  // strtod alone would also take leading spaces, "inf", "nan" and hexadecimal. The end test below
  // refuses a number with a tail, such as "1.5-", and isfinite one too large, such as "1e999".
  const bool digitsOnly =
      copy.find_first_not_of("0123456789.+-eE") == std::string::npos && !copy.empty();
  if (!digitsOnly || end != copy.c_str() + copy.size() || !std::isfinite(number))
    throw OptionError(std::string(name) + " wants a number such as 1.5, not " + quotedInput(text));
  return number;
}

ViewRect viewValue(std::string_view name, std::string_view text) {
  constexpr int limit = 32767;
  double corner[4] = {};
  std::string_view rest = text;
  bool read = true;
  for (int i = 0; i < 4 && read; ++i) {
    const std::string item(rest.substr(0, rest.find(',')));
    char* end = nullptr;
    corner[i] = item.empty() ? 0 : std::strtod(item.c_str(), &end);
    // The last test counts the items: the first three must have a comma after them and the fourth
    // must not. "0,0,10" fails at i = 2, where "10" is all that is left, and "1,2,3,4," fails at i
    // = 3.
    read = !item.empty() && item.find_first_not_of("0123456789.+-eE") == std::string::npos &&
           end == item.c_str() + item.size() && std::isfinite(corner[i]) &&
           std::fabs(corner[i]) <= limit && (i == 3) == (item.size() == rest.size());
    // Steps over the item and its comma; the last item has no comma, and min keeps the step within
    // the text.
    rest.remove_prefix(std::min(rest.size(), item.size() + 1));
  }
  if (!read)
    throw OptionError(std::string(name) + " wants X1,Y1,X2,Y2, four numbers from -" +
                      std::to_string(limit) + " to " + std::to_string(limit) + ", not " +
                      quotedInput(text));
  const ViewRect view{corner[0], corner[1], corner[2], corner[3]};
  if (!(view.width() > 0) || !(view.height() > 0))
    throw OptionError(std::string(name) +
                      " wants the top-left corner before the bottom-right one, with room between "
                      "them, not " +
                      quotedInput(text));
  return view;
}

}  // namespace fraktalas
