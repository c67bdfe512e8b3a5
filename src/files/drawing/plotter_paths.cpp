#include "files/drawing/plotter_paths.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <nanoflann.hpp>
#include <numeric>
#include <utility>

namespace fraktalas {

namespace {

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

// Some of the points, for nanoflann.
struct PointSet {
  const std::vector<PlotPoint>& points;
  std::vector<std::size_t> ids;

  std::size_t kdtree_get_point_count() const { return ids.size(); }
  double kdtree_get_pt(std::size_t i, std::size_t axis) const {
    const PlotPoint& p = points[ids[i]];
    return axis == 0 ? p.x : p.y;
  }
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    return false;
  }
};

using PointTree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, PointSet>, PointSet, 2,
                                        std::size_t>;

std::vector<std::size_t> allIds(std::size_t count) {
  std::vector<std::size_t> ids(count);
  std::iota(ids.begin(), ids.end(), 0);
  return ids;
}

// Each end's point: the ends within the tolerance of an end not yet placed take its point.
std::vector<std::size_t> endVertices(const std::vector<PlotPoint>& ends, double tolerance,
                                     std::vector<PlotPoint>& vertices) {
  const PointSet set{ends, allIds(ends.size())};
  const PointTree tree(2, set);
  std::vector<std::size_t> vertex(ends.size(), none);
  std::vector<std::pair<std::size_t, double>> near;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (vertex[i] != none) continue;
    const double query[] = {ends[i].x, ends[i].y};
    near.clear();
    tree.radiusSearch(query, tolerance * tolerance, near, nanoflann::SearchParams(32, 0, false));
    vertex[i] = vertices.size();
    for (const auto& [j, distance] : near)
      if (vertex[j] == none) vertex[j] = vertices.size();
    vertices.push_back(ends[i]);
  }
  return vertex;
}

struct Graph {
  std::vector<std::size_t> from, to;             // each edge's vertices
  std::vector<bool> joins;                       // an edge added between odd vertices
  std::vector<std::vector<std::size_t>> around;  // each vertex's edges

  void add(std::size_t a, std::size_t b, bool joining) {
    from.push_back(a);
    to.push_back(b);
    joins.push_back(joining);
    around[a].push_back(from.size() - 1);
    around[b].push_back(from.size() - 1);
  }
  std::size_t other(std::size_t edge, std::size_t v) const {
    return from[edge] == v ? to[edge] : from[edge];
  }
};

// The parts of the graph, by vertex: a number for each.
std::vector<std::size_t> partsOf(const Graph& graph) {
  std::vector<std::size_t> part(graph.around.size(), none), stack;
  std::size_t count = 0;
  for (std::size_t start = 0; start < part.size(); ++start) {
    if (part[start] != none) continue;
    part[start] = count;
    stack.push_back(start);
    while (!stack.empty()) {
      const std::size_t v = stack.back();
      stack.pop_back();
      for (std::size_t edge : graph.around[v]) {
        const std::size_t w = graph.other(edge, v);
        if (part[w] == none) {
          part[w] = count;
          stack.push_back(w);
        }
      }
    }
    ++count;
  }
  return part;
}

// Pairs the odd vertices of each part with joining edges: then every vertex is even.
void joinOddVertices(Graph& graph) {
  const std::vector<std::size_t> part = partsOf(graph);
  std::vector<std::size_t> waiting(graph.around.size(), none);  // by part: an odd vertex
  for (std::size_t v = 0; v < graph.around.size(); ++v) {
    if (graph.around[v].size() % 2 == 0) continue;
    std::size_t& other = waiting[part[v]];
    if (other == none) {
      other = v;
    } else {
      graph.add(other, v, true);
      other = none;
    }
  }
}

struct Step {
  std::size_t vertex, edge;  // the edge that led to the vertex; none for the start
};

// Hierholzer's closed walk through every edge of the start's part.
std::vector<Step> closedWalk(const Graph& graph, std::size_t start, std::vector<bool>& used,
                             std::vector<std::size_t>& next) {
  std::vector<Step> stack{{start, none}}, walk;
  while (!stack.empty()) {
    const std::size_t v = stack.back().vertex;
    auto& edges = graph.around[v];
    while (next[v] < edges.size() && used[edges[next[v]]]) ++next[v];
    if (next[v] == edges.size()) {
      walk.push_back(stack.back());
      stack.pop_back();
      continue;
    }
    const std::size_t edge = edges[next[v]];
    used[edge] = true;
    stack.push_back({graph.other(edge, v), edge});
  }
  std::reverse(walk.begin(), walk.end());
  return walk;
}

