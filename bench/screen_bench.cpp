// Drawing speed of the screen primitives the fractal and the dialogs use most.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/screen.hpp"

namespace {

using fraktalas::Screen;

// A finished fractal is drawn as up to 5094 short lines.
void fractalOfLines(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    for (int i = 0; i < 5094; ++i) {
      // The multipliers scatter the starts over the screen, and the ends lie at most 11 across and
      // 8 down from them. For i = 20 the line runs from (100, 380) to (109, 375) in colour 6.
      // Colours stay within 1 to 15.
      const double x = (i * 37) % 640, y = (i * 91) % 480;
      s.drawLine(x, y, x + (i % 23) - 11, y + (i % 17) - 8, i % 15 + 1);
    }
  }
  benchmark::DoNotOptimize(s.pixels().data());
}
BENCHMARK(fractalOfLines);

void lineFarOffScreen(benchmark::State& state) {
  Screen s;
  // The line has slope 0.75 through (0, 0), so it crosses the 640 by 480 screen from corner to
  // corner although its ends are far beyond the range of an int.
  for (auto _ : state) s.drawLine(-1e300, -7.5e299, 1e300, 7.5e299, 4);
  benchmark::DoNotOptimize(s.pixels().data());
}
BENCHMARK(lineFarOffScreen);

void wholeScreenFill(benchmark::State& state) {
  Screen s;
  int colour = 0;
  // The colour changes with every fill, so no round repeats the one before.
  for (auto _ : state) s.fillBox(0, 0, 639, 479, ++colour);
  benchmark::DoNotOptimize(s.pixels().data());
}
BENCHMARK(wholeScreenFill);

void circleOfRadiusTen(benchmark::State& state) {
  Screen s;
  for (auto _ : state) s.drawCircle(320, 240, 10, 14, 4, 5.4);
  benchmark::DoNotOptimize(s.pixels().data());
}
BENCHMARK(circleOfRadiusTen);

void saveAndPutDialog(benchmark::State& state) {
  Screen s;
  // Both corners count: 385 - 160 + 1 = 226 wide and 255 - 180 + 1 = 76 high. Allocated once,
  // outside the timing.
  std::vector<std::byte> buffer(Screen::rectBytes(226, 76));
  for (auto _ : state) {
    s.saveRect(160, 180, 385, 255, buffer);
    s.putRect(160, 180, buffer, fraktalas::PutMode::xorMode);
  }
  benchmark::DoNotOptimize(buffer.data());
}
BENCHMARK(saveAndPutDialog);

void screenfulOfText(benchmark::State& state) {
  Screen s;
  // Nothing clears the screen between rounds, so later rounds print on from where the last one
  // ended.
  for (auto _ : state) {
    for (int row = 0; row < 30; ++row)
      s.printText("Dabar iteracijus skaicius yra 3, o vektoriu skaicius ne daugiau.", true);
  }
  benchmark::DoNotOptimize(s.pixels().data());
}
BENCHMARK(screenfulOfText);

}  // namespace
