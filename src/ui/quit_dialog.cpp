// The quit confirmation: a small modal box over a red silhouette of the screen, and the closing
// wipe of sweeping squares that ends the run.
#include "ui/quit_dialog.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/command_table.hpp"
#include "core/place.hpp"
#include "ui/bevel_frame.hpp"
#include "ui/button_table.hpp"

namespace fraktalas {

namespace {

constexpr float dialogX1 = 160, dialogY1 = 180, dialogX2 = 380, dialogY2 = 250;
constexpr float shadowDepth = 5;
// Length of the trail in squares. Slots 1 to 300 are used and slot 0 is not; at 63 squares a row
// the trail is a little under five rows long.
constexpr int ringSize = 300;

// The wipe lasts about one and a half seconds: most of it row by row, the rest for the trail.
constexpr double rowPause = 0.056;
// 25 rows at 0.056 s make 1.4 s; the trail's five pauses, at steps 63, 126, 189, 252 and 300, add
// 0.1 s.
constexpr double trailPause = 0.02;
constexpr int trailPauseSteps = 63;

// Both edges count: 160 to 380 is 221 pixels.
int pixelsBetween(float a, float b) { return static_cast<int>(b - a) + 1; }

void drawDialogShadow(Screen& screen, float x1, float y1, float x2, float y2) {
  screen.fillBox(double{x1} + shadowDepth, y2, double{x2} + shadowDepth, double{y2} + shadowDepth,
                 0);
  screen.fillBox(x2, double{y1} + shadowDepth, double{x2} + shadowDepth, y2, 0);
}

}  // namespace

void confirmQuit(Program& program) {
  Screen& screen = program.screen;
  const PlaceScope shown(program, Place::quitDialog);
  // Each buffer must be sized for the rectangle saved into it. This one includes the shadow, 226
  // by 76 pixels, so that one putRect can undo the whole dialog.
  std::vector<std::byte> backgroundSave(
      Screen::rectBytes(pixelsBetween(dialogX1, dialogX2 + shadowDepth),
                        pixelsBetween(dialogY1, dialogY2 + shadowDepth)));
  std::vector<std::byte> dialogImage(
      Screen::rectBytes(pixelsBetween(dialogX1, dialogX2), pixelsBetween(dialogY1, dialogY2)));

  screen.saveRect(dialogX1, dialogY1, dialogX2 + shadowDepth, dialogY2 + shadowDepth,
                  backgroundSave);
  screen.fillBox(dialogX1, dialogY1, dialogX2, dialogY2, 0);
  screen.setTextColour(11);
  screen.printAt(13, 23, "Ar tikrai norite baigti?");
  screen.printAt(15, 30, "Taip   Ne");
  screen.setTextColour(14);
  screen.printAt(15, 30, "T");
  screen.printAt(15, 37, "N");
  // Keeps the text on colour 0 before the fill below wipes it, so that it can be laid over the
  // silhouette.
  screen.saveRect(dialogX1, dialogY1, dialogX2, dialogY2, dialogImage);

  screen.fillBox(dialogX1, dialogY1, dialogX2, dialogY2, 4);
  // AND with colour 4 keeps just that bit of the old picture: 15 gives 4, 2 gives 0. The shadow
  // margin was not filled, so there the picture meets itself and stays as it was.
  screen.putRect(dialogX1, dialogY1, backgroundSave, PutMode::andMode);
  // OR leaves the silhouette where the image is 0; text of colour 11 over 4 becomes 15, while 14
  // stays 14.
  screen.putRect(dialogX1, dialogY1, dialogImage, PutMode::orMode);
  drawBevelFrame(screen, dialogX1, dialogY1, dialogX2, dialogY2);
  drawDialogShadow(screen, dialogX1, dialogY1, dialogX2, dialogY2);

  float buttons = 0, x = 0, y = 0;
  std::string key;
  program.services.waitForClick(buttons, x, y, key);
  // Starts empty and stays so on a miss, so anything but the yes button or its key cancels.
  std::string code;
  lookUpCommand(program.buttonTable, x, y, key, code);
  program.services.mouseHide();
  // Restored whatever the answer, so the wipe runs over the picture without the dialog.
  screen.putRect(dialogX1, dialogY1, backgroundSave, PutMode::replace);

  if (code == quitYesCode) closingEffect(program);
}

void closingEffectStep(Program& program, std::int16_t& ringIndex, float x, float y,
                       bool drawSquares) {
  Screen& screen = program.screen;
  auto& bandX = program.band.bandX;
  auto& bandY = program.band.bandY;

  ringIndex = static_cast<std::int16_t>(ringIndex + 1);
  if (ringIndex > ringSize) ringIndex = 1;
  const auto k = static_cast<std::size_t>(ringIndex);
  // Read before the slot is overwritten at the end of the step. In the first 300 steps these are
  // positions the shared band held before the wipe.
  const double oldX = bandX[k], oldY = bandY[k];

  if (drawSquares)
    screen.drawBox(x, y, double{x} + 10, double{y} + 10, program.services.randomColour());
  screen.fillBox(oldX, oldY, oldX + 10, oldY + 10, 0);
  if (drawSquares)
    screen.drawBox(x, 470 - double{y}, double{x} + 10, 460 - double{y},
                   program.services.randomColour());
  screen.fillBox(oldX, 480 - oldY, oldX + 10, 470 - oldY, 0);

  bandX[k] = x;
  bandY[k] = y;
}

void closingEffect(Program& program) {
  program.showPlace(Place::closing);
  std::int16_t ringIndex = 0;
  float x = 0, y = 0;
  for (y = 0; y <= 240; y += 10) {
    for (x = 0; x <= 620; x += 10) closingEffectStep(program, ringIndex, x, y, true);
    program.services.paceDrawing(rowPause);
  }
  // One full turn of the ring without new squares clears what the last 300 steps left. x and y
  // stay at 630 and 250 and are merely stored.
  for (int step = 1; step <= ringSize; ++step) {
    closingEffectStep(program, ringIndex, x, y, false);
    if (step % trailPauseSteps == 0 || step == ringSize) program.services.paceDrawing(trailPause);
  }
  // Must not return, since closingEffect is declared [[noreturn]].
  program.services.endRun();
}

}  // namespace fraktalas
