/*
 * Checks exported figures by their results: tests have a figure written into a temporary folder,
 * read the file back and hold it against the figure's vectors, the screen's pixels or an expected
 * message. SVG is read as text by strokedSegments, which keeps the drawing order so that segment i
 * can be compared with line i of the figure. PNG is read through Cairo, with readPng, pixelAt and
 * lit giving the pixels. Refused and failed exports are judged by the exception's type and by what
 * is left in the folder. The last test compares the README's table with the program's own list of
 * formats.
 */
#include "files/figure_export.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/figure_numbers.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/growth_layout.hpp"
#include "platform/file_writer.hpp"
#include "platform/rgb8.hpp"
#include "support/sample_figures.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

// Shared by the tests and const, so they can call only its const members and one test cannot set
// it up differently for the next.
const InProcessDrawing drawing;

using testing::fileContents;
using testing::snowflakeFigure;
using testing::TempFolder;

// Cairo keeps coordinates in fixed point with 8 fraction bits: a point is written to the nearest
// 256th of a unit.
constexpr double cairoPrecision = 1.0 / 512 + 1e-6;  // and six decimals in the file

// One straight piece of a stroked path, in units of the page. Colour and width belong to the whole
// path, so the pieces of one path repeat them.
struct SvgSegment {
  double x1, y1, x2, y2;
  // Cairo writes the components as percentages; they are divided by 100 on reading, so 66.666667%
  // becomes 0.66666667.
  double red, green, blue;  // 0..1
  double lineWidth;
};

// Gives the number after "name:" in a style, or -1 where there is none; the pattern takes no sign,
// so -1 cannot be a value that was read. The search is not tied to the start of a property:
// "width" would also find the 2 of "stroke-width:2", so pass the full name.
double styleNumber(const std::string& style, const std::string& name) {
  std::smatch match;
  const std::regex pattern(name + ":([0-9.]+)");
  return std::regex_search(style, match, pattern) ? std::stod(match[1]) : -1;
}

// The stroked paths of a file that Cairo wrote, segment by segment in document order.
std::vector<SvgSegment> strokedSegments(const std::string& svg) {
  std::vector<SvgSegment> segments;
  // The delimiter "re" is needed because the pattern itself contains )" which would end a plain
  // raw string. It expects d right after style, as the only attributes up to there.
  const std::regex pathPattern(R"re(<path style="([^"]*)" d="([^"]*)")re");
  const std::regex colourPattern(R"(stroke:rgb\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\))");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pathPattern);
       it != std::sregex_iterator(); ++it) {
    // Copied into named strings because the match below keeps iterators into style, which must
    // live as long as colour is read.
    const std::string style = (*it)[1], path = (*it)[2];
    std::smatch colour;
    // A path without a stroke colour, such as a filled area, is no vector and is left out, so that
    // the count of segments can equal the count of the figure's lines.
    if (!std::regex_search(style, colour, colourPattern)) continue;
    // The four zeros are places for the coordinates, filled in as the path is read; colour and
    // width are set once here and copied with each push.
    SvgSegment segment{0,
                       0,
                       0,
                       0,
                       std::stod(colour[1]) / 100,
                       std::stod(colour[2]) / 100,
                       std::stod(colour[3]) / 100,
                       styleNumber(style, "stroke-width")};
    std::istringstream words(path);
    std::string command;
    double x = 0, y = 0;
    // Reads a command and one point at a time, so it understands only moves and lines. "M 0 0 L 4
    // 0 L 4 3" gives two segments, (0,0)-(4,0) and (4,0)-(4,3). A command without a point after it
    // ends the loop, as the read of x fails.
    while (words >> command >> x >> y) {
      if (command == "L") {
        segment.x2 = x;
        segment.y2 = y;
        segments.push_back(segment);
      } else {
        // Any other command, such as a curve, fails the test here instead of being taken silently
        // for a move.
        EXPECT_EQ(command, "M");
      }
      // The end of this step is the start of the next, after a move as well as after a line; this
      // must follow the push, which still needs the old start.
      segment.x1 = x;
      segment.y1 = y;
    }
  }
  return segments;
}

