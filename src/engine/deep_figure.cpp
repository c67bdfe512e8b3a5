#include "engine/deep_figure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "engine/engine.hpp"
#include "platform/parallel_parts.hpp"

namespace fraktalas {

namespace {

// A vector of a pass still to be looked at, with what it inherits.
struct DeepNode {
  double x1, y1, x2, y2;
  double slot;  // its place in its pass's sequence, from 1, as "Vykdyk" numbers a pass
  bool mirrored;
  Growth kind;
  int contour;  // the contour vector it grew from, from 0
};

// Where a drawn vector stands in the order of drawing: its contour vector's figure, then its
// place along that figure (its slot's share of the pass).
struct DrawnOrder {
  int contour;
  double along;
  bool operator<(const DrawnOrder& other) const {
    return contour != other.contour ? contour < other.contour : along < other.along;
  }
};

// The element normalised as "Vykdyk" normalises it, in double precision from there on.
struct DeepElement {
  std::vector<DeepElementVector> vectors;
  double width = 0;
  // Every point that a vector's copies and all they become can reach lies within reach times the
  // vector's length of its middle; infinite when a growing copy does not shrink.
  double reach = 0;
};

double squaredDistance(double x1, double y1, double x2, double y2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}
double distance(double x1, double y1, double x2, double y2) {
  return std::sqrt(squaredDistance(x1, y1, x2, y2));
}

// In units of the base (0, 0) to (width, 0), around its middle: a copy laid on a vector reaches
// as far as the points it draws and, for each growing vector k of ratio r_k < 1, as far as k's
// middle plus reach r_k; reach = |m_k - c| / (1 - r_k) satisfies both for every k. A half keeps
// the vector itself inside, which is drawn as it stands once it is short enough.
double reachOf(std::span<const DeepElementVector> vectors, double width) {
  const double cx = width / 2;
  double reach = 0.5;
  for (const DeepElementVector& e : vectors) {
    const VectorRec& v = e.vector;
    if (e.kind == Growth::jumps) continue;
    if (e.kind == Growth::stays) {
      reach = std::max(
          {reach, distance(cx, 0, v.x1, v.y1) / width, distance(cx, 0, v.x2, v.y2) / width});
      continue;
    }
    const double ratio = distance(v.x1, v.y1, v.x2, v.y2) / width;
    if (!(ratio < 1)) return std::numeric_limits<double>::infinity();
    const double middle = distance(cx, 0, (double{v.x1} + v.x2) / 2, (double{v.y1} + v.y2) / 2);
    reach = std::max(reach, middle / width / (1 - ratio));
  }
  return reach;
}

DeepElement normalised(std::span<const DeepElementVector> element) {
  auto state = std::make_unique<ProgramState>();
  for (const DeepElementVector& e : element) state->element[++state->elementCount] = e.vector;
  normaliseElement(*state);
  DeepElement normal;
  normal.vectors.assign(element.begin(), element.end());
  for (std::size_t i = 0; i < normal.vectors.size(); ++i)
    normal.vectors[i].vector = state->element[static_cast<int>(i) + 1];
  normal.width = elementExtent(state->element, state->elementCount);
  normal.reach = reachOf(normal.vectors, normal.width);
  return normal;
}

// The colour of a slot as figureColour gives it, for slots past the range of an int too.
int slotColour(double slot, double width) {
  return static_cast<int>(std::nearbyint(std::fabs(std::sin(slot / width)) * 14 + 1));
}

// A pass is cut into parts of at least this many vectors, each grown on a thread of its own: below
// it a thread's start costs more than it saves.
constexpr std::size_t vectorsWorthAThread = 32768;

// Blocks of memory for the passes' arrays, in huge pages where the system has them: an array of
// a million vectors is then a few dozen page faults, not tens of thousands. A large block given
// back is kept for the next growth, up to keptAtMost bytes: the view grows again at every zoom
// step, and memory that the system hands out anew it first fills with zeros, which took a fifth
// of a growth's time.
constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t keptAtMost = std::size_t{512} << 20;

class BlockStore {
 public:
  // A kept block of at least bytes and at most twice as many, or nothing.
  void* take(std::size_t bytes, std::size_t& size) {
    const std::lock_guard lock(mutex_);
    auto best = kept_.end();
    for (auto k = kept_.begin(); k != kept_.end(); ++k)
      if (k->size >= bytes && k->size <= 2 * bytes && (best == kept_.end() || k->size < best->size))
        best = k;
    if (best == kept_.end()) return nullptr;
    void* block = best->block;
    size = best->size;
    bytes_ -= size;
    kept_.erase(best);
    return block;
  }
  void give(void* block, std::size_t size) {
    {
      const std::lock_guard lock(mutex_);
      if (bytes_ + size <= keptAtMost) {
        kept_.push_back({block, size});
        bytes_ += size;
        return;
      }
    }
    std::free(block);
  }

