#include "files/figure_export.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/figure_cairo.hpp"
#include "files/figure_gif.hpp"
#include "files/figure_view.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {

namespace {

struct PictureSize {
  int width = 0, height = 0;
};

const char* extensionOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::svg: return ".svg";
    case ExportFormat::pdf: return ".pdf";
    case ExportFormat::png: return ".png";
    case ExportFormat::gif: return ".gif";
  }
  return "";
}

// The size asked for, or the format's own; a width alone keeps the frame's aspect of 4:3.
PictureSize pictureSize(ExportFormat format, const ExportSettings& settings) {
  const PictureSize own = format == ExportFormat::png ? PictureSize{2560, 1920} : PictureSize{640, 480};
  if (!settings.width) return own;
  const int width = *settings.width;
  const int height = settings.height.value_or(std::max(1, static_cast<int>(width * 3L / 4)));
  const int largest = format == ExportFormat::png ? maxImageSize : maxPageSize;
  if (width < 1 || height < 1 || width > largest || height > largest) {
    throw ExportError(std::string("the size of a ") + extensionOf(format) + " file goes from 1 to " +
                      std::to_string(largest) + " on each side, not " + std::to_string(width) + "x" +
                      std::to_string(height));
  }
  return {width, height};
}

void checkSettings(ExportFormat format, const ExportSettings& settings) {
  if (format == ExportFormat::gif) {
    if (settings.width || settings.fit) throw ExportError("a .gif file is the 640x480 screen: it takes no --size or --fit");
    if (settings.frames < 1 || settings.frames > maxGifFrames)
      throw ExportError("a .gif file has 1 to " + std::to_string(maxGifFrames) + " frames");
  }
  if (settings.background == ExportBackground::transparent && format != ExportFormat::png &&
      format != ExportFormat::svg)
    throw ExportError(std::string("a ") + extensionOf(format) + " file cannot have a transparent background");
}

}  // namespace

std::optional<ExportFormat> exportFormatFor(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (ExportFormat format : {ExportFormat::svg, ExportFormat::pdf, ExportFormat::png, ExportFormat::gif})
    if (extension == extensionOf(format)) return format;
  return std::nullopt;
}

FigureView exportView(const ComputedFigure& figure, ExportFormat format, const ExportSettings& settings) {
  checkSettings(format, settings);
  if (format == ExportFormat::gif) throw ExportError("a .gif file is the screen, not a view of the figure");
  const PictureSize size = pictureSize(format, settings);
  return settings.fit ? fittedView(figure, size.width, size.height) : frameView(size.width, size.height);
}

void exportFigure(const ComputedFigure& figure, const std::string& path, const ExportSettings& settings) {
  const auto format = exportFormatFor(path);
  if (!format) throw ExportError("cannot tell the format of '" + path + "': name it .svg, .pdf, .png or .gif");
  checkSettings(*format, settings);
  if (*format == ExportFormat::gif) {
    writeFileWhole(path, [&](std::FILE* out) {
      writeFigureGif(out, figure, settings.background, settings.frames, settings.seed);
    });
    return;
  }
  const FigureView view = exportView(figure, *format, settings);
  writeFileWhole(path, [&](std::FILE* out) { writeCairoPicture(out, *format, figure, view, settings.background); });
}

}  // namespace fraktalas
