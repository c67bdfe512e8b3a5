// The GIF export of the full figure beside its floor: a plain giflib program that writes the same
// frames the straightforward way, every frame's pixels compressed again. The floor starts from
// the drawn pixels and the frames' colour maps and delays, all made before it is timed, and
// writes with EGifOpenFileName and EGifCloseFile, without a sync. The export draws the figure
// as well and writes its file whole (temporary file, sync, rename).
//
// BM_GifExportBesideFloor runs the two in alternating rounds after comparing their files byte
// for byte, and reports the medians and the best times of both and their ratios (export over
// floor); BM_GifPlainFloor is the floor alone.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "alternating_rounds.hpp"
#include "bench_files.hpp"
#include "files/drawing/figure_gif.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "full_figure.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas::bench {
namespace {

const InProcessDrawing drawing;

using ColourTable = std::array<GifColorType, 16>;

// What the floor is given: the screen's pixels, the box around the lit ones, the colour maps.
struct PlainFrames {
  std::vector<GifPixelType> pixels;
  int left = Screen::width, top = Screen::height, right = -1, bottom = -1;
  ColourTable screenMap{};
  std::vector<ColourTable> maps;
};

GifColorType gifColour(Rgb8 c) { return {c.red, c.green, c.blue}; }

PlainFrames plainFrames(const ComputedFigure& figure, const ExportSettings& settings) {
  auto screen = std::make_unique<Screen>();
  for (const FigureLine& line : figure.lines)
    screen->drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
  PlainFrames f;
  f.pixels.assign(screen->pixels().begin(), screen->pixels().end());
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if (screen->at(x, y) != 0) {
        f.left = std::min(f.left, x), f.right = std::max(f.right, x);
        f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
      }
  if (f.right < 0) f.left = f.top = f.right = f.bottom = 0;
  for (int k = 0; k < 16; ++k) f.screenMap[k] = gifColour(expand(Screen::defaultPalette()[k]));
  PalettePhases phases = gifStartingPhases(settings.seed.value_or(1));
  for (int n = 0; n < settings.frames.value_or(defaultGifFrames); ++n) {
    ColourTable& map = f.maps.emplace_back(f.screenMap);
    for (int k = 1; k < 16; ++k) map[k] = gifColour(expand(cycledColour(k, phases)));
    phases = nextPalettePhases(phases);
  }
  return f;
}

void need(int result, GifFileType* gif) {
  if (result == GIF_ERROR) throw std::runtime_error(GifErrorString(gif->Error));
}

void writePlainGif(const std::string& path, PlainFrames& f) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (gif == nullptr) throw std::runtime_error(GifErrorString(error));
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(16, f.screenMap.data());
  need(EGifPutScreenDesc(gif, Screen::width, Screen::height, 8, 0, map), gif);
  const GifByteType loops[] = {1, 0, 0};
  need(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif);
  need(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), gif);
  need(EGifPutExtensionBlock(gif, sizeof loops, loops), gif);
  need(EGifPutExtensionTrailer(gif), gif);
  for (int n = 0; n < static_cast<int>(f.maps.size()); ++n) {
    std::copy(f.maps[n].begin(), f.maps[n].end(), map->Colors);
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, gifFrameDelay(n),
                                       NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    need(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&control, extension)),
                          extension),
         gif);
    const int left = n == 0 ? 0 : f.left, top = n == 0 ? 0 : f.top;
    const int width = n == 0 ? Screen::width : f.right - f.left + 1;
    const int height = n == 0 ? Screen::height : f.bottom - f.top + 1;
    need(EGifPutImageDesc(gif, left, top, width, height, false, map), gif);
    for (int y = top; y < top + height; ++y)
      need(EGifPutLine(gif, &f.pixels[y * Screen::width + left], width), gif);
  }
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) == GIF_ERROR) throw std::runtime_error(GifErrorString(error));
}

void BM_GifPlainFloor(benchmark::State& state) {
  PlainFrames frames = plainFrames(fullFigure(state.range(0)), {});
  const std::string path = benchFile("-floor.gif");
  for (auto _ : state) writePlainGif(path, frames);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_GifPlainFloor)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GifExportBesideFloor(benchmark::State& state) {
  const ExportedFigure figure{{}, fullFigure(state.range(0))};
  ExportSettings exact;  // the floor writes the screen's colours as they are
  exact.palette = ExportPalette::screenExact;
  PlainFrames frames = plainFrames(figure.figure, exact);
  const std::string exported = benchFile("-export.gif"), floor = benchFile("-floor.gif");
  exportFigure(drawing, figure, exported, exact);
  writePlainGif(floor, frames);
  if (fileContents(exported) != fileContents(floor))
    state.SkipWithError("the export and the floor wrote different files");
  AlternatingRounds rounds;
  for (auto _ : state)
    rounds.round(
        state, [&] { exportFigure(drawing, figure, exported, exact); },
        [&] { writePlainGif(floor, frames); });
  rounds.report(state, "export", "floor");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(exported));
  std::filesystem::remove(exported);
  std::filesystem::remove(floor);
}
BENCHMARK(BM_GifExportBesideFloor)
    ->ArgName("element")
    ->DenseRange(0, 1)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktalas::bench
