/*
 * Turns a figure or its growth into a file whose format is told from the end of its path. One
 * table has a row for a format with its sizes, limits, features and writers, and the checks, the
 * dispatch and the texts for the user read that table. An export passes through checkedRow, which
 * finds the row and refuses settings that do not fit it, and then through the row's writer, which
 * lays out the page and gives a FileWrite the function that produces the bytes. The writers do not
 * check again, so they must be reached by way of checkedRow.
 */
#include "files/figure_export.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/figure_numbers.hpp"
#include "files/export_palette.hpp"
#include "files/figure_drawing.hpp"
#include "files/figure_vectors.hpp"
#include "files/figure_view.hpp"
#include "files/growth_layout.hpp"
#include "files/shortest_text.hpp"
#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"
#include "platform/screen.hpp"
#include "platform/word_list.hpp"

namespace fraktalas {

namespace {

struct PictureSize {
  int width = 0, height = 0;
};

// Declared ahead because the writer's type names the row and the row holds writers.
struct FormatRow;
// Writes a file whole: over an old one (writeFileWhole) or only as a new name (createFileWhole,
// false when the name is taken).
using FileWrite = bool (*)(const std::string& path, const std::function<void(std::FILE*)>& produce);
// Writes the file with `write`, the settings checked against the row (checkSettings).
using FormatWriter = bool (*)(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                              const ExportedFigure& exported, const std::string& path,
                              const ExportSettings& settings);
// The writers are declared here because formatTable below stores their addresses; their bodies
// need the helpers that come after the table.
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
  // A width of 0 is also what marks a format as data (isData), so a picture's row has to give a
  // real size here.
  PictureSize own;   // the size without --size; none for data
  int largest;       // the longest side that --size may ask for; 0: no --size nor --fit
  bool transparent;  // may have a transparent background
  bool animated;     // takes --frames and --seed (not with --growth: a frame a pass)
  const char*
      shownAs;  // in the usage text, {size} standing for own; nothing: shown with the next row
  FormatWriter writer;
  FormatWriter growth;  // with --growth: the passes one by one; nothing: the format has no growth
  bool paged;           // takes --paper
  bool plotted;         // takes --plotter
  // In the man page (scdoc), {size} standing for own; nothing: said with the next row.
  const char* manShownAs = nullptr;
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
     writeGrowthPicture,
     true,
     true},
    {ExportFormat::pdf,
     ".pdf",
     {640, 480},
     maxPageSize,
     false,
     false,
     "a {size} pt page",
     writePicture,
     writeGrowthPicture,
     true,
     false,
     "a {size} pt page"},
    {ExportFormat::png,
     ".png",
     {2560, 1920},
     maxImageSize,
     true,
     false,
     "{size} pixels",
     writePicture,
     writeGrowthPicture,
     false,
     false,
     "{size} pixels, antialiased"},
    {ExportFormat::gif,
     ".gif",
     {640, 480},
     maxGifSize,
     false,
     true,
     "the {size} screen with its colours cycling",
     writeAnimation,
     writeGrowthAnimation,
     false,
     false,
     "the screen of the figure with its colours cycling, 10 s, looping"},
    {ExportFormat::vectorsJson,
     ".vectors.json",
     {},
     0,
     false,
     false,
     nullptr,
     writeVectors,
     nullptr,
     false,
     false},
    {ExportFormat::csv,
     ".csv",
     {},
     0,
     false,
     false,
     "the figure's exact vectors, not a picture",
     writeVectors,
     nullptr,
     false,
     false},
};

// The format must have a row: the result of the search is dereferenced at once.
const FormatRow& rowOf(ExportFormat format) {
  return *std::find_if(std::begin(formatTable), std::end(formatTable),
                       [&](const FormatRow& row) { return row.format == format; });
}

