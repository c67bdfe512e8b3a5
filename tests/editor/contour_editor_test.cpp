/*
 * Runs the start contour editor on scripted mouse and key input and checks the stored vectors, the
 * screen and the way out. The contour lies in slots 1 to startCount, and a VectorRec lists x1, x2,
 * y1, y2. The run gives no value when the editor returns to its caller, and 0 when the program
 * ends inside it, by a confirmed quit or by the script running out. The editor works with cells of
 * 10 and leaves cellSize at 20 when it returns.
 */
#include "editor/contour_editor.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/session/editor_screen.hpp"
#include "support/test_program.hpp"
#include "ui/menu.hpp"

namespace fraktalas {
namespace {

using testing::TestProgram;

constexpr const char* leaveWithRightButton = "move 300 300\ndown right\nup right\n";

std::string drag(int x1, int y1, int x2, int y2) {
  return "move " + std::to_string(x1) + " " + std::to_string(y1) + "\ndown\nmove " +
         std::to_string(x2) + " " + std::to_string(y2) + "\nup\n";
}

// Three joined vectors, (105, 105) to (205, 105) to (205, 305) to (105, 305), with all ends on
// points the editor snaps to.
void setOldContour(TestProgram& tp) {
  tp.state().startContour[1] = {105, 205, 105, 105};
  tp.state().startContour[2] = {205, 205, 105, 305};
  tp.state().startContour[3] = {205, 105, 305, 305};
  tp.state().startCount = 3;
}

// A drag that ends where it began and a press without movement store nothing, so they must not
// clear the old contour either.
TEST(ContourEditor, LeavingWithoutDrawingKeepsTheOldContour) {
  for (const std::string& script : {std::string(leaveWithRightButton), std::string("key x\n"),
                                    drag(100, 100, 100, 100) + leaveWithRightButton,
                                    "move 5 100\ndown\nup\n" + std::string(leaveWithRightButton)}) {
    SCOPED_TRACE(script);
    TestProgram tp(script);
    setOldContour(tp);
    const auto old = tp.state().startContour;
    ASSERT_FALSE(tp.run([&] { editStartContour(*tp); }));
    EXPECT_EQ(tp.state().startCount, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(tp.state().startContour[i], old[i]);
    EXPECT_EQ(tp.state().cellSize, 20);
  }
}

TEST(ContourEditor, FirstVectorOfARunStartsANewContour) {
  TestProgram tp(drag(100, 100, 200, 150) + leaveWithRightButton);
  setOldContour(tp);
  ASSERT_FALSE(tp.run([&] { editStartContour(*tp); }));
  EXPECT_EQ(tp.state().startCount, 1);
  EXPECT_EQ(tp.state().startContour[1], (VectorRec{105, 205, 105, 155}));
  EXPECT_EQ(tp.state().startContour[2], (VectorRec{205, 205, 105, 305}));  // kept, but not counted
}

TEST(ContourEditor, DraggedEndsSnapAndClampToTheField) {
  struct Case {
    int x1, y1, x2, y2;
    VectorRec stored;
  };
  // Ends snap to the nearest 5 + 10n: 12 goes to 15, and 470, which is midway, goes up to 475. At
  // the edges 0 gives 5, 639 gives 635 and 479 gives 475.
  const Case cases[] = {
      {12, 12, 600, 470, {15, 605, 15, 475}},
      {12, 12, 639, 479, {15, 635, 15, 475}},
      {300, 200, 0, 0, {305, 5, 205, 5}},
  };
  for (const Case& c : cases) {
    TestProgram tp(drag(c.x1, c.y1, c.x2, c.y2) + leaveWithRightButton);
    ASSERT_FALSE(tp.run([&] { editStartContour(*tp); }));
    EXPECT_EQ(tp.state().startCount, 1);
    EXPECT_EQ(tp.state().startContour[1], c.stored) << c.x2 << "," << c.y2;
  }
}

TEST(ContourEditor, TheFiftyFirstVectorOverwritesTheLast) {
  std::string script;
  // Steps of 9 keep all 51 drags on the screen, the last at 20 + 9 * 50 = 470. Slot 50 first gets
  // y 461, snapped to 465, so finding 475 there shows that it was overwritten.
  for (int i = 0; i < 51; ++i) script += drag(20, 20 + 9 * i, 300, 20 + 9 * i);
  TestProgram tp(script + leaveWithRightButton);
  ASSERT_FALSE(tp.run([&] { editStartContour(*tp); }));
  EXPECT_EQ(tp.state().startCount, 50);
  EXPECT_EQ(tp.state().startContour[49].y1, 455);  // 20 + 9 * 48 = 452
  EXPECT_EQ(tp.state().startContour[50].y1, 475);  // the 51st drag, at y 470
}

TEST(ContourEditor, EscAsksToQuit) {
  {
    TestProgram tp(drag(100, 100, 200, 150) + "key Esc\nkey n\nwait 1\n");
    ASSERT_FALSE(tp.run([&] {
      editStartContour(*tp);
      redrawEditor(*tp);
    }));
    EXPECT_EQ(tp.state().startCount, 1);
    EXPECT_EQ(tp.state().cellSize, 20);
    EXPECT_EQ(tp.screen.at(10, 10), 15);  // the element editor's frame is back
    // The contour's field reached x 635, so black here shows that it was erased.
    EXPECT_EQ(tp.screen.at(600, 300), 0);
  }
  {
    TestProgram tp("key Esc\nkey t\nwait 1\n");
    drawMenuPanel(*tp);  // the quit dialog's "yes" lives in the button table
    EXPECT_EQ(tp.run([&] { editStartContour(*tp); }), 0);
    EXPECT_EQ(tp.screen.at(300, 300), 0);  // wiped
  }
}

TEST(ContourEditor, AKeyLeavesAtOnceAndIsNotPassedOn) {
  TestProgram tp("key x\nkey y\n");
  ASSERT_FALSE(tp.run([&] { editStartContour(*tp); }));
  EXPECT_EQ(tp.services.readKey(), "y");
}

// The script runs out while the editor waits, leaving its screen.
TEST(ContourEditor, DrawsTheFineGridTheFrameAndTheOldContour) {
  TestProgram tp;
  setOldContour(tp);
  EXPECT_EQ(tp.run([&] { editStartContour(*tp); }), 0);
  const Screen& s = tp.screen;
  EXPECT_EQ(tp.state().cellSize, 10);
  EXPECT_EQ(s.at(12, 12), 8);  // inside a cell
  EXPECT_EQ(s.at(25, 12), 7);  // a grid line
  EXPECT_EQ(s.at(35, 12), 0);  // every fifth line is black
  EXPECT_EQ(s.at(12, 85), 0);
  EXPECT_EQ(s.at(45, 12), 7);
  EXPECT_EQ(s.at(5, 5), 15);  // the frame
  EXPECT_EQ(s.at(635, 475), 8);
  EXPECT_EQ(s.at(637, 12), 0);    // right of the field
  EXPECT_EQ(s.at(105, 105), 15);  // the old contour as dots 3 pixels apart
  EXPECT_EQ(s.at(108, 105), 15);
  EXPECT_EQ(s.at(106, 105), 7);
  EXPECT_EQ(s.at(205, 108), 15);
  // The third vector starts at x 205 and its dots are counted from there: 202 is one step of 3
  // back, while counting from 105 would miss it.
  EXPECT_EQ(s.at(202, 305), 15);
}

}  // namespace
}  // namespace fraktalas
