#include "files/drawing/banded_pixels.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/parallel_parts.hpp"

namespace fraktalas {

namespace {

// A thread starts in about a twentieth of a millisecond; this many lines take Cairo a few.
constexpr std::size_t linesWorthAThread = 20000;
// Bands of unequal work even out when each thread takes several in turn.
constexpr int bandsPerThread = 2;
// The fewest rows a band has.
constexpr int bandRows = 8;
// How far beyond a line's ends its pixels may change: half its width for its ends and joins, and
// a pixel and more for the antialiasing.
constexpr double reachBeyondWidth = 2;
// The rows drawn above and below a band and then left, at least (drawBand).
constexpr int bandMargin = 2;

constexpr std::uint32_t noLine = std::numeric_limits<std::uint32_t>::max();

// A line that comes within reach of a band, with what the band needs to draw it in the path that
// one image of the whole picture would draw it in.
struct Item {
  std::uint32_t line;
  std::uint32_t previous;  // the line placed before it in the figure; noLine for none
  std::uint32_t run;       // the runs of one look begun in its chunk up to it
  bool joined;             // in the run of the line before it and starting where that one ends
};

// Rows from top to bottom, in the picture's pixels; none while top is above bottom.
struct Span {
  double top = std::numeric_limits<double>::infinity();
  double bottom = -std::numeric_limits<double>::infinity();
};

struct Placed {
  std::uint32_t line;
  OutputSegment segment;
  LineLook look;
};

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

// One pattern for each colour a band draws in: cairo_set_source_rgb makes a pattern for every
// run, from a pool that all threads share.
class SolidSources {
 public:
  SolidSources() = default;
  SolidSources(const SolidSources&) = delete;
  SolidSources& operator=(const SolidSources&) = delete;
  ~SolidSources() {
    for (const auto& [colour, pattern] : patterns_) cairo_pattern_destroy(pattern);
  }
  cairo_pattern_t* of(Rgb8 colour) {
    for (const auto& [known, pattern] : patterns_)
      if (known == colour) return pattern;
    cairo_pattern_t* pattern =
        cairo_pattern_create_rgb(colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    patterns_.emplace_back(colour, pattern);
    return pattern;
  }

 private:
  std::vector<std::pair<Rgb8, cairo_pattern_t*>> patterns_;
};

class BandDrawing {
 public:
  BandDrawing(const ComputedFigure& figure, const FigureView& view, const LineLooks& looks,
              LineStyle style, int bands, int threads)
      : figure_(figure),
        view_(view),
        looks_(looks),
        style_(style),
        bands_(std::clamp(bands, 1, std::max(view.height, 1))),
        threads_(std::max(threads, 1)),
        rows_((view.height + bands_ - 1) / bands_) {}

  std::vector<std::uint32_t> draw() {
    if (figure_.lines.size() >= noLine) throw std::runtime_error("too many lines to draw");
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(view_.width) *
                                      static_cast<std::size_t>(view_.height));
    bins_.assign(static_cast<std::size_t>(threads_),
                 std::vector<std::vector<Item>>(static_cast<std::size_t>(bands_)));
    spans_.assign(static_cast<std::size_t>(threads_),
                  std::vector<Span>(static_cast<std::size_t>(bands_)));
    runsBegun_.assign(static_cast<std::size_t>(threads_), 0);
    inParallel(threads_, [&](int chunk) { bin(chunk); });
    runsBefore_.assign(runsBegun_.size(), 0);
    for (std::size_t c = 1; c < runsBegun_.size(); ++c)
      runsBefore_[c] = runsBefore_[c - 1] + runsBegun_[c - 1];
    std::atomic<int> nextBand{0};
    inParallel(threads_, [&](int) {
      for (int band; (band = nextBand.fetch_add(1)) < bands_;) drawBand(band, pixels.data());
    });
    return pixels;
  }

 private:
  std::optional<Placed> placed(std::size_t i) const {
    const FigureLine& line = figure_.lines[i];
    const auto segment = view_.place(line.vector);
    if (!segment) return std::nullopt;
    return Placed{static_cast<std::uint32_t>(i), *segment, looks_.of(i, line)};
  }

  // The lines of one chunk of the figure, each put in the bands it reaches. The line placed
  // before the chunk's first is looked for before the chunk.
  void bin(int chunk) {
    const std::size_t count = figure_.lines.size();
    const auto c = static_cast<std::size_t>(chunk), chunks = static_cast<std::size_t>(threads_);
    const std::size_t begin = count * c / chunks, end = count * (c + 1) / chunks;
    std::optional<Placed> before;
    for (std::size_t i = begin; i-- > 0 && !before;) before = placed(i);
    std::uint32_t run = 0;
    std::vector<std::vector<Item>>& bins = bins_[c];
    for (std::size_t i = begin; i < end; ++i) {
      const std::optional<Placed> now = placed(i);
      if (!now) continue;
      const bool newRun = !before || now->look != before->look;
      if (newRun) ++run;
      const bool joined =
          !newRun && now->segment.x1 == before->segment.x2 && now->segment.y1 == before->segment.y2;
      const Item item{now->line, before ? before->line : noLine, run, joined};
      const double reach = now->look.width / 2 + reachBeyondWidth;
      const OutputSegment& s = now->segment;
      const Span span{std::min(s.y1, s.y2) - reach, std::max(s.y1, s.y2) + reach};
      for (int band = bandAt(span.top - bandMargin); band <= bandAt(span.bottom + bandMargin);
           ++band) {
        bins[static_cast<std::size_t>(band)].push_back(item);
        Span& rows = spans_[c][static_cast<std::size_t>(band)];
        rows = {std::min(rows.top, span.top), std::max(rows.bottom, span.bottom)};
      }
      before = now;
    }
    runsBegun_[c] = run;
  }

