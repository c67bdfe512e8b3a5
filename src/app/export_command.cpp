/*
 * Turns the arguments of an export into a request, has the figure computed and written, and maps
 * failures to exit codes. One table of options drives both parsing and the usage text: a row holds
 * the function that puts its value into the ExportRequest and the one that words its help. The
 * readers of values throw OptionError under the option's name, so a bad argument ends the run
 * before the design is read. After that the work goes one of two ways, a view grown to suit its
 * pixels or the whole figure with its optional growth, and a picture's settings are kept only once
 * the file is written.
 */
#include "app/export_command.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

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

// The values of the options, read for the row that takes them.

void takeSize(ExportRequest& request, std::string_view name, std::string_view text) {
  const auto cross = text.find('x');
  const auto width = wholeNumber<int>(text.substr(0, cross));
  const auto height =
      cross == text.npos ? std::optional<int>(0) : wholeNumber<int>(text.substr(cross + 1));
  // The height's lower bound counts only when an x was typed, so "640" passes with its 0 while
  // "640x0" and "640x" are refused.
  if (!width || !height || *width < 1 || (cross != text.npos && *height < 1))
    throw OptionError(std::string(name) + " wants W or WxH in whole positive numbers, not " +
                      quotedInput(text));
  request.settings.width = *width;
  // With W alone the height keeps the value it has in fresh settings; the 0 from above must not be
  // stored as if it had been asked for.
  if (cross != text.npos) request.settings.height = *height;
}

ExportBackground background(std::string_view name, std::string_view text) {
  if (text == "black") return ExportBackground::black;
  if (text == "white") return ExportBackground::white;
  if (text == "transparent") return ExportBackground::transparent;
  throw OptionError(std::string(name) + " is black, white or transparent, not " +
                    quotedInput(text));
}

ExportPalette palette(std::string_view name, std::string_view text) {
  if (const auto palette = exportPaletteNamed(text)) return *palette;
  throw OptionError(std::string(name) + " is " + exportPaletteNames() + ", not " +
                    quotedInput(text));
}

Rgb8 colour(std::string_view name, std::string_view text) {
  if (const auto colour = cssColour(text)) return *colour;
  throw OptionError(std::string(name) +
                    " is a CSS colour name (black, navy, ...) or #rrggbb, not " +
                    quotedInput(text));
}

// Hands on the pointer that paperNamed found, without copying the row. It ends up in the request's
// settings, so the row has to outlive the request.
const PaperSize* paper(std::string_view name, std::string_view text) {
  if (const PaperSize* paper = paperNamed(text)) return paper;
  throw OptionError(std::string(name) + " is " + paperNames() + ", not " + quotedInput(text));
}

// A finite decimal number, such as 1.5 (strtod: the page's library has no from_chars for
// doubles).
double decimal(std::string_view name, std::string_view text) {
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string copy(text);
  char* end = nullptr;
  const double number = copy.empty() ? 0 : std::strtod(copy.c_str(), &end);
  // The character set keeps out forms that strtod would take: leading blanks, hexadecimal such as
  // 0x10, and the words inf and nan.
  const bool digitsOnly =
      copy.find_first_not_of("0123456789.+-eE") == std::string::npos && !copy.empty();
  // The right characters are not enough: for "1.5.2" strtod stops after 1.5, so end falls short of
  // the text's end, and "1e999" overflows to infinity. Sign and range are not checked here, so -3
  // is returned as it is.
  if (!digitsOnly || end != copy.c_str() + copy.size() || !std::isfinite(number))
    throw OptionError(std::string(name) + " wants a number such as 1.5, not " + quotedInput(text));
  return number;
}