// Covers three ways to give the size: none (scale 1), both sides, and the width alone, where 1600
// / 640 gives 2.5. The segments are matched to the figure's lines by position, so the order of
// drawing is checked along with places, colours and widths.
TEST(SvgExport, EveryVectorIsOneSegmentAtTheScaleInItsSlotsColour) {
  const ComputedFigure figure = snowflakeFigure();
  struct SizeCase {
    std::optional<int> width, height;
    double scale;
    const char* pageWidth;
  } cases[] = {{{}, {}, 1, "640pt"}, {1280, 960, 2, "1280pt"}, {1600, {}, 2.5, "1600pt"}};
  for (const SizeCase& t : cases) {
    TempFolder folder;
    ExportSettings settings;
    settings.width = t.width;
    settings.height = t.height;
    // The colours are compared with the screen's own palette below, so the palette that keeps them
    // unchanged is needed; the others may shift a colour to stand out from the background.
    settings.palette = ExportPalette::screenExact;
    exportFigure(drawing, {{}, figure}, folder.file("f.svg"), settings);
    const std::string svg = fileContents(folder.file("f.svg"));
    EXPECT_NE(svg.find(std::string("width=\"") + t.pageWidth + "\""), std::string::npos) << t.scale;
    EXPECT_NE(svg.find("stroke-linejoin:round"), std::string::npos);

    const std::vector<SvgSegment> segments = strokedSegments(svg);
    // Must stop the test on a difference, since the loop below uses the segment's index to reach
    // into the figure's lines.
    ASSERT_EQ(segments.size(), figure.lines.size()) << t.scale;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const SvgSegment& s = segments[i];
      const VectorRec& v = figure.lines[i].vector;
      ASSERT_NEAR(s.x1, v.x1 * t.scale, cairoPrecision) << i;
      ASSERT_NEAR(s.y1, v.y1 * t.scale, cairoPrecision) << i;
      ASSERT_NEAR(s.x2, v.x2 * t.scale, cairoPrecision) << i;
      ASSERT_NEAR(s.y2, v.y2 * t.scale, cairoPrecision) << i;
      const Rgb8 colour =
          expand(Screen::defaultPalette()[static_cast<std::size_t>(figure.lines[i].colour)]);
      ASSERT_NEAR(s.red, colour.red / 255.0, 1e-6) << i;
      ASSERT_NEAR(s.green, colour.green / 255.0, 1e-6) << i;
      ASSERT_NEAR(s.blue, colour.blue / 255.0, 1e-6) << i;
      // The pen grows with the page: 2.5 wide at 1600 points. Exact equality holds because 1, 2
      // and 2.5 are exact both as decimals and as doubles.
      ASSERT_EQ(s.lineWidth, t.scale) << i;
    }
  }
}

// Lets unique_ptr give back the reference to the surface on each way out of a test, a failed
// ASSERT included.
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Image = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Cairo reports a failed read through the surface's status, not through a null pointer. EXPECT is
// used because ASSERT cannot stand in a function that returns a value; callers therefore ASSERT
// the size before they read pixels.
Image readPng(const std::string& path) {
  Image image(cairo_image_surface_create_from_png(path.c_str()));
  EXPECT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS) << path;
  return image;
}

