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

#include "app/session/key_help.hpp"
#include "core/command_table.hpp"
#include "core/place.hpp"
#include "engine/engine.hpp"
#include "files/design_file.hpp"
#include "files/export_palette.hpp"
#include "files/figure_export.hpp"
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

// The picture's header (the page's width and height, the line width, the background, 1 for
// millimetres, the count of segments), then x1, y1, x2, y2 and the colour (0xRRGGBB) of every
// segment in drawing order, in output units on the page.
std::vector<double> placedFigure(const Design& design, ExportFormat format, const ExportSettings& settings) {
  const ComputedFigure figure = computeFigure(design.element, design.contour, design.iterationCount, design.kinds);
  const FigureView view = exportView(figure, format, settings);
  const PictureSettings picture = exportPictureSettings(format, settings);
  const int background = settings.background == ExportBackground::transparent ? -1
                         : settings.background == ExportBackground::white
                             ? 0xffffff
                             : packed(expand(Screen::defaultPalette()[0]));
  const PicturePage& page = picture.page;
  std::vector<double> out{page.width, page.height, picture.lineWidth.value_or(view.lineWidth), double(background),
                          picture.millimetres ? 1.0 : 0.0, 0};
  out.reserve(out.size() + figure.lines.size() * 5);
  // The colours as the native export's palette gives them.
  const LineLooks looks(picture, figure.lines.size(), 0, 0, 0, view.lineWidth);
  for (std::size_t i = 0; i < figure.lines.size(); ++i) {
    const auto segment = view.place(figure.lines[i].vector);
    if (!segment) continue;
    const Rgb8 colour = looks.of(i, figure.lines[i]).colour;
    out.insert(out.end(), {page.left + segment->x1, page.top + segment->y1, page.left + segment->x2,
                           page.top + segment->y2, double(packed(colour))});
  }
  out[5] = double((out.size() - 6) / 5);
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

// Module._fraktalas_palette_names(): the palettes of --palette, by their names, one a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_palette_names() {
  text.clear();
  for (const PaletteRow& row : exportPalettes()) text += std::string(row.name) + "\n";
  return text.c_str();
}

// Module._fraktalas_paper_names(): the sheets of --paper, by their names, one a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fraktalas_paper_names() {
  text.clear();
  for (const PaperSize& paper : paperSizes()) text += std::string(paper.name) + "\n";
  return text.c_str();
}

// Module._fraktalas_figure(png, width, height, fit, background, palette, lineWidth, paper,
// landscape): the figure placed on an SVG (png 0) or PNG (1) picture, width 0 for the format's own
// size, height 0 for 4:3, background 0 black, 1 white, 2 transparent, palette the number of a name
// of fraktalas_palette_names, lineWidth 0 for the view's, paper the number of a name of
// fraktalas_paper_names or -1 for none, landscape 1 for the sheet on its side. Gives the address
// of [page width, page height, line width, background colour or -1, 1 for millimetres, segments,
// then five numbers a segment], or 0 with the reason in Module._fraktalas_export_error().
extern "C" EMSCRIPTEN_KEEPALIVE const double* fraktalas_figure(int png, int width, int height, int fit, int background,
                                                               int palette, double lineWidth, int paper,
                                                               int landscape) {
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
    const auto palettes = exportPalettes();
    if (palette >= 0 && static_cast<std::size_t>(palette) < palettes.size())
      settings.palette = palettes[static_cast<std::size_t>(palette)].palette;
    if (lineWidth != 0) settings.lineWidth = lineWidth;
    const auto papers = paperSizes();
    if (paper >= 0 && static_cast<std::size_t>(paper) < papers.size())
      settings.paper = &papers[static_cast<std::size_t>(paper)];
    settings.landscape = landscape != 0;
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
  switch (servedProgram->place()) {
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
    case Place::elementEdit: return "elementEdit";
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
  return servedProgram != nullptr && servedProgram->place() == Place::menu ? 1 : 0;
}
// clang-format on