std::string sizeText(PictureSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The vectors of a view are in pixels of a picture of this width, unless --size says otherwise.
constexpr int viewDataWidth = 640;

// A width alone keeps the frame's aspect of 4:3, or the view's, at most `largest` high.
int heightFor(int width, const ExportSettings& settings, int largest) {
  // The width may not have been checked yet, so the product is taken as a long, which has room for
  // it where long is 64 bits wide. 1000 gives 750; 1 gives 0, raised to 1.
  if (!settings.view) return std::max(1, static_cast<int>(width * 3L / 4));
  const double aspect = settings.view->height() / settings.view->width();
  // Clamped while still a double, so that a very tall view cannot exceed what the int holds. A
  // view twice as wide as high gives 320 for a width of 640.
  return static_cast<int>(std::clamp<double>(std::round(width * aspect), 1, largest));
}

// The size asked for, or the format's own.
PictureSize pictureSize(const FormatRow& row, const ExportSettings& settings) {
  // For a data format this is 0x0, which nothing may divide by or draw on; a size for data makes
  // sense only together with a view.
  if (!settings.width && !settings.view) return row.own;
  const int tallest = std::min(maxImageSize, row.largest ? row.largest : maxImageSize);
  // A view with no size asked for keeps the format's own width and lets the height follow the
  // view's shape. Data has no width of its own and takes viewDataWidth; a row with its own size
  // but no limit keeps both sides.
  if (!settings.width) {
    const int width = row.own.width ? row.own.width : viewDataWidth;
    return {width,
            row.own.width && !row.largest ? row.own.height : heightFor(width, settings, tallest)};
  }
  const int largest = row.largest ? row.largest : maxImageSize;
  const int width = *settings.width;
  // A height given by the user is used as it is, even if it does not match the view's shape;
  // viewedFigure then centres the rectangle in the output. The test below covers given and derived
  // heights alike.
  const int height = settings.height.value_or(heightFor(width, settings, tallest));
  if (width < 1 || height < 1 || width > largest || height > largest) {
    throw ExportError(std::string("the size of a ") + row.extension + " file goes from 1 to " +
                      std::to_string(largest) + " on each side, not " + sizeText({width, height}));
  }
  return {width, height};
}

// 72 points make an inch of 25.4 mm, so this is about 2.835. Multiply to go from millimetres to
// points, divide to go back.
constexpr double pointsPerMm = 72 / 25.4;

// The picture in whole output units and its page: the size asked for or the format's own, or a
// sheet inside its margins, the picture centred.
struct PictureArea {
  // Whole units, since the views are made from integer sides; the fraction that rounding leaves
  // over goes into the page's offsets.
  PictureSize size;
  PicturePage page;
  bool millimetres = false;
};

PictureArea areaOn(double width, double height, double margin, bool millimetres) {
  const PictureSize size{std::max(1, static_cast<int>(std::floor(width - 2 * margin))),
                         std::max(1, static_cast<int>(std::floor(height - 2 * margin)))};
  return {size, {width, height, (width - size.width) / 2, (height - size.height) / 2}, millimetres};
}

// An SVG is in millimetres on paper and for a plotter, the points of its size as millimetres.
PictureArea pictureArea(const FormatRow& row, const ExportSettings& settings) {
  const bool millimetres = row.format == ExportFormat::svg && (settings.paper || settings.plotter);
  if (!settings.paper) {
    const PictureSize size = pictureSize(row, settings);
    if (!millimetres) return {size, {double(size.width), double(size.height), 0, 0}, false};
    // 640x480 points are 225.78 x 169.33 mm: the page keeps these exact sides, and the picture on
    // it is 225 x 169.
    return areaOn(size.width / pointsPerMm, size.height / pointsPerMm, 0, true);
  }
  const PaperSize& paper = *settings.paper;
  double width = millimetres ? paper.widthMm : paper.widthPt;
  double height = millimetres ? paper.heightMm : paper.heightPt;
  // The sides must be swapped before areaOn derives the picture from them, or the page would turn
  // and the picture would not.
  if (settings.landscape) std::swap(width, height);
  // The margin is given in millimetres, so a page in points needs it converted: 10 mm are 28.35
  // points.
  const double margin = settings.margin.value_or(defaultMargin) * (millimetres ? 1 : pointsPerMm);
  return areaOn(width, height, margin, millimetres);
}

PictureSettings pictureSettings(const PictureArea& area, const ExportSettings& settings) {
  PictureSettings picture;
  picture.page = area.page;
  picture.background = settings.background;
  picture.palette = settings.plotter ? ExportPalette::ink : settings.palette;
  // A plotter's ink has to be set even when no colour was asked for. checkPlotter leaves the
  // background at black, and on black LineLooks would choose white for a missing ink.
  picture.ink = settings.plotter ? settings.colour.value_or(Rgb8{}) : settings.colour;
  // The width is taken in points and converted for a page in millimetres, so 1 becomes about
  // 0.353. Left unset, it falls to the view's own line width.
  if (settings.lineWidth)
    picture.lineWidth = *settings.lineWidth / (area.millimetres ? pointsPerMm : 1);
  picture.taper = settings.taper;
  picture.millimetres = area.millimetres;
  picture.plotter = settings.plotter;
  return picture;
}

FigureView pictureView(const FormatRow& row, const ComputedFigure& figure,
                       const ExportSettings& settings) {
  // On paper the figure itself fills the sheet inside its margins.
  const PictureSize size = pictureArea(row, settings).size;
  // With a view the figure's lines already lie in output units, put there by viewedFigure, so the
  // view only has to span the output. Fitting or framing them again would move them a second time.
  if (settings.view) return outputView(size.width, size.height);
  return settings.fit || settings.paper ? fittedView(figure, size.width, size.height)
                                        : frameView(size.width, size.height);
}

std::string fileOf(const FormatRow& row) { return std::string("a ") + row.extension + " file"; }

bool isData(const FormatRow& row) { return row.own.width == 0; }

// A view is a picture, its colours cycling, or its vectors at a size: not the passes side by
// side.
void checkViewSettings(const ExportSettings& settings) {
  if (settings.growth) throw ExportError("--growth shows the whole figure: it takes no --view");
  if (settings.fit) throw ExportError("--view chooses what is shown: it takes no --fit");
  if (settings.paper || settings.plotter)
    throw ExportError("--view draws its rectangle at OUT's size: it takes no --paper or --plotter");
}

// Tells whether a setting of the looks differs from its default. The screen palette asked for by
// name cannot be told from no palette at all, so it does not count.
bool hasLooks(const ExportSettings& settings) {
  return settings.palette != ExportPalette::screen || settings.colour || settings.lineWidth ||
         settings.taper || settings.paper || settings.landscape || settings.margin ||
         settings.plotter;
}

// The list comes from the table, so a message keeps up when a row gains or loses a feature. The
// argument is a plain function pointer: only lambdas without captures fit.
std::string extensionsWhere(bool (*takes)(const FormatRow&)) {
  std::vector<std::string> extensions;
  for (const FormatRow& row : formatTable)
    if (takes(row)) extensions.push_back(row.extension);
  return listedWords(extensions, " or ");
}

void checkPaper(const FormatRow& row, const ExportSettings& settings) {
  // Without paper these two settings would have no effect, so they are refused rather than
  // ignored.
  if (!settings.paper) {
    if (settings.landscape || settings.margin)
      throw ExportError("--landscape and --margin go with --paper");
    return;
  }
  if (!row.paged)
    throw ExportError("--paper is for " +
                      extensionsWhere([](const FormatRow& r) { return r.paged; }) + ", not " +
                      fileOf(row));
  if (settings.width) throw ExportError("--paper gives the page's size: it takes no --size");
  const PaperSize& paper = *settings.paper;
  // Leaves at least 2 mm of picture across the short side: 210 mm gives 210 / 2 - 1 = 104, and
  // 215.9 mm gives 106.95, rounded down to 106.
  const double most = std::floor(std::min(paper.widthMm, paper.heightMm) / 2 - 1);
  const double margin = settings.margin.value_or(defaultMargin);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(margin >= 0 && margin <= most))
    throw ExportError(std::string("the margin of ") + paper.name + " goes from 0 to " +
                      shortestText(most) + " mm, not " + shortestText(margin));
}