// The walk cut at its joining edges, each piece a polyline.
void cutWalk(const Graph& graph, const std::vector<Step>& walk,
             const std::vector<PlotPoint>& vertices, std::vector<Polyline>& out) {
  const std::size_t steps = walk.size() - 1;  // edges; walk[0] is walk[steps]'s vertex
  std::size_t first = 0;                      // the walk starts after a joining edge
  for (std::size_t i = 1; i <= steps; ++i)
    if (graph.joins[walk[i].edge]) first = i;
  Polyline line{vertices[walk[first].vertex]};
  for (std::size_t k = 1; k <= steps; ++k) {
    const Step& step = walk[(first + k - 1) % steps + 1];
    if (graph.joins[step.edge]) {
      out.push_back(std::move(line));
      line.clear();
    } else if (line.empty()) {
      line.push_back(vertices[graph.other(step.edge, step.vertex)]);
    }
    if (!graph.joins[step.edge]) line.push_back(vertices[step.vertex]);
  }
  if (!line.empty()) out.push_back(std::move(line));
}

}  // namespace

std::vector<Polyline> joinedPolylines(std::span<const OutputSegment> segments, double tolerance) {
  if (segments.empty()) return {};
  std::vector<PlotPoint> ends;
  ends.reserve(segments.size() * 2);
  for (const OutputSegment& s : segments) {
    ends.push_back({s.x1, s.y1});
    ends.push_back({s.x2, s.y2});
  }
  std::vector<PlotPoint> vertices;
  const std::vector<std::size_t> vertex = endVertices(ends, tolerance, vertices);
  Graph graph;
  graph.around.resize(vertices.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    graph.add(vertex[2 * i], vertex[2 * i + 1], false);
  joinOddVertices(graph);

  std::vector<Polyline> polylines;
  std::vector<bool> used(graph.from.size(), false);
  std::vector<std::size_t> next(vertices.size(), 0);
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    if (graph.around[v].empty() || next[v] == graph.around[v].size()) continue;
    const std::vector<Step> walk = closedWalk(graph, v, used, next);
    if (walk.size() > 1) cutWalk(graph, walk, vertices, polylines);
  }
  return polylines;
}

namespace {

// The nearest end not taken: a search that passes over the taken ones.
struct NearestFree {
  const std::vector<std::size_t>& ids;
  const std::vector<bool>& taken;
  std::size_t found = none;
  double distance = std::numeric_limits<double>::infinity();

  std::size_t size() const { return found == none ? 0 : 1; }
  bool full() const { return found != none; }
  bool addPoint(double d, std::size_t i) {
    if (!taken[ids[i]] && d < distance) {
      distance = d;
      found = ids[i];
    }
    return true;
  }
  double worstDist() const { return distance; }
};

}  // namespace

std::vector<Polyline> plotOrder(std::vector<Polyline> polylines) {
  std::vector<PlotPoint> ends;  // 2 i the start of polyline i, 2 i + 1 its end
  for (const Polyline& line : polylines) {
    ends.push_back(line.front());
    ends.push_back(line.back());
  }
  std::vector<bool> taken(ends.size(), false);
  std::vector<Polyline> ordered;
  ordered.reserve(polylines.size());
  PlotPoint pen{};
  while (ordered.size() < polylines.size()) {
    // A tree of the ends still free, built again once half of those in it are taken.
    PointSet free{ends, {}};
    for (std::size_t i = 0; i < ends.size(); ++i)
      if (!taken[i]) free.ids.push_back(i);
    const PointTree tree(2, free);
    const std::size_t inTree = free.ids.size();
    for (std::size_t takenHere = 0; takenHere * 2 < inTree && ordered.size() < polylines.size();
         takenHere += 2) {
      NearestFree nearest{free.ids, taken};
      const double query[] = {pen.x, pen.y};
      tree.findNeighbors(nearest, query, nanoflann::SearchParams());
      const std::size_t line = nearest.found / 2;
      taken[2 * line] = taken[2 * line + 1] = true;
      Polyline& chosen = polylines[line];
      if (nearest.found % 2 == 1) std::reverse(chosen.begin(), chosen.end());
      pen = chosen.back();
      ordered.push_back(std::move(chosen));
    }
  }
  return ordered;
}

}  // namespace fraktalas