 private:
  struct Kept {
    void* block;
    std::size_t size;
  };
  std::mutex mutex_;
  std::vector<Kept> kept_;
  std::size_t bytes_ = 0;
};

// Never destroyed: a growth may still give a block back while the process ends.
BlockStore& blockStore() {
  static BlockStore* const store = new BlockStore;
  return *store;
}

struct BlockRelease {
  std::size_t size = 0;  // of a block of huge pages; 0 for a small block
  void operator()(void* block) const {
    if (size > 0) {
      blockStore().give(block, size);
    } else {
      std::free(block);
    }
  }
};
using Block = std::unique_ptr<void, BlockRelease>;

Block newBlock(std::size_t bytes) {
  if (bytes < 2 * hugePage) {
    Block block(std::malloc(std::max<std::size_t>(bytes, 1)));
    if (!block) throw std::bad_alloc();
    return block;
  }
  const std::size_t whole = (bytes + hugePage - 1) / hugePage * hugePage;
  std::size_t size = 0;
  if (void* kept = blockStore().take(whole, size)) return Block(kept, {size});
  Block block(std::aligned_alloc(hugePage, whole), {whole});
  if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(block.get(), whole, MADV_HUGEPAGE);
#endif
  return block;
}

// The first size items of an array of trivial items that are written before they are read.
template <class T>
struct Written {
  static_assert(std::is_trivially_copyable_v<T>);
  explicit Written(std::size_t n = 0) : block(newBlock(n * sizeof(T))), size(n) {}
  T* data() const { return static_cast<T*>(block.get()); }
  T& operator[](std::size_t i) const { return data()[i]; }
  Block block;
  std::size_t size;
};

// A vector drawn in some pass, with its place in the order of drawing.
struct DrawnLine {
  DeepLine line;
  DrawnOrder order;
};

// Parts [begin, end) of a run of n items, of about equal size.
struct PartRange {
  std::size_t begin, end;
};
PartRange partOf(std::size_t n, int parts, int part) {
  const auto p = static_cast<std::size_t>(parts);
  return {n * static_cast<std::size_t>(part) / p, n * static_cast<std::size_t>(part + 1) / p};
}

// The passes' drawn vectors, each pass in order of drawing already, merged into one order of
// drawing as a stable sort of them one pass after another would give it: of equal places the
// earlier pass first. Cut into parts by places taken from the longest pass, each merged on its
// own thread.
class PassMerge {
 public:
  PassMerge(const std::vector<Written<DrawnLine>>& passes, int cores)
      : passes_(passes), cores_(cores) {
    for (const Written<DrawnLine>& pass : passes) total_ += pass.size;
  }

  std::vector<DeepLine> merged() const {
    std::vector<DeepLine> lines(total_);
    const int parts = std::clamp(static_cast<int>(total_ / vectorsWorthAThread), 1, cores_);
    const std::vector<std::vector<std::size_t>> cuts = cutsAt(splitters(parts));
    inParallel(parts, [&](int part) { mergePart(cuts, part, lines.data()); });
    return lines;
  }

