// The figure to take away: SVG and PDF pages and PNG images drawn from the vectors' own
// coordinates, the palette animation as a GIF of the 640x480 screen, and the exact vectors as data
// (figure_vectors.hpp). Every format is one row of the format table (figure_export.cpp). The
// figure comes computed from the engine, and the drawing itself is the FigureDrawing's
// (figure_drawing.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deep_figure.hpp"
#include "engine/engine.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design.hpp"
#include "files/figure_view.hpp"
#include "files/paper_sizes.hpp"
#include "files/picture_settings.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas {

class FigureDrawing;

enum class ExportFormat { svg, pdf, png, gif, vectorsJson, csv };  // each a row of the format table

struct ExportSettings {
  // The picture's size in points (SVG, PDF) or pixels (PNG, GIF); nothing for the format's own:
  // 640 x 480 points, 2560 x 1920 pixels, the GIF the 640 x 480 screen's own pixels.
  std::optional<int> width, height;
  bool fit = false;  // crop to the figure and a margin, keeping the size's aspect
  ExportBackground background = ExportBackground::black;
  std::optional<int> frames;          // an animation's only (GIF); nothing: defaultGifFrames
  std::optional<std::uint32_t> seed;  // an animation's only: where its phases come from; nothing: 1
  bool growth = false;                // the passes one by one instead of the finished figure
  ExportPalette palette = ExportPalette::screen;
  std::optional<Rgb8> colour;  // the ink palette's
  // Points (SVG, PDF) or output pixels (PNG, GIF); nothing: a screen pixel of the frame.
  std::optional<double> lineWidth;
  bool taper = false;
  const PaperSize* paper = nullptr;  // SVG (in millimetres) and PDF: a sheet instead of --size
  bool landscape = false;
  std::optional<double> margin;  // millimetres; nothing: defaultMargin
  bool plotter = false;          // SVG: one colour, continuous polylines in millimetres
  // A rectangle of the picture shown at the output's size, the figure grown there as deep as its
  // pixels ask (growDeepFigure) instead of the figure of "Vykdyk".
  std::optional<ViewRect> view;
};

// What is exported: the design, with the iteration count it is grown with, and the figure that
// computeFigure grows from it. The pictures draw the figure; the exact vectors carry the design
// beside it. A growth (--growth) draws the passes one by one (figureGrowth): those given, else
// grown by the export.
struct ExportedFigure {
  Design design;
  ComputedFigure figure;
  std::vector<GrowthStep> growth = {};
};
// The design and its figure.
ExportedFigure exportedFigure(Design design);
// The design and its passes one by one, for a growth alone: the figure is left empty.
ExportedFigure exportedGrowth(Design design);

// The figure that a view (settings.view) of the design shows in a file of that format: grown
// for the output's pixels, up to `passes` when given, and placed in the output's coordinates.
struct ViewedFigure {
  ExportedFigure exported;
  DeepFigure grown;  // its lines moved into exported.figure; what the growth did
};
// Throws what checkExportSettings throws.
ViewedFigure viewedFigure(Design design, const std::string& path, const ExportSettings& settings,
                          std::optional<int> passes);

// Settings that the format does not take, in words for the user.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int maxPageSize = 14400;   // points: the largest page that PDF readers take
constexpr int maxImageSize = 10000;  // pixels
constexpr int maxGifFrames = 10000;
constexpr int maxGifSize = 4096;       // pixels, a side of the animation drawn at a size
constexpr int defaultGifFrames = 182;  // ten seconds of clock ticks
constexpr double maxLineWidth = 1000;
constexpr double defaultMargin = 10;  // millimetres

// By the end of the file's name, in any case (".svg", ".vectors.json"); nothing for another end,
// or for a name that is the end alone (".svg" is a hidden file without extension).
std::optional<ExportFormat> exportFormatFor(std::string_view path);

// Where the figure lands in an SVG, PDF or PNG picture of these settings (checked as for a file):
// for the page, which draws the picture itself. Throws ExportError.
FigureView exportView(const ComputedFigure& figure, ExportFormat format,
                      const ExportSettings& settings);

// How an SVG, PDF or PNG picture of these settings is drawn: its page, the picture's place on it,
// its units, its palette and line width in those units (checked as for a file): for the page,
// which draws the picture itself through exportView. Throws ExportError.
PictureSettings exportPictureSettings(ExportFormat format, const ExportSettings& settings);

// The formats that the same writer writes as this one, by name: "SVG, PDF or PNG".
std::string formatsDrawnLike(ExportFormat format);
// For the usage text, what each extension gives: ".svg or .pdf (a 640x480 pt page), ...".
std::string exportFormatsText();
// For the man page, each extension and its words there (scdoc: "a 640x480 pt page"; empty: said
// with the next), in the table's order.
struct FormatWords {
  std::string extension;
  std::string words;
};
std::vector<FormatWords> exportFormatManWords();
// Every extension, in the table's order: ".svg, .pdf, ... or .csv".
std::string exportExtensionsText();
// The extensions whose files may have a transparent background: ".svg and .png".
std::string transparentExtensionsText();

// What beyond the figure a format takes, for the table of options: which formats take an option.
enum class FormatFeature { any, picture, animation, paper, plotter, growth };
// The extensions of the formats that have it, in the table's order (checkExportSettings refuses
// the feature's options for the others).
std::vector<std::string> extensionsWith(FormatFeature feature);

// Throws ExportError for an unknown extension or settings that the format does not take: a size
// beyond the format's largest, a transparent background where it cannot be, frames or a seed for
// a single picture or a growth, --growth for the vectors, any picture setting for the vectors, a
// palette other than the screen's for the GIF, a colour without the ink, a line width out of
// (0, 1000], paper but for SVG and PDF (or with a size, or a margin beyond half the sheet),
// --landscape or --margin without paper, the plotter but for one SVG of the finished figure.
void checkExportSettings(const std::string& path, const ExportSettings& settings);

// Writes the file, drawn by `drawing`, whole or not at all. Throws what checkExportSettings
// throws, before anything is written, and FileWriteError when the file cannot be written.
void exportFigure(const FigureDrawing& drawing, const ExportedFigure& exported,
                  const std::string& path, const ExportSettings& settings);
// The same as a new file only (createFileWhole): false, with nothing written, when the name is
// taken.
bool exportNewFigure(const FigureDrawing& drawing, const ExportedFigure& exported,
                     const std::string& path, const ExportSettings& settings);

}  // namespace fraktalas
