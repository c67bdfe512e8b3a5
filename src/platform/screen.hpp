// The 640x480 16-colour picture as the program sees it: one attribute byte per pixel, a palette
// of 6-bit components, the 80x30 text grid over it and the current graphics point. All drawing
// goes through here; it knows nothing of windows or input. Every primitive clips to the screen,
// whatever the coordinates (huge, infinite or NaN), and rounds reals half to even. Colours are
// taken by their low four bits (17 draws as 1, -1 as 15).
#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace fraktalas {

struct Rgb6 {
  std::uint8_t red = 0, green = 0, blue = 0;  // each 0..63
  bool operator==(const Rgb6&) const = default;
};

inline long roundHalfEven(double v);

enum class PutMode { replace, invertedReplace, andMode, orMode, xorMode };

class Screen {
 public:
  static constexpr int width = 640;
  static constexpr int height = 480;
  static constexpr int textColumns = 80;
  static constexpr int textRows = 30;
  static constexpr int cellWidth = 8;
  static constexpr int cellHeight = 16;
  // Line end points within this range are rasterised as they are; beyond it the real segment is
  // first clipped to a box a little larger than the screen.
  static constexpr double safeCoordinate = 1e6;

  using Pixels = std::array<std::uint8_t, width * height>;

  Screen();

  // Graphics mode: all black, default palette, text cursor home, text colour 15.
  void setGraphicsMode();
  // All pixels 0; text cursor to row 1, column 1. Costs nothing when no pixel changed since the
  // screen was last all 0.
  void clearScreen();

  void setTextColour(int colour);
  void setTextCursor(int row, int column);  // both 1-based, clamped to the grid
  // Paints every character's whole cell: glyph in the text colour, the rest 0. Runs past column
  // 80 wrap to the next row; a line end (or wrap) below row 30 scrolls the screen up one text row.
  void printText(std::string_view text, bool lineEnd);
  // setTextCursor, then printText without a line end.
  void printAt(int row, int column, std::string_view text);
  // Sign character (space or '-'), the digits, one space, then a line end.
  void printNumber(std::int16_t n);

  void drawLine(double x1, double y1, double x2, double y2, int colour);  // both end points
  void drawLineTo(double x2, double y2, int colour);  // from the current graphics point
  // Lines one after another, line i in colours[i] (as many colours as lines): the pixels and the
  // current point that drawLine for each in turn would leave. For a figure's thousands of short
  // lines the revision counts the pixels written, changed or not, which spares reading each one,
  // and a line that starts, bit for bit, at the last end rounded (as a figure's lines mostly start
  // where the line before ends) takes that rounding.
  // Defined in platform/private/screen_raster.hpp, which a file that calls it includes.
  template <class Segment>
  void drawLines(std::span<const Segment> segments, std::span<const int> colours);
  void drawBox(double x1, double y1, double x2, double y2, int colour);  // corners included
  void fillBox(double x1, double y1, double x2, double y2, int colour);
  void setPixel(double x, double y, int colour);
  // Fills (left, top)-(right, bottom), corners included, with a tile of attributes (rows of
  // `columns` pixels) laid again and again from (left, top) on.
  void fillTiled(long left, long top, long right, long bottom, long columns,
                 std::span<const std::uint8_t> tile);
  // The pixels that a line drawn through it leaves as they are: those of a band of whole screen
  // rows from row `top` down (the picture, `width` attributes a row) that do not hold `open`.
  // Off the band every pixel is drawn.
  struct Stencil {
    long top = 0;
    std::span<const std::uint8_t> picture;
    std::uint8_t open = 0;
  };
  // drawLineTo, but the pixels that the stencil covers keep what they hold.
  void drawLineToThrough(double x2, double y2, int colour, const Stencil& stencil);
  void moveTo(double x, double y);
  int getPixel(double x, double y) const;  // 0..15, or -1 outside the screen

  // Circle, arc (start/end in radians, |angle| <= 2 pi, counter-clockwise on the screen,
  // start > end passes through 0) and ellipse (aspect <= 1: radius across, radius x aspect up
  // and down; otherwise radius up and down, radius / aspect across). Angles count by their size
  // and at most 2 pi; on an ellipse they are those of the circle before it is squashed. Leaves
  // the current point at the centre.
  void drawCircle(double x, double y, double radius, int colour, std::optional<double> start = {},
                  std::optional<double> end = {}, std::optional<double> aspect = {});

  // Bytes that saveRect needs for a rectangle of w x h pixels (a 4-byte header, then the rows
  // at 4 bits a pixel, each row padded to a whole byte); 0 when w or h is not positive. The
  // header holds the width and then the height, 16 bits little-endian each; of two pixels in a
  // byte the left one is in the high half.
  static std::size_t rectBytes(int w, int h);
  // Saves (x1, y1)-(x2, y2), corners included, which must lie wholly on the screen and fit the
  // buffer; returns false (saving nothing) otherwise.
  bool saveRect(double x1, double y1, double x2, double y2, std::span<std::byte> buffer) const;
  // Puts a saved image with its top-left at (x, y); the image must lie wholly on the screen and
  // the buffer must hold a valid image, otherwise nothing is drawn and false is returned.
  bool putRect(double x, double y, std::span<const std::byte> buffer, PutMode mode);