// X1,Y1,X2,Y2: the top-left and the bottom-right corner, each within the 16-bit range.
ViewRect viewRect(std::string_view name, std::string_view text) {
  constexpr int limit = 32767;
  double corner[4] = {};
  std::string_view rest = text;
  bool read = true;
  // Takes one item up to the next comma in each round and stops at the first bad one. For
  // "0,0,320,240" the items are 0, 0, 320 and 240, and rest shrinks to "0,320,240", "320,240" and
  // "240".
  for (int i = 0; i < 4 && read; ++i) {
    const std::string item(rest.substr(0, rest.find(',')));
    char* end = nullptr;
    corner[i] = item.empty() ? 0 : std::strtod(item.c_str(), &end);
    // The last condition counts the items: only the fourth may use up the rest. "1,2,3" fails at
    // its third item, which has no comma after it, and "1,2,3,4,5" at its fourth, where "4,5" is
    // longer than "4".
    read = !item.empty() && item.find_first_not_of("0123456789.+-eE") == std::string::npos &&
           end == item.c_str() + item.size() && std::isfinite(corner[i]) &&
           std::fabs(corner[i]) <= limit && (i == 3) == (item.size() == rest.size());
    // The extra 1 skips the comma. The last item has none, and min keeps remove_prefix from going
    // past the end, which would be undefined.
    rest.remove_prefix(std::min(rest.size(), item.size() + 1));
  }
  if (!read)
    throw OptionError(std::string(name) + " wants X1,Y1,X2,Y2, four numbers from -" +
                      std::to_string(limit) + " to " + std::to_string(limit) + ", not " +
                      quotedInput(text));
  const ViewRect view{corner[0], corner[1], corner[2], corner[3]};
  // Refuses corners that are swapped or share a side: "10,10,10,50" has no width. Code that
  // divides by the view's sides or takes its aspect can rely on both being above 0.
  if (!(view.width() > 0) || !(view.height() > 0))
    throw OptionError(std::string(name) +
                      " wants the top-left corner before the bottom-right one, with room between "
                      "them, not " +
                      quotedInput(text));
  return view;
}

// Builds the help from the palette rows themselves, so a new palette shows up in the usage text
// without a change here. The line breaks are bare; optionLines adds the indentation.
std::string paletteLines() {
  std::string lines = "the lines' colours (the .gif takes the first two):";
  for (const PaletteRow& row : exportPalettes()) {
    std::string name = "  " + std::string(row.name);
    // Pads to column 15 so that the descriptions line up. The two leading spaces leave 13
    // characters: a name of 13 would touch its description, and resize would cut a longer one.
    name.resize(15, ' ');
    lines += "\n" + name + row.words;
  }
  return lines;
}

// An option of --export: its name (and another spelling), the value it takes (none for a flag),
// what it does with it, and its lines of the usage text.
struct ExportOption {
  const char* name;
  // Null when there is no second spelling. Both spellings lead to the same row, so they count as
  // one option when repeats are looked for.
  const char* alias;
  // Null marks a flag. The parser decides by this whether to ask the reader for a value, and the
  // usage text whether to print one after the name.
  const char* value;
  // A plain function pointer: the lambdas in the table must stay without captures to convert to
  // it. A flag's function gets an empty value.
  void (*take)(ExportRequest& request, std::string_view name, std::string_view value);
  // A function and not a string, because some texts are put together at run time from lists of
  // palettes, papers or extensions. Lines are separated by a line feed, with none at the end.
  std::string (*help)();
};

