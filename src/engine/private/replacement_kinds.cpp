// The passes for an element whose vectors have kinds. Every vector of a pass is computed up to the
// limit, each with its tag (whether it stays, whether its copy is mirrored), and past the limit
// only the last product, which is what the last slot keeps. A pass that gives back what it read
// (every vector stays) ends the passes: every later one would too.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/private/element_copy.hpp"
#include "engine/private/replacement.hpp"

namespace fraktalas {

namespace {

constexpr int limit = maxContourVectors;
constexpr std::uint8_t staysTag = 1;
constexpr std::uint8_t mirroredTag = 2;

// An element vector that a copy lays (jumps lay nothing): as it is and reflected across the base,
// with the tag of its own kind.
struct LaidVector {
  VectorRec plain, mirrored;
  std::uint8_t tag = 0;
};

std::vector<LaidVector> laidVectors(const VectorArray<maxElementVectors>& element,
                                    const ElementKinds& kinds, int elementCount) {
  std::vector<LaidVector> laid;
  for (int k = 1; k <= elementCount; ++k) {
    const VectorKind kind = kinds[static_cast<std::size_t>(k)];
    if (kind.growth == Growth::jumps) continue;
    const VectorRec& e = element[k];
    const auto tag = static_cast<std::uint8_t>((kind.growth == Growth::stays ? staysTag : 0) |
                                               (kind.mirrored ? mirroredTag : 0));
    laid.push_back({e, VectorRec{e.x1, e.x2, -e.y1, -e.y2}, tag});
  }
  return laid;
}

struct Contour {
  VectorRec* slots;  // slots[i] for slot i from 1
  std::uint8_t* tags;
};

class KindsPass {
 public:
  KindsPass(const std::vector<LaidVector>& laid, float width) : laid_(laid), width_(width) {}

  int produces(std::uint8_t tag) const {
    return (tag & staysTag) ? 1 : static_cast<int>(laid_.size());
  }

  // Products first..last (from 0) of the work vector v into out from slot `at`.
  void lay(const VectorRec& v, std::uint8_t tag, int first, int last, Contour out, int at) const {
    if (tag & staysTag) {
      out.slots[at] = v;
      out.tags[at] = tag;
      return;
    }
    const ContourTurn turn = turnOntoBase(v, width_);
    const bool mirrored = (tag & mirroredTag) != 0;
    for (int k = first; k <= last; ++k, ++at) {
      const LaidVector& e = laid_[static_cast<std::size_t>(k)];
      out.slots[at] = layElementVector(v, turn, mirrored ? e.mirrored : e.plain, width_);
      out.tags[at] = static_cast<std::uint8_t>(e.tag ^ (tag & mirroredTag));
    }
  }

 private:
  const std::vector<LaidVector>& laid_;
  float width_;
};

bool samePass(Contour a, Contour b, int count) {
  return std::memcmp(a.slots + 1, b.slots + 1,
                     sizeof(VectorRec) * static_cast<std::size_t>(count)) == 0 &&
         std::memcmp(a.tags + 1, b.tags + 1, static_cast<std::size_t>(count)) == 0;
}

}  // namespace

template <class CheckIn>
ReplacementResult computeKindsReplacement(const VectorArray<maxElementVectors>& elementArray,
                                          const ElementKinds& kinds, ContourArrays arrays,
                                          std::int16_t elementCount, std::int16_t iterationCount,
                                          bool finalIntoWork, CheckIn&& checkIn) {
  ReplacementResult result;
  if (!beginReplacement(elementArray, arrays.overflowFlag, elementCount, iterationCount, result))
    return result;
  const std::vector<LaidVector> laid = laidVectors(elementArray, kinds, elementCount);
  const KindsPass lay(laid, result.elementWidth);

  std::vector<std::uint8_t> workTags(limit + 1), nextTags(limit + 1);
  const Contour work{&arrays.workContour[1] - 1, workTags.data()};
  const Contour next{&arrays.nextContour[1] - 1, nextTags.data()};
  int count = 1;
  bool overflow = false;
  for (int pass = 1; pass <= iterationCount; ++pass) {
    std::int64_t made = 0;
    for (int j = 1; j <= count; ++j) {
      checkIn();
      const std::uint8_t tag = work.tags[j];
      const int products = lay.produces(tag);
      const std::int64_t room = limit - 1 - made;
      if (room > 0)
        lay.lay(work.slots[j], tag, 0, static_cast<int>(std::min<std::int64_t>(products, room)) - 1,
                next, static_cast<int>(made) + 1);
      made += products;
      result.laidVectors += std::min<std::int64_t>(products, std::max<std::int64_t>(room, 0));
    }
    if (made >= limit) {  // every product past the limit lands in the last slot: the last one stays
      for (int j = count; j >= 1; --j) {
        const int products = lay.produces(work.tags[j]);
        if (products == 0) continue;
        lay.lay(work.slots[j], work.tags[j], products - 1, products - 1, next, limit);
        break;
      }
      overflow = overflow || made > limit;
    }
    const int newCount = static_cast<int>(std::min<std::int64_t>(made, limit));
    const bool settled = newCount == count && samePass(work, next, count);
    count = newCount;
    if (pass == iterationCount && !finalIntoWork) break;
    std::copy(next.slots + 1, next.slots + count + 1, work.slots + 1);
    std::copy(next.tags + 1, next.tags + count + 1, work.tags + 1);
    if (settled) break;
  }
  arrays.overflowFlag = overflow ? 1 : 0;
  result.finalCount = static_cast<std::int16_t>(count);
  return result;
}

ReplacementResult computeKindsReplacement(Program& program, std::int16_t elementCount,
                                          std::int16_t iterationCount, bool finalIntoWork) {
  ProgramState& state = program.state;
  return computeKindsReplacement(
      state.element, state.elementKinds, {state.workContour, state.nextContour, state.overflowFlag},
      elementCount, iterationCount, finalIntoWork, [&] { program.services.keepAlive(); });
}

ReplacementResult computeKindsReplacement(const VectorArray<maxElementVectors>& element,
                                          const ElementKinds& kinds, ContourArrays arrays,
                                          std::int16_t elementCount, std::int16_t iterationCount,
                                          const std::atomic<bool>& stop) {
  constexpr unsigned stride = 256;  // check-ins between looks at the stop flag
  unsigned calls = 0;
  return computeKindsReplacement(element, kinds, arrays, elementCount, iterationCount, false, [&] {
    if (++calls % stride == 0 && stop.load(std::memory_order_relaxed)) throw ReplacementStopped{};
  });
}

}  // namespace fraktalas