// The stride counts bytes and may exceed four times the width, so the row is found in bytes first
// and only then indexed as 32-bit pixels, 0xAARRGGBB as a number. Nothing is checked against the
// edges: x and y must lie inside the image.
std::uint32_t pixelAt(cairo_surface_t* image, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Goes by the brightest component, so a pure blue line counts as much as a white one. The limit
// leaves out the faint rims of smoothed lines: 0x272727 (39) is dark, 0x000028 (40) is lit. Alpha
// plays no part.
bool lit(std::uint32_t pixel) {
  const int red = (pixel >> 16) & 255, green = (pixel >> 8) & 255, blue = pixel & 255;
  return std::max({red, green, blue}) >= 40;
}

// Both ends of the rectangle are included. It is clipped to the image, so callers may pass places
// beyond the edge: a left of -2 starts at 0, and a rectangle wholly outside gives false.
bool anyLit(cairo_surface_t* image, int left, int top, int right, int bottom) {
  const int width = cairo_image_surface_get_width(image),
            height = cairo_image_surface_get_height(image);
  for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, width - 1); ++x)
      if (lit(pixelAt(image, x, y))) return true;
  return false;
}

// The same search on the screen, which holds colour numbers instead of mixed colours: anything but
// 0 is lit, with no limit of brightness.
bool anyLitOnScreen(const Screen& screen, int left, int top, int right, int bottom) {
  for (int y = std::max(top, 0); y <= std::min(bottom, Screen::height - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, Screen::width - 1); ++x)
      if (screen.at(x, y) != 0) return true;
  return false;
}

// At twice the screen's size, the picture lies on the screen's figure: every lit pixel of the
// screen has a lit pixel within a pixel and a half of twice its place, and nothing is lit more
// than two screen pixels away from it (the screen rounds the ends of its lines and steps between
// them, the picture draws them where they are).
TEST(PngExport, AtTwiceTheSizeItLiesOnTheScreensFigure) {
  const ComputedFigure figure = snowflakeFigure();
  Screen screen;
  testing::drawOnScreen(screen, figure);
  TempFolder folder;
  ExportSettings settings;
  settings.width = 1280;
  exportFigure(drawing, {{}, figure}, folder.file("f.png"), settings);
  const Image image = readPng(folder.file("f.png"));
  // These stop the test on another size, since the loops below read 1280 by 960 pixels without
  // asking the image.
  ASSERT_EQ(cairo_image_surface_get_width(image.get()), 1280);
  ASSERT_EQ(cairo_image_surface_get_height(image.get()), 960);

  int screenLit = 0;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x) {
      if (screen.at(x, y) == 0) continue;
      ++screenLit;
      // The window is even around the point 2x: for x = 10 it takes the pixels 18 to 21, whose
      // centres run from 18.5 to 21.5, a pixel and a half to each side of 20.
      ASSERT_TRUE(anyLit(image.get(), 2 * x - 2, 2 * y - 2, 2 * x + 1, 2 * y + 1)) << x << "," << y;
    }
  // Without a least count, an empty screen would pass the loop above without a single check.
  EXPECT_GT(screenLit, 2000);
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 1280; ++x) {
      if (!lit(pixelAt(image.get(), x, y))) continue;
      // The other direction, which catches strokes that the screen does not have. Halving rounds
      // down: picture pixel 21 belongs to screen pixel 10, and 8 to 12 are searched.
      ASSERT_TRUE(anyLitOnScreen(screen, x / 2 - 2, y / 2 - 2, x / 2 + 2, y / 2 + 2))
          << x << "," << y;
    }
  }
}

