/*
 * Shifts the colours of attributes 1..15 by giving each component its own phase, which is added to
 * the attribute's offset inside a cosine. cyclePalette draws random starting phases, then each
 * frame sets the palette, advances the phases, polls the input and waits for the clock to move on.
 * The phases are the only state carried from frame to frame.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "core/place.hpp"
#include "engine/engine.hpp"

namespace fraktalas {

namespace {

// Stored in single precision, like every number of the animation: a step adds the float constant.
constexpr float phaseStepBlue = 0.027f;
constexpr float phaseStepGreen = 0.033f;
constexpr float phaseStepRed = 0.041f;
// Ten times 6.2832, so close to ten full turns of the cosine: falling back to 0 loses less than
// one step and shows no jump.
constexpr float phaseWrap = 62.832f;

void advancePhase(float& phase, float step) { phase = static_cast<double>(phase) + step; }

void wrapPhase(float& phase) {
  if (phase > phaseWrap) phase = 0;
}

// Busy wait for the next clock tick after frameStart; a clock that went back (midnight) ends it
// too.
void waitForNextTick(Services& services, float frameStart) {
  for (;;) {
    const float now = services.timerSeconds();
    if (static_cast<double>(now) - frameStart > 0.001 || now < frameStart) return;
  }
}

// The palette of one frame: attributes 1..15.
void setCycledPalette(Screen& screen, const PalettePhases& phases) {
  for (int k = 1; k <= 15; ++k) {
    const Rgb6 colour = cycledColour(k, phases);
    // Red takes the low byte, then green, then blue; components stay within 0..50, so none spills
    // into the next.
    screen.setPaletteEntry(k, colour.red + 256L * colour.green + 65536L * colour.blue);
  }
}

}  // namespace

int cycleComponent(float f, float phase) {
  return static_cast<int>(std::floor(std::fabs(std::cos(static_cast<double>(f) + phase)) * 50));
}

PalettePhases startingPhases(float blueUnit, float greenUnit, float redUnit) {
  return {static_cast<float>(static_cast<double>(blueUnit) * 5),
          static_cast<float>(static_cast<double>(greenUnit) * 5),
          static_cast<float>(static_cast<double>(redUnit) * 5)};
}

Rgb6 cycledColour(int attribute, const PalettePhases& phases) {
  // Offsets run from 0.1 to 1.5. Attribute 10 at phase 0 gives cos(1) = 0.5403, times 50 is 27.01,
  // so 27.
  const float f = attribute / 10.0;
  return {static_cast<std::uint8_t>(cycleComponent(f, phases.red)),
          static_cast<std::uint8_t>(cycleComponent(f, phases.green)),
          static_cast<std::uint8_t>(cycleComponent(f, phases.blue))};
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
  // Separate statements fix the order of the draws; as call arguments their order would be
  // unspecified.
  const float blueUnit = services.randomUnit();
  const float greenUnit = services.randomUnit();
  const float redUnit = services.randomUnit();
  PalettePhases phases = startingPhases(blueUnit, greenUnit, redUnit);
  program.showPlace(Place::colourAnimation);
  for (;;) {
    const float frameStart = services.timerSeconds();
    setCycledPalette(program.screen, phases);
    phases = nextPalettePhases(phases);
    const std::string key = services.readKey();
    float buttons = 0, x = 0, y = 0;
    services.mouseStatus(buttons, x, y);
    // Input read above takes effect only after this wait, so the last frame also lasts its full
    // tick.
    waitForNextTick(services, frameStart);
    if (!key.empty() || buttons != 0) break;
  }
  program.screen.resetPalette();
}

}  // namespace fraktalas
