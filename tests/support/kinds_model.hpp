// An independent model of the growth with vector kinds, in double precision (and, for the view's
// deep figure, up to vectors of a pixel): each contour vector depth first, a copy of the element
// (reflected across its base when mirrored) on every vector that grows, a vector that stays written
// as it is, a jump laid nowhere. Depth first gives the order of the passes, since every vector's
// products take its place in the next pass.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "core/vector_kind.hpp"
#include "core/vector_rec.hpp"

namespace fraktalas::testing {

using Point = std::complex<double>;

struct ModelVector {
  Point start, end;
  int pass = 0;  // the pass that made it; 0 for the start vector
};

struct KindsModel {
  std::vector<ModelVector> element;  // normalised: the base runs from 0 to width on the real axis
  std::vector<VectorKind> kinds;
  double width = 0;

  // passes more passes over v; with a pixel, a vector no longer than it is left as it stands.
  void grow(const ModelVector& v, bool mirrored, int passes, std::vector<ModelVector>& out,
            double pixel = 0) const {
    if (passes == 0 || (pixel > 0 && std::abs(v.end - v.start) <= pixel)) {
      out.push_back(v);
      return;
    }
    const Point direction = (v.end - v.start) / width;
    for (std::size_t k = 0; k < element.size(); ++k) {
      const VectorKind kind = kindAt(kinds, k);
      if (kind.growth == Growth::jumps) continue;
      const auto place = [&](Point p) {
        return v.start + (mirrored ? std::conj(p) : p) * direction;
      };
      const ModelVector copy{place(element[k].start), place(element[k].end), v.pass + 1};
      if (kind.growth == Growth::stays) {
        out.push_back(copy);
      } else {
        grow(copy, mirrored != kind.mirrored, passes - 1, out, pixel);
      }
    }
  }
};

// The model of an element drawn in screen coordinates: shifted so that its leftmost point is the
// origin (the base runs from there along x), its width the x-extent of all its vectors. The
// designs of the tests have one leftmost point.
inline KindsModel kindsModel(const std::vector<VectorRec>& element,
                             const std::vector<VectorKind>& kinds) {
  KindsModel model;
  model.kinds = kinds;
  Point leftmost(element.at(0).x1, element.at(0).y1);
  double right = leftmost.real();
  for (const VectorRec& e : element) {
    for (const Point p : {Point(e.x1, e.y1), Point(e.x2, e.y2)}) {
      if (p.real() < leftmost.real()) leftmost = p;
      right = std::max(right, p.real());
    }
  }
  for (const VectorRec& e : element)
    model.element.push_back({Point(e.x1, e.y1) - leftmost, Point(e.x2, e.y2) - leftmost});
  model.width = right - leftmost.real();
  return model;
}

inline std::vector<ModelVector> modelFigure(const KindsModel& model, const VectorRec& start,
                                            int passes, double pixel = 0) {
  std::vector<ModelVector> out;
  model.grow({Point(start.x1, start.y1), Point(start.x2, start.y2)}, false, passes, out, pixel);
  return out;
}

}  // namespace fraktalas::testing
