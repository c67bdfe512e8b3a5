// Exporting a full figure: 50 contour vectors, each grown into 5094 vectors by a 50-vector element
// in 3 passes, 254700 lines in all. Element 0 is the zigzag (its figures shrink to short lines
// near the contour's starts), element 1 the one that never settles (long lines across the whole
// picture, the most drawing). The figure is computed once; each export draws it and writes the
// file whole (temporary file, sync, rename) in the system's temporary folder. The size of the
// file written is reported as "bytes".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/engine.hpp"
#include "engine_bench_support.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"

namespace fraktalas::bench {
namespace {

const InProcessDrawing drawing;

void setFullDesign(ProgramState& state, std::int64_t element) {
  if (element == 1)
    setUnsettledElement(state);
  else
    setZigzagElement(state, 50);
  setFanContour(state, 50);
  state.iterationCount = 3;
}

const ComputedFigure& fullFigure(std::int64_t element) {
  static const ComputedFigure figures[2] = {[] {
                                              BenchProgram b;
                                              setFullDesign(b.state(), 0);
                                              return computeFigure(b.state());
                                            }(),
                                            [] {
                                              BenchProgram b;
                                              setFullDesign(b.state(), 1);
                                              return computeFigure(b.state());
                                            }()};
  return figures[element];
}

void BM_ComputeFullFigure(benchmark::State& state) {
  BenchProgram b;
  setFullDesign(b.state(), state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(computeFigure(b.state()).lines.data());
  state.counters["lines"] = static_cast<double>(computeFigure(b.state()).lines.size());
}
BENCHMARK(BM_ComputeFullFigure)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

void exportFull(benchmark::State& state, const char* extension, ExportSettings settings) {
  const ComputedFigure& figure = fullFigure(state.range(0));
  const ExportedFigure exported{{}, figure};
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("fraktalas-bench-" + std::to_string(::getpid()) + extension))
                               .string();
  for (auto _ : state) exportFigure(drawing, exported, path, settings);
  state.counters["lines"] = static_cast<double>(figure.lines.size());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_ExportFullPng(benchmark::State& state) { exportFull(state, ".png", {}); }
void BM_ExportFullSvg(benchmark::State& state) { exportFull(state, ".svg", {}); }
void BM_ExportFullPdf(benchmark::State& state) { exportFull(state, ".pdf", {}); }
void BM_ExportFullGif(benchmark::State& state) { exportFull(state, ".gif", {}); }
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
