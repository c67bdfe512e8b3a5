// The growth (--growth) of the full figure's design as an SVG beside two floors, in rounds that
// take the three in turn (ABC, BCA, CAB, ...):
// - the plain export of the design (--export OUT.svg), which grows and draws the finished figure
//   once: the growth draws 382,250 vectors for its 254,700;
// - a plain Cairo program that draws the growth's own lines: every pass's segments, already placed
//   in their panels and coloured before it is timed, stroked onto an SVG surface in runs of one
//   colour (a segment that starts where the one before ended continues the path), each panel
//   clipped and moved to its place, the labels in sans-serif, the file written whole (temporary
//   file, flush, sync, rename). It writes the same bytes as the growth (checked first, but for
//   the numbers Cairo gives its surfaces, which count the process's surfaces), so what
//   the growth takes beyond it is the growth's own: reading the design, growing the passes,
//   placing and colouring the lines.
// Both commands run as the command line runs them, from reading the design file on. Reported:
// the medians of the three (growth_ms, plain_ms, floor_ms), the growth over each floor and the
// drawing floor over the plain export, and the bytes of the growth and of the plain SVG.
#include <benchmark/benchmark.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/export_command.hpp"
#include "app/session/design_state.hpp"
#include "bench_files.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/export_palette.hpp"
#include "files/growth_layout.hpp"
#include "full_figure.hpp"
#include "platform/file_writer.hpp"
#include "platform/screen.hpp"