// Without a size a PNG is four times the screen, 2560 by 1920. Two opposite corners show that the
// background reaches both ends of the picture, and a pixel on a line shows that the background
// does not change the line's colour.
TEST(PngExport, DefaultSizeAndBackgrounds) {
  const ComputedFigure figure = snowflakeFigure();
  const struct {
    ExportBackground background;
    std::uint32_t corner;
  } cases[] = {{ExportBackground::black, 0xff000000},
               {ExportBackground::white, 0xffffffff},
               {ExportBackground::transparent, 0x00000000}};
  for (const auto& t : cases) {
    TempFolder folder;
    ExportSettings settings;
    settings.background = t.background;
    settings.palette = ExportPalette::screenExact;
    exportFigure(drawing, {{}, figure}, folder.file("f.png"), settings);
    const Image image = readPng(folder.file("f.png"));
    ASSERT_EQ(cairo_image_surface_get_width(image.get()), 2560);
    ASSERT_EQ(cairo_image_surface_get_height(image.get()), 1920);
    EXPECT_EQ(pixelAt(image.get(), 0, 0), t.corner);
    EXPECT_EQ(pixelAt(image.get(), 2559, 1919), t.corner);
    // The middle of the first vector: colour 1 of the frame's lines, fully covered.
    const VectorRec& v = figure.lines.front().vector;
    const Rgb8 colour =
        expand(Screen::defaultPalette()[static_cast<std::size_t>(figure.lines.front().colour)]);
    // Alpha is full even on the transparent background, since the line covers this pixel wholly.
    const std::uint32_t expected = 0xff000000u | colour.red << 16 | colour.green << 8 | colour.blue;
    // The middle is half the sum of the ends, and the scale is 4, hence times 2: ends at 100 and
    // 200 have their middle at 150, which is pixel 600.
    EXPECT_EQ(pixelAt(image.get(), static_cast<int>((v.x1 + v.x2) * 2),
                      static_cast<int>((v.y1 + v.y2) * 2)),
              expected);
  }
}

TEST(FitExport, TheFigureFillsThePictureWithAMargin) {
  const ComputedFigure figure = snowflakeFigure();
  TempFolder folder;
  ExportSettings settings;
  settings.fit = true;
  exportFigure(drawing, {{}, figure}, folder.file("f.svg"), settings);
  // The starting values lie beyond any place on the page, so the first segment replaces them all.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const SvgSegment& s : strokedSegments(fileContents(folder.file("f.svg")))) {
    minX = std::min({minX, s.x1, s.x2});
    maxX = std::max({maxX, s.x1, s.x2});
    minY = std::min({minY, s.y1, s.y2});
    maxY = std::max({maxY, s.y1, s.y2});
    // Fitting moves and stretches the coordinates but not the pen, which depends on the page's
    // size, here unscaled.
    EXPECT_EQ(s.lineWidth, 1);
  }
  // The snowflake is taller than wide: its height fills the page less a twentieth at each end.
  const double height = maxY - minY;
  // With a margin of h / 20 at each end, 1.1 h = 480, so the figure is about 436.4 high and the
  // margin about 21.8.
  EXPECT_NEAR(minY, height / 20, 0.01);
  EXPECT_NEAR(480 - maxY, height / 20, 0.01);
  // The width does not fill the page, so the figure is centred on 640 / 2.
  EXPECT_NEAR((minX + maxX) / 2, 320, 0.01);
}

