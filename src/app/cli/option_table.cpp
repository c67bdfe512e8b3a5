// The command line's options, a row each: the run's, then --export's, then --info's, each
// command's in the order its usage text lists them.
#include <limits>

#include "app/cli/command_line.hpp"
#include "app/cli/option_values.hpp"
#include "app/cli/passes_option.hpp"
#include "files/export_palette.hpp"
#include "files/paper_sizes.hpp"

namespace fraktalas {

namespace {

constexpr unsigned run = static_cast<unsigned>(OptionCommand::run);
constexpr unsigned exporting = static_cast<unsigned>(OptionCommand::exportFigure);
constexpr unsigned info = static_cast<unsigned>(OptionCommand::info);
using Name = std::string_view;
using Value = std::string_view;

std::string paletteLines() {
  std::string lines = "the lines' colours (the .gif takes the first two):";
  for (const PaletteRow& row : exportPalettes()) {
    std::string name = "  " + std::string(row.name);
    name.resize(15, ' ');
    lines += "\n" + name + row.words;
  }
  return lines;
}

constexpr OptionRow rows[] = {
    {.name = "--scale",
     .value = "N",
     .commands = run,
     .take = [](CommandLine& l, Name n, Value v) { l.run.scale = scaleValue(n, v); },
     .helpText =
         [] {
           return "show the 640x480 picture N times enlarged (1.." + std::to_string(maxScale) +
                  ", such as\n"
                  "1.5: sharp at the nearest whole factor, then smoothed); by\n"
                  "default the largest whole factor that fits the desktop with\n"
                  "the window's frame, or a larger broken one where 2 does not\n"
                  "fit; in full screen the largest that fits";
         }},
    {.name = "--fullscreen",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.fullscreen = true; },
     .help = "start in full screen (Alt+Enter switches at any time)"},
    {.name = "--no-status",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.noStatus = true; },
     .help = "no status strip under the picture: the bare 640x480 window"},
    {.name = "--script",
     .value = "FILE",
     .commands = run,
     .take = [](CommandLine& l, Name, Value v) { l.run.scriptPath = std::string(v); },
     .help = "drive the mouse and keyboard from FILE; in the window the\n"
             "real mouse and keyboard take over when it is used up"},
    {.name = "--headless",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.headless = true; },
     .help = "run without a window, driven by --script; the run ends\n"
             "when the script is used up"},
    {.name = "--screenshot",
     .value = "OUT",
     .commands = run,
     .take = [](CommandLine& l, Name, Value v) { l.run.screenshotPath = std::string(v); },
     .help = "write the last screen to OUT as a PNG when the run ends"},
    {.name = "--clock",
     .value = "HH:MM:SS",
     .commands = run,
     .take = [](CommandLine& l, Name n, Value v) { l.run.clockSeconds = clockValue(n, v); },
     .help = "time of day the headless clock starts at (default 12:00:00)"},
    {.name = "--recover",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.recover = true; },
     .help = "open the newest design that a window run kept when it ended\n"
             "with unsaved changes"},
    {.name = "--verbose",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.verbose = true; },
     .help = "print every new window title on standard error"},
    {.name = "--help",
     .shortName = "-h",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.action = Options::Action::help; },
     .help = "show this help and exit",
     .ends = true},
    {.name = "--version",
     .shortName = "-V",
     .commands = run,
     .take = [](CommandLine& l, Name, Value) { l.run.action = Options::Action::version; },
     .help = "show the version and exit",
     .ends = true},

    {.name = "--export",
     .value = "OUT",
     .commands = exporting,
     .take =
         [](CommandLine& l, Name, Value v) {
           if (v.empty()) throw OptionError("--export needs the file to write, not an empty name");
           l.exporting.outputPath = v;
         },
     .help = "the file to write; its extension gives the format",
     .namesCommand = true},
    {.name = "--size",
     .value = "W[xH]",
     .commands = exporting,
     .formats = FormatFeature::any,  // the vectors of a view take it too
     .take = [](CommandLine& l, Name n, Value v) { takeSize(l.exporting.settings, n, v); },
     .help = "the page in points or the image in pixels (H: 3/4 of W);\n"
             "a .gif at a size is the screen drawn again at that size"},
    {.name = "--fit",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.fit = true; },
     .help = "crop to the figure and a margin, keeping the size's aspect"},
    {.name = "--background",
     .value = "B",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.background = backgroundValue(n, v); },
     .helpText =
         [] {
           return "black (default), white, or transparent (" + transparentExtensionsText() + ")";
         }},
    {.name = "--palette",
     .value = "P",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.palette = paletteValue(n, v); },
     .helpText = paletteLines},
    {.name = "--colour",
     .alias = "--color",
     .value = "C",
     .commands = exporting,
     .formats = FormatFeature::any,  // the palette decides
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.colour = colourValue(n, v); },
     .help = "the ink: a CSS colour name or #rrggbb"},
    {.name = "--line-width",
     .value = "W",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.lineWidth = decimalValue(n, v); },
     .help = "the lines' width in points (.svg, .pdf) or pixels (.png,\n"
             ".gif), over 0 and at most 1000 (default: a screen pixel)"},
    {.name = "--taper",
     .commands = exporting,
     .formats = FormatFeature::picture,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.taper = true; },
     .help = "thinner lines for shorter vectors, those of later passes"},
    {.name = "--paper",
     .value = "NAME",
     .commands = exporting,
     .formats = FormatFeature::paper,
     .take = [](CommandLine& l, Name n, Value v) { l.exporting.settings.paper = paperValue(n, v); },
     .helpText =
         [] {
           return "a sheet for .svg (in mm) or .pdf, the figure fitted and\ncentred inside the "
                  "margins:\n" +
                  paperNames();
         }},
    {.name = "--landscape",
     .commands = exporting,
     .formats = FormatFeature::paper,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.landscape = true; },
     .help = "the sheet on its side"},
    {.name = "--margin",
     .value = "MM",
     .commands = exporting,
     .formats = FormatFeature::paper,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.margin = decimalValue(n, v); },
     .help = "the sheet's margins in millimetres (default 10)"},
    {.name = "--plotter",
     .commands = exporting,
     .formats = FormatFeature::plotter,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.plotter = true; },
     .help = "{formats} for a pen plotter or cutter: one colour (--colour,\n"
             "black), the vectors joined into few continuous polylines\n"
             "in the order that cuts pen travel, in millimetres, no fill"},
    {.name = "--frames",
     .value = "N",
     .commands = exporting,
     .formats = FormatFeature::animation,
     .take = [](CommandLine& l, Name n,
                Value v) { l.exporting.settings.frames = wholeNumberIn(n, v, 1, maxGifFrames); },
     .help = "frames of the {formats}, one per clock tick (default 182)"},
    {.name = "--seed",
     .value = "S",
     .commands = exporting,
     .formats = FormatFeature::animation,
     .take =
         [](CommandLine& l, Name n, Value v) {
           l.exporting.settings.seed =
               wholeNumberIn<std::uint32_t>(n, v, 0, std::numeric_limits<std::uint32_t>::max());
         },
     .help = "where the {formats}'s colour phases come from (default 1)"},
    {.name = "--passes",
     .value = "N",
     .commands = exporting,
     .take = [](CommandLine& l, Name n, Value v) { l.exporting.passes = passesValue(n, v); },
     .help = "N passes (0 to 32767) instead of the design's count; with\n"
             "--view, the deepest pass grown"},
    {.name = "--growth",
     .commands = exporting,
     .formats = FormatFeature::growth,
     .take = [](CommandLine& l, Name, Value) { l.exporting.settings.growth = true; },
     .help = "the passes one by one: a frame a pass (.gif), or side by side\n"
             "in one picture (.svg, .pdf, .png)"},
    {.name = "--view",
     .value = "X1,Y1,X2,Y2",
     .commands = exporting,
     .take = [](CommandLine& l, Name n, Value v) { l.exporting.settings.view = viewValue(n, v); },
     .help = "that rectangle of the 640x480 picture at OUT's size, the\n"
             "figure grown while a vector is longer than one of OUT's\n"
             "pixels, with no limit of 5094 vectors (W alone: H from the\n"
             "rectangle's aspect; .vectors.json and .csv take --size)"},

    {.name = "--info",
     .commands = info,
     .take = [](CommandLine&, Name, Value) {},
     .help = "print the numbers of the design's figure",
     .namesCommand = true},
    {.name = "--json",
     .commands = info,
     .take = [](CommandLine& l, Name, Value) { l.info.json = true; },
     .help = "the same as a JSON document"},
    {.name = "--passes",
     .value = "N",
     .commands = info,
     .take = [](CommandLine& l, Name n, Value v) { l.info.passes = passesValue(n, v); },
     .help = "N passes (0 to 32767) instead of the design's count"},
};

}  // namespace

std::span<const OptionRow> optionRows() { return rows; }

}  // namespace fraktalas