void checkPlotter(const FormatRow& row, const ExportSettings& settings) {
  if (!settings.plotter) return;
  if (!row.plotted)
    throw ExportError("--plotter is for " +
                      extensionsWhere([](const FormatRow& r) { return r.plotted; }) + ", not " +
                      fileOf(row));
  if (settings.growth) throw ExportError("--plotter draws the finished figure, not its growth");
  if (settings.palette != ExportPalette::screen || settings.taper)
    throw ExportError(
        "a plotter's file has one pen: it takes --colour and --line-width, "
        "not --palette or --taper");
  // Black stands for no background asked for, so naming it outright passes as well.
  if (settings.background != ExportBackground::black)
    throw ExportError("a plotter's file has no background: it takes no --background");
}

// The palette, the colour, the lines, the paper and the plotter.
void checkLooks(const FormatRow& row, const ExportSettings& settings) {
  if (settings.colour && settings.palette != ExportPalette::ink && !settings.plotter)
    throw ExportError("--colour is the ink's: it goes with --palette ink or --plotter");
  // As with the margin, the negated form also refuses a NaN. Zero is refused, while the maximum
  // itself is allowed.
  if (settings.lineWidth && !(*settings.lineWidth > 0 && *settings.lineWidth <= maxLineWidth))
    throw ExportError("--line-width is more than 0 and at most " + shortestText(maxLineWidth) +
                      ", not " + shortestText(*settings.lineWidth));
  // Comes before the checks for paper and plotter, so with several unfit settings this is the
  // message shown. Since ink is refused here, an animated format gets no colour of its own either.
  if (row.animated && settings.palette != ExportPalette::screen &&
      settings.palette != ExportPalette::screenExact)
    throw ExportError(fileOf(row) + " cycles the screen's colours: it takes --palette " +
                      exportPaletteName(ExportPalette::screen) + " or " +
                      exportPaletteName(ExportPalette::screenExact));
  checkPaper(row, settings);
  checkPlotter(row, settings);
}