TEST(ExportFigure, RefusesWhatTheFormatDoesNotTakeAndWritesNothing) {
  const ComputedFigure figure = testing::shortLineFigure();
  // Starts from the default settings and applies one change, so that a case shows just what makes
  // it refused.
  const auto with = [](auto change) {
    ExportSettings settings;
    change(settings);
    return settings;
  };
  // The message is a part that must occur in the error's text. Some cases also fix how the missing
  // side is worked out: 10001 wide gives 7500 high, the fraction of 7500.75 dropped, and a width
  // of 0 gives a height of 1, not 0. "f.PDF" shows that the name's case does not matter and that
  // the message uses the small letters.
  const struct {
    const char* name;
    const char* file;
    ExportSettings settings;
    std::string message;
  } cases[] = {
      {"unknown extension", "f.bmp", {}, "name it " + exportExtensionsText()},
      {"no extension", "figure", {}, "cannot tell the format"},
      {"gif too large", "f.gif", with([](ExportSettings& s) { s.width = 4097; }),
       "1 to 4096 on each side"},
      {"gif in a gradient", "f.gif",
       with([](ExportSettings& s) { s.palette = ExportPalette::gradient; }),
       "takes --palette screen or screen-exact"},
      {"gif without frames", "f.gif", with([](ExportSettings& s) { s.frames = 0; }),
       "1 to 10000 frames"},
      {"svg with frames", "f.svg", with([](ExportSettings& s) { s.frames = 182; }),
       "takes no --frames or --seed"},
      {"png with a seed", "f.png", with([](ExportSettings& s) { s.seed = 1; }),
       "a .png file is one picture"},
      {"transparent gif", "f.gif",
       with([](ExportSettings& s) { s.background = ExportBackground::transparent; }),
       "cannot have a transparent background"},
      {"transparent pdf", "f.PDF",
       with([](ExportSettings& s) { s.background = ExportBackground::transparent; }),
       "a .pdf file cannot"},
      {"png too wide", "f.png", with([](ExportSettings& s) { s.width = 10001; }),
       "1 to 10000 on each side, not 10001x7500"},
      {"page too high", "f.svg", with([](ExportSettings& s) { s.width = 100, s.height = 14401; }),
       "1 to 14400"},
      {"empty size", "f.pdf", with([](ExportSettings& s) { s.width = 0; }), "not 0x1"},
      {"vectors with a seed", "f.vectors.json", with([](ExportSettings& s) { s.seed = 3; }),
       "a .vectors.json file holds the vectors alone"},
      {"csv fitted", "f.csv", with([](ExportSettings& s) { s.fit = true; }),
       "takes no --size, --fit, --background"},
      {"growth of the vectors", "f.csv", with([](ExportSettings& s) { s.growth = true; }),
       "a .csv file has no growth: --growth is for ."},
      {"growth gif with frames", "f.gif",
       with([](ExportSettings& s) { s.growth = true, s.frames = 3; }),
       "the growth of a .gif file has a frame a pass: it takes no --frames or --seed"},
      {"growth gif too large", "f.gif",
       with([](ExportSettings& s) { s.growth = true, s.width = 5000; }), "1 to 4096"},
      {"growth png with a seed", "f.png",
       with([](ExportSettings& s) { s.growth = true, s.seed = 1; }), "a .png file is one picture"},
      {"growth png too large", "f.png",
       with([](ExportSettings& s) { s.growth = true, s.width = 10001; }),
       "1 to 10000 on each side"},
      {"transparent growth gif", "f.gif", with([](ExportSettings& s) {
         s.growth = true, s.background = ExportBackground::transparent;
       }),
       "cannot have a transparent background"},
  };
  for (const auto& t : cases) {
    TempFolder folder;
    try {
      exportFigure(drawing, {{}, figure}, folder.file(t.file), t.settings);
      ADD_FAILURE() << t.name << ": written";
    } catch (const ExportError& error) {
      EXPECT_NE(std::string(error.what()).find(t.message), std::string::npos)
          << t.name << ": " << error.what();
    }
    // Stands after the try block so that it runs for each case, whether the export was refused or
    // not.
    EXPECT_EQ(folder.fileCount(), 0) << t.name;
  }
  TempFolder folder;
  ExportSettings growth;
  growth.growth = true;
  try {
    exportFigure(drawing, {{}, figure}, folder.file("f.vectors.json"), growth);
    ADD_FAILURE() << "the vectors' growth written";
  } catch (const ExportError& error) {
    // The extensions come from the program's own table, so a format that gains growth must also
    // appear in this message.
    for (const std::string& extension : extensionsWith(FormatFeature::growth))
      EXPECT_NE(std::string(error.what()).find(extension), std::string::npos) << error.what();
  }
}

TEST(ExportFigure, AFileThatCannotBeWrittenLeavesNothing) {
  const ComputedFigure figure = testing::shortLineFigure();
  for (const char* file : {"f.svg", "f.pdf", "f.png", "f.gif"}) {
    TempFolder folder;
    // The folder "missing" is never made, so the file cannot be created at all.
    EXPECT_THROW(
        exportFigure(drawing, {{}, figure}, folder.file(std::string("missing/") + file), {}),
        FileWriteError)
        << file;
    // Now a folder has the name of the file, so the failure comes from the target itself. It is
    // the one entry that the count below allows; a leftover of the writing would make two.
    std::filesystem::create_directory(folder.file(file));
    EXPECT_THROW(exportFigure(drawing, {{}, figure}, folder.file(file), {}), FileWriteError)
        << file;
    EXPECT_EQ(folder.fileCount(), 1) << file;
  }
}

