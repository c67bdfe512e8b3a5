// The growth (--growth) and the numbers (--info) of the full figure's design beside their floor,
// a plain export of it (--export OUT.svg): each as the command line runs it, from reading the
// design file to the file written or the text made, in alternating rounds. The growth draws every
// pass side by side, 382,250 vectors for the finished figure's 254,700, the numbers count and
// measure every pass; the floor grows and draws the finished figure once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "alternating_rounds.hpp"
#include "app/cli/export_command.hpp"
#include "app/cli/figure_numbers_text.hpp"
#include "app/session/design_state.hpp"
#include "bench_files.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "full_figure.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas::bench {
namespace {

const InProcessDrawing drawing;

int exportCommand(std::vector<std::string_view> arguments) {
  return runExportCommand(arguments, drawing);
}

// range(0): the element of full_figure.hpp; range(1): 0 for --growth, 1 for --info.
void BM_BesidePlainExport(benchmark::State& state) {
  BenchProgram b;
  setFullDesign(b.state(), state.range(0));
  const std::string design = benchFile(".json"), plain = benchFile("-plain.svg");
  const std::string growth = benchFile("-growth.svg");
  writeFileWhole(design, designToJson(designOf(b.state())));
  const auto grown = [&] {
    if (state.range(1) == 0) {
      exportCommand({"--export", growth, "--growth", design});
      return;
    }
    const Design read = readDesignFile(design);
    benchmark::DoNotOptimize(
        figureNumbersText(figureNumbers(read.element, read.contour, read.iterationCount), design));
  };
  if (exportCommand({"--export", plain, design}) != 0)
    state.SkipWithError("the plain export failed");
  AlternatingRounds rounds;
  for (auto _ : state)
    rounds.round(state, grown, [&] { exportCommand({"--export", plain, design}); });
  rounds.report(state, state.range(1) == 0 ? "growth" : "info", "plain");
  for (const std::string& file : {design, plain, growth}) std::filesystem::remove(file);
}
BENCHMARK(BM_BesidePlainExport)
    ->ArgNames({"element", "info"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktalas::bench
