// The About box: title, author, year and version in a framed black box, sparks that grow in the
// free space around the texts, and a yellow smiling face. The screen under it comes back.
#include "ui/about_box.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "ui/bevel_frame.hpp"

namespace fraktalas {

namespace {

// Everything the box draws must stay inside this area, shadow included, because only these pixels
// are saved and put back.
constexpr float boxX1 = 215, boxY1 = 129, boxX2 = 406, boxY2 = 266;
constexpr int sparkCount = 61;
constexpr int maxRings = 4;

void printAboutTexts(Screen& screen) {
  screen.setTextColour(9);
  screen.printAt(10, 29, "ZALVIRAS KEMELIUTYNAS");
  screen.setTextColour(12);
  screen.printAt(11, 30, "Sia programa parase");
  screen.printAt(12, 30, "  Vorminas Telka");
  screen.printAt(13, 30, "    1999 metais");
  screen.setTextColour(7);
  screen.printAt(16, 30, "    1.1 versija");
}

// Grows one spark ring by ring until it has four rings or a look-ahead point is not black.
void growSpark(Program& program, float cx, float cy, float c, float s) {
  Screen& screen = program.screen;
  // The four arm directions at right angles.
  const std::array<std::array<double, 2>, 4> arms{{{c, s}, {-s, c}, {s, -c}, {-c, -s}}};
  for (int r = 1;; ++r) {
    std::array<std::array<double, 2>, 4> tips{};
    bool blocked = false;
    for (std::size_t i = 0; i < arms.size(); ++i) {
      tips[i] = {cx + r * arms[i][0], cy + r * arms[i][1]};
      // Looks one step past each tip, so growth stops short of a letter, the frame or another
      // spark. All four arms are tested before the ring is painted, and a blocked ring is still
      // painted before the return.
      blocked = blocked || screen.getPixel(tips[i][0] + arms[i][0], tips[i][1] + arms[i][1]) != 0;
    }
    const int colour = program.services.randomColour();
    for (const auto& tip : tips) screen.setPixel(tip[0], tip[1], colour);
    if (r >= maxRings || blocked) return;
  }
}

}  // namespace

void showAboutBox(Program& program) {
  Screen& screen = program.screen;
  program.services.mouseHide();
  const bool saved = screen.saveRect(boxX1, boxY1, boxX2, boxY2, program.band.pixelSaveBytes());

  // Two black strips reach 5 pixels beyond the panel as its shadow (401 to 406 and 261 to 266);
  // the panel itself follows.
  screen.fillBox(220, 261, boxX2, boxY2, 0);
  screen.fillBox(401, 143, boxX2, 261, 0);
  screen.fillBox(boxX1, boxY1, 401, 261, 0);
  drawBevelFrame(screen, 216, 130, 400, 260);
  printAboutTexts(screen);
  // Sparks take anything not black for an obstacle, so the frame and the texts must already be on
  // the screen.
  sparkleAnimation(program, 218, 132, 398, 248);
  drawSmiley(screen, 310, 216, 14);

  float buttons = 0, x = 0, y = 0;
  std::string key;
  program.services.waitForClick(buttons, x, y, key);
  program.services.mouseHide();
  // If the save failed, the buffer holds no background, so nothing is put back.
  if (saved) screen.putRect(boxX1, boxY1, program.band.pixelSaveBytes(), PutMode::replace);
  program.band.pixelSave.fill(0);
}

void sparkleAnimation(Program& program, float x1, float y1, float x2, float y2) {
  const float w = x2 - x1;
  const float h = y2 - y1;
  for (int spark = 0; spark < sparkCount; ++spark) {
    // Separate statements fix the order of the random draws. For the range 218 to 398, a draw of
    // 0.5 puts cx at 0.5 x 180 + 218 = 308.
    const float cx = program.services.randomUnit() * double{w} + x1;
    const float cy = program.services.randomUnit() * double{h} + y1;
    const float a = program.services.randomUnit() * 6.0;
    growSpark(program, cx, cy, static_cast<float>(std::cos(double{a})),
              static_cast<float>(std::sin(double{a})));
  }
}

void drawSmiley(Screen& screen, float cx, float cy, float colour) {
  const int c = static_cast<int>(roundHalfEven(colour));
  const double x = cx, y = cy;
  screen.drawCircle(x, y + 6, 10, c);
  screen.drawCircle(x - 4, y + 2, 3, c, {}, {}, 0.5);
  screen.drawCircle(x + 4, y + 2, 3, c, {}, {}, 0.5);
  screen.drawCircle(x, y, 10, c, 4.0, 5.4);
  screen.drawCircle(x, y + 4, 10, c, 4.0, 5.4);
  // t runs through 0, 0.3, 0.6, 0.9 and 1.2; each adds three short arcs at y + 1 to y + 3, between
  // the two long arcs at y and y + 4.
  for (float t = 0; double{t} <= 1.4; t += 0.3f) {
    for (double dy = 1; dy <= 3; ++dy)
      screen.drawCircle(x, y + dy, 10, c, 4.0 + t, 4.1 + double{t});
  }
}

}  // namespace fraktalas