// Everything a format does not take, by its row, before anything is read or written.
void checkSettings(const FormatRow& row, const ExportSettings& settings) {
  // The first setting that does not fit throws, so the order of these checks decides which message
  // the user sees. This one also guarantees that exportWith finds a growth writer when growth is
  // asked for.
  if (settings.growth && !row.growth) {
    std::vector<std::string> growing;
    for (const FormatRow& other : formatTable)
      if (other.growth) growing.push_back(other.extension);
    throw ExportError(fileOf(row) + " has no growth: --growth is for " +
                      listedWords(growing, " or "));
  }
  if (settings.view) checkViewSettings(settings);
  // A size is let through for data when there is a view, because the vectors are then given in
  // pixels of that size.
  if (isData(row) && ((settings.width && !settings.view) || settings.fit ||
                      settings.background != ExportBackground::black || settings.frames ||
                      settings.seed || hasLooks(settings)))
    throw ExportError(fileOf(row) +
                      " holds the vectors alone: it takes no --size, --fit, --background, "
                      "--frames, --seed, --palette, --colour, --line-width, --taper, --paper or "
                      "--plotter");
  checkLooks(row, settings);
  if (row.largest == 0 && !isData(row) && (settings.width || settings.fit))
    throw ExportError(fileOf(row) + " is the " + sizeText(row.own) +
                      " screen: it takes no --size or --fit");
  // Called only for its exception when the size is out of range; the result is dropped. The
  // writers work the size out again from the same row and settings.
  if (row.largest != 0 || settings.view) pictureSize(row, settings);
  if (settings.background == ExportBackground::transparent && !row.transparent)
    throw ExportError(fileOf(row) + " cannot have a transparent background");
  if (settings.frames || settings.seed) {
    if (!row.animated)
      throw ExportError(fileOf(row) + " is one picture: it takes no --frames or --seed");
    if (settings.growth)
      throw ExportError("the growth of " + fileOf(row) +
                        " has a frame a pass: it takes no --frames or --seed");
  }
  // Only an animated format gets this far with frames set, since the others were refused above.
  if (settings.frames && (*settings.frames < 1 || *settings.frames > maxGifFrames))
    throw ExportError(fileOf(row) + " has 1 to " + std::to_string(maxGifFrames) + " frames");
}