// The options: a new one is a row here; each is given at most once.
constexpr ExportOption exportOptions[] = {
    {"--export", nullptr, "OUT",
     [](ExportRequest& r, std::string_view, std::string_view v) {
       // An OUT that is present but empty is refused here; the check at the end of parsing only
       // sees whether the option was given.
       if (v.empty()) throw OptionError("--export needs the file to write, not an empty name");
       r.outputPath = v;
     },
     [] { return std::string("the file to write; its extension gives the format"); }},
    {"--size", nullptr, "W[xH]", takeSize,
     [] {
       return std::string(
           "the page in points or the image in pixels (H: 3/4 of W);\n"
           "a .gif at a size is the screen drawn again at that size");
     }},
    {"--fit", nullptr, nullptr,
     [](ExportRequest& r, std::string_view, std::string_view) { r.settings.fit = true; },
     [] { return std::string("crop to the figure and a margin, keeping the size's aspect"); }},
    {"--background", nullptr, "B",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.background = background(n, v);
     },
     [] { return "black (default), white, or transparent (" + transparentExtensionsText() + ")"; }},
    {"--palette", nullptr, "P",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.palette = palette(n, v);
     },
     paletteLines},
    {"--colour", "--color", "C",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.colour = colour(n, v);
     },
     [] { return std::string("the ink: a CSS colour name or #rrggbb"); }},
    {"--line-width", nullptr, "W",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.lineWidth = decimal(n, v);
     },
     [] {
       return std::string(
           "the lines' width in points (.svg, .pdf) or pixels (.png,\n"
           ".gif), over 0 and at most 1000 (default: a screen pixel)");
     }},
    {"--taper", nullptr, nullptr,
     [](ExportRequest& r, std::string_view, std::string_view) { r.settings.taper = true; },
     [] { return std::string("thinner lines for shorter vectors, those of later passes"); }},
    {"--paper", nullptr, "NAME",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.paper = paper(n, v);
     },
     [] {
       return "a sheet for .svg (in mm) or .pdf, the figure fitted and\ncentred inside the "
              "margins:\n" +
              paperNames();
     }},
    {"--landscape", nullptr, nullptr,
     [](ExportRequest& r, std::string_view, std::string_view) { r.settings.landscape = true; },
     [] { return std::string("the sheet on its side"); }},
    {"--margin", nullptr, "MM",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.margin = decimal(n, v);
     },
     [] { return std::string("the sheet's margins in millimetres (default 10)"); }},
    {"--plotter", nullptr, nullptr,
     [](ExportRequest& r, std::string_view, std::string_view) { r.settings.plotter = true; },
     [] {
       return std::string(
           ".svg for a pen plotter or cutter: one colour (--colour,\n"
           "black), the vectors joined into few continuous polylines\n"
           "in the order that cuts pen travel, in millimetres, no fill");
     }},
    {"--frames", nullptr, "N",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.frames = wholeNumberIn(n, v, 1, maxGifFrames);
     },
     [] { return std::string("frames of the .gif, one per clock tick (default 182)"); }},
    {"--seed", nullptr, "S",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       // The whole 32-bit range is allowed, 0 included.
       r.settings.seed =
           wholeNumberIn<std::uint32_t>(n, v, 0, std::numeric_limits<std::uint32_t>::max());
     },
     [] { return std::string("where the .gif's colour phases come from (default 1)"); }},
    {"--passes", nullptr, "N",
     [](ExportRequest& r, std::string_view n, std::string_view v) { r.passes = passesValue(n, v); },
     [] {
       return std::string(
           "N passes (0 to 32767) instead of the design's count; with\n"
           "--view, the deepest pass grown");
     }},
    {"--growth", nullptr, nullptr,
     [](ExportRequest& r, std::string_view, std::string_view) { r.settings.growth = true; },
     [] {
       return std::string(
           "the passes one by one: a frame a pass (.gif), or side by side\n"
           "in one picture (.svg, .pdf, .png)");
     }},
    {"--view", nullptr, "X1,Y1,X2,Y2",
     [](ExportRequest& r, std::string_view n, std::string_view v) {
       r.settings.view = viewRect(n, v);
     },
     [] {
       return std::string(
           "that rectangle of the 640x480 picture at OUT's size, the\n"
           "figure grown while a vector is longer than one of OUT's\n"
           "pixels, with no limit of 5094 vectors (W alone: H from the\n"
           "rectangle's aspect; .vectors.json and .csv take --size)");
     }},
};

// Returns a pointer into the table, or null for an unknown name. A row has one address, so callers
// can compare these pointers to tell whether two arguments are the same option.
const ExportOption* exportOption(std::string_view name) {
  for (const ExportOption& option : exportOptions)
    if (name == option.name || (option.alias != nullptr && name == option.alias)) return &option;
  return nullptr;
}

// "  --size W[xH]       the page ...", each further line under the first.
std::string optionLines(const ExportOption& option) {
  std::string head = "  " + std::string(option.name);
  if (option.value != nullptr) head += " " + std::string(option.value);
  // Descriptions start at column 21. Taking the larger width keeps a long head whole with one
  // space after it; "  --view X1,Y1,X2,Y2" has 20 characters and just fits.
  head.resize(std::max<std::size_t>(head.size() + 1, 21), ' ');
  std::string text = option.help(), lines = head;
  // With <= an empty text still gets one round, so the head's line is ended. After the last line
  // from becomes size + 1, which ends the loop.
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    if (from > 0) lines += std::string(21, ' ');
    lines += text.substr(from, end - from) + "\n";
    from = end + 1;
  }
  return lines;
}