// Every writer of the table, the growth's too, writes through the function it is given: a new file
// takes only a free name and leaves a taken one as it was.
TEST(ExportFigure, ANewFileTakesOnlyAFreeNameInEveryWriter) {
  const ExportedFigure exported =
      exportedFigure({testing::kochElement, testing::triangleContour, 2});
  ExportSettings growth;
  growth.growth = true;
  const struct {
    const char* file;
    ExportSettings settings;
  } cases[] = {{"f.svg", {}},          {"f.gif", {}},     {"f.csv", {}},
               {"f.vectors.json", {}}, {"f.png", growth}, {"f.gif", growth}};
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.file(c.file);
    EXPECT_TRUE(exportNewFigure(drawing, exported, path, c.settings)) << c.file;
    EXPECT_GT(std::filesystem::file_size(path), 0u) << c.file;
    // Known contents that no writer produces, so that the check below can tell an untouched file
    // from one written again.
    writeFileWhole(path, std::string_view("taken"));
    EXPECT_FALSE(exportNewFigure(drawing, exported, path, c.settings)) << c.file;
    EXPECT_EQ(fileContents(path), "taken") << c.file;
    EXPECT_EQ(folder.fileCount(), 1) << c.file;
  }
}

// The page places the figure itself: a view for the pictures that are views of the figure alone.
TEST(ExportFigure, AViewOnlyOfAPictureOfTheFigure) {
  // A width of 800 gives a height of 600 by the screen's 4:3. The refusals depend on the settings
  // as well as on the format: SVG alone has a view, but not with growth or frames.
  const ComputedFigure figure = snowflakeFigure();
  ExportSettings size;
  size.width = 800;
  const FigureView view = exportView(figure, ExportFormat::png, size);
  EXPECT_EQ(view.width, 800);
  EXPECT_EQ(view.height, 600);
  ExportSettings growth;
  growth.growth = true;
  ExportSettings frames;
  frames.frames = 10;
  for (const auto& [format, settings] :
       {std::pair{ExportFormat::gif, ExportSettings{}},
        std::pair{ExportFormat::csv, ExportSettings{}}, std::pair{ExportFormat::svg, growth},
        std::pair{ExportFormat::svg, frames}})
    EXPECT_THROW(exportView(figure, format, settings), ExportError) << static_cast<int>(format);
}