// The screen's own pixels in its background and palette, or drawn again at the size and with
// the lines asked for.
PictureSettings animationSettings(const FormatRow& row, const ExportSettings& settings) {
  PictureSettings picture;
  const PictureSize size = pictureSize(row, settings);
  picture.page = {double(size.width), double(size.height), 0, 0};
  // No ink is handed on: for an animated format checkLooks has refused the ink palette and the
  // plotter, and with them any colour.
  picture.background = settings.background;
  picture.palette = settings.palette;
  picture.lineWidth = settings.lineWidth;
  picture.taper = settings.taper;
  picture.fit = settings.fit;
  // Says that the figure's lines are already in output units, as viewedFigure leaves them.
  picture.placed = settings.view.has_value();
  // A new background or palette alone does not ask for redrawing; a size, a line width, a taper, a
  // fit or a view does.
  picture.redrawn =
      settings.width || settings.lineWidth || settings.taper || settings.fit || settings.view;
  return picture;
}

bool writePicture(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                  const ExportedFigure& exported, const std::string& path,
                  const ExportSettings& settings) {
  const ComputedFigure& figure = exported.figure;
  // The view and the settings both derive their size from pictureArea, so the lines and the page
  // agree. Both are ready before write is called, so an exception from them comes before the file
  // is touched.
  const FigureView view = pictureView(row, figure, settings);
  const PictureSettings picture = pictureSettings(pictureArea(row, settings), settings);
  return write(
      path, [&](std::FILE* out) { drawing.drawPicture(out, row.format, figure, view, picture); });
}

bool writeAnimation(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                    const ExportedFigure& exported, const std::string& path,
                    const ExportSettings& settings) {
  return write(path, [&](std::FILE* out) {
    // The seed is 1 unless one is given, so repeated exports of a figure start from the same seed.
    drawing.drawAnimation(out, row.format, exported.figure, animationSettings(row, settings),
                          settings.frames.value_or(defaultGifFrames), settings.seed.value_or(1));
  });
}

bool writeVectors(FileWrite write, const FigureDrawing&, const FormatRow& row,
                  const ExportedFigure& exported, const std::string& path,
                  const ExportSettings& settings) {
  // Only the JSON is told about the view. The CSV writes the figure's vectors as they stand, which
  // for a figure from viewedFigure means already placed in the output.
  std::optional<VectorsView> view;
  if (settings.view) {
    const PictureSize size = pictureSize(row, settings);
    view = VectorsView{*settings.view, size.width, size.height};
  }
  const std::string text =
      row.format == ExportFormat::csv
          ? figureVectorsCsv(exported.figure)
          : figureVectorsJson(exported.design, exported.figure, view ? &*view : nullptr);
  // The text is complete before the file is written. The drawing is a parameter only to match
  // FormatWriter and is not used.
  return write(path, bytesWriter(path, text));
}

// The growth the export was given, else grown into `grown`.
const std::vector<GrowthStep>& growthOf(const ExportedFigure& exported,
                                        std::vector<GrowthStep>& grown) {
  // The result refers either to the export's own growth or to the caller's grown, so both must
  // stay alive while the steps are in use. An empty growth means that none was supplied, and it is
  // computed from the design.
  if (!exported.growth.empty()) return exported.growth;
  const Design& design = exported.design;
  grown = figureGrowth(design.element, design.contour, design.iterationCount, design.kinds);
  return grown;
}

bool writeGrowthPicture(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                        const ExportedFigure& exported, const std::string& path,
                        const ExportSettings& settings) {
  const PictureArea area = pictureArea(row, settings);
  // Lives in this function so that the steps outlast the drawing below. The finished figure in
  // exported is not read, which is why exportedGrowth may leave it empty.
  std::vector<GrowthStep> grown;
  const std::vector<GrowthStep>& steps = growthOf(exported, grown);
  const GrowthLayout layout = growthLayout(steps, area.size.width, area.size.height,
                                           settings.fit || settings.paper != nullptr);
  const PictureSettings picture = pictureSettings(area, settings);
  return write(
      path, [&](std::FILE* out) { drawing.drawGrowthPicture(out, row.format, layout, picture); });
}

bool writeGrowthAnimation(FileWrite write, const FigureDrawing& drawing, const FormatRow& row,
                          const ExportedFigure& exported, const std::string& path,
                          const ExportSettings& settings) {
  std::vector<GrowthStep> grown;
  const std::vector<GrowthStep>& steps = growthOf(exported, grown);
  // The steps are grown before write is called, so only the settings and the drawing itself are
  // left to do while the file is being written.
  return write(path, [&](std::FILE* out) {
    drawing.drawGrowthAnimation(out, row.format, steps, animationSettings(row, settings));
  });
}

}  // namespace

