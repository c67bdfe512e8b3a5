#include "engine/replacement.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/element_copy.hpp"

namespace fraktalas {

float elementExtent(const ProgramState& state, std::int16_t elementCount) {
  const VectorRec& first = state.element[1];
  float minA = first.x1, maxA = first.x1, minB = first.x2, maxB = first.x2;
  for (int i = 1; i <= elementCount; ++i) {
    const VectorRec& e = state.element[i];
    if (e.x1 <= minA) minA = e.x1;
    if (e.x1 >= maxA) maxA = e.x1;
    if (e.x2 <= minB) minB = e.x2;
    if (e.x2 >= maxB) maxB = e.x2;
  }
  if (minA > minB) minA = minB;
  if (maxA < maxB) maxA = maxB;
  return static_cast<double>(maxA) - minA;
}

int figureColour(int slot, float elementWidth) {
  return static_cast<int>(std::nearbyint(std::fabs(std::sin(slot / static_cast<double>(elementWidth))) * 14 + 1));
}

bool beginReplacement(ProgramState& state, std::int16_t elementCount, std::int16_t iterationCount,
                      ReplacementResult& result) {
  state.overflowFlag = 0;
  result = ReplacementResult{};
  result.elementWidth = elementExtent(state, elementCount);
  if (iterationCount <= 0) {
    result.drawAsContour = true;
    return false;
  }
  return result.elementWidth > 0;
}

namespace {

constexpr int limit = maxContourVectors;

struct PassCounts {
  int final = 1;  // vectors that the last pass leaves
  bool overflow = false;
};

PassCounts countPasses(int elementCount, int passes) {
  PassCounts counts;
  for (int pass = 1; pass <= passes && !(counts.final == limit && counts.overflow); ++pass) {
    const int wanted = counts.final * elementCount;
    counts.overflow = counts.overflow || wanted > limit;
    counts.final = std::min(wanted, limit);
    if (elementCount <= 1) break;
  }
  return counts;
}

// Which slots of each pass the final contour still depends on. A slot i below the limit comes
// from slot ceil(i / elementCount) of the pass before; a full pass's last slot comes from the
// last slot before it. So the pass `back` passes before the last needs slots 1..prefix(back)
// (slot 1 alone once the table has run down to it), and, when the final pass is full, its last
// slot.
class NeededSlots {
 public:
  NeededSlots(int finalCount, int elementCount) {
    prefix_[0] = finalCount;
    while (prefix_[depth_] > 1) {
      const int below = std::min(prefix_[depth_], limit - 1);
      prefix_[depth_ + 1] = (below + elementCount - 1) / elementCount;
      ++depth_;
    }
  }
  int prefix(int back) const { return std::min(prefix_[std::min(back, depth_)], limit - 1); }

 private:
  // elementCount >= 2 at least halves the prefix each pass back: 5094 runs down to 1 in 13.
  std::array<int, 16> prefix_{};
  int depth_ = 0;
};

}  // namespace

ReplacementResult computeReplacement(Program& program, std::int16_t elementCount, std::int16_t iterationCount) {
  ProgramState& state = program.state;
  ReplacementResult result;
  if (!beginReplacement(state, elementCount, iterationCount, result)) return result;
  if (elementCount <= 0) return result;

  const float width = result.elementWidth;
  const int passes = iterationCount;
  const PassCounts counts = countPasses(elementCount, passes);
  const NeededSlots needed(counts.final, elementCount);
  const bool lastSlotNeeded = counts.final == limit;

  // Slot arithmetic on plain pointers: element[k], work[j] and next[i] address slots from 1.
  const VectorRec* element = &state.element[1] - 1;
  VectorRec* work = &state.workContour[1] - 1;
  VectorRec* next = &state.nextContour[1] - 1;
  int count = 1;
  for (int pass = 1; pass <= passes; ++pass) {
    const int newCount = std::min(count * elementCount, limit);
    const int prefix = needed.prefix(passes - pass);
    for (int j = 1, slot = 1; slot <= prefix; ++j) {
      program.services.keepAlive();
      const ContourTurn turn = turnOnto(work[j], width);
      for (int k = 1; k <= elementCount && slot <= prefix; ++k, ++slot)
        next[slot] = layElementVector(work[j], turn, element[k], width);
    }
    const bool withLast = (pass == passes || lastSlotNeeded) && newCount > prefix;
    if (withLast) {
      program.services.keepAlive();
      const ContourTurn turn = turnOnto(work[count], width);
      next[newCount] = layElementVector(work[count], turn, element[elementCount], width);
    }
    std::copy(next + 1, next + prefix + 1, work + 1);
    if (withLast) work[newCount] = next[newCount];
    count = newCount;
  }
  state.overflowFlag = counts.overflow ? 1 : 0;
  result.finalCount = static_cast<std::int16_t>(count);
  return result;
}

void drawReplacement(Program& program, const ReplacementResult& result) {
  const ProgramState& state = program.state;
  if (result.drawAsContour) {
    const VectorRec& v = state.workContour[1];
    program.screen.drawLine(v.x1, v.y1, v.x2, v.y2, 15);
    return;
  }
  for (int i = 1; i <= result.finalCount; ++i) {
    const VectorRec& v = state.nextContour[i];
    program.screen.drawLine(v.x1, v.y1, v.x2, v.y2, figureColour(i, result.elementWidth));
  }
}

void replaceAndDraw(Program& program, std::int16_t elementCount, std::int16_t iterationCount) {
  drawReplacement(program, computeReplacement(program, elementCount, iterationCount));
}

}  // namespace fraktalas