// The extension counts only at the very end, after a name that is not empty and within the last
// part of the path: "dir/.vectors.json" and "a.csv/b" have no format. ".json" alone is not enough;
// it must be ".vectors.json".
TEST(ExportFigure, FormatByTheEndOfTheNameInAnyCase) {
  const struct {
    const char* path;
    std::optional<ExportFormat> format;
  } cases[] = {
      {"a/b.svg", ExportFormat::svg},
      {"B.PdF", ExportFormat::pdf},
      {"x.y.png", ExportFormat::png},
      {".gif", std::nullopt},  // a hidden file named gif, without extension
      {"gif", std::nullopt},
      {"a.svg.txt", std::nullopt},
      {"a.vectors.json", ExportFormat::vectorsJson},
      {"out/B.Vectors.JSON", ExportFormat::vectorsJson},
      {"x.y.csv", ExportFormat::csv},
      {"T.CSV", ExportFormat::csv},
      {"a.json", std::nullopt},
      {"vectors.json", std::nullopt},
      {"dir/.vectors.json", std::nullopt},
      {"a.csv/b", std::nullopt},
      {"a.csv.txt", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(exportFormatFor(c.path), c.format) << c.path;
}

// A stream that takes no more (/dev/full) is told as the reason, in every format and in the
// growth's drawings, not as the drawing library's own words.
TEST(ExportFigure, TheDrawingTellsWhyTheStreamTookNoMore) {
  const ComputedFigure figure = snowflakeFigure();
  const std::vector<GrowthStep> steps =
      figureGrowth(testing::kochElement, testing::triangleContour, 2);
  const GrowthLayout layout = growthLayout(steps, 640, 480, false);
  const struct {
    const char* name;
    // One type for lambdas of different types. They refer to the figure, steps and layout above,
    // which outlive the loop.
    std::function<void(std::FILE*)> draw;
  } cases[] = {
      {"svg",
       [&](std::FILE* out) {
         drawing.drawPicture(out, ExportFormat::svg, figure, frameView(640, 480), {});
       }},
      {"pdf",
       [&](std::FILE* out) {
         drawing.drawPicture(out, ExportFormat::pdf, figure, frameView(640, 480), {});
       }},
      {"png",
       [&](std::FILE* out) {
         drawing.drawPicture(out, ExportFormat::png, figure, frameView(640, 480), {});
       }},
      {"gif",
       [&](std::FILE* out) { drawing.drawAnimation(out, ExportFormat::gif, figure, {}, 2, 1); }},
      {"growth svg",
       [&](std::FILE* out) { drawing.drawGrowthPicture(out, ExportFormat::svg, layout, {}); }},
      {"growth png",
       [&](std::FILE* out) { drawing.drawGrowthPicture(out, ExportFormat::png, layout, {}); }},
      {"growth gif",
       [&](std::FILE* out) { drawing.drawGrowthAnimation(out, ExportFormat::gif, steps, {}); }},
  };
  for (const auto& c : cases) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    // Skips the whole test where the system has no such device.
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    std::setvbuf(full, nullptr, _IONBF, 0);  // each write goes to the device, and fails there
    try {
      c.draw(full);
      ADD_FAILURE() << c.name << ": drawn";
    } catch (const StreamWriteError& error) {
      // ENOSPC is what a write to /dev/full fails with; finding it here shows that the cause
      // passed through the drawing library unchanged.
      EXPECT_EQ(error.error(), ENOSPC) << c.name;
    }
    std::fclose(full);
  }
}

}  // namespace
}  // namespace fraktalas

namespace fraktalas {
namespace {

// README's table of what each extension writes names every format of the table and no other.
TEST(ExportFormats, ReadmesTableNamesEveryFormat) {
  std::ifstream in(FRAKTALAS_README);
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string text = readme.str();
  const auto start = text.find("\n| extension | what is written |\n");
  ASSERT_NE(start, std::string::npos);
  // Runs to the first blank line, or to the end of the text if there is none, as substr cuts the
  // count. The newline at the start is kept because the row pattern begins with one.
  const std::string table = text.substr(start, text.find("\n\n", start) - start);
  std::set<std::string> named;
  // Only the first cell of a row is read, and in it names between backticks that start with a dot.
  // The heading row matches as a row too but has no such name, so it adds nothing.
  const std::regex row("\n\\| ([^|]*) \\|"), extension("`(\\.[a-z.]+)`");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row);
       it != std::sregex_iterator(); ++it) {
    // A copy with a name, since the inner iterators point into it; one cell may hold several
    // extensions.
    const std::string cell = (*it)[1];
    for (auto e = std::sregex_iterator(cell.begin(), cell.end(), extension);
         e != std::sregex_iterator(); ++e)
      named.insert((*e)[1]);
  }
  const std::vector<std::string> formats = extensionsWith(FormatFeature::any);
  // Compared as sets, so the order of the rows is free, while a format lacking in the README and
  // one lacking in the program both fail.
  EXPECT_EQ(named, std::set<std::string>(formats.begin(), formats.end()));
}

}  // namespace
}  // namespace fraktalas
