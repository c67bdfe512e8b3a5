/*
 * Exercises edits that take a design and a vector's index, counted from 0, and return a new
 * design. Each case starts from a fresh roof() and compares the vectors and their kinds with
 * values written out by hand. An edit that cannot be done, for a wrong index or a vector without
 * length, gives the design back unchanged.
 */
#include "app/session/element_edits.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace fraktalas {
namespace {

constexpr VectorKind mirrored{true, Growth::grows};
constexpr VectorKind stays{false, Growth::stays};

// Three vectors (x1, x2, y1, y2), the second mirrored.
Design roof() {
  Design design;
  design.element = {{30, 130, 250, 150}, {130, 230, 150, 150}, {230, 330, 150, 250}};
  design.kinds = {{}, mirrored, {}};
  return design;
}

TEST(ElementEdits, EachEditGivesTheDesignWorkedOutByHand) {
  const struct {
    const char* name;
    std::function<Design(const Design&)> edit;
    // The split cuts at the middle of each axis: x from 130 to 230 gives 180, while y stays 150.
    // Turning round swaps x1 with x2 and y1 with y2.
    std::vector<VectorRec> element;
    // One kind for each expected vector, since kinds must move along with the vectors: deleting
    // the first brings the mirrored kind from index 1 to 0, and splitting the second gives it to
    // both halves.
    std::vector<VectorKind> kinds;
  } cases[] = {
      {"delete the first",
       [](const Design& d) { return withoutVector(d, 0); },
       {{130, 230, 150, 150}, {230, 330, 150, 250}},
       {mirrored, {}}},
      {"split the second at its middle",
       [](const Design& d) { return splitVector(d, 1); },
       {{30, 130, 250, 150}, {130, 180, 150, 150}, {180, 230, 150, 150}, {230, 330, 150, 250}},
       {{}, mirrored, mirrored, {}}},
      {"turn the third round",
       [](const Design& d) { return turnedRound(d, 2); },
       {{30, 130, 250, 150}, {130, 230, 150, 150}, {330, 230, 250, 150}},
       {{}, mirrored, {}}},
      {"mirror the first",
       [](const Design& d) { return toggledMirror(d, 0); },
       roof().element,
       {mirrored, mirrored, {}}},
      {"the first stays",
       [](const Design& d) { return nextGrowth(d, 0); },
       roof().element,
       {stays, mirrored, {}}},
      {"the first jumps",
       [](const Design& d) { return nextGrowth(nextGrowth(d, 0), 0); },
       roof().element,
       {{false, Growth::jumps}, mirrored, {}}},
      {"the first grows again",
       [](const Design& d) { return nextGrowth(nextGrowth(nextGrowth(d, 0), 0), 0); },
       roof().element,
       {{}, mirrored, {}}},
      {"move the second's end",
       [](const Design& d) { return movedEnd(d, 1, VectorEnd::end, 250, 90); },
       {{30, 130, 250, 150}, {130, 250, 150, 90}, {230, 330, 150, 250}},
       {{}, mirrored, {}}},
      {"an end onto the other end is refused",
       [](const Design& d) { return movedEnd(d, 1, VectorEnd::end, 130, 150); },
       roof().element,
       {{}, mirrored, {}}},
      {"no such vector",
       [](const Design& d) { return withoutVector(d, 3); },
       roof().element,
       {{}, mirrored, {}}},
  };
  for (const auto& c : cases) {
    const Design edited = c.edit(roof());
    EXPECT_EQ(edited.element, c.element) << c.name;
    for (std::size_t i = 0; i < c.kinds.size(); ++i)
      EXPECT_EQ(edited.kindOf(i), c.kinds[i]) << c.name << " vector " << i;
  }
}

TEST(ElementEdits, UnmirroringTheLastKindLeavesADesignWithoutKinds) {
  // The second vector holds the one kind that is not the default, so taking its mirror off leaves
  // nothing to store and the list must be empty, not three defaults.
  const Design plain = toggledMirror(roof(), 1);
  EXPECT_FALSE(plain.hasKinds());
  EXPECT_TRUE(plain.kinds.empty()) << "written as version 1 again";
  // The text counts from 1, so index 1 reads as 2.
  EXPECT_EQ(vectorText(roof(), 1), "2 of 3: grows, mirrored");
  EXPECT_EQ(vectorText(nextGrowth(roof(), 0), 0), "1 of 3: stays");
}

}  // namespace
}  // namespace fraktalas
