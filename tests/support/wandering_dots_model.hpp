// The element editor's wait with its wandering dots, written straight from their rule, for
// comparing the program's dots with. Every poll: the pointer, the key, the clock; then for each
// dot in turn the four side tests, the reversals, the step, the erase of its last drawn pixel and,
// with the pointer over the inner field, the draw at its new place. The erase writes black, or with
// DotErase::putBack what the picture (the screen without the dots, the clock as last printed)
// holds there. Ends at a button or a key, erasing every dot once more.
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "core/program.hpp"
#include "editor/vector_input.hpp"
#include "platform/screen.hpp"

namespace fraktalas::testing {

enum class DotErase { black, putBack };

inline constexpr int clockLeft = 64 * Screen::cellWidth, clockTop = 27 * Screen::cellHeight;
inline constexpr int clockRight = clockLeft + 8 * Screen::cellWidth - 1,
                     clockBottom = clockTop + Screen::cellHeight - 1;

inline void copyClockCells(const Screen& from, Screen& to) {
  for (int y = clockTop; y <= clockBottom; ++y)
    for (int x = clockLeft; x <= clockRight; ++x) to.setPixel(x, y, from.at(x, y));
}

inline void playWanderingDotsModel(Program& program, DotErase erase) {
  struct ModelDot {
    float x, y, vx, vy, px, py;
    int colour;
  };
  Screen& screen = program.screen;
  Services& services = program.services;
  Screen picture = screen;
  const auto quarter = [](float r) {
    return static_cast<long>(std::floor(9.0 * r)) % 2 == 0 ? 0.25f : -0.25f;
  };
  std::array<ModelDot, 20> dots{};
  for (ModelDot& d : dots) {
    const float r1 = services.randomUnit(), r2 = services.randomUnit(), r3 = services.randomUnit();
    const float r4 = services.randomUnit(), r5 = services.randomUnit();
    d.vx = quarter(r1);
    d.vy = quarter(r2);
    d.x = static_cast<float>(550 + 50.0 * r3);
    d.y = static_cast<float>(350 + 50.0 * r4);
    d.px = d.x;
    d.py = d.y;
    d.colour = static_cast<int>(std::floor(14.0 * r5)) + 1;
  }
  const auto eraseAt = [&](float x, float y) {
    screen.setPixel(x, y, erase == DotErase::putBack ? picture.getPixel(x, y) : 0);
  };
  const float cell = program.state.cellSize;
  float buttons = 0, mx = 0, my = 0;
  std::string key;
  do {
    services.mouseShow();
    services.mouseStatus(buttons, mx, my);
    key = services.readKey();
    const auto revision = screen.revision();
    showClock(program);
    if (screen.revision() != revision) copyClockCells(screen, picture);
    const double column = std::floor(mx / cell + 0.1), row = std::floor(my / cell + 0.1);
    const bool shown = 1 < column && column < 21 && 1 < row && row < 21;
    for (ModelDot& d : dots) {
      if (screen.getPixel(d.x + 1.0, d.y) != 0 || screen.getPixel(d.x - 1.0, d.y) != 0)
        d.vx = -d.vx;
      if (screen.getPixel(d.x, d.y + 1.0) != 0 || screen.getPixel(d.x, d.y - 1.0) != 0)
        d.vy = -d.vy;
      d.x = d.x + d.vx;
      d.y = d.y + d.vy;
      eraseAt(d.px, d.py);
      if (shown) {
        screen.setPixel(d.x, d.y, d.colour);
        d.px = d.x;
        d.py = d.y;
      }
    }
  } while (buttons == 0 && key.empty());
  for (const ModelDot& d : dots) eraseAt(d.px, d.py);
}

}  // namespace fraktalas::testing
