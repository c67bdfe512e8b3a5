#include "files/figure_export.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "files/figure_drawing.hpp"
#include "engine/figure_numbers.hpp"
#include "files/figure_vectors.hpp"
#include "files/growth_layout.hpp"
#include "files/figure_view.hpp"
#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

struct PictureSize {
  int width = 0, height = 0;
};

struct FormatRow;
// Writes a file whole: over an old one (writeFileWhole) or only as a new name (createFileWhole,
// false when the name is taken).
using FileWrite = bool (*)(const std::string& path, const std::function<void(std::FILE*)>& produce);
// Writes the file with `write`, the settings checked against the row (checkSettings).
using FormatWriter = bool (*)(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                              const ExportedFigure& exported, const std::string& path,
                              const ExportSettings& settings);
bool writePicture(FileWrite, const FigureDrawing&, const FormatRow&, const ExportedFigure&,
                  const std::string&, const ExportSettings&);
bool writeAnimation(FileWrite, const FigureDrawing&, const FormatRow&, const ExportedFigure&,
                    const std::string&, const ExportSettings&);
bool writeVectors(FileWrite, const FigureDrawing&, const FormatRow&, const ExportedFigure&,
                  const std::string&, const ExportSettings&);
bool writeGrowthPicture(FileWrite, const FigureDrawing&, const FormatRow&, const ExportedFigure&,
                        const std::string&, const ExportSettings&);
bool writeGrowthAnimation(FileWrite, const FigureDrawing&, const FormatRow&, const ExportedFigure&,
                          const std::string&, const ExportSettings&);

struct FormatRow {
  ExportFormat format;
  const char* extension;
  PictureSize own;   // the size without --size; none for data
  int largest;       // the longest side that --size may ask for; 0: no --size nor --fit
  bool transparent;  // may have a transparent background
  bool animated;     // takes --frames and --seed (not with --growth: a frame a pass)
  const char*
      shownAs;  // in the usage text, {size} standing for own; nothing: shown with the next row
  FormatWriter writer;
  FormatWriter growth;  // with --growth: the passes one by one; nothing: the format has no growth
};

// The formats: a new one is a row here, its ExportFormat and, for a new kind of drawing, its
// writer.
constexpr FormatRow formatTable[] = {
    {ExportFormat::svg,
     ".svg",
     {640, 480},
     maxPageSize,
     true,
     false,
     nullptr,
     writePicture,
     writeGrowthPicture},
    {ExportFormat::pdf,
     ".pdf",
     {640, 480},
     maxPageSize,
     false,
     false,
     "a {size} pt page",
     writePicture,
     writeGrowthPicture},
    {ExportFormat::png,
     ".png",
     {2560, 1920},
     maxImageSize,
     true,
     false,
     "{size} pixels",
     writePicture,
     writeGrowthPicture},
    {ExportFormat::gif,
     ".gif",
     {640, 480},
     0,
     false,
     true,
     "the {size} screen with its colours cycling",
     writeAnimation,
     writeGrowthAnimation},
    {ExportFormat::vectorsJson,
     ".vectors.json",
     {},
     0,
     false,
     false,
     nullptr,
     writeVectors,
     nullptr},
    {ExportFormat::csv,
     ".csv",
     {},
     0,
     false,
     false,
     "the figure's exact vectors, not a picture",
     writeVectors,
     nullptr},
};

const FormatRow& rowOf(ExportFormat format) {
  return *std::find_if(std::begin(formatTable), std::end(formatTable),
                       [&](const FormatRow& row) { return row.format == format; });
}

std::string sizeText(PictureSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// "a", "a or b", "a, b or c".
std::string listed(const std::vector<std::string>& items, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? last : ", ") + items[i];
  return text;
}

// The size asked for, or the format's own; a width alone keeps the frame's aspect of 4:3.
PictureSize pictureSize(const FormatRow& row, const ExportSettings& settings) {
  if (!settings.width) return row.own;
  const int width = *settings.width;
  const int height = settings.height.value_or(std::max(1, static_cast<int>(width * 3L / 4)));
  if (width < 1 || height < 1 || width > row.largest || height > row.largest) {
    throw ExportError(std::string("the size of a ") + row.extension + " file goes from 1 to " +
                      std::to_string(row.largest) + " on each side, not " +
                      sizeText({width, height}));
  }
  return {width, height};
}

