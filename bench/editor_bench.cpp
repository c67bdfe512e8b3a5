// The element editor's costs: the full rebuild after every command, and one poll of the wait
// with its 20 wandering dots.
#include <benchmark/benchmark.h>

#include <string>

#include "app/session/editor_screen.hpp"
#include "backends/headless/headless_backend.hpp"
#include "core/program.hpp"
#include "editor/editor_field.hpp"
#include "editor/vector_input.hpp"

namespace {

using namespace fraktalas;

struct Editor {
  explicit Editor(const std::string& script)
      : backend(parseScript(script, "bench"), HeadlessBackend::defaultStartSeconds + 0.5) {}
  Screen screen;
  HeadlessBackend backend;
  Services services{screen, backend};
  Program program{screen, services};
};

// A full element of 50 arrows on the rebuilt screen.
void rebuildWithFiftyArrows(benchmark::State& state) {
  Editor editor("");
  editor.program.state.cellSize = 20;
  for (int i = 1; i <= maxElementVectors; ++i) {
    const float a = static_cast<float>(10 + 20 * (i % 22));
    editor.program.state.element[i] = {a, 450 - a, 30, 430};
  }
  editor.program.state.elementCount = maxElementVectors;
  for (auto _ : state) redrawEditor(editor.program);
  benchmark::DoNotOptimize(editor.screen.pixels().data());
}
BENCHMARK(rebuildWithFiftyArrows)->Unit(benchmark::kMillisecond);

// The field alone: 484 cells, each a fill, five scribbles and the rings.
void elementGrid(benchmark::State& state) {
  Editor editor("");
  editor.program.state.cellSize = 20;
  for (auto _ : state) drawElementGrid(editor.program);
  benchmark::DoNotOptimize(editor.screen.pixels().data());
}
BENCHMARK(elementGrid)->Unit(benchmark::kMicrosecond);

constexpr int pollsPerWait = 10000;

// Without the back end's pacing: the program's own share of a poll.
void waitPollWithDots(benchmark::State& state) {
  const std::string script =
      "move 200 200\nwait " + std::to_string(pollsPerWait) + "\ndown right\nwait 1";
  for (auto _ : state) {
    state.PauseTiming();
    Editor editor(script);
    editor.program.state.cellSize = 20;
    redrawEditor(editor.program);
    float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
    std::string key;
    state.ResumeTiming();
    inputVector(editor.program, buttons, key, x1, y1, x2, y2, 22, 22, done);
  }
  state.SetItemsProcessed(state.iterations() * pollsPerWait);
}
BENCHMARK(waitPollWithDots)->Unit(benchmark::kMillisecond);

}  // namespace
