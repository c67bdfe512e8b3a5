/*
 * Checks the element editor's drawing by reading pixels back: the grid of scribbled cells, the
 * vector arrows and the full redraw. The grid is also compared with a plain model that draws each
 * cell whole, and must match it in pixels, current point and random numbers used. Both sides
 * therefore need the same seed, cell size and background before they draw.
 */
#include "editor/editor_field.hpp"

#include <gtest/gtest.h>

#include "app/session/editor_screen.hpp"
#include "support/test_program.hpp"
#include "ui/bevel_frame.hpp"

namespace fraktalas {
namespace {

struct PixelCase {
  int x, y, colour;
};

void expectPixels(const Screen& screen, std::initializer_list<PixelCase> cases) {
  for (const PixelCase& c : cases)
    EXPECT_EQ(screen.at(c.x, c.y), c.colour) << "at (" << c.x << ", " << c.y << ")";
}

// With cells of 20 the centres run from 20 to 440, 22 each way, and a cell spans its centre plus
// and minus 10. Ring k is met at cx - 10 + k on its left side and at cy + 10 - k on its bottom; k
// = 10 is the centre itself.
TEST(ElementGrid, EveryCellHasItsRingsAndBorderUnderTheFrame) {
  testing::TestProgram t;
  t->services.seedRandom(1);
  t.state().cellSize = 20;
  drawElementGrid(*t);
  int scribblePixels = 0;
  for (int cx = 20; cx <= 440; cx += 20) {
    for (int cy = 20; cy <= 440; cy += 20) {
      for (int k = 2; k <= 10; k += 2) {
        ASSERT_EQ(t.screen.at(cx - 10 + k, cy), 2) << cx << "," << cy << " ring " << k;
        ASSERT_EQ(t.screen.at(cx, cy + 10 - k), 2) << cx << "," << cy << " ring " << k;
      }
      // The outer edge of the first column and row lies at 10, under the bevel frame, so the
      // border colour is not looked for there.
      if (cx > 20) {
        ASSERT_EQ(t.screen.at(cx - 10, cy - 3), 8) << cx << "," << cy;
      }
      if (cy > 20) {
        ASSERT_EQ(t.screen.at(cx + 3, cy - 10), 8) << cx << "," << cy;
      }
      for (int k = 1; k <= 9; k += 2) scribblePixels += t.screen.at(cx - 10 + k, cy) != 7;
    }
  }
  EXPECT_GT(scribblePixels, 100);  // scribbles show between the rings
  expectPixels(
      t.screen,
      {{10, 10, 15}, {450, 450, 8}, {11, 300, 7}, {451, 300, 0}, {300, 451, 0}, {9, 9, 0}});
}

TEST(ElementGrid, TakesFifteenRandomNumbersPerCell) {
  testing::TestProgram t;
  t->services.seedRandom(5);
  t.state().cellSize = 20;
  drawElementGrid(*t);
  const float next = t->services.randomUnit();
  t->services.seedRandom(5);
  // Five scribbles a cell take two coordinates and a colour each: 22 * 22 * 15 = 7260 numbers.
  for (int i = 0; i < 22 * 22 * 15; ++i) t->services.randomUnit();
  EXPECT_EQ(t->services.randomUnit(), next);
}

// Each cell drawn whole with the screen's primitives: the fill, five scribbles, six rings and the
// border.
void drawGridCellByCell(Program& program) {
  Screen& screen = program.screen;
  const float size = program.state.cellSize, h = size / 2;
  for (float cx = size; cx <= 450; cx = cx + size) {
    for (float cy = size; cy <= 450; cy = cy + size) {
      screen.fillBox(cx - h, cy - h, cx + h, cy + h, 7);
      for (int i = 0; i < 5; ++i) {
        // Taken into named values first, x before y: as arguments of one call their order would be
        // left to the compiler, and the scribbles could differ from the grid's.
        const float r1 = program.services.randomUnit(), r2 = program.services.randomUnit();
        screen.drawLineTo(cx - h + r1 * (size - 2.0), cy - h + r2 * (size - 2.0),
                          program.services.randomColour());
      }
      // With size 6, h is 3 and ring 10 has its corners at cx + 7 and cx - 7, outside the cell, so
      // there the order of the cells matters too.
      for (int k = 0; k <= 10; k += 2)
        screen.drawBox(cx - h + k, cy - h + k, cx + h - k, cy + h - k, 2);
      // Ring 0 lies on this same square, so the border has to come after the rings.
      screen.drawBox(cx - h, cy - h, cx + h, cy + h, 8);
    }
  }
  drawBevelFrame(screen, h, h, 450, 450);
}

TEST(ElementGrid, EqualsEveryCellDrawnWholeForEachCellSize) {
  // 20 and 10 are the editors' cells; 15 and 9 have corners between pixels, 6 is narrower than
  // the rings, 300 has one cell and 460 none.
  for (const float size : {20.0f, 10.0f, 15.0f, 9.0f, 6.0f, 300.0f, 460.0f}) {
    testing::TestProgram grid, model;
    for (testing::TestProgram* t : {&grid, &model}) {
      t->services.seedRandom(3);
      t->state().cellSize = size;
      // A background other than black shows where one side paints and the other leaves the screen
      // alone.
      t->screen.fillBox(0, 0, 639, 479, 4);
    }
    drawElementGrid(*grid);
    drawGridCellByCell(*model);
    ASSERT_EQ(grid.screen.pixels(), model.screen.pixels()) << "cell size " << size;
    // A line runs on from the current point, so what is drawn next depends on it as well as on the
    // pixels.
    EXPECT_EQ(grid.screen.currentX(), model.screen.currentX()) << "cell size " << size;
    EXPECT_EQ(grid.screen.currentY(), model.screen.currentY()) << "cell size " << size;
    EXPECT_EQ(grid->services.randomUnit(), model->services.randomUnit()) << "cell size " << size;
  }
}

TEST(VectorArrow, ShortVectorHeadAndEndMarks) {
  Screen screen;
  drawVectorArrow(screen, 30, 30, 50, 30);
  expectPixels(
      screen,
      {
          {40, 29, 1},  {40, 30, 1},  {40, 31, 1},  {40, 28, 0},  {40, 32, 0},  // thick shaft
          {46, 30, 1},  {47, 30, 11}, {47, 29, 11}, {47, 31, 11},               // tail from x 48
          {48, 28, 11}, {48, 32, 11}, {48, 27, 0},  {48, 33, 0},  // barbs end at y 29, 31
          {49, 30, 14}, {51, 30, 14}, {50, 29, 14}, {52, 30, 1},  // end mark
          {29, 30, 14}, {31, 30, 14}, {28, 30, 1},  {30, 28, 1},  // start mark
      });
}

TEST(VectorArrow, HeadScalesWithTheVectorAndSitsAtTheEnd) {
  Screen screen;
  // The pixels fit a head that reaches a tenth of the length back and a twentieth to each side:
  // here 20 and 10, so the barbs end near (220, 190) and (220, 210), against 2 and 1 for the
  // vector of length 20 above.
  drawVectorArrow(screen, 400, 200, 200, 200);  // drawn right to left
  expectPixels(screen, {{300, 200, 1},
                        {225, 200, 1},
                        {215, 200, 11},
                        {220, 190, 11},
                        {220, 210, 11},
                        {210, 195, 11},
                        {380, 190, 0},
                        {380, 210, 0},
                        {220, 188, 0}});
}

TEST(VectorArrow, ZeroLengthDrawsNothing) {
  Screen screen;
  drawVectorArrow(screen, 100, 100, 100, 100);
  for (auto p : screen.pixels()) ASSERT_EQ(p, 0);
}

TEST(RedrawEditor, RebuildsPanelGridAndEveryArrowWithThePointerHidden) {
  testing::TestProgram t;
  t.state().cellSize = 20;
  t->services.mouseShow();
  t->services.mouseShow();
  ASSERT_TRUE(t->services.pointerShown());
  t.screen.fillBox(0, 0, 639, 479, 4);
  redrawEditor(*t);
  EXPECT_FALSE(t->services.pointerShown());
  EXPECT_EQ(t.screen.at(240, 30), 8);   // a grid line, no arrow on it
  EXPECT_EQ(t.screen.at(500, 46), 11);  // the "Meniu" button
  EXPECT_EQ(t.screen.at(600, 300), 0);
  EXPECT_EQ(t->buttonTable[1].codeText(), "meniu");

  // The record holds x1, x2, y1, y2, unlike the arrow's x1, y1, x2, y2. These are a vector along y
  // 30 and one along x 450, each with its middle at 240, where the shaft is looked for.
  t.state().element[1] = {30, 450, 30, 30};
  t.state().element[2] = {450, 450, 30, 450};
  t.state().elementCount = 2;
  redrawEditor(*t);
  EXPECT_EQ(t.screen.at(240, 30), 1);
  EXPECT_EQ(t.screen.at(450, 240), 1);
}

}  // namespace
}  // namespace fraktalas
