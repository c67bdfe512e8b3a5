// The passes computing only the products that survive into the final contour.
//
// A slot i below the limit of pass p comes from slot ceil(i / elementCount) of pass p - 1 and
// element vector ((i - 1) mod elementCount) + 1; the last slot of a full pass comes from the
// last slot of the pass before and the last element vector (every later product overwrote it).
// Going back from the final pass, the slots still needed are therefore a prefix that shrinks by
// the factor elementCount each pass back, down to slot 1 alone, and, when the final pass is
// full, the last slot of every pass. Over the passes where only slot 1 and the last slot are
// needed, each of the two is one vector walked through the same map pass after pass.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#include "engine/private/element_copy.hpp"
#include "engine/private/replacement.hpp"
#include "platform/bit_copy.hpp"

namespace fraktalas {

namespace {

constexpr int limit = maxContourVectors;

struct PassCounts {
  int count = 1;  // vectors that the pass leaves
  bool overflow = false;
};

PassCounts countPasses(int elementCount, int passes) {
  PassCounts counts;
  for (int pass = 1; pass <= passes && !(counts.count == limit && counts.overflow); ++pass) {
    const int wanted = counts.count * elementCount;
    counts.overflow = counts.overflow || wanted > limit;
    counts.count = std::min(wanted, limit);
    if (elementCount <= 1) break;
  }
  return counts;
}

// The prefix of slots that the pass `back` passes before the final one must compute.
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
  // Passes back from the final one at which the prefix has run down to slot 1.
  int depth() const { return depth_; }

 private:
  // With elementCount >= 2 the prefix at least halves each pass back: 5094 runs down in 13.
  std::array<int, 16> prefix_{};
  int depth_ = 0;
};

bool sameBits(const VectorRec& a, const VectorRec& b) {
  return bitCopy<std::array<std::uint32_t, 4>>(a) == bitCopy<std::array<std::uint32_t, 4>>(b);
}

// One vector through `steps` passes of laying the element vector e on it. The map depends on
// the vector's bits alone, so once a value recurs (found as Brent finds cycles) the rest of the
// walk is known: a vector that shrinks to a point, or stops at the largest finite coordinates,
// ends the walk early.
class ChainWalk {
 public:
  ChainWalk(const VectorRec& start, const VectorRec& e, float elementWidth, int steps)
      : current_(start), mark_(start), e_(e), width_(elementWidth), left_(steps) {}

  bool done() const { return left_ == 0; }
  const VectorRec& value() const { return current_; }

  void step() {
    current_ = layElementVector(current_, turnOntoBase(current_, width_), e_, width_);
    --left_;
    if (repeating_) return;
    ++sinceMark_;
    if (sameBits(current_, mark_)) {
      repeating_ = true;
      left_ %= sinceMark_;
    } else if (sinceMark_ == stride_) {
      mark_ = current_;
      stride_ *= 2;
      sinceMark_ = 0;
    }
  }