// The words in lines of at most 79 columns, each ended.
std::string wrapped(const std::string& text) {
  std::string lines, line;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find(' ', from), text.size());
    const std::string word = text.substr(from, end - from);
    // The 1 is the space before the word: a line of 70 takes a word of 8 letters, but one of 9
    // opens a new line. A word longer than 79 is not split and stands alone on its line.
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
// the passes between out (its last step is then the count itself): says so.
void noteLeftOutPasses(std::span<const GrowthStep> steps) {
  if (steps.size() < 2) return;
  // The step before the final one is the last of the unbroken run of passes. With steps 0 to 5 and
  // then 40, the message names passes 0 to 5 and 40; with 6 as the final step nothing was left out
  // and the function stays silent.
  const GrowthStep& last = steps[steps.size() - 2];
  const int count = steps.back().pass;
  if (count <= last.pass + 1) return;
  const std::size_t vectors = last.figure.lines.size();
  reportError("the growth shows passes 0 to " + std::to_string(last.pass) + " and " +
              std::to_string(count) + ": from pass " + std::to_string(last.pass) +
              " on, every pass has " + std::to_string(vectors) +
              (vectors == 1 ? " vector" : " vectors"));
}

// A view: grown as deep as its pixels ask, or to --passes; says when the budget stopped it.
void exportViewOfDesign(const FigureDrawing& drawing, const ExportRequest& request) {
  const std::optional<int> passes =
      request.passes ? std::optional<int>(*request.passes) : std::nullopt;
  const ViewedFigure viewed = viewedFigure(readDesignFile(request.designPath), request.outputPath,
                                           request.settings, passes);
  // Written before any notice, so a failed export throws without a remark about how deep the view
  // was grown.
  exportFigure(drawing, viewed.exported, request.outputPath, request.settings);
  if (!viewed.grown.budgetReached) return;
  const std::string count = std::to_string(viewed.exported.figure.lines.size());
  const std::string pass = std::to_string(viewed.grown.deepestPass);
  // A notice, not a failure: the function returns normally and the run still ends with
  // exitSuccess. The unbounded case has its own wording, since there the reason lies in the
  // element and not in the number of vectors the view holds.
  reportError(viewed.grown.unbounded
                  ? "the element's copies are not smaller than their vectors: the view is grown "
                    "to " +
                        count + " vectors, pass " + pass
                  : "the view holds " + count + " vectors, as many as it grows: pass " + pass +
                        " is the deepest, some vectors are longer than a pixel");
}

// A picture's settings are kept; the vectors take none.
bool isPicture(const std::string& path) {
  // An unknown extension gives no format and counts as no picture.
  const auto format = exportFormatFor(path);
  return format && *format != ExportFormat::vectorsJson && *format != ExportFormat::csv;
}

}  // namespace

bool isExportCommand(std::span<const std::string_view> arguments) {
  // Looks at every argument, so --export may stand anywhere. The = in the prefix keeps longer
  // names that merely begin with --export from matching.
  for (std::string_view argument : arguments)
    if (argument == "--export" || argument.starts_with("--export=")) return true;
  return false;
}

// Options and the design may come in any order, so what is required can only be checked after the
// loop. The first error throws and the half-filled request is lost with it.
ExportRequest parseExportArguments(std::span<const std::string_view> arguments) {
  OptionReader reader(arguments);
  ExportRequest request;
  std::vector<const ExportOption*> given;
  while (!reader.done()) {
    const std::string_view name = reader.nextName();
    const std::string_view argument = reader.argument();
    if (const ExportOption* option = exportOption(name)) {
      // Compares rows, not spellings: --color after --colour is refused as a repeat. The check
      // comes before push_back, or an option would count as its own repeat.
      OptionReader::once(option->name, std::count(given.begin(), given.end(), option) > 0);
      given.push_back(option);
      std::string_view value;
      if (option->value != nullptr)
        value = reader.value(name);
      else
        reader.noValue(name);
      option->take(request, name, value);
    } else if (argument.starts_with("-") && argument != "-") {
      // Keeps a misspelt option from being taken for the design's file name. A lone "-" is let
      // through and becomes the design path.
      throw OptionError(quotedInput(argument) + " does not go with --export");
    } else {
      // An empty designPath means that no design was given yet. An empty argument leaves it so,
      // and without a real name after it the run ends in the design error below.
      if (!request.designPath.empty())
        throw OptionError("--export takes one design, not also " + quotedInput(argument));
      request.designPath = std::string(argument);
    }
  }
  if (std::count(given.begin(), given.end(), exportOption("--export")) == 0)
    throw OptionError("--export needs the file to write");
  if (request.designPath.empty()) throw OptionError("--export needs a design file to export");
  return request;
}

