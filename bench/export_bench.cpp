// Exporting the full figure of full_figure.hpp in each format, and as a plotter SVG and a GIF at
// 1280x960. Each export draws it and writes the file whole (temporary file, sync, rename) in the
// system's temporary folder. The size of the file written is reported as "bytes".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_files.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "full_figure.hpp"

namespace fraktalas::bench {
namespace {

// Splits the cost of an export in two: BM_ComputeFullFigure times the computation alone, while
// exportFull times drawing and writing a figure computed beforehand. The four format benchmarks
// share exportFull and differ only in the extension they pass, so their times and byte counts
// compare directly.
const InProcessDrawing drawing;

void BM_ComputeFullFigure(benchmark::State& state) {
  BenchProgram b;
  setFullDesign(b.state(), state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(computeFigure(b.state()).lines.data());
  // Computes the figure once more, after the timed loop, because the loop keeps none of its
  // results.
  state.counters["lines"] = static_cast<double>(computeFigure(b.state()).lines.size());
}
BENCHMARK(BM_ComputeFullFigure)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

void exportFull(benchmark::State& state, const char* extension, ExportSettings settings) {
  const ComputedFigure& figure = fullFigure(state.range(0));
  const ExportedFigure exported{{}, figure};
  const std::string path = benchFile(extension);
  for (auto _ : state) exportFigure(drawing, exported, path, settings);
  state.counters["lines"] = static_cast<double>(figure.lines.size());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_ExportFullPng(benchmark::State& state) { exportFull(state, ".png", {}); }
void BM_ExportFullSvg(benchmark::State& state) { exportFull(state, ".svg", {}); }
void BM_ExportFullPdf(benchmark::State& state) { exportFull(state, ".pdf", {}); }
void BM_ExportFullGif(benchmark::State& state) { exportFull(state, ".gif", {}); }
// The plotter's polylines (joined, then ordered by the nearest end) and the 1280x960 GIF drawn
// again at its size.
void BM_ExportFullPlotterSvg(benchmark::State& state) {
  ExportSettings settings;
  settings.plotter = true;
  exportFull(state, ".svg", settings);
}
void BM_ExportFullGifAt1280(benchmark::State& state) {
  ExportSettings settings;
  settings.width = 1280;
  exportFull(state, ".gif", settings);
}
BENCHMARK(BM_ExportFullPlotterSvg)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ExportFullGifAt1280)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ExportFullPng)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ExportFullSvg)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ExportFullPdf)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ExportFullGif)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace fraktalas::bench