 private:
  struct Head {
    DrawnOrder order;
    std::size_t pass;
    // A min-heap by place, the earlier pass first of equal places.
    bool operator<(const Head& other) const {
      if (other.order < order) return true;
      if (order < other.order) return false;
      return pass > other.pass;
    }
  };

  // The places that begin parts 1 .. parts - 1, from the longest pass.
  std::vector<DrawnOrder> splitters(int parts) const {
    std::size_t longest = 0;
    for (std::size_t p = 0; p < passes_.size(); ++p)
      if (passes_[p].size > passes_[longest].size) longest = p;
    std::vector<DrawnOrder> keys;
    for (int part = 1; part < parts; ++part)
      keys.push_back(passes_[longest][partOf(passes_[longest].size, parts, part).begin].order);
    return keys;
  }

  // For each pass, where each part begins in it: before its first place not below the part's
  // splitter; and its end.
  std::vector<std::vector<std::size_t>> cutsAt(const std::vector<DrawnOrder>& keys) const {
    std::vector<std::vector<std::size_t>> cuts;
    for (const Written<DrawnLine>& pass : passes_) {
      std::vector<std::size_t>& at = cuts.emplace_back(1, 0);
      const DrawnLine* first = pass.data();
      for (const DrawnOrder& key : keys)
        at.push_back(static_cast<std::size_t>(
            std::lower_bound(first + at.back(), first + pass.size, key,
                             [](const DrawnLine& l, const DrawnOrder& k) { return l.order < k; }) -
            first));
      at.push_back(pass.size);
    }
    return cuts;
  }

  void mergePart(const std::vector<std::vector<std::size_t>>& cuts, int part,
                 DeepLine* lines) const {
    const auto k = static_cast<std::size_t>(part);
    std::size_t out = 0;
    std::vector<std::size_t> next(passes_.size()), end(passes_.size());
    std::vector<Head> heads;
    for (std::size_t p = 0; p < passes_.size(); ++p) {
      for (std::size_t j = 0; j < k; ++j) out += cuts[p][j + 1] - cuts[p][j];
      next[p] = cuts[p][k];
      end[p] = cuts[p][k + 1];
      if (next[p] < end[p]) heads.push_back({passes_[p][next[p]].order, p});
    }
    std::make_heap(heads.begin(), heads.end());
    while (heads.size() > 1) {
      std::pop_heap(heads.begin(), heads.end());
      const std::size_t p = heads.back().pass;
      lines[out++] = passes_[p][next[p]++].line;
      if (next[p] < end[p]) {
        heads.back().order = passes_[p][next[p]].order;
        std::push_heap(heads.begin(), heads.end());
      } else {
        heads.pop_back();
      }
    }
    for (const Head& last : heads)
      std::transform(&passes_[last.pass][next[last.pass]],
                     passes_[last.pass].data() + end[last.pass], lines + out,
                     [](const DrawnLine& l) { return l.line; });
  }

  const std::vector<Written<DrawnLine>>& passes_;
  int cores_;
  std::size_t total_ = 0;
};

class DeepGrowth {
 public:
  DeepGrowth(const DeepElement& element, const ViewRect& view, const DeepLimits& limits)
      : element_(element), limits_(limits), cores_(usableCores()) {
    const double pad = limits.pixel;
    view_ = {view.left - pad, view.top - pad, view.right + pad, view.bottom + pad};
    figure_.unbounded = !std::isfinite(element.reach);
    reachSquared_ = element.reach * element.reach;
    pixelSquared_ = limits.pixel * limits.pixel;
  }