  // colour = red + 256 x green + 65536 x blue, each 0..63 (a larger component counts as 63). An
  // attribute outside 0..15 or a negative colour changes nothing.
  void setPaletteEntry(int attribute, long colour);
  void resetPalette();
  static const std::array<Rgb6, 16>& defaultPalette();

  // Read-only views for back ends and tests.
  std::uint8_t at(int x, int y) const {
    return (*pixels_)[static_cast<std::size_t>(y) * width + x];
  }
  const Pixels& pixels() const { return *pixels_; }
  const std::array<Rgb6, 16>& palette() const { return palette_; }
  int textRow() const { return textRow_; }
  int textColumn() const { return textColumn_; }
  int textColour() const { return textColour_; }
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  // Counts every change of pixels or palette, so that a back end can skip unchanged frames.
  std::uint64_t revision() const { return revision_; }
  // No pixel changed since the screen was last cleared: every pixel is 0.
  bool blank() const { return revision_ - paletteChanges_ == blankAt_; }

 private:
  void plot(long x, long y, int colour);
  enum class Counting { changes, writes };
  // Which pixels a line may write: all of them, or those a stencil leaves open.
  struct EveryPixel {
    static constexpr bool all = true;
  };
  struct StencilGate;
  // The line rasteriser's parts, inline for the one-pixel lines that make up most of a fine figure:
  // they live in platform/private/screen_raster.hpp, with drawLines, so that a change to them
  // rebuilds only the files that draw through them.
  template <Counting counting, class Gate = EveryPixel>
  std::uint64_t lineChanges(double x1, double y1, double x2, double y2, int colour, Gate gate = {});
  static bool withinSafeRange(double x1, double y1, double x2, double y2);
  static bool withinSafeRange(double x, double y);
  static bool sameBits(float a, float b);
  template <Counting counting, class Gate>
  std::uint64_t clippedLineChanges(double x1, double y1, double x2, double y2, int colour,
                                   Gate gate);
  template <Counting counting, class Gate>
  std::uint64_t roundedLineChanges(double x1, double y1, double x2, double y2, int colour,
                                   Gate gate);
  template <Counting counting, class Gate>
  std::uint64_t pixelLineChanges(long px1, long py1, long px2, long py2, int colour, Gate gate);
  template <Counting counting>
  std::uint64_t plotChanges(long x, long y, int colour);
  static long roundSafe(double v);
  void printCharacter(char c);
  void newLine();
  void scrollUp();
  template <Counting counting, class Gate>
  std::uint64_t rasterLine(long x1, long y1, long x2, long y2, int colour, Gate gate);
  void plotArcPoint(double cx, double cy, double dx, double dy, double rx, double ry, double start,
                    double end, int colour);

  // Set after a character in column 80: the next character goes to the next row, a line end
  // just ends this one.
  bool wrapPending_ = false;

  // The picture from calloc, which creates it all 0 without writing it: a page is first touched
  // where something is drawn on it. Copies copy the picture.
  class PixelStore {
   public:
    PixelStore();
    PixelStore(const PixelStore& other) : PixelStore() { *memory_ = *other.memory_; }
    PixelStore& operator=(const PixelStore& other) {
      *memory_ = *other.memory_;
      return *this;
    }
    Pixels& operator*() const { return *memory_; }
    Pixels* operator->() const { return memory_.get(); }

   private:
    struct Free {
      void operator()(Pixels* pixels) const { std::free(pixels); }
    };
    std::unique_ptr<Pixels, Free> memory_;
  };

  static constexpr int attribute(int colour) { return colour & 15; }

  PixelStore pixels_;
  std::array<Rgb6, 16> palette_{};
  int textRow_ = 1;
  int textColumn_ = 1;
  int textColour_ = 15;
  double currentX_ = 0;
  double currentY_ = 0;
  std::uint64_t revision_ = 0;
  std::uint64_t paletteChanges_ = 0;  // of the revision: the rest counts changes of pixels
  std::uint64_t blankAt_ = 0;         // changes of pixels when all pixels were last 0
};

// Rounds a real to the nearest integer, halves to even; NaN gives 0 and values beyond the range
// of long are clamped into it. Inline and with no processor's rounding instruction: the line
// rasteriser rounds four reals a line. Adding and taking away 2^52 with the sign of v leaves v
// rounded to an integer by the addition itself (round to nearest, ties to even), where doubles
// are evaluated in their own precision; elsewhere the remainder after truncation decides.
inline long roundHalfEven(double v) {
  if (v != v) return 0;
  constexpr double limit = sizeof(long) >= 8 ? 4e18 : 2e9;
  v = v < -limit ? -limit : (v > limit ? limit : v);
#if FLT_EVAL_METHOD == 0
  constexpr double fractionless = 4503599627370496.0;  // 2^52: from here on every double is whole
  const double shift = std::copysign(fractionless, v);
  return static_cast<long>(std::fabs(v) < fractionless ? (v + shift) - shift : v);
#else
  const long whole = static_cast<long>(v);
  const double rest = v - static_cast<double>(whole);
  const long odd = whole & 1;
  return whole + (static_cast<long>(rest > 0.5) | (odd & static_cast<long>(rest == 0.5))) -
         (static_cast<long>(rest < -0.5) | (odd & static_cast<long>(rest == -0.5)));
#endif
}

}  // namespace fraktalas
