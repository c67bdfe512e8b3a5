#include "files/figure_export.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <vector>

#include "files/figure_drawing.hpp"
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
// Checks what only this writer's formats take, then writes the file with `write`.
using FormatWriter = bool (*)(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                              const ComputedFigure& figure, const std::string& path, const ExportSettings& settings);
bool writePicture(FileWrite, const FigureDrawing&, const FormatRow&, const ComputedFigure&, const std::string&,
                  const ExportSettings&);
bool writeAnimation(FileWrite, const FigureDrawing&, const FormatRow&, const ComputedFigure&, const std::string&,
                    const ExportSettings&);

struct FormatRow {
  ExportFormat format;
  const char* extension;
  PictureSize own;       // the size without --size
  int largest;           // the longest side that --size may ask for; 0: the screen, no --size nor --fit
  bool transparent;      // may have a transparent background
  bool animated;         // takes --frames and --seed
  const char* shownAs;   // in the usage text, {size} standing for own; nothing: shown with the next row
  FormatWriter writer;
};

// The formats: a new one is a row here, its ExportFormat and, for a new kind of drawing, its writer.
constexpr FormatRow formatTable[] = {
    {ExportFormat::svg, ".svg", {640, 480}, maxPageSize, true, false, nullptr, writePicture},
    {ExportFormat::pdf, ".pdf", {640, 480}, maxPageSize, false, false, "a {size} pt page", writePicture},
    {ExportFormat::png, ".png", {2560, 1920}, maxImageSize, true, false, "{size} pixels", writePicture},
    {ExportFormat::gif, ".gif", {640, 480}, 0, false, true, "the {size} screen with its colours cycling",
     writeAnimation},
};

const FormatRow& rowOf(ExportFormat format) {
  return *std::find_if(std::begin(formatTable), std::end(formatTable),
                       [&](const FormatRow& row) { return row.format == format; });
}

std::string sizeText(PictureSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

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
                      std::to_string(row.largest) + " on each side, not " + sizeText({width, height}));
  }
  return {width, height};
}

FigureView pictureView(const FormatRow& row, const ComputedFigure& figure, const ExportSettings& settings) {
  const PictureSize size = pictureSize(row, settings);
  return settings.fit ? fittedView(figure, size.width, size.height) : frameView(size.width, size.height);
}

void checkSettings(const FormatRow& row, const ExportSettings& settings) {
  if (row.largest == 0 && (settings.width || settings.fit))
    throw ExportError(std::string("a ") + row.extension + " file is the " + sizeText(row.own) +
                      " screen: it takes no --size or --fit");
  if (row.largest != 0) pictureSize(row, settings);
  if (settings.background == ExportBackground::transparent && !row.transparent)
    throw ExportError(std::string("a ") + row.extension + " file cannot have a transparent background");
  if (!row.animated && (settings.frames || settings.seed))
    throw ExportError(std::string("a ") + row.extension + " file is one picture: it takes no --frames or --seed");
  if (settings.frames && (*settings.frames < 1 || *settings.frames > maxGifFrames))
    throw ExportError(std::string("a ") + row.extension + " file has 1 to " + std::to_string(maxGifFrames) + " frames");
}

bool writePicture(FileWrite write, const FigureDrawing& drawing, const FormatRow& row, const ComputedFigure& figure,
                  const std::string& path, const ExportSettings& settings) {
  const FigureView view = pictureView(row, figure, settings);
  return write(path, [&](std::FILE* out) { drawing.drawPicture(out, row.format, figure, view, settings.background); });
}

bool writeAnimation(FileWrite write, const FigureDrawing& drawing, const FormatRow& row, const ComputedFigure& figure,
                    const std::string& path, const ExportSettings& settings) {
  return write(path, [&](std::FILE* out) {
    drawing.drawAnimation(out, row.format, figure, settings.background, settings.frames.value_or(defaultGifFrames),
                          settings.seed.value_or(1));
  });
}

}  // namespace

std::optional<ExportFormat> exportFormatFor(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const FormatRow& row : formatTable)
    if (extension == row.extension) return row.format;
  return std::nullopt;
}

FigureView exportView(const ComputedFigure& figure, ExportFormat format, const ExportSettings& settings) {
  const FormatRow& row = rowOf(format);
  checkSettings(row, settings);
  if (row.writer != writePicture)
    throw ExportError(std::string("a ") + row.extension + " file is the screen, not a view of the figure");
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
    as.replace(as.find("{size}"), 6, sizeText(row.own));
    shown.push_back(listed(together, " or ") + " (" + as + ")");
    together.clear();
  }
  return listed(shown, " or ");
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
    throw ExportError("cannot tell the format of " + quotedInput(path) + ": name it " + listed(extensions, " or "));
  }
  const FormatRow& row = rowOf(*format);
  checkSettings(row, settings);
  return row;
}

bool exportWith(FileWrite write, const FigureDrawing& drawing, const ComputedFigure& figure,
                const std::string& path, const ExportSettings& settings) {
  const FormatRow& row = checkedRow(path, settings);
  return row.writer(write, drawing, row, figure, path, settings);
}

bool replaceFile(const std::string& path, const std::function<void(std::FILE*)>& produce) {
  writeFileWhole(path, produce);
  return true;
}

}  // namespace

void checkExportSettings(const std::string& path, const ExportSettings& settings) { checkedRow(path, settings); }

void exportFigure(const FigureDrawing& drawing, const ComputedFigure& figure, const std::string& path,
                  const ExportSettings& settings) {
  exportWith(replaceFile, drawing, figure, path, settings);
}

bool exportNewFigure(const FigureDrawing& drawing, const ComputedFigure& figure, const std::string& path,
                     const ExportSettings& settings) {
  return exportWith(createFileWhole, drawing, figure, path, settings);
}

}  // namespace fraktalas
