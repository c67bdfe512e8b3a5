/*
 * Exercises an undo history of whole designs: record adds a step, and undo and redo return the
 * design that is now current with the name of the change they crossed. A step can also carry a
 * file number, which currentFile follows in both directions. The last test checks how a change is
 * named from the designs before and after it.
 */
#include "app/session/design_history.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

Design withElement(std::initializer_list<VectorRec> element) {
  Design design;
  design.element = element;
  return design;
}

constexpr VectorRec a{10, 50, 10, 10}, b{50, 90, 10, 30};

TEST(DesignHistory, UndoesAndRedoesInOrderAndANewChangeClearsTheRedo) {
  DesignHistory history;
  history.record(withElement({a}));
  history.record(withElement({a}));  // no change, no step
  history.record(withElement({a, b}));

  auto undone = history.undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->design, withElement({a}));
  EXPECT_EQ(undone->change, "vector");
  // A default history starts at the empty design, so the second undo reaches it. Had the repeated
  // record made a step, this undo would give {a} once more.
  EXPECT_EQ(history.undo()->design, Design{});
  EXPECT_FALSE(history.undo());

  EXPECT_EQ(history.redo()->design, withElement({a}));
  // The history stands at {a} with {a, b} still to redo; recording {b} drops that step, and the
  // next undo leads from {b} to {a}.
  history.record(withElement({b}));
  EXPECT_FALSE(history.redo());
  EXPECT_EQ(history.undo()->design, withElement({a}));

  // A change of a vector's kind alone is a step of its own.
  Design mirrored = withElement({a});
  mirrored.kinds = {{true, Growth::grows}};
  history.record(mirrored);
  EXPECT_EQ(history.undo()->design, withElement({a}));
  EXPECT_EQ(history.redo()->design.kindOf(0), (VectorKind{true, Growth::grows}));
}

// An opening is one step back to the design and the file before it, even to the same design.
TEST(DesignHistory, AnOpeningIsOneStepWithItsFile) {
  DesignHistory history(withElement({a}), 0);
  history.record(withElement({a, b}));
  history.record(withElement({a, b}), 1, "opening b.json");
  EXPECT_EQ(history.currentFile(), 1);
  history.record(withElement({b}));

  // This takes back {b}, which was recorded without a file number and so belongs to file 1. The
  // file goes back to 0 when the next undo crosses the opening.
  EXPECT_EQ(history.undo()->change, "vector");
  EXPECT_EQ(history.currentFile(), 1);
  const auto opening = history.undo();
  EXPECT_EQ(opening->change, "opening b.json");
  EXPECT_EQ(opening->design, withElement({a, b}));
  EXPECT_EQ(history.currentFile(), 0);
  EXPECT_EQ(history.redo()->change, "opening b.json");
  EXPECT_EQ(history.currentFile(), 1);
}

TEST(DesignHistory, NamesEachKindOfChange) {
  Design counted = withElement({a});
  counted.iterationCount = 7;
  Design contoured = withElement({a});
  contoured.contour = {b};
  Design mirrored = withElement({a});
  mirrored.kinds = {{true, Growth::grows}};
  const struct {
    Design before, after;
    std::string change;
  } cases[] = {
      {Design{}, withElement({a}), "vector"},
      {withElement({a, a}), withElement({a, b}), "vector"},  // the 51st replaces the 50th
      {withElement({a, b}), Design{}, "Is naujo"},
      {withElement({a}), contoured, "initial contour"},
      {withElement({a}), counted, "iteration count"},
      {withElement({a}), mirrored, "vector kind"},
  };
  for (const auto& c : cases) EXPECT_EQ(describeChange(c.before, c.after), c.change) << c.change;
}

}  // namespace
}  // namespace fraktalas