FigureView pictureView(const FormatRow& row, const ComputedFigure& figure,
                       const ExportSettings& settings) {
  const PictureSize size = pictureSize(row, settings);
  return settings.fit ? fittedView(figure, size.width, size.height)
                      : frameView(size.width, size.height);
}

std::string fileOf(const FormatRow& row) { return std::string("a ") + row.extension + " file"; }

bool isData(const FormatRow& row) { return row.own.width == 0; }

// Everything a format does not take, by its row, before anything is read or written.
void checkSettings(const FormatRow& row, const ExportSettings& settings) {
  if (settings.growth && !row.growth) {
    std::vector<std::string> growing;
    for (const FormatRow& other : formatTable)
      if (other.growth) growing.push_back(other.extension);
    throw ExportError(fileOf(row) + " has no growth: --growth is for " + listed(growing, " or "));
  }
  if (isData(row) &&
      (settings.width || settings.fit || settings.background != ExportBackground::black ||
       settings.frames || settings.seed))
    throw ExportError(
        fileOf(row) +
        " holds the vectors alone: it takes no --size, --fit, --background, --frames or --seed");
  if (row.largest == 0 && (settings.width || settings.fit))
    throw ExportError(fileOf(row) + " is the " + sizeText(row.own) +
                      " screen: it takes no --size or --fit");
  if (row.largest != 0) pictureSize(row, settings);
  if (settings.background == ExportBackground::transparent && !row.transparent)
    throw ExportError(fileOf(row) + " cannot have a transparent background");
  if (settings.frames || settings.seed) {
    if (!row.animated)
      throw ExportError(fileOf(row) + " is one picture: it takes no --frames or --seed");
    if (settings.growth)
      throw ExportError("the growth of " + fileOf(row) +
                        " has a frame a pass: it takes no --frames or --seed");
  }
  if (settings.frames && (*settings.frames < 1 || *settings.frames > maxGifFrames))
    throw ExportError(fileOf(row) + " has 1 to " + std::to_string(maxGifFrames) + " frames");
}

bool writePicture(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                  const ExportedFigure& exported, const std::string& path,
                  const ExportSettings& settings) {
  const ComputedFigure& figure = exported.figure;
  const FigureView view = pictureView(row, figure, settings);
  return write(path, [&](std::FILE* out) {
    drawing.drawPicture(out, row.format, figure, view, settings.background);
  });
}

bool writeAnimation(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                    const ExportedFigure& exported, const std::string& path,
                    const ExportSettings& settings) {
  return write(path, [&](std::FILE* out) {
    drawing.drawAnimation(out, row.format, exported.figure, settings.background,
                          settings.frames.value_or(defaultGifFrames), settings.seed.value_or(1));
  });
}

bool writeVectors(FileWrite write, const FigureDrawing&, const FormatRow& row,
                  const ExportedFigure& exported, const std::string& path, const ExportSettings&) {
  const std::string text = row.format == ExportFormat::csv
                               ? figureVectorsCsv(exported.figure)
                               : figureVectorsJson(exported.design, exported.figure);
  return write(path, bytesWriter(path, text));
}

std::vector<GrowthStep> growthOf(const Design& design) {
  return figureGrowth(design.element, design.contour, design.iterationCount);
}

bool writeGrowthPicture(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                        const ExportedFigure& exported, const std::string& path,
                        const ExportSettings& settings) {
  const PictureSize size = pictureSize(row, settings);
  const std::vector<GrowthStep> steps = growthOf(exported.design);
  const GrowthLayout layout = growthLayout(steps, size.width, size.height, settings.fit);
  return write(path, [&](std::FILE* out) {
    drawing.drawGrowthPicture(out, row.format, layout, settings.background);
  });
}