  int bandAt(double y) const {
    return static_cast<int>(std::clamp(std::floor(y / rows_), 0.0, double(bands_ - 1)));
  }

  // The band's rows as a Cairo image of their own, moved up to its top, and above and below them
  // the rows of the picture that its lines reach: Cairo cuts a line's edges at its image's edge
  // and follows them from there, a little differently from where they begin, so that a line cut
  // there would change the band's pixels a little.
  void drawBand(int band, std::uint32_t* pixels) const {
    const int top = band * rows_, rows = std::min(rows_, view_.height - top);
    if (rows <= 0) return;
    Span reached{double(top - bandMargin), double(top + rows + bandMargin)};
    for (const std::vector<Span>& chunk : spans_)
      reached = {std::min(reached.top, chunk[static_cast<std::size_t>(band)].top),
                 std::max(reached.bottom, chunk[static_cast<std::size_t>(band)].bottom)};
    const int from = static_cast<int>(std::max(std::floor(reached.top), 0.0));
    const int to = static_cast<int>(std::min(std::ceil(reached.bottom), double(view_.height)));
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, view_.width, to - from);
    cairo_t* context = cairo_create(surface);
    setColour(context, {0, 0, 0});
    cairo_paint(context);
    cairo_translate(context, 0, -from);
    setLineStyle(context, style_);
    strokeItems(context, band);
    const cairo_status_t status = cairo_status(context);
    cairo_destroy(context);
    cairo_surface_flush(surface);
    if (status == CAIRO_STATUS_SUCCESS && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      const unsigned char* data = cairo_image_surface_get_data(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      for (int y = top; y < top + rows; ++y)
        std::memcpy(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(view_.width),
                    data + static_cast<std::ptrdiff_t>(y - from) * stride,
                    static_cast<std::size_t>(view_.width) * 4);
    }
    const cairo_status_t made = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    check(made);
    check(status);
  }

  // The band's lines as drawFigureLines strokes them: a path for each run of one look, the lines
  // that follow each other joined; a line whose neighbour this band leaves out starts a path of
  // its own, which changes nothing within reach of the band.
  void strokeItems(cairo_t* context, int band) const {
    SolidSources sources;
    std::int64_t run = -1;
    std::uint32_t last = noLine;
    for (std::size_t c = 0; c < bins_.size(); ++c) {
      for (const Item& item : bins_[c][static_cast<std::size_t>(band)]) {
        const std::int64_t global = runsBefore_[c] + item.run;
        const Placed now = *placed(item.line);
        bool move = !item.joined || item.previous != last;
        if (global != run) {
          if (run >= 0) cairo_stroke(context);
          cairo_set_source(context, sources.of(now.look.colour));
          cairo_set_line_width(context, now.look.width);
          run = global;
          move = true;
        }
        if (move) cairo_move_to(context, now.segment.x1, now.segment.y1);
        cairo_line_to(context, now.segment.x2, now.segment.y2);
        last = item.line;
      }
    }
    if (run >= 0) cairo_stroke(context);
  }

  const ComputedFigure& figure_;
  const FigureView& view_;
  const LineLooks& looks_;
  LineStyle style_;
  int bands_, threads_, rows_;
  std::vector<std::vector<std::vector<Item>>> bins_;  // by chunk, then by band
  std::vector<std::vector<Span>> spans_;              // the rows their lines reach, likewise
  std::vector<std::uint32_t> runsBegun_;
  std::vector<std::int64_t> runsBefore_;
};

}  // namespace

std::vector<std::uint32_t> bandedPixels(const ComputedFigure& figure, const FigureView& view,
                                        const LineLooks& looks, LineStyle style, int bands,
                                        int threads) {
  return BandDrawing(figure, view, looks, style, bands, threads).draw();
}

BandCut bandCutFor(std::size_t lines, int height) {
  const auto byWork = static_cast<int>(std::min<std::size_t>(lines / linesWorthAThread, 1024));
  const int threads = std::clamp(byWork, 1, usableCores());
  if (threads == 1) return {};
  return {std::clamp(threads * bandsPerThread, 1, std::max(height / bandRows, 1)), threads};
}

}  // namespace fraktalas
