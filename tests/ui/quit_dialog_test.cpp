/*
 * Checks the dialog that asks whether to quit, and the closing effect that blacks the screen.
 * Scripted answers go through confirmQuit, which either ends the run with exit code 0 or returns
 * with the screen put back. Another test lets the script run out to inspect the open dialog. The
 * closing effect is tested step by step through its ring of stored corners, kept in the program's
 * band arrays, and then as a whole.
 */
#include "ui/quit_dialog.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "app/session/editor_screen.hpp"
#include "editor/editor_field.hpp"
#include "support/screen_checks.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::columnsKept;
using testing::paintPattern;
using testing::TestProgram;
using testing::wipedBlack;

// The pattern is painted last, so that the editor's drawing does not cover it.
void showEditor(TestProgram& tp) {
  tp.state().cellSize = 20;
  redrawEditor(*tp);
  paintPattern(tp.screen);
}

struct Answer {
  const char* name;
  const char* script;
  bool confirms;
};

TEST(QuitDialog, KeysAndClicksConfirmOrCancel) {
  // Taip spans x 230 to 270 and y 220 to 238 with its border excluded, so (250, 230) confirms
  // while (250, 238) cancels. A t confirms wherever the pointer is; the other keys and places
  // tried here cancel.
  const std::array<Answer, 14> answers{{
      {"t", "key t\nwait 1\n", true},
      {"T", "key T\nwait 1\n", true},
      {"t with the pointer on Ne", "move 295 232\nkey t\nwait 1\n", true},
      {"n", "key n\nwait 1\n", false},
      {"N", "key N\nwait 1\n", false},
      {"Esc", "key Esc\nwait 1\n", false},
      {"Enter", "key Enter\nwait 1\n", false},
      {"click on Ne", "move 295 232\ndown\nup\n", false},
      {"click inside Taip", "move 250 230\ndown\nup\n", true},
      {"click on the bottom border of Taip", "move 250 238\ndown\nup\n", false},
      {"click on the right border of Taip", "move 270 230\ndown\nup\n", false},
      {"click on the left border of Taip", "move 230 230\ndown\nup\n", false},
      {"press on Taip, release off it", "move 250 230\ndown\nmove 250 300\nup\n", false},
      {"click on the Meniu button", "move 540 55\ndown\nup\n", false},
  }};
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    TestProgram tp(answer.script);
    showEditor(tp);
    tp.services.mouseHide();
    const Screen before = tp.screen;
    const auto ended = tp.run([&] { confirmQuit(*tp); });
    if (answer.confirms) {
      // Confirming never returns to the caller: RunEnded carries the 0 out through run. A cancel
      // returns normally, so run gives no value.
      ASSERT_EQ(ended, 0);
      EXPECT_TRUE(wipedBlack(tp.screen));
      EXPECT_TRUE(columnsKept(tp.screen, before, 631));
    } else {
      ASSERT_FALSE(ended.has_value());
      EXPECT_TRUE(tp.screen.pixels() == before.pixels()) << "screen not put back";
      EXPECT_FALSE(tp.services.pointerShown());
    }
  }
}

// With no input the script runs out while the dialog waits, leaving the dialog on the screen.
TEST(QuitDialog, DrawsTextsOverARedSilhouetteWithFrameAndShadow) {
  TestProgram tp;
  showEditor(tp);
  const Screen before = tp.screen;
  tp.run([&] { confirmQuit(*tp); });
  const Screen& s = tp.screen;

  // The silhouette keeps only the red bit of what was there: a pixel of colour 7 becomes 4, one of
  // colour 11 becomes 0.
  for (int y = 208; y <= 223; ++y)  // text row 14 holds no text
    for (int x = 162; x <= 378; ++x) ASSERT_EQ(s.at(x, y), before.at(x, y) & 4) << x << "," << y;
  // The texts are OR-ed onto the silhouette: "a" of "Taip" in light cyan, the hot "T" in yellow.
  const auto cellShows = [&](int column, int colour) {
    // Columns count from 1, so column 31 is x 240 to 247. A pixel must show either the silhouette
    // or the text colour OR-ed with it: light cyan gives 11 over 0 and 15 over 4, while yellow
    // stays 14 over both. A cell without any glyph pixel fails too, so a missing letter is
    // noticed.
    bool sawGlyph = false;
    for (int y = 224; y <= 239; ++y) {
      for (int x = 8 * (column - 1); x < 8 * column; ++x) {
        const int under = before.at(x, y) & 4;
        if (s.at(x, y) == under) continue;
        if (s.at(x, y) != (colour | under)) return false;
        sawGlyph = true;
      }
    }
    return sawGlyph;
  };
  EXPECT_TRUE(cellShows(31, 11));
  EXPECT_TRUE(cellShows(30, 14));
  EXPECT_TRUE(cellShows(37, 14));

  EXPECT_EQ(s.at(160, 180), 15);
  EXPECT_EQ(s.at(161, 181), 7);
  EXPECT_EQ(s.at(162, 250), 8);  // the bottom line's first pixels keep the frame's colour
  EXPECT_EQ(s.at(380, 182), 8);
  // The shadow is six pixels deep and starts on the frame's own bottom and right lines, y 250 and
  // x 380, so it blackens them except near their first pixels, checked above.
  for (int y = 250; y <= 255; ++y) EXPECT_EQ(s.at(300, y), 0);
  for (int x = 380; x <= 385; ++x) EXPECT_EQ(s.at(x, 200), 0);
  EXPECT_EQ(s.at(383, 183), before.at(383, 183));  // outside the shadow's strips
  EXPECT_EQ(s.at(162, 253), before.at(162, 253));
}

