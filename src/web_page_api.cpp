// The JavaScript inside EM_JS and EM_ASM is no C++: clang-format would lay its arrows out as "= >".
// clang-format off
#include "web_page_api.hpp"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "app/key_help.hpp"
#include "core/command_table.hpp"
#include "engine/engine.hpp"
#include "files/design_file.hpp"
#include "files/figure_export.hpp"
#include "platform/place.hpp"
#include "platform/rgb8.hpp"
#include "platform/screen.hpp"

namespace fraktalas {
namespace {

struct PageDesign {
  Design design;
  bool unsaved = false;
};

const Program* servedProgram = nullptr;
const DesignSession* servedSession = nullptr;
std::optional<PageDesign> lastDesign;  // after the run: what it ended with

std::optional<PageDesign> designNow() {
  if (servedProgram == nullptr) return lastDesign;
  Design design = servedSession->designNow(*servedProgram);
  const bool unsaved = servedSession->unsaved(design);
  return PageDesign{std::move(design), unsaved};
}

int packed(Rgb8 c) { return c.red << 16 | c.green << 8 | c.blue; }

// The picture's header, then x1, y1, x2, y2 and the colour (0xRRGGBB) of every segment in drawing
// order, in output units.
std::vector<double> placedFigure(const Design& design, ExportFormat format, const ExportSettings& settings) {
  const ComputedFigure figure = computeFigure(design.element, design.contour, design.iterationCount);
  const FigureView view = exportView(figure, format, settings);
  const int background = settings.background == ExportBackground::transparent ? -1
                         : settings.background == ExportBackground::white
                             ? 0xffffff
                             : packed(expand(Screen::defaultPalette()[0]));
  std::vector<double> out{double(view.width), double(view.height), view.lineWidth, double(background), 0};
  out.reserve(out.size() + figure.lines.size() * 5);
  for (const FigureLine& line : figure.lines) {
    const auto segment = view.place(line.vector);
    if (!segment) continue;
    const Rgb8 colour = expand(Screen::defaultPalette()[static_cast<std::size_t>(line.colour & 15)]);
    out.insert(out.end(), {segment->x1, segment->y1, segment->x2, segment->y2, double(packed(colour))});
  }
  out[4] = double((out.size() - 5) / 5);
  return out;
}

std::string text;
std::vector<double> figureOut;

EM_ASYNC_JS(void, askPageForPictures, (char* said, int size), {
  const text = Module.onExportChord ? await Module.onExportChord() : 'not exported: the page has no pictures';
  stringToUTF8(text, said, size);
});

}  // namespace

std::string exportPagePictures() {
  std::string said(400, '\0');
  askPageForPictures(said.data(), static_cast<int>(said.size()));
  said.resize(said.find('\0'));
  return said;
}

void servePage(const Program& program, const DesignSession& session) {
  servedProgram = &program;
  servedSession = &session;
}

void pageRunEnded() {
  lastDesign = designNow();
  servedProgram = nullptr;
  servedSession = nullptr;
}

}  // namespace fraktalas

using namespace fraktalas;

// Module._fraktalas_design_json(): the design as its file holds it, "" before the run starts.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_design_json() {
  const auto now = designNow();
  text = now ? designToJson(now->design) : std::string();
  return text.c_str();
}

// Module._fraktalas_design_unsaved(): 1 while the design differs from the saved copy.
extern "C" EMSCRIPTEN_KEEPALIVE int fraktalas_design_unsaved() {
  const auto now = designNow();
  return now && now->unsaved ? 1 : 0;
}

// Module._fraktalas_figure(png, width, height, fit, background): the figure placed on an SVG
// (png 0) or PNG (1) picture, width 0 for the format's own size, height 0 for 4:3, background 0
// black, 1 white, 2 transparent. Gives the address of [width, height, line width, background
// colour or -1, segments, then five numbers a segment], or 0 with the reason in
// Module._fraktalas_export_error().
extern "C" EMSCRIPTEN_KEEPALIVE const double* fraktalas_figure(int png, int width, int height, int fit, int background) {
  try {
    const auto now = designNow();
    if (!now) throw ExportError("the program has not started");
    ExportSettings settings;
    if (width > 0) settings.width = width;
    if (width > 0 && height > 0) settings.height = height;
    settings.fit = fit != 0;
    settings.background = background == 1   ? ExportBackground::white
                          : background == 2 ? ExportBackground::transparent
                                            : ExportBackground::black;
    figureOut = placedFigure(now->design, png ? ExportFormat::png : ExportFormat::svg, settings);
    return figureOut.data();
  } catch (const std::exception& error) {
    text = error.what();
    figureOut.clear();
    return nullptr;
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_export_error() { return text.c_str(); }

// Module._fraktalas_design_problem(): "" when the file that the page wrote at droppedDesignPath is
// a design the program opens, else why not, with its place under the name the page wrote at
// droppedNamePath ("tree.json: line 3, column 5: ..."), as the window says it. (No arguments: the
// page cannot ccall while the run waits within Asyncify.)
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_design_problem() {
  const auto whole = [](const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) throw std::runtime_error("the page's copy cannot be read");
    std::string content;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) content.append(chunk, got);
    std::fclose(file);
    return content;
  };
  try {
    designFromJson(whole("/tmp/fraktalas-dropped.json"), whole("/tmp/fraktalas-dropped.name"));
    text.clear();
  } catch (const std::exception& error) {
    text = error.what();
  }
  return text.c_str();
}

// Module._fraktalas_key_help(): the page's keys, "KEYS\tWHAT\n" a line ("\tWHAT": a heading), as
// F1 and --help list them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_key_help() {
  HelpTables tables;
  tables.inPage = true;
  text = keysPageText(tables);
  return text.c_str();
}

// Module.UTF8ToString(Module._fraktalas_place()): where the run is ("" before it starts and after
// it ends), for the buttons of what the screen asks for.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_place() {
  if (servedProgram == nullptr) return "";
  switch (servedProgram->services.place()) {
    case Place::elementEditor: return "elementEditor";
    case Place::menu: return "menu";
    case Place::growing: return "growing";
    case Place::figure: return "figure";
    case Place::colourAnimation: return "colourAnimation";
    case Place::contourEditor: return "contourEditor";
    case Place::quitDialog: return "quitDialog";
    case Place::closing: return "closing";
    case Place::rules: return "rules";
    case Place::rulesInput: return "rulesInput";
    case Place::about: return "about";
    case Place::breakScreen: return "breakScreen";
    case Place::windowClosing: return "windowClosing";
    case Place::help: return "help";
  }
  return "";
}

// Module._fraktalas_menu_items(): the menu's commands, "HOT KEY\tLABEL\n" each, top to bottom.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_menu_items() {
  text.clear();
  for (const CommandRow& row : menuCommands) text += std::string(row.hotKey) + "\t" + std::string(row.label) + "\n";
  return text.c_str();
}

// Module._fraktalas_menu_open(): 1 while the menu's drop-down is open, where v is "Vykdyk".
extern "C" EMSCRIPTEN_KEEPALIVE int fraktalas_menu_open() {
  return servedProgram != nullptr && servedProgram->services.place() == Place::menu ? 1 : 0;
}
// clang-format on
