// The command line's options, a row each, in the order of the man page's OPTIONS: the run's
// window and script, --export's, --info's, then the run's others; each command's in the order
// its usage text lists them.
#include <limits>

#include "app/cli/command_line.hpp"
#include "app/cli/option_values.hpp"
#include "app/cli/passes_option.hpp"
#include "files/export_palette.hpp"
#include "files/paper_sizes.hpp"

namespace fraktalas {

namespace {

// The commands as the unsigned numbers that the rows give to .commands, constexpr because the
// table is. In the take lambdas, l.run, l.exporting and l.info are members of CommandLine and not
// these constants: .commands says whose option a row is, while take writes the parsed value into
// that command's part of the result.
constexpr unsigned run = static_cast<unsigned>(OptionCommand::run);
// export is a C++ keyword, so neither this constant nor the member of CommandLine can have that
// name.
constexpr unsigned exporting = static_cast<unsigned>(OptionCommand::exportFigure);
// A name alone does not identify a row: --passes stands once under this command and once under
// exporting, since the two store into different requests, l.info.passes and l.exporting.passes.
// Both use passesValue, so they accept the same numbers. In the man page they share one entry: the
// exporting row's .manWith leads to the info row, the one without a .manWith, and as both terms
// read "*--passes* _N_" the term is shown once.
constexpr unsigned info = static_cast<unsigned>(OptionCommand::info);
using Name = std::string_view;
using Value = std::string_view;

// The help of --palette, built at each call from exportPalettes(), so that a palette added there
// shows up here without an edit. The heading speaks of the first two rows by position: that table
// has to keep the palettes a .gif takes, screen and screen-exact by the man text of the row below,
// at its head.
std::string paletteLines() {
  std::string lines = "the lines' colours (the .gif takes the first two):";
  for (const PaletteRow& row : exportPalettes()) {
    std::string name = "  " + std::string(row.name);
    // Pads the indented name to 15 columns, so that the words line up. "  screen" has 8 characters
    // and gets 7 spaces; "  screen-exact" has 14 and gets one. resize also shortens: a name of 13
    // characters would touch its words and a longer one would lose its end, so names have to stay
    // within 12 characters unless this number grows.
    name.resize(15, ' ');
    // The line break goes before each row and not after it, so the text ends without one, like the
    // fixed .help texts of the table.
    lines += "\n" + name + row.words;
  }
  return lines;
}

// "*screen*|*screen-exact*|...", the man page's choices.
std::string paletteChoices() {
  // Given as .manValueText, which manTerm (app/cli/man_options.cpp) prefers to .manValue and
  // .value and puts into the term as it stands, without escaping. The asterisks are therefore
  // markup, setting each name in bold, and have to be written here.
  std::string choices;
  // The right side is evaluated before += appends, so empty() is true for the first row only and
  // the bars stand between the names, never at an end: "*screen*" first, then
  // "*screen*|*screen-exact*". Without any rows the result would be an empty string.
  for (const PaletteRow& row : exportPalettes())
    choices += (choices.empty() ? "*" : "|*") + std::string(row.name) + "*";
  return choices;
}

// The same markup for --paper, from paperSizes(), so that a sheet added to that table reaches the
// man page's term by itself. The row's usage text takes its names from paperNames() instead. The
// row's .value, NAME, does not show in the man page, because manTerm looks at .manValueText first.
std::string paperChoices() {
  std::string choices;
  for (const PaperSize& row : paperSizes())
    choices += (choices.empty() ? "*" : "|*") + std::string(row.name) + "*";
  return choices;
}

// OptionRow's members have to be named in the order of their declaration; one left out takes its
// default. The lambdas capture nothing and store through l. A .helpText stands in for .help where
// the text needs run-time values. A .manWith puts a row into another's man entry, --landscape and
// --margin under --paper, --seed under --frames; the row it names must have no .manWith itself.
// manTextOf fills in only the first {formats} and the first {every format} of a text, so neither
// may occur twice in one. Each line break in a .manText starts a new indented line of the page.
constexpr OptionRow rows[] = {
    {.name = "--scale",
     .value = "N",
     .commands = run,
     .take = [](CommandLine& l, Name n, Value v) { l.run.scale = scaleValue(n, v); },
     .helpText =
         [] {
           // A function and not a fixed .help, because the upper limit is put in from maxScale at
           // run time, which a constexpr row cannot do. The man text of this row says "from 1 to
           // 16" in words of its own, so a change of maxScale means editing that sentence too. The
           // line breaks are part of the help and decide where its lines end.
           return "show the 640x480 picture N times enlarged (1.." + std::to_string(maxScale) +
                  ", such as\n"
                  "1.5: sharp at the nearest whole factor, then smoothed); by\n"
                  "default the largest whole factor that fits the desktop with\n"
                  "the window's frame, or a larger broken one where 2 does not\n"
                  "fit; in full screen the largest that fits";
         },
     .manText = "Show the picture _N_ times enlarged, a factor from 1 to 16, whole or broken (such "
                "as 1.5: drawn\n"
                "sharp at the nearest whole factor, then smoothed once). By default the largest "
                "whole factor at\n"
                "which the window, its frame and the status strip fit the desktop's work area is "
                "taken, or the\n"
                "largest broken one where no whole factor above 1 fits; when _N_ does not fit, the "
                "largest factor\n"
                "that fits (with a notice on standard error)."},
    {.name = "--fullscreen",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.fullscreen = true; },
     .help = "start in full screen (Alt+Enter switches at any time)",
     .manText = "Start in full screen, at the largest factor that fits the display with the status "
                "strip,\n"
                "whole or broken, between black bars."},
    {.name = "--no-status",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.noStatus = true; },
     .help = "no status strip under the picture: the bare 640x480 window",
     .manText =
         "No status strip: the bare 640x480 window (times the scale), its minimum size 640x480."},
    {.name = "--script",
     .value = "FILE",
     .commands = run,
     .take = [](CommandLine& l, Name, Value v) { l.run.scriptPath = std::string(v); },
     .help = "drive the mouse and keyboard from FILE; in the window the\n"
             "real mouse and keyboard take over when it is used up",
     .manText = "Drive the mouse and the keyboard from _FILE_ (see *SCRIPTS*). In the window the "
                "real mouse and\n"
                "keyboard do nothing until the script is used up (Ctrl+Break and Alt+Enter still "
                "work); then\n"
                "the program is the user's."},
    {.name = "--headless",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.headless = true; },
     .help = "run without a window, driven by --script; the run ends\n"
             "when the script is used up",
     .manText = "Run without a window, driven by *--script*, on a simulated clock that advances 1 "
                "ms at every\n"
                "poll, so that every run is repeatable. The run ends when the script is used up."},
    {.name = "--screenshot",
     .value = "OUT",
     .commands = run,
     .take = [](CommandLine& l, Name, Value v) { l.run.screenshotPath = std::string(v); },
     .help = "write the last screen to OUT as a PNG when the run ends",
     .manValue = "_OUT.png_",
     .manText = "When the run ends, write the last screen to _OUT.png_ as a 640x480 PNG."},
    {.name = "--clock",
     .value = "HH:MM:SS",
     .commands = run,
     .take = [](CommandLine& l, Name n, Value v) { l.run.clockSeconds = clockValue(n, v); },
     .help = "time of day the headless clock starts at (default 12:00:00)",
     .manText = "The time of day the headless clock starts at (default 12:00:00)."},

    {.name = "--export",
     .value = "OUT",
     .commands = exporting,
     .take =
         [](CommandLine& l, Name, Value v) {
           // An empty name can get this far as an argument by itself: OptionReader::value refuses
           // "--export=" with nothing after the sign, but it returns the next argument as it is
           // unless that starts with "--", so --export "" gives an empty v. The throw comes before
           // outputPath is touched. The message spells out the option because this lambda leaves
           // its Name parameter unnamed.
           if (v.empty()) throw OptionError("--export needs the file to write, not an empty name");
           l.exporting.outputPath = v;
         },
     .help = "the file to write; its extension gives the format",
     .manText =
         "Write the figure that \"Vykdyk\" grows from _DESIGN.json_ to _OUT_ and exit, without a "
         "window.\n"
         "The extension of _OUT_ gives the format: {every format}: not a picture but every vector\n"
         "of the figure in\n"
         "drawing order with its colour, each number reading back as the engine's float bit for "
         "bit,\n"
         "the JSON with the design and the counts beside them. An SVG or PDF holds the segments "
         "as\n"
         "Cairo writes them: consecutive collinear vectors of one colour are joined, a vector "
         "shorter\n"
         "than Cairo's grid of 1/256 of a unit may be left out, and PDF coordinates are rounded "
         "to\n"
         "three decimals; for the exact vectors export *.vectors.json* or *.csv*.",
     .namesCommand = true},
    {.name = "--size",
     .value = "W[xH]",
     .commands = exporting,
     .formats = FormatFeature::any,  // the vectors of a view take it too
     .take = [](CommandLine& l, Name n, Value v) { takeSize(l.exporting.settings, n, v); },
     .help = "the page in points or the image in pixels (H: 3/4 of W);\n"
             "a .gif at a size is the screen drawn again at that size",
     .manValue = "_SIZE_",
     .manText =
         "With *--export*: a width, or width x height, such as *1280* or *1280x720*: the page in\n"
         "points or the image in pixels; a width alone keeps 4:3. A *.gif* at a size (up to 4096, "
         "or\n"
         "with *--fit*, *--line-width* or *--taper*) is the screen drawn again at that size."},
    {.name = "--fit",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.fit = true; },
     .help = "crop to the figure and a margin, keeping the size's aspect",
     .manText =
         "With *--export*: crop to the figure and a small margin, keeping the aspect of the size."},
    {.name = "--background",
     .value = "B",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.background = backgroundValue(n, v); },
     .helpText =
         [] {
           // The extensions in brackets are asked for when the help is built, so the usage text
           // follows transparentExtensionsText(). The man text of this row names .png and .svg
           // itself and has to be kept in step by hand.
           return "black (default), white, or transparent (" + transparentExtensionsText() + ")";
         },
     .manValue = "*black*|*white*|*transparent*",
     .manText = "With *--export*: black like the screen unless asked; transparent for *.png* and "
                "*.svg* only."},
    {.name = "--palette",
     .value = "P",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.palette = paletteValue(n, v); },
     .helpText = paletteLines,
     .manValueText = paletteChoices,
     .manText =
         "With *--export*: the colours of the lines. *screen* (the default) is the screen's "
         "colours\n"
         "with every line at least 3:1 against the background: white becomes black on white, the\n"
         "colours under 3:1 are darkened on white and lightened on black, so that no vector "
         "vanishes;\n"
         "*screen-exact* keeps the screen's colours as they are; *ink* is one colour (*--colour*,\n"
         "black on white and white on black by default); *gradient* a perceptually even ramp "
         "(like\n"
         "viridis) along the drawing order; *passes* a colour for the pass that made the vectors "
         "(in\n"
         "a growth, each pass its own). Every palette but *screen-exact* keeps the 3:1. The "
         "*.gif*\n"
         "takes *screen* or *screen-exact*."},
    {.name = "--colour",
     .alias = "--color",
     .value = "C",
     .commands = exporting,
     .formats = FormatFeature::any,  // the palette decides
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.colour = colourValue(n, v); },
     .help = "the ink: a CSS colour name or #rrggbb",
     .manText = "With *--palette ink* or *--plotter*: a CSS colour name (*navy*, *crimson*) or "
                "*#rrggbb*."},
    {.name = "--line-width",
     .value = "W",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.lineWidth = decimalValue(n, v); },
     .help = "the lines' width in points (.svg, .pdf) or pixels (.png,\n"
             ".gif), over 0 and at most 1000 (default: a screen pixel)",
     .manText =
         "With *--export*: the lines' width, more than 0 and at most 1000, in points for *.svg* "
         "and\n"
         "*.pdf* and in pixels for *.png* and *.gif*; by default a screen pixel of the frame."},
    {.name = "--taper",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.taper = true; },
     .help = "thinner lines for shorter vectors, those of later passes",
     .manText =
         "With *--export*: each line as wide as the square root of its vector's length over the\n"
         "longest vector's (at least a quarter), so that the short vectors of later passes are "
         "thinner."},
    {.name = "--paper",
     .value = "NAME",
     .commands = exporting,
     .formats = FormatFeature::paper,
     .take = [](CommandLine& l, Name n, Value v) { l.exporting.settings.paper = paperValue(n, v); },
     .helpText =
         [] {
           // The neighbouring literals become one before paperNames() is appended, and the break
           // after "margins:" starts the names on a line of their own. The default margin of 10
           // millimetres is written out twice, in this row's man text and in the help of --margin,
           // so a new default has to be entered in both.
           return "a sheet for .svg (in mm) or .pdf, the figure fitted and\ncentred inside the "
                  "margins:\n" +
                  paperNames();
         },
     .manValueText = paperChoices,
     .manText =
         "With *--export* to an *.svg* (in millimetres) or *.pdf* (A4 is 595x842 pt): a sheet of "
         "that\n"
         "size, upright or on its side, the figure fitted and centred inside margins of _MM_\n"
         "millimetres (default 10). Not with *--size*."},
    {.name = "--landscape",
     .commands = exporting,
     .formats = FormatFeature::paper,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.landscape = true; },
     .help = "the sheet on its side",
     .manWith = "--paper"},
    {.name = "--margin",
     .value = "MM",
     .commands = exporting,
     .formats = FormatFeature::paper,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.margin = decimalValue(n, v); },
     .help = "the sheet's margins in millimetres (default 10)",
     .manWith = "--paper"},
    {.name = "--plotter",
     .commands = exporting,
     .formats = FormatFeature::plotter,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.plotter = true; },
     .help = "{formats} for a pen plotter or cutter: one colour (--colour,\n"
             "black), the vectors joined into few continuous polylines\n"
             "in the order that cuts pen travel, in millimetres, no fill",
     .manText =
         "With *--export* to an {formats}: for a pen plotter or a laser cutter, in millimetres, "
         "one colour\n"
         "(*--colour*, black), no background or fill, the vectors joined into as few continuous\n"
         "polylines as their shared ends allow (a vector taken backwards where that joins it), "
         "each a\n"
         "path of its own, in the order that cuts the pen's travel (the nearest free end next). "
         "The\n"
         "dragon is one polyline."},
    {.name = "--frames",
     .value = "N",
     .commands = exporting,
     .formats = FormatFeature::animation,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.frames = wholeNumberIn(n, v, 1, maxGifFrames); },
     .help = "frames of the {formats}, one per clock tick (default 182)",
     .manText =
         "With *--export* to a {formats}: its number of frames, and where its colour phases come "
         "from\n"
         "(the same seed gives the same file). Refused for every other file and with *--growth*."},
    {.name = "--seed",
     .value = "S",
     .commands = exporting,
     .formats = FormatFeature::animation,
     .take =
         [](CommandLine& l, Name n, Value v) {
           // The template argument is spelled out because the bounds are an int and a
           // std::uint32_t, from which Number could not be deduced; --frames does without it, its
           // bounds being of one type. Seeds run from 0 to 4294967295. std::from_chars takes no
           // minus sign for an unsigned type, so "-1" is refused, and 4294967296 overflows it;
           // both end in the same message as "abc", the one that gives the range.
           l.exporting.settings.seed =
               wholeNumberIn<std::uint32_t>(n, v, 0, std::numeric_limits<std::uint32_t>::max());
         },
     .help = "where the {formats}'s colour phases come from (default 1)",
     .manWith = "--frames"},
    {.name = "--passes",
     .value = "N",
     .commands = exporting,
     .take = [](CommandLine& l, Name n, Value v) { l.exporting.passes = passesValue(n, v); },
     .help = "N passes (0 to 32767) instead of the design's count; with\n"
             "--view, the deepest pass grown",
     .manWith = "--passes"},
    {.name = "--growth",
     .commands = exporting,
     .formats = FormatFeature::growth,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.growth = true; },
     .help = "the passes one by one: a frame a pass (.gif), or side by side\n"
             "in one picture (.svg, .pdf, .png)",
     .manText = "With *--export*: the figure pass by pass, from the contour (pass 0) to the "
                "iteration count.\n"
                "A *.gif* has one frame a pass, each the screen that \"Vykdyk\" shows with that "
                "count, held a\n"
                "second, looping; an *.svg*, *.pdf* or *.png* shows the passes side by side, each "
                "under the\n"
                "label \"pass _k_ · _N_ vectors\". Once the count of vectors stops changing (cut "
                "by the limit of\n"
                "5094, or an element of one vector) the growth shows that pass and then the "
                "iteration count\n"
                "itself, and says which passes it left out."},
    {.name = "--view",
     .value = "X1,Y1,X2,Y2",
     .commands = exporting,
     .take = [](CommandLine& l, Name n, Value v) { l.exporting.settings.view = viewValue(n, v); },
     .help = "that rectangle of the 640x480 picture at OUT's size, the\n"
             "figure grown while a vector is longer than one of OUT's\n"
             "pixels, with no limit of 5094 vectors (W alone: H from the\n"
             "rectangle's aspect; .vectors.json and .csv take --size)",
     .manText = "With *--export*: that rectangle of the 640x480 picture (top left, then bottom "
                "right, each\n"
                "within 32767 of 0) at the size of _OUT_, with the figure grown for it: every "
                "vector replaced\n"
                "while it is longer than a pixel of _OUT_ (or up to *--passes*, then the deepest "
                "pass), without\n"
                "the limit of 5094 vectors, so that a small rectangle shows detail as deep as it "
                "zooms. A width\n"
                "alone takes the height from the rectangle's aspect; *.vectors.json* and *.csv* "
                "take *--size*\n"
                "too; a *.gif* cycles the view's colours as the figure's. Not with *--growth* or "
                "*--fit*."},

    {.name = "--info",
     .commands = info,
     .take = [](CommandLine&, Name, Value) {},
     .help = "print the numbers of the design's figure",
     .manText = "Print the numbers of the figure that \"Vykdyk\" grows from _DESIGN.json_ and "
                "exit, without a\n"
                "window: the element's vectors, its width and each vector's ratio (its length over "
                "the width),\n"
                "the similarity dimension (the _D_ that solves the sum of ratio^_D_ = 1; \"grows "
                "without limit\"\n"
                "when a ratio is 1 or more, \"none\" for fewer than two vectors), the vectors "
                "after each pass with\n"
                "the pass where the limit of 5094 vectors cuts them, the vectors drawn, the "
                "figure's bounding\n"
                "box and its total length.",
     .namesCommand = true},
    {.name = "--json",
     .commands = info,
     .take = [](CommandLine& l, Name, Value) { l.info.json = true; },
     .help = "the same as a JSON document",
     .manText = "With *--info*: print the same as a JSON document."},
    {.name = "--passes",
     .value = "N",
     .commands = info,
     .take = [](CommandLine& l, Name n, Value v) { l.info.passes = passesValue(n, v); },
     .help = "N passes (0 to 32767) instead of the design's count",
     .manText = "With *--info* or *--export*: take _N_ passes (0 to 32767) instead of the design's "
                "iteration\n"
                "count; the design file is not changed."},

    {.name = "--recover",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.recover = true; },
     .help = "open the newest design that a window run kept when it ended\n"
             "with unsaved changes",
     .manText =
         "Open the newest design that a window run kept when it ended with unsaved changes (the "
         "quit\n"
         "dialog, the close button, Ctrl+Break). They are kept, the newest five, in\n"
         "_$XDG_STATE_HOME/fraktalas/_ (or _~/.local/state/fraktalas/_). Ctrl+S then saves to\n"
         "_DESIGN.json_ when it is given, else to the file the design came from while that file "
         "has not\n"
         "changed since (the title says so), else as a new design."},
    {.name = "--verbose",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.verbose = true; },
     .help = "print every new window title on standard error",
     .manText = "Print every new window title on standard error, also with *--headless*."},
    {.name = "--help",
     .shortName = "-h",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.action = Options::Action::help; },
     .help = "show this help and exit",
     .manText = "Show the options and the keys, and exit.",
     .ends = true},
    {.name = "--version",
     .shortName = "-V",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.action = Options::Action::version; },
     .help = "show the version and exit",
     .manText = "Show the version, and exit.",
     .ends = true},
};

}  // namespace

// The span points into the table, which has static storage, so it and references to its rows stay
// valid for the whole run and nobody has to free them. The order of the rows is the order of the
// entries that manOptions writes. That function also tells rows apart by their addresses, which
// the two rows named --passes make necessary, so its loops have to walk one and the same array.
std::span<const OptionRow> optionRows() { return rows; }

}  // namespace fraktalas