 private:
  VectorRec current_, mark_;
  VectorRec e_;
  float width_;
  int left_;
  int sinceMark_ = 0;
  int stride_ = 1;
  bool repeating_ = false;
};

// checkIn() runs before each contour vector is replaced and at each step of the walks: on the
// program thread it keeps the window alive, on a worker it looks for a stop.
template <class CheckIn>
ReplacementResult computeSurvivors(const VectorArray<maxElementVectors>& elementArray,
                                   ContourArrays arrays, std::int16_t elementCount,
                                   std::int16_t iterationCount, bool finalIntoWork,
                                   CheckIn&& checkIn) {
  ReplacementResult result;
  if (!beginReplacement(elementArray, arrays.overflowFlag, elementCount, iterationCount, result))
    return result;

  const float width = result.elementWidth;
  const int passes = iterationCount;
  const PassCounts final = countPasses(elementCount, passes);
  const NeededSlots needed(final.count, elementCount);
  const bool lastSlotNeeded = final.count == limit;

  // Slot arithmetic on plain pointers: element[k], work[j] and next[i] address slots from 1.
  const VectorRec* element = &elementArray[1] - 1;
  VectorRec* work = &arrays.workContour[1] - 1;
  VectorRec* next = &arrays.nextContour[1] - 1;

  // An element vector that starts, bit for bit, where the one before it ends: the start of its
  // copy is the end of the copy before, the same operations on the same numbers.
  std::array<bool, maxElementVectors + 1> joined{};
  for (int k = 2; k <= elementCount; ++k)
    joined[k] =
        bitCopy<std::uint32_t>(element[k].x1) == bitCopy<std::uint32_t>(element[k - 1].x2) &&
        bitCopy<std::uint32_t>(element[k].y1) == bitCopy<std::uint32_t>(element[k - 1].y2);

  std::array<ElementPointPairs, maxElementVectors + 1> starts{}, ends{};
  double reach = 0;  // see staysFinite
  for (int k = 1; k <= elementCount; ++k) {
    starts[k] = pointPairs(element[k].x1, element[k].y1);
    ends[k] = pointPairs(element[k].x2, element[k].y2);
    reach = std::max({reach, pointReach(element[k].x1, element[k].y1),
                      pointReach(element[k].x2, element[k].y2)});
  }

  int count = 1;
  const int walkedPasses = std::max(passes - needed.depth(), 0);
  if (walkedPasses > 0) {
    ChainWalk first(work[1], element[1], width, walkedPasses);
    ChainWalk last(work[1], element[elementCount], width, lastSlotNeeded ? walkedPasses : 0);
    while (!first.done() || !last.done()) {
      checkIn();
      result.walkSteps += !first.done() + !last.done();
      if (!first.done()) first.step();
      if (!last.done()) last.step();
    }
    count = countPasses(elementCount, walkedPasses).count;
    work[1] = next[1] = first.value();
    if (lastSlotNeeded) work[count] = next[count] = last.value();
  }

  for (int pass = walkedPasses + 1; pass <= passes; ++pass) {
    const int newCount = std::min(count * elementCount, limit);
    const int prefix = needed.prefix(passes - pass);
    result.laidVectors += prefix;
    for (int j = 1, slot = 1; slot <= prefix; ++j) {
      checkIn();
      const VectorRec base =
          work[j];  // a copy, which the compiler knows the stores into next leave alone
      const ContourTurn turn = turnOntoBase(base, width);
      const int copies = std::min<int>(elementCount, prefix - slot + 1);
      VectorRec* copy = next + slot - 1;  // copy[k] is slot - 1 + k
      const auto layCopies = [&]<bool tame>() {
        const CoordinatePair origin = originPair(base);
        const auto lay = [&](const ElementPointPairs& point, float& x, float& y) {
          if constexpr (tame) {
            layTameElementPoint(origin, turn, point, width, x, y);
          } else {
            layElementPoint(base, turn, point, width, x, y);
          }
        };
        float endX = 0, endY = 0;  // the end of copy k - 1; read only where k joins it
#pragma GCC unroll 2
        for (int k = 1; k <= copies; ++k) {
          if (joined[k]) {
            copy[k].x1 = endX;
            copy[k].y1 = endY;
          } else {
            lay(starts[k], copy[k].x1, copy[k].y1);
          }
          lay(ends[k], endX, endY);
          copy[k].x2 = endX;
          copy[k].y2 = endY;
        }
      };
      // Unless the figure has grown near the largest float, its copies are laid with neither the
      // clamp nor the zero check of placeCoordinate, which cannot change them there.
      if (staysFinite(base, turn, reach, width)) {
        layCopies.template operator()<true>();
      } else {
        layCopies.template operator()<false>();
      }
      slot += copies;
    }
    const bool withLast = (pass == passes || lastSlotNeeded) && newCount > prefix;
    if (withLast) {
      const ContourTurn turn = turnOntoBase(work[count], width);
      next[newCount] = layElementVector(work[count], turn, element[elementCount], width);
    }
    count = newCount;
    if (pass == passes && !finalIntoWork) break;
    std::copy(next + 1, next + prefix + 1, work + 1);
    if (withLast) work[newCount] = next[newCount];
  }
  arrays.overflowFlag = final.overflow ? 1 : 0;
  result.finalCount = static_cast<std::int16_t>(count);
  return result;
}

}  // namespace

ReplacementResult computeReplacement(Program& program, std::int16_t elementCount,
                                     std::int16_t iterationCount, bool finalIntoWork) {
  ProgramState& state = program.state;
  if (anyKind(state.elementKinds, elementCount))
    return computeKindsReplacement(program, elementCount, iterationCount, finalIntoWork);
  return computeSurvivors(state.element, {state.workContour, state.nextContour, state.overflowFlag},
                          elementCount, iterationCount, finalIntoWork,
                          [&] { program.services.keepAlive(); });
}

ReplacementResult computeReplacement(const VectorArray<maxElementVectors>& element,
                                     const ElementKinds& kinds, ContourArrays arrays,
                                     std::int16_t elementCount, std::int16_t iterationCount,
                                     const std::atomic<bool>& stop) {
  if (anyKind(kinds, elementCount))
    return computeKindsReplacement(element, kinds, arrays, elementCount, iterationCount, stop);
  constexpr unsigned stride = 256;  // check-ins between looks at the stop flag
  unsigned calls = 0;
  return computeSurvivors(element, arrays, elementCount, iterationCount, false, [&] {
    if (++calls % stride == 0 && stop.load(std::memory_order_relaxed)) throw ReplacementStopped{};
  });
}

}  // namespace fraktalas
