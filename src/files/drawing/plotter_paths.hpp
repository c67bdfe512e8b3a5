// The figure as a pen plotter or a laser cutter takes it: the segments joined into as few
// continuous polylines as their shared ends allow, a segment taken backwards where that joins it,
// and the polylines in the order that cuts the pen's travel between them (the nearest free end
// next, from the page's corner). Ends within `tolerance` of each other are one point.
#pragma once

#include <span>
#include <vector>

#include "files/figure_view.hpp"

namespace fraktalas {

struct PlotPoint {
  double x = 0, y = 0;
};
using Polyline = std::vector<PlotPoint>;

// Every segment is in exactly one polyline, once: in each connected part of the segments' graph
// with 2k ends where an odd number of segments meet, max(1, k) polylines (an Euler trail of the
// part with k - 1 pen lifts, the fewest there can be).
std::vector<Polyline> joinedPolylines(std::span<const OutputSegment> segments, double tolerance);

// The polylines in the greedy nearest-end order from (0, 0), each turned round where its far end
// is the nearer.
std::vector<Polyline> plotOrder(std::vector<Polyline> polylines);

}  // namespace fraktalas
