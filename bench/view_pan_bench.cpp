// A pan frame of the view beside the picture at 1920x1080 with a million vectors in view: a drag
// over the panel moves the last picture at once (SdlViewPanel::takeEvent and draw) and the frame
// goes to the window, beside the floor, which copies a picture of the same size onto the window
// and shows it. Both once alone and once while a growth of the view fills the cores behind the
// program's thread, as one does while the drag asks for the next picture. The frame aims at
// 16 ms. On SDL's offscreen driver: what it costs is the program's, not a display's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "app/session/view_growth.hpp"
#include "backends/sdl/sdl_view_panel.hpp"
#include "backends/window/status_strip.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "platform/parallel_parts.hpp"

namespace fraktalas::bench {
namespace {

constexpr int panelWidth = 1920, panelHeight = 1080;
// Vectors of this many pixels: the tree's whole picture then holds about a million.
constexpr double millionPixels = 1.45;

Design tree() {
  Design design;
  design.element = {
      {50, 190, 250, 250}, {190, 310, 250, 150}, {190, 310, 250, 350}, {190, 370, 250, 250}};
  design.contour = {{325, 465, 325, 35}};
  return design;
}

// The window, the panel laid over all of it (its picture 1920x1080 above its facts) and the
// tree's picture shown in it.
struct PanWindow {
  PanWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("pan", 0, 0, panelWidth, panelHeight + view::stripHeight, 0);
    if (!window) throw std::runtime_error(SDL_GetError());
    panel.emplace(window, false);
    panel->setOpen(true);
    SDL_SetWindowSize(window, panelWidth, panelHeight + view::stripHeight);
    surface = SDL_GetWindowSurface(window);
    panel->layOut(0, surface->w, surface->h);
    const InProcessDrawing drawing;
    ViewPicture picture = growViewPicture(tree(), *panel->ask(), drawing, millionPixels);
    vectors = picture.vectors;
    panel->show(std::move(picture));
    floorPicture =
        SDL_CreateRGBSurfaceWithFormat(0, panelWidth, panelHeight, 32, SDL_PIXELFORMAT_XRGB8888);
  }
  ~PanWindow() {
    SDL_FreeSurface(floorPicture);
    panel.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void event(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    panel->takeEvent(e, [](int px, int py) { return SDL_FPoint{float(px), float(py)}; });
  }

  SDL_Window* window = nullptr;
  std::optional<SdlViewPanel> panel;
  SDL_Surface* surface = nullptr;
  SDL_Surface* floorPicture = nullptr;
  std::int64_t vectors = 0;
};

PanWindow& panWindow() {
  static PanWindow window;
  return window;
}

// The view's growth over and over on a thread behind the program's, as the panel's worker.
class BusyGrowth {
 public:
  BusyGrowth() {
    thread_ = std::thread([this] {
      yieldToProgram();
      const InProcessDrawing drawing;
      const ViewAsk ask{panelWidth, panelHeight, {}, {}, true};
      while (!stop_.load()) {
        try {
          growViewPicture(tree(), ask, drawing, 1, &stop_);
        } catch (const DeepGrowthStopped&) {
        }
      }
    });
  }
  ~BusyGrowth() {
    stop_.store(true);
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void panFrames(benchmark::State& state) {
  PanWindow& w = panWindow();
  w.event(SDL_MOUSEBUTTONDOWN, 900, 500);
  int step = 0;
  for (auto _ : state) {
    const int dx = (step++ % 40) < 20 ? 3 : -3;  // to and fro, the picture staying in view
    w.event(SDL_MOUSEMOTION, 900 + dx * (step % 20), 500 + dx * (step % 20) / 2);
    w.panel->draw(w.surface);
    SDL_UpdateWindowSurface(w.window);
  }
  w.event(SDL_MOUSEBUTTONUP, 900, 500);
  state.counters["vectors"] = static_cast<double>(w.vectors);
}

void floorFrames(benchmark::State& state) {
  PanWindow& w = panWindow();
  int step = 0;
  for (auto _ : state) {
    SDL_Rect target{(step++ % 20) * 3, 0, panelWidth, panelHeight};
    SDL_FillRect(w.surface, nullptr, 0);
    SDL_BlitSurface(w.floorPicture, nullptr, w.surface, &target);
    SDL_UpdateWindowSurface(w.window);
  }
}

void BM_PanFrame(benchmark::State& state) { panFrames(state); }
void BM_PanFrameFloor(benchmark::State& state) { floorFrames(state); }
void BM_PanFrameWhileGrowing(benchmark::State& state) {
  const BusyGrowth growth;
  panFrames(state);
}
void BM_PanFrameFloorWhileGrowing(benchmark::State& state) {
  const BusyGrowth growth;
  floorFrames(state);
}
BENCHMARK(BM_PanFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanFrameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanFrameWhileGrowing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanFrameFloorWhileGrowing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fraktalas::bench
