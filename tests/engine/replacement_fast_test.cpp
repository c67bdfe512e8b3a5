// The computation of surviving products only against the full passes, bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/private/replacement.hpp"
#include "support/engine/replacement_reference.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::sameBits;
using testing::setElement;
using testing::TestProgram;
using testing::zigzagElement;

// A computation leaves its vectors in the state of the program it ran on, not in the result alone,
// so the program is kept with the result for the comparison slot by slot.
struct Outcome {
  ReplacementResult result;
  std::unique_ptr<TestProgram> tp = std::make_unique<TestProgram>();
};

// Runs one of the two computations on a fresh program, so that nothing one run leaves behind can
// reach the other. The start goes into slot 1 of the work contour, the first slot that is used.
Outcome runWith(const std::vector<VectorRec>& element, std::int16_t elementCount,
                const VectorRec& start, std::int16_t passes, bool reference) {
  Outcome run;
  setElement(run.tp->state(), element);
  // Set beforehand, so that a run which clears the flag can be told from one that never touches
  // it.
  run.tp->state().overflowFlag = 1;
  run.tp->state().workContour[1] = start;
  // The first star goes through the unique_ptr, the second is the test program's own operator.
  run.result = reference ? testing::computeReplacementReference(**run.tp, elementCount, passes)
                         : computeReplacement(**run.tp, elementCount, passes);
  return run;
}

// A failed ASSERT ends only this helper; the loops that call it go on with the next passes or
// contour.
void expectSameAsReference(const std::vector<VectorRec>& element, const VectorRec& start,
                           std::int16_t passes, const std::string& name) {
  const auto elementCount = static_cast<std::int16_t>(element.size());
  const Outcome fast = runWith(element, elementCount, start, passes, false);
  const Outcome reference = runWith(element, elementCount, start, passes, true);
  const std::string what = name + " on " + std::to_string(start.x1) + "," +
                           std::to_string(start.y1) + " at " + std::to_string(passes) + " passes";
  ASSERT_EQ(fast.result.finalCount, reference.result.finalCount) << what;
  ASSERT_EQ(fast.result.drawAsContour, reference.result.drawAsContour) << what;
  ASSERT_EQ(fast.tp->state().overflowFlag, reference.tp->state().overflowFlag) << what;
  // Slots count from 1. Those past finalCount are not compared, so the two ways may leave
  // different remains there.
  for (int i = 1; i <= reference.result.finalCount; ++i) {
    ASSERT_TRUE(sameBits(fast.tp->state().nextContour[i], reference.tp->state().nextContour[i]))
        << what << " slot " << i;
    ASSERT_TRUE(sameBits(fast.tp->state().workContour[i], reference.tp->state().workContour[i]))
        << what << " slot " << i;
  }
}

const VectorRec diagonal{80, 580, 440, 50};
// As stored vectors these are x1, x2, y1, y2. The fourth starts and ends at one point, (200, 200),
// and the last has fractions. Cases take them from the front, so the order matters.
const VectorRec contours[] = {
    diagonal,           {100, 540, 300, 300}, {320, 320, 19, 400},
    {500, 90, 60, 420}, {200, 200, 200, 200}, {300.25f, 300.5f, 200.125f, 199.75f}};

// A case runs on the first contourCount entries of contours, each with every number in passes. The
// count may be 6 at most, as the loop does not check it.
struct Case {
  const char* name;
  std::vector<VectorRec> element;
  std::vector<std::int16_t> passes;
  int contourCount;
};

// Several pass counts lie on both sides of the 5094 vectors a figure can hold. Two vectors give
// 4096 after 12 passes and 8192 after 13; 17 x 17 x 17 is 4913, but 18 x 18 x 18 is 5832.
std::vector<Case> fastCases() {
  return {{"base", {{0, 20, 0, 0}}, {0, 1, 3, 7, 1000, 32767}, 6},
          {"shrinking", {{0, 13, 0, -4}}, {1, 7, 1000, 32767}, 6},
          {"turning a quarter", {{0, 0, 0, -20}, {0, 20, -20, -20}}, {1, 3, 7, 13, 14}, 6},
          {"turning a quarter", {{0, 0, 0, -20}, {0, 20, -20, -20}}, {100}, 2},
          {"growing", {{0, 20, 0, -440}}, {3, 7, 1000, 32767}, 6},
          {"reversing", {{20, 0, 0, 0}}, {1000, 32767}, 6},
          {"turning a little", {{0, 19.98f, 0, -1}}, {1000, 32767}, 6},
          {"one of two starting elsewhere",
           {{20, 0, -20, 0}, {20, 40, -20, 0}},
           {1, 3, 7, 12, 13, 40},
           6},
          {"zigzag of 2", zigzagElement(2), {300}, 1},
          {"zigzag of 17", zigzagElement(17), {1, 3, 4, 7}, 2},
          {"zigzag of 18", zigzagElement(18), {2, 3, 4, 7}, 2},
          {"zigzag of 50", zigzagElement(50), {1, 2, 3, 7}, 2},
          {"zigzag of 50 far past the limit", zigzagElement(50), {12}, 1},
          {"with a zero-length vector",
           {{0, 20, 0, -20}, {20, 20, -20, -20}, {20, 40, -20, 0}},
           {1, 5, 9},
           6},
          {"all alike", {{0, 40, 0, -10}, {0, 40, 0, -10}, {0, 40, 0, -10}}, {2, 8, 9, 30}, 3},
          {"runaway", {{0, 20, 0, -440}, {20, 20, -440, 0}}, {60}, 1},
          {"no width", {{0, 0, 0, -20}, {0, 0, -20, -40}}, {3, 32767}, 2},
          {"negative passes", zigzagElement(3), {-1, -32768}, 1}};
}

// GoogleTest finds this by its name and the namespace of Case; without it a failing case would be
// shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Each case a test of its own, so that they run side by side.
class ReplacementFastCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReplacementFastCases, MatchesTheFullPassesBitForBit) {
  const Case& t = GetParam();
  for (int c = 0; c < t.contourCount; ++c)
    for (std::int16_t passes : t.passes)
      expectSameAsReference(t.element, contours[c], passes, t.name);
}

// The tests are numbered by their position in the list, so two cases may share the name "turning a
// quarter".
INSTANTIATE_TEST_SUITE_P(ReplacementFast, ReplacementFastCases, ::testing::ValuesIn(fastCases()));

// The count is 0 while a vector still lies in the element's slots, so a computation that trusted
// the slots and not the count would differ here. Only the count, the contour mark and the overflow
// flag are compared.
TEST(ReplacementFast, EmptyElementMatchesTheFullPasses) {
  for (int passes : {0, 1, 3, 32767}) {
    const std::vector<VectorRec> leftOver = {{0, 40, 0, -20}};
    const Outcome fast = runWith(leftOver, 0, diagonal, static_cast<std::int16_t>(passes), false);
    const Outcome reference =
        runWith(leftOver, 0, diagonal, static_cast<std::int16_t>(passes), true);
    EXPECT_EQ(fast.result.finalCount, reference.result.finalCount);
    EXPECT_EQ(fast.result.drawAsContour, reference.result.drawAsContour);
    EXPECT_EQ(fast.tp->state().overflowFlag, reference.tp->state().overflowFlag);
  }
}

}  // namespace
}  // namespace fraktalas
