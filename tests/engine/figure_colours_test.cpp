/*
 * Compares figureColours, which fills in the colours of a whole figure at once, with figureColour
 * asked for one slot at a time. The fixed and random widths share one helper, and the case without
 * slots is checked apart.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <vector>

#include "engine/private/replacement.hpp"

namespace fraktalas {
namespace {

// Every slot's colour by runs is the formula's own colour for that slot.
void expectSlotBySlot(int count, float width) {
  // Slots count from 1 but the list from 0, so the colour of slot 1 is at index 0.
  const std::vector<int> colours = figureColours(count, width);
  ASSERT_EQ(colours.size(), static_cast<std::size_t>(count)) << width;
  for (int slot = 1; slot <= count; ++slot)
    ASSERT_EQ(colours[static_cast<std::size_t>(slot) - 1], figureColour(slot, width))
        << "slot " << slot << " of " << count << ", width " << width;
}

TEST(FigureColours, EverySlotHasTheFormulasColour) {
  const float widths[] = {20,         28,         100,  37.7f, 50,    1,      2,
                          5,          5.09f,      5.1f, 0.5f,  1e-3f, 1e-30f, FLT_MIN,
                          3.1415927f, 6.2831855f, 14,   2000,  1e6f,  1e30f,  FLT_MAX};
  for (const int count : {1, 2, 255, 5093, 5094})
    for (const float width : widths) expectSlotBySlot(count, width);
}

TEST(FigureColours, EverySlotHasTheFormulasColourAtRandomWidths) {
  std::mt19937 random(29);
  std::uniform_real_distribution<float> widths(0.01f, 700);
  std::uniform_int_distribution<int> counts(1, 5094);
  // Every third round uses the full 5094 slots, the most that one contour vector's figure can
  // have.
  for (int n = 0; n < 300; ++n)
    expectSlotBySlot(n % 3 == 0 ? 5094 : counts(random), widths(random));
}

TEST(FigureColours, NoSlotsNoColours) {
  EXPECT_TRUE(figureColours(0, 20).empty());
  // A negative count must also give an empty list.
  EXPECT_TRUE(figureColours(-1, 20).empty());
}

}  // namespace
}  // namespace fraktalas