  // Pass by pass, each pass cut into parts that are looked at, laid and drawn side by side, each
  // part's copies and drawn vectors in their own places of the pass's arrays, so that the figure
  // is the same for any number of parts.
  DeepFigure grow(Written<DeepNode> level) {
    std::vector<Fate> fates;
    std::int64_t drawnBefore = 0;
    for (int pass = 0; level.size > 0; ++pass) {
      figure_.deepestPass = pass;
      const bool last = limits_.passes && pass >= *limits_.passes;
      fates.resize(level.size);
      const int parts = std::clamp(static_cast<int>(level.size / vectorsWorthAThread), 1, cores_);
      std::vector<PartCount> counts(static_cast<std::size_t>(parts));
      inParallel(parts, [&](int part) {
        const PartRange range = partOf(level.size, parts, part);
        counts[static_cast<std::size_t>(part)] = judge(level, range, last, fates);
      });
      std::int64_t growing = 0;
      for (const PartCount& c : counts) growing += c.growing;
      const auto produced = static_cast<std::int64_t>(element_.vectors.size()) * growing;
      const bool overBudget = drawnBefore + produced > limits_.budget;
      if (overBudget) figure_.budgetReached = true;
      std::vector<PartCount> at(counts.size());  // where each part's copies and lines begin
      PartCount whole;
      for (std::size_t p = 0; p < counts.size(); ++p) {
        at[p] = whole;
        whole.growing += overBudget ? 0 : counts[p].growing;
        whole.drawn += counts[p].drawn + (overBudget ? counts[p].growing : 0);
      }
      Written<DeepNode> next(static_cast<std::size_t>(whole.growing) * element_.vectors.size());
      Written<DrawnLine>& drawn = passes_.emplace_back(static_cast<std::size_t>(whole.drawn));
      inParallel(parts, [&](int part) {
        const PartRange range = partOf(level.size, parts, part);
        const PartCount& from = at[static_cast<std::size_t>(part)];
        layOrDraw(level, range, fates, overBudget, pass,
                  next.data() + static_cast<std::size_t>(from.growing) * element_.vectors.size(),
                  drawn.data() + from.drawn);
      });
      drawnBefore += whole.drawn;
      if (overBudget) break;
      level = std::move(next);
    }
    figure_.lines = PassMerge(passes_, cores_).merged();
    return std::move(figure_);
  }

 private:
  static constexpr std::size_t stopCheckInterval = 4096;

  enum class Fate : std::uint8_t { leaveOut, draw, grow };

  struct PartCount {
    std::int64_t growing = 0, drawn = 0;
  };

  void checkStop() const {
    if (limits_.stop && limits_.stop->load(std::memory_order_relaxed)) throw DeepGrowthStopped{};
  }

  PartCount judge(const Written<DeepNode>& level, PartRange range, bool last,
                  std::vector<Fate>& fates) const {
    PartCount count;
    for (std::size_t i = range.begin; i < range.end; ++i) {
      if ((i - range.begin) % stopCheckInterval == 0) checkStop();
      fates[i] = fateOf(level[i], last);
      count.growing += fates[i] == Fate::grow;
      count.drawn += fates[i] == Fate::draw;
    }
    return count;
  }

  void layOrDraw(const Written<DeepNode>& level, PartRange range, const std::vector<Fate>& fates,
                 bool overBudget, int pass, DeepNode* next, DrawnLine* drawn) const {
    // A pass's slots: its place along its contour vector's figure is a share of them.
    const double slots = std::pow(static_cast<double>(element_.vectors.size()), pass);
    for (std::size_t i = range.begin; i < range.end; ++i) {
      if ((i - range.begin) % stopCheckInterval == 0) checkStop();
      if (fates[i] == Fate::grow && !overBudget) {
        next = layCopy(level[i], next);
      } else if (fates[i] != Fate::leaveOut) {
        *drawn++ = drawnLine(level[i], pass, slots);
      }
    }
  }

  // What becomes of a vector in this pass: left out when it is not drawn or cannot reach the
  // view, replaced while it grows and is longer than a pixel, otherwise drawn as it stands.
  Fate fateOf(const DeepNode& node, bool lastPass) const {
    if (node.kind == Growth::jumps || !inReach(node)) return Fate::leaveOut;
    if (lastPass || node.kind == Growth::stays || !(squaredLength(node) > pixelSquared_))
      return Fate::draw;
    return Fate::grow;
  }

  static double squaredLength(const DeepNode& n) { return squaredDistance(n.x1, n.y1, n.x2, n.y2); }