ExportedFigure exportedFigure(Design design) {
  // Computed in a statement of its own, before the design is moved into the result.
  ComputedFigure figure =
      computeFigure(design.element, design.contour, design.iterationCount, design.kinds);
  return {std::move(design), std::move(figure)};
}

// Leaves the figure empty and fills only the growth, so the result is meant for an export with
// growth set; the other writers would find no lines in it.
ExportedFigure exportedGrowth(Design design) {
  std::vector<GrowthStep> growth =
      figureGrowth(design.element, design.contour, design.iterationCount, design.kinds);
  return {std::move(design), {}, std::move(growth)};
}

namespace {

// The one gate to a row for a path: the format is found first, because which settings are allowed
// depends on it. Both failures are ExportErrors.
const FormatRow& checkedRow(const std::string& path, const ExportSettings& settings) {
  const auto format = exportFormatFor(path);
  if (!format)
    throw ExportError("cannot tell the format of " + quotedInput(path) + ": name it " +
                      exportExtensionsText());
  const FormatRow& row = rowOf(*format);
  checkSettings(row, settings);
  return row;
}

}  // namespace

ViewedFigure viewedFigure(Design design, const std::string& path, const ExportSettings& settings,
                          std::optional<int> passes) {
  const FormatRow& row = checkedRow(path, settings);
  // The settings must have a view: it is dereferenced without a test, and checkSettings does not
  // demand one.
  const ViewRect& view = *settings.view;
  const PictureSize size = pictureSize(row, settings);
  // Output pixels to a unit of the figure, the smaller of two ratios so that the whole rectangle
  // fits. A view of 4 x 3 in 640x640 gives min(160, 213.3) = 160; it is then 480 high and starts
  // 80 from the top and bottom edges.
  const double scale = std::min(size.width / view.width(), size.height / view.height());
  ViewedFigure viewed;
  // 1 / scale is the side of one output pixel in the figure's units, so the growth can be told how
  // fine the output is.
  viewed.grown = growDeepFigure(deepElement(design.element, design.kinds), design.contour, view,
                                {1 / scale, passes});
  // The view's rectangle as large as fits in the output, centred.
  viewed.exported.figure =
      placedInOutput(viewed.grown, view, scale, (size.width - view.width() * scale) / 2,
                     (size.height - view.height() * scale) / 2);
  viewed.exported.figure.overflow = viewed.grown.budgetReached;
  // The lines have been placed in the exported figure by now, so this second set is dropped; the
  // other fields of grown stay for the caller.
  viewed.grown.lines.clear();
  // Moved last, since the growing above still reads the design's element, kinds and contour.
  viewed.exported.design = std::move(design);
  return viewed;
}