bool writeGrowthAnimation(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                          const ExportedFigure& exported, const std::string& path,
                          const ExportSettings& settings) {
  const std::vector<GrowthStep> steps = growthOf(exported.design);
  return write(path, [&](std::FILE* out) {
    drawing.drawGrowthAnimation(out, row.format, steps, settings.background);
  });
}

}  // namespace

ExportedFigure exportedFigure(Design design) {
  ComputedFigure figure = computeFigure(design.element, design.contour, design.iterationCount);
  return {std::move(design), std::move(figure)};
}

std::optional<ExportFormat> exportFormatFor(std::string_view path) {
  const std::string_view name = path.substr(std::min(path.size(), path.find_last_of('/') + 1));
  const auto endsWith = [&](std::string_view end) {
    return name.size() > end.size() &&
           std::equal(
               end.begin(), end.end(), name.end() - static_cast<std::ptrdiff_t>(end.size()),
               [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
  };
  for (const FormatRow& row : formatTable)
    if (endsWith(row.extension)) return row.format;
  return std::nullopt;
}

FigureView exportView(const ComputedFigure& figure, ExportFormat format,
                      const ExportSettings& settings) {
  const FormatRow& row = rowOf(format);
  checkSettings(row, settings);
  if (row.writer != writePicture)
    throw ExportError(fileOf(row) +
                      (row.own.width ? " is the screen" : " holds the vectors alone") +
                      ", not a view of the figure");
  if (settings.growth) throw ExportError("the growth is several views, not one of the figure");
  return pictureView(row, figure, settings);
}

std::string formatsDrawnLike(ExportFormat format) {
  std::vector<std::string> names;
  for (const FormatRow& row : formatTable) {
    if (row.writer != rowOf(format).writer) continue;
    std::string name = row.extension + 1;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  return listed(names, " or ");
}

std::string exportFormatsText() {
  std::vector<std::string> shown, together;
  for (const FormatRow& row : formatTable) {
    together.push_back(row.extension);
    if (!row.shownAs) continue;
    std::string as = row.shownAs;
    if (const auto size = as.find("{size}"); size != as.npos)
      as.replace(size, 6, sizeText(row.own));
    shown.push_back(listed(together, " or ") + " (" + as + ")");
    together.clear();
  }
  return listed(shown, " or ");
}

std::string exportExtensionsText() {
  std::vector<std::string> extensions;
  for (const FormatRow& row : formatTable) extensions.push_back(row.extension);
  return listed(extensions, " or ");
}

std::string transparentExtensionsText() {
  std::vector<std::string> extensions;
  for (const FormatRow& row : formatTable)
    if (row.transparent) extensions.push_back(row.extension);
  return listed(extensions, " and ");
}

namespace {

const FormatRow& checkedRow(const std::string& path, const ExportSettings& settings) {
  const auto format = exportFormatFor(path);
  if (!format) {
    std::vector<std::string> extensions;
    for (const FormatRow& row : formatTable) extensions.push_back(row.extension);
    throw ExportError("cannot tell the format of " + quotedInput(path) + ": name it " +
                      listed(extensions, " or "));
  }
  const FormatRow& row = rowOf(*format);
  checkSettings(row, settings);
  return row;
}

bool exportWith(FileWrite write, const FigureDrawing& drawing, const ExportedFigure& exported,
                const std::string& path, const ExportSettings& settings) {
  const FormatRow& row = checkedRow(path, settings);
  return (settings.growth ? row.growth : row.writer)(write, drawing, row, exported, path, settings);
}

bool replaceFile(const std::string& path, const std::function<void(std::FILE*)>& produce) {
  writeFileWhole(path, produce);
  return true;
}

}  // namespace

void checkExportSettings(const std::string& path, const ExportSettings& settings) {
  checkedRow(path, settings);
}

void exportFigure(const FigureDrawing& drawing, const ExportedFigure& exported,
                  const std::string& path, const ExportSettings& settings) {
  exportWith(replaceFile, drawing, exported, path, settings);
}

bool exportNewFigure(const FigureDrawing& drawing, const ExportedFigure& exported,
                     const std::string& path, const ExportSettings& settings) {
  return exportWith(createFileWhole, drawing, exported, path, settings);
}

}  // namespace fraktalas
