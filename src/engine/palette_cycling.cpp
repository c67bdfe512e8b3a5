#include "engine/engine.hpp"

#include <cmath>
#include <string>

namespace fraktalas {

namespace {

constexpr double phaseStepBlue = 0.027;
constexpr double phaseStepGreen = 0.033;
constexpr double phaseStepRed = 0.041;
constexpr double phaseWrap = 62.832;

void advancePhase(float& phase, double step) {
  phase = phase + step;
}

void wrapPhase(float& phase) {
  if (phase > phaseWrap) phase = 0;
}

// Busy wait for the next clock tick after frameStart; a clock that went back (midnight) ends it too.
void waitForNextTick(Services& services, float frameStart) {
  for (;;) {
    const float now = services.timerSeconds();
    if (static_cast<double>(now) - frameStart > 0.001 || now < frameStart) return;
  }
}

// The palette of one frame: attribute k (1..15) from f = k / 10 and the three phases.
void setCycledPalette(Screen& screen, float phaseB, float phaseG, float phaseR) {
  for (int k = 1; k <= 15; ++k) {
    const float f = k / 10.0;
    const long blue = cycleComponent(f, phaseB);
    const long green = cycleComponent(f, phaseG);
    const long red = cycleComponent(f, phaseR);
    screen.setPaletteEntry(k, red + 256 * green + 65536 * blue);
  }
}

}  // namespace

int cycleComponent(float f, float phase) {
  return static_cast<int>(std::floor(std::fabs(std::cos(static_cast<double>(f) + phase)) * 50));
}

void cyclePalette(Program& program) {
  Services& services = program.services;
  services.mouseHide();
  float phaseB = static_cast<double>(services.randomUnit()) * 5;
  float phaseG = static_cast<double>(services.randomUnit()) * 5;
  float phaseR = static_cast<double>(services.randomUnit()) * 5;
  for (;;) {
    const float frameStart = services.timerSeconds();
    setCycledPalette(program.screen, phaseB, phaseG, phaseR);
    advancePhase(phaseB, phaseStepBlue);
    advancePhase(phaseG, phaseStepGreen);
    advancePhase(phaseR, phaseStepRed);
    wrapPhase(phaseB);
    wrapPhase(phaseG);
    wrapPhase(phaseR);
    const std::string key = services.readKey();
    float buttons = 0, x = 0, y = 0;
    services.mouseStatus(buttons, x, y);
    waitForNextTick(services, frameStart);
    if (!key.empty() || buttons != 0) break;
  }
  program.screen.resetPalette();
}

}  // namespace fraktalas