namespace fraktalas::bench {
namespace {

const InProcessDrawing drawing;

int exportCommand(std::vector<std::string_view> arguments) {
  return runExportCommand(arguments, drawing);
}

// One path of one colour: its points, a new subpath where move is set.
struct FloorPoint {
  double x, y;
  bool move;
};
struct FloorRun {
  Rgb8 colour;
  std::vector<FloorPoint> points;
};
struct FloorPanel {
  double left, top, width, height, lineWidth;
  std::vector<FloorRun> runs;
  std::string label;
  double labelX, labelY;
};

// The growth's lines in their panels, as the export's default settings colour them (the screen's
// colours standing out on black) on a 640x480 page.
std::vector<FloorPanel> floorPanels(const std::vector<GrowthStep>& steps) {
  const GrowthLayout layout = growthLayout(steps, Screen::width, Screen::height, false);
  const auto colours = screenColours(ExportPalette::screen, ExportBackground::black);
  std::vector<FloorPanel> panels;
  for (const GrowthPanel& p : layout.panels) {
    FloorPanel panel{p.left, p.top,   p.width,  p.height, p.view.lineWidth,
                     {},     p.label, p.labelX, p.labelY};
    for (const FigureLine& line : p.figure->lines) {
      const auto segment = p.view.place(line.vector);
      if (!segment) continue;
      const Rgb8 colour = colours[line.colour & 15];
      if (panel.runs.empty() || panel.runs.back().colour != colour)
        panel.runs.push_back({colour, {}});
      std::vector<FloorPoint>& points = panel.runs.back().points;
      if (points.empty() || points.back().x != segment->x1 || points.back().y != segment->y1)
        points.push_back({segment->x1, segment->y1, true});
      points.push_back({segment->x2, segment->y2, false});
    }
    panels.push_back(std::move(panel));
  }
  return panels;
}

void colour(cairo_t* c, Rgb8 rgb) {
  cairo_set_source_rgb(c, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

cairo_status_t writeTo(void* file, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

void drawLabel(cairo_t* c, const FloorPanel& panel, double size) {
  cairo_set_font_size(c, size);
  cairo_text_extents_t extents;
  cairo_text_extents(c, panel.label.c_str(), &extents);
  const double room = panel.width * 0.95;
  if (extents.x_advance > room) {
    cairo_set_font_size(c, size * room / extents.x_advance);
    cairo_text_extents(c, panel.label.c_str(), &extents);
  }
  cairo_move_to(c, panel.labelX - extents.x_advance / 2, panel.labelY);
  cairo_show_text(c, panel.label.c_str());
}

void drawPanels(cairo_t* c, const std::vector<FloorPanel>& panels, double labelSize) {
  colour(c, expand(Screen::defaultPalette()[0]));
  cairo_paint(c);
  for (const FloorPanel& panel : panels) {
    cairo_save(c);
    cairo_rectangle(c, panel.left, panel.top, panel.width, panel.height);
    cairo_clip(c);
    cairo_translate(c, panel.left, panel.top);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    for (const FloorRun& run : panel.runs) {
      colour(c, run.colour);
      cairo_set_line_width(c, panel.lineWidth);
      for (const FloorPoint& point : run.points)
        (point.move ? cairo_move_to : cairo_line_to)(c, point.x, point.y);
      cairo_stroke(c);
    }
    cairo_restore(c);
  }
  cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  colour(c, expand(Screen::defaultPalette()[7]));
  for (const FloorPanel& panel : panels) drawLabel(c, panel, labelSize);
}

// The fonts let go at the end, as a process of its own would find them again.
void writeFloorSvg(const std::string& path, const std::vector<FloorPanel>& panels,
                   double labelSize) {
  const std::string temporary = path + ".part";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + temporary);
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(writeTo, out, Screen::width, Screen::height);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_t* c = cairo_create(surface);
  drawPanels(c, panels, labelSize);
  cairo_destroy(c);
  cairo_surface_finish(surface);
  const bool failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  cairo_debug_reset_static_data();
  FcFini();
  std::fflush(out);
  ::fsync(fileno(out));
  std::fclose(out);
  if (failed) throw std::runtime_error("cairo could not write " + temporary);
  std::filesystem::rename(temporary, path);
}

// The SVG with Cairo's surface numbers left out: they count the surfaces of the process.
std::string withoutSurfaceNumbers(std::string text) {
  constexpr std::string_view name = "surface";
  for (std::size_t at = text.find(name); at != text.npos; at = text.find(name, at)) {
    at += name.size();
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    text.erase(at, end - at);
  }
  return text;
}

double secondsOf(const auto& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// range(0): the element of full_figure.hpp.
void BM_GrowthBesideFloors(benchmark::State& state) {
  BenchProgram b;
  setFullDesign(b.state(), state.range(0));
  const Design design = designOf(b.state());
  const std::string designFile = benchFile(".json"), growth = benchFile("-growth.svg");
  const std::string plain = benchFile("-plain.svg"), floor = benchFile("-floor.svg");
  writeFileWhole(designFile, designToJson(design));
  const std::vector<GrowthStep> steps =
      figureGrowth(design.element, design.contour, design.iterationCount, design.kinds);
  const std::vector<FloorPanel> panels = floorPanels(steps);
  const double labelSize = growthLayout(steps, Screen::width, Screen::height, false).labelSize;
  const std::array<std::function<void()>, 3> arms = {
      [&] {
        exportCommand({"--export", growth, "--growth", designFile});
      },
      [&] {
        exportCommand({"--export", plain, designFile});
      },
      [&] { writeFloorSvg(floor, panels, labelSize); }};
  const auto removeFiles = [&] {
    for (const std::string& file : {designFile, growth, plain, floor})
      std::filesystem::remove(file);
  };
  for (const auto& arm : arms) arm();
  if (withoutSurfaceNumbers(fileContents(growth)) != withoutSurfaceNumbers(fileContents(floor))) {
    state.SkipWithError("the growth and the drawing floor wrote different files");
    removeFiles();
    return;
  }
  std::array<std::vector<double>, 3> times;
  std::size_t round = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < arms.size(); ++k) {
      const std::size_t arm = (round + k) % arms.size();
      times[arm].push_back(secondsOf(arms[arm]));
    }
    state.SetIterationTime(times[0].back());
    ++round;
  }
  const double growthTime = median(times[0]), plainTime = median(times[1]);
  const double floorTime = median(times[2]);
  state.counters["growth_ms"] = growthTime * 1e3;
  state.counters["plain_ms"] = plainTime * 1e3;
  state.counters["floor_ms"] = floorTime * 1e3;
  state.counters["over_plain"] = growthTime / plainTime;
  state.counters["over_floor"] = growthTime / floorTime;
  state.counters["floor_over_plain"] = floorTime / plainTime;
  state.counters["growth_bytes"] = static_cast<double>(std::filesystem::file_size(growth));
  state.counters["plain_bytes"] = static_cast<double>(std::filesystem::file_size(plain));
  removeFiles();
}
BENCHMARK(BM_GrowthBesideFloors)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktalas::bench
