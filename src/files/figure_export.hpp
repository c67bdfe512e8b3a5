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

#include "engine/engine.hpp"
#include "files/design.hpp"
#include "files/figure_view.hpp"

namespace fraktalas {

class FigureDrawing;

enum class ExportFormat { svg, pdf, png, gif, vectorsJson, csv };  // each a row of the format table
enum class ExportBackground { black, white, transparent };

struct ExportSettings {
  // The picture's size in points (SVG, PDF) or pixels (PNG); nothing for the format's own:
  // 640 x 480 points, 2560 x 1920 pixels. The GIF is always the 640 x 480 screen.
  std::optional<int> width, height;
  bool fit = false;  // crop to the figure and a margin, keeping the size's aspect
  ExportBackground background = ExportBackground::black;
  std::optional<int> frames;          // an animation's only (GIF); nothing: defaultGifFrames
  std::optional<std::uint32_t> seed;  // an animation's only: where its phases come from; nothing: 1
  bool growth = false;                // the passes one by one instead of the finished figure
};

// What is exported: the design, with the iteration count it is grown with, and the figure that
// computeFigure grows from it. The pictures draw the figure; the exact vectors carry the design
// beside it.
struct ExportedFigure {
  Design design;
  ComputedFigure figure;
};
// The design and its figure.
ExportedFigure exportedFigure(Design design);

// Settings that the format does not take, in words for the user.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int maxPageSize = 14400;   // points: the largest page that PDF readers take
constexpr int maxImageSize = 10000;  // pixels
constexpr int maxGifFrames = 10000;
constexpr int defaultGifFrames = 182;  // ten seconds of clock ticks

// By the end of the file's name, in any case (".svg", ".vectors.json"); nothing for another end,
// or for a name that is the end alone (".svg" is a hidden file without extension).
std::optional<ExportFormat> exportFormatFor(std::string_view path);

// Where the figure lands in an SVG, PDF or PNG picture of these settings (checked as for a file):
// for the page, which draws the picture itself. Throws ExportError.
FigureView exportView(const ComputedFigure& figure, ExportFormat format,
                      const ExportSettings& settings);

// The formats that the same writer writes as this one, by name: "SVG, PDF or PNG".
std::string formatsDrawnLike(ExportFormat format);
// For the usage text, what each extension gives: ".svg or .pdf (a 640x480 pt page), ...".
std::string exportFormatsText();
// Every extension, in the table's order: ".svg, .pdf, ... or .csv".
std::string exportExtensionsText();
// The extensions whose files may have a transparent background: ".svg and .png".
std::string transparentExtensionsText();

// Throws ExportError for an unknown extension or settings that the format does not take: a size
// or a fit for the screen's format or the vectors, a size beyond the format's largest, a
// transparent background where it cannot be, frames or a seed for a single picture or a growth,
// --growth for the vectors, any picture setting for the vectors.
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