std::optional<ExportFormat> exportFormatFor(std::string_view path) {
  // Looks at the last part of the path only, so a dot in a directory's name does not count.
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept; a path that ends in a slash
  // leaves an empty name.
  const std::string_view name = path.substr(std::min(path.size(), path.find_last_of('/') + 1));
  const auto endsWith = [&](std::string_view end) {
    // A name must have something before its extension, so ".svg" alone has no format. Only the
    // name's letters are lowered, which means that the extensions in the table must be in lower
    // case.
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
  // The writer tells what kind of drawing a format is, so a new format that uses writePicture is
  // accepted here without a change.
  if (row.writer != writePicture)
    throw ExportError(fileOf(row) +
                      (row.own.width ? " is the screen" : " holds the vectors alone") +
                      ", not a view of the figure");
  if (settings.growth) throw ExportError("the growth is several views, not one of the figure");
  if (settings.plotter) throw ExportError("the page's pictures take no --plotter");
  return pictureView(row, figure, settings);
}

// Makes the same checks and takes the same page as exportView, so for equal settings the two
// results belong together.
PictureSettings exportPictureSettings(ExportFormat format, const ExportSettings& settings) {
  const FormatRow& row = rowOf(format);
  checkSettings(row, settings);
  return pictureSettings(pictureArea(row, settings), settings);
}

std::string formatsDrawnLike(ExportFormat format) {
  std::vector<std::string> names;
  for (const FormatRow& row : formatTable) {
    // Formats count as alike when they share a writer: for SVG that takes in PDF and PNG, and for
    // CSV the vectors' JSON.
    if (row.writer != rowOf(format).writer) continue;
    std::string name = row.extension + 1;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  return listedWords(names, " or ");
}

std::string exportFormatsText() {
  std::vector<std::string> shown, together;
  for (const FormatRow& row : formatTable) {
    // Extensions gather here until a row brings words, which then describe the whole group: ".svg
    // or .pdf (a 640x480 pt page)". The size is that of the row with the words. The last row needs
    // words, or its group would be left out.
    together.push_back(row.extension);
    if (!row.shownAs) continue;
    std::string as = row.shownAs;
    if (const auto size = as.find("{size}"); size != as.npos)
      as.replace(size, 6, sizeText(row.own));
    shown.push_back(listedWords(together, " or ") + " (" + as + ")");
    together.clear();
  }
  return listedWords(shown, " or ");
}

std::vector<FormatWords> exportFormatManWords() {
  std::vector<FormatWords> words;
  for (const FormatRow& row : formatTable) {
    // A row without words still gets an entry, with an empty text, so the result has one for each
    // format in the table's order.
    std::string as = row.manShownAs != nullptr ? row.manShownAs : "";
    if (const auto size = as.find("{size}"); size != as.npos)
      as.replace(size, 6, sizeText(row.own));
    words.push_back({row.extension, as});
  }
  return words;
}

std::string exportExtensionsText() {
  std::vector<std::string> extensions;
  for (const FormatRow& row : formatTable) extensions.push_back(row.extension);
  return listedWords(extensions, " or ");
}

std::string transparentExtensionsText() {
  std::vector<std::string> extensions;
  for (const FormatRow& row : formatTable)
    if (row.transparent) extensions.push_back(row.extension);
  return listedWords(extensions, " and ");
}

std::vector<std::string> extensionsWith(FormatFeature feature) {
  std::vector<std::string> extensions;
  for (const FormatRow& row : formatTable) {
    // A new FormatFeature needs a condition here; without one it matches no row and gives an empty
    // list.
    const bool has = feature == FormatFeature::any ||
                     (feature == FormatFeature::picture && !isData(row)) ||
                     (feature == FormatFeature::animation && row.animated) ||
                     (feature == FormatFeature::paper && row.paged) ||
                     (feature == FormatFeature::plotter && row.plotted) ||
                     (feature == FormatFeature::growth && row.growth != nullptr);
    if (has) extensions.push_back(row.extension);
  }
  return extensions;
}

namespace {

bool exportWith(FileWrite write, const FigureDrawing& drawing, const ExportedFigure& exported,
                const std::string& path, const ExportSettings& settings) {
  const FormatRow& row = checkedRow(path, settings);
  // The growth writer cannot be null here, because checkedRow has refused growth for a row that
  // lacks it.
  return (settings.growth ? row.growth : row.writer)(write, drawing, row, exported, path, settings);
}

// Gives writeFileWhole the shape of a FileWrite. An existing file is no reason to refuse, so the
// answer is true, and failures leave as exceptions.
bool replaceFile(const std::string& path, const std::function<void(std::FILE*)>& produce) {
  writeFileWhole(path, produce);
  return true;
}

}  // namespace

// Lets a caller learn of unfit settings before spending time on the figure; it returns quietly or
// throws.
void checkExportSettings(const std::string& path, const ExportSettings& settings) {
  checkedRow(path, settings);
}

void exportFigure(const FigureDrawing& drawing, const ExportedFigure& exported,
                  const std::string& path, const ExportSettings& settings) {
  // The result is dropped because replaceFile has only true to return.
  exportWith(replaceFile, drawing, exported, path, settings);
}

bool exportNewFigure(const FigureDrawing& drawing, const ExportedFigure& exported,
                     const std::string& path, const ExportSettings& settings) {
  // The caller has to look at the result: false means that the name was taken and this figure was
  // not written.
  return exportWith(createFileWhole, drawing, exported, path, settings);
}

}  // namespace fraktalas
