#include "engine/engine.hpp"

#include <cmath>
#include <string>

namespace fraktalas {

namespace {

// Stored in single precision, like every number of the animation: a step adds the float constant.
constexpr float phaseStepBlue = 0.027f;
constexpr float phaseStepGreen = 0.033f;
constexpr float phaseStepRed = 0.041f;
constexpr float phaseWrap = 62.832f;

void advancePhase(float& phase, float step) { phase = static_cast<double>(phase) + step; }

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

PalettePhases nextPalettePhases(PalettePhases phases) {
  advancePhase(phases.blue, phaseStepBlue);
  advancePhase(phases.green, phaseStepGreen);
  advancePhase(phases.red, phaseStepRed);
  wrapPhase(phases.blue);
  wrapPhase(phases.green);
  wrapPhase(phases.red);
  return phases;
}

void cyclePalette(Program& program) {
  Services& services = program.services;
  services.mouseHide();
  PalettePhases phases;
  phases.blue = static_cast<double>(services.randomUnit()) * 5;
  phases.green = static_cast<double>(services.randomUnit()) * 5;
  phases.red = static_cast<double>(services.randomUnit()) * 5;
  for (;;) {
    const float frameStart = services.timerSeconds();
    setCycledPalette(program.screen, phases.blue, phases.green, phases.red);
    phases = nextPalettePhases(phases);
    const std::string key = services.readKey();
    float buttons = 0, x = 0, y = 0;
    services.mouseStatus(buttons, x, y);
    waitForNextTick(services, frameStart);
    if (!key.empty() || buttons != 0) break;
  }
  program.screen.resetPalette();
}

}  // namespace fraktalas
