// The exact vectors of the full figure (.csv and .vectors.json, 254,700 vectors) beside their
// floor: a plain program that writes the same CSV with std::to_chars, each coordinate's shortest
// text and each colour appended to one string, and the file whole the way the export writes it
// (a temporary file beside the target, written, flushed, synced and renamed over it). The
// figure is computed before either is timed.
//
// BM_VectorsExportBesideFloor runs an export and the floor in alternating rounds, after checking
// that the CSV export and the floor write the same bytes, and reports the medians and the best
// times of both and their ratios (export over floor).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "alternating_rounds.hpp"
#include "app/session/design_state.hpp"
#include "bench_files.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "full_figure.hpp"

namespace fraktalas::bench {
namespace {

const InProcessDrawing drawing;

template <typename Number>
void append(std::string& text, Number value) {
  char buffer[32];
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void writeFloorCsv(const std::string& path, const ComputedFigure& figure) {
  std::string text = "x1,y1,x2,y2,colour\n";
  for (const FigureLine& line : figure.lines) {
    for (float value : {line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2}) {
      append(text, value);
      text += ',';
    }
    append(text, line.colour);
    text += '\n';
  }
  const std::string temporary = path + ".part";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + temporary);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fflush(out);
  ::fsync(fileno(out));
  std::fclose(out);
  std::filesystem::rename(temporary, path);
}

// range(0): the element of full_figure.hpp; range(1): 0 for .csv, 1 for .vectors.json.
void BM_VectorsExportBesideFloor(benchmark::State& state) {
  BenchProgram b;
  setFullDesign(b.state(), state.range(0));
  const ExportedFigure figure{designOf(b.state()), fullFigure(state.range(0))};
  const std::string exported = benchFile(state.range(1) == 0 ? ".csv" : ".vectors.json");
  const std::string floor = benchFile("-floor.csv");
  exportFigure(drawing, figure, exported, {});
  writeFloorCsv(floor, figure.figure);
  if (state.range(1) == 0 && fileContents(exported) != fileContents(floor))
    state.SkipWithError("the export and the floor wrote different files");
  AlternatingRounds rounds;
  for (auto _ : state)
    rounds.round(
        state, [&] { exportFigure(drawing, figure, exported, {}); },
        [&] { writeFloorCsv(floor, figure.figure); });
  rounds.report(state, "export", "floor");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(exported));
  std::filesystem::remove(exported);
  std::filesystem::remove(floor);
}
BENCHMARK(BM_VectorsExportBesideFloor)
    ->ArgNames({"element", "json"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktalas::bench