  // Whether the disc that holds all the vector may become meets the view.
  bool inReach(const DeepNode& n) const {
    if (figure_.unbounded) return true;
    const double cx = (n.x1 + n.x2) / 2, cy = (n.y1 + n.y2) / 2;
    const double dx = std::max({view_.left - cx, 0.0, cx - view_.right});
    const double dy = std::max({view_.top - cy, 0.0, cy - view_.bottom});
    return dx * dx + dy * dy <= reachSquared_ * squaredLength(n);
  }

  // The element laid onto the vector: its base from (0, 0) to (width, 0) onto the vector's start
  // and end, turned without reflection, or reflected across the base when the vector is
  // mirrored; each copy inherits its element vector's kind, mirrored when exactly one of the two
  // is. Gives the place after the copies.
  DeepNode* layCopy(const DeepNode& n, DeepNode* next) const {
    const double w = element_.width, dx = n.x2 - n.x1, dy = n.y2 - n.y1;
    const double count = static_cast<double>(element_.vectors.size());
    double k = 0;
    for (const DeepElementVector& e : element_.vectors) {
      ++k;
      const VectorRec& v = e.vector;
      const double ey1 = n.mirrored ? -double{v.y1} : v.y1;
      const double ey2 = n.mirrored ? -double{v.y2} : v.y2;
      *next++ = {n.x1 + (v.x1 * dx - ey1 * dy) / w,
                 n.y1 + (v.x1 * dy + ey1 * dx) / w,
                 n.x1 + (v.x2 * dx - ey2 * dy) / w,
                 n.y1 + (v.x2 * dy + ey2 * dx) / w,
                 (n.slot - 1) * count + k,
                 n.mirrored != e.mirrored,
                 e.kind,
                 n.contour};
    }
    return next;
  }

  // Its place in the order of drawing: its contour vector's figure, then its slot's share of
  // the pass, so that a later vector covers an earlier one where they cross as in "Vykdyk".
  DrawnLine drawnLine(const DeepNode& n, int pass, double slots) const {
    const int colour = pass == 0 ? 15 : slotColour(n.slot, element_.width);
    return {{n.x1, n.y1, n.x2, n.y2, colour, pass}, {n.contour, (n.slot - 1) / slots}};
  }

  const DeepElement& element_;
  DeepLimits limits_;
  int cores_;
  ViewRect view_;
  double reachSquared_ = 0, pixelSquared_ = 0;
  DeepFigure figure_;
  std::vector<Written<DrawnLine>> passes_;
};

}  // namespace

std::vector<DeepElementVector> deepElement(std::span<const VectorRec> element,
                                           std::span<const VectorKind> kinds) {
  std::vector<DeepElementVector> vectors;
  for (std::size_t i = 0; i < element.size(); ++i) {
    const VectorKind kind = kindAt(kinds, i);
    vectors.push_back({element[i], kind.mirrored, kind.growth});
  }
  return vectors;
}

DeepFigure growDeepFigure(std::span<const DeepElementVector> element,
                          std::span<const VectorRec> contour, const ViewRect& view,
                          const DeepLimits& limits) {
  if (element.size() > maxElementVectors || contour.size() > maxElementVectors)
    throw std::invalid_argument("a figure takes at most 50 element and 50 contour vectors");
  if (element.empty()) return {};
  const DeepElement normal = normalised(element);
  const bool noPass = limits.passes && *limits.passes <= 0;
  if (!noPass && !(normal.width > 0)) return {};
  const VectorRec start[] = {defaultStartVector};
  const std::span<const VectorRec> starts =
      contour.empty() ? std::span<const VectorRec>(start) : contour;
  Written<DeepNode> level(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const VectorRec& c = starts[i];
    level[i] = {c.x1, c.y1, c.x2, c.y2, 1, false, Growth::grows, static_cast<int>(i)};
  }
  return DeepGrowth(normal, view, limits).grow(std::move(level));
}

}  // namespace fraktalas