// The first try block covers the command line alone and reports through reportOptionError; the
// second covers the work itself. The message goes out where the error is caught, and the caller
// only gets the exit code.
int runExportCommand(std::span<const std::string_view> arguments, const FigureDrawing& drawing,
                     const std::optional<std::string>& settingsFile) {
  ExportRequest request;
  try {
    request = parseExportArguments(arguments);
    // Has to come before anything is written: an OUT that names DESIGN would replace the design
    // with its own picture.
    checkPictureTarget("--export", request.outputPath, request.designPath, "the design file");
  } catch (const OptionError& error) {
    return reportOptionError(error);
  }
  try {
    if (request.settings.view) {
      exportViewOfDesign(drawing, request);
    } else {
      // The design is a local value, so it can be moved into whichever figure is computed. Without
      // --passes its own count stays.
      Design design = withPasses(readDesignFile(request.designPath), request.passes);
      // A growth grows its passes alone: the finished figure is its last step.
      const ExportedFigure exported = request.settings.growth ? exportedGrowth(std::move(design))
                                                              : exportedFigure(std::move(design));
      exportFigure(drawing, exported, request.outputPath, request.settings);
      if (request.settings.growth) noteLeftOutPasses(exported.growth);
    }
    // Reached only when the export did not throw, so a failed one leaves the kept settings as they
    // were. The result is not looked at: settings that cannot be kept do not turn a written
    // picture into a failure.
    if (isPicture(request.outputPath)) keepExportSettings(settingsFile, request.settings);
  } catch (const DesignFileError& error) {
    // The two specific handlers stand ahead of std::exception because they give exitUsage, for a
    // design or settings that cannot be used; whatever else is thrown gives exitFailure.
    return reportFailure(exitUsage, error.what());
  } catch (const ExportError& error) {
    return reportFailure(exitUsage, error.what());
  } catch (const std::exception& error) {
    return reportFailure(exitFailure, error.what());
  }
  return exitSuccess;
}

std::string exportUsageText() {
  // line mirrors the last line of synopsis, only to measure it; both must be extended together or
  // the wrapping goes wrong.
  std::string synopsis = "Usage: fraktalas --export OUT", line = synopsis, options;
  for (const ExportOption& option : exportOptions) {
    // Left out of the list because the synopsis already opens with it, as the one option without
    // brackets.
    if (option.name == std::string_view("--export")) continue;
    options += optionLines(option);
    const std::string item = std::string("[") + option.name +
                             (option.value != nullptr ? std::string(" ") + option.value : "") + "]";
    // Breaks before an item that would pass column 79. The 17 spaces are the length of "Usage:
    // fraktalas ", so further lines start under --export.
    if (line.size() + 1 + item.size() > 79) {
      synopsis += "\n" + std::string(17, ' ') + item;
      line = std::string(17, ' ') + item;
    } else {
      synopsis += " " + item;
      line += " " + item;
    }
  }
  // 7 is the length of " DESIGN", which moves to a line of its own when it does not fit.
  synopsis += line.size() + 7 > 79 ? "\n" + std::string(17, ' ') + "DESIGN\n" : " DESIGN\n";
  return "\n" + synopsis +
         "Write the figure that \"Vykdyk\" grows from the design file DESIGN, and exit.\n" +
         wrapped("OUT's extension gives the format: " + exportFormatsText() + ".") + "\n" +
         options +
         "\n"
         "Exit codes: 0 written; 1 the file could not be written (nothing is left of it);\n"
         "2 a bad argument, an unknown extension, settings the format does not take, OUT\n"
         "naming DESIGN, or a design that cannot be read.\n";
}

}  // namespace fraktalas