TEST(ClosingEffect, FirstStepsWithAnEmptyRing) {
  TestProgram tp;
  tp.screen.fillBox(0, 0, 639, 479, 7);
  std::int16_t ring = 0;
  // The step advances ring to slot 1, draws a square at (0, 0), then blacks out the square whose
  // corner the slot held before. An unused slot holds (0, 0), so here that fill lands on the new
  // square.
  closingEffectStep(*tp, ring, 0, 0, true);
  EXPECT_EQ(ring, 1);
  const Screen& s = tp.screen;
  EXPECT_EQ(s.at(0, 0), 0);  // the first square is filled black as soon as it is drawn
  EXPECT_EQ(s.at(10, 10), 0);
  EXPECT_EQ(s.at(11, 5), 7);
  EXPECT_EQ(s.at(5, 470), 0);  // its mirror image is drawn from 470 up, the fill reaches 479
  EXPECT_EQ(s.at(5, 479), 0);
  // The mirrored square spans y 460 to 470 and its fill starts at 470, so the edge at 460 stays
  // coloured and the inside at 465 is untouched.
  EXPECT_NE(s.at(5, 460), 0);
  EXPECT_NE(s.at(5, 460), 7);
  EXPECT_EQ(s.at(5, 465), 7);

  closingEffectStep(*tp, ring, 10, 0, true);
  EXPECT_EQ(ring, 2);
  EXPECT_EQ(s.at(10, 5), 0);  // the fill of slot 2's zero corner covers the new square's left edge
  EXPECT_NE(s.at(20, 5), 0);
  EXPECT_NE(s.at(20, 5), 7);
  EXPECT_EQ(s.at(15, 5), 7);
  EXPECT_EQ(tp->band.bandX[2], 10);
  EXPECT_EQ(tp->band.bandY[2], 0);
}

TEST(ClosingEffect, FirstStepsEraseWhatTheRingHolds) {
  TestProgram tp;
  tp.screen.fillBox(0, 0, 639, 479, 7);
  // With an old corner in the slot, the fill goes there instead and the new square at (0, 0) keeps
  // its coloured outline. The old square covers 300 to 310 by 100 to 110, and its mirror image
  // starts at 470 - 100 = 370.
  tp->band.bandX[1] = 300;
  tp->band.bandY[1] = 100;
  std::int16_t ring = 0;
  closingEffectStep(*tp, ring, 0, 0, true);
  const Screen& s = tp.screen;
  EXPECT_NE(s.at(0, 0), 0);
  EXPECT_NE(s.at(0, 0), 7);
  EXPECT_EQ(s.at(5, 5), 7);
  EXPECT_NE(s.at(0, 470), 0);
  EXPECT_EQ(s.at(5, 475), 7);
  for (int y : {100, 110, 370, 380}) {
    EXPECT_EQ(s.at(300, y), 0) << y;
    EXPECT_EQ(s.at(310, y), 0) << y;
  }
  EXPECT_EQ(s.at(311, 105), 7);
  EXPECT_EQ(s.at(305, 369), 7);
  EXPECT_EQ(s.at(305, 381), 7);
  // The new corner replaces the old one only after the old one has been used for the erase.
  EXPECT_EQ(tp->band.bandX[1], 0);
  EXPECT_EQ(tp->band.bandY[1], 0);

  ring = 300;  // wraps to slot 1
  closingEffectStep(*tp, ring, 20, 30, false);
  EXPECT_EQ(ring, 1);
  EXPECT_EQ(tp->band.bandX[1], 20);
  EXPECT_EQ(tp->band.bandY[1], 30);
}

TEST(ClosingEffect, EndsTheRunWithEverythingButTheLastColumnsBlack) {
  for (const bool ringFromABand : {false, true}) {
    SCOPED_TRACE(ringFromABand ? "ring holding a band's dots" : "empty ring");
    TestProgram tp;
    paintPattern(tp.screen);
    if (ringFromABand) {
      // The ring shares its arrays with the rubber band, so it may start with up to 300 leftover
      // dots, fractions included; the end result must be the same.
      for (int k = 1; k <= 300; ++k) {
        tp->band.bandX[static_cast<std::size_t>(k)] = 100.5f + k;
        tp->band.bandY[static_cast<std::size_t>(k)] = 200.25f + k / 2.0f;
      }
    }
    const Screen before = tp.screen;
    const double start = tp.backend.secondsSinceMidnight();
    EXPECT_EQ(tp.run([&] { closingEffect(*tp); }), 0);
    EXPECT_NEAR(tp.backend.secondsSinceMidnight() - start, 1.5, 0.1);  // paced to be seen
    EXPECT_TRUE(wipedBlack(tp.screen));
    EXPECT_TRUE(columnsKept(tp.screen, before, 631));
  }
}

}  // namespace
}  // namespace fraktalas
