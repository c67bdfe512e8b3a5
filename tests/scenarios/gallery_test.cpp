// The designs of gallery/: each grows the curve it is named for. The arrowhead and the flowsnake
// are held against their L-systems as sets of vectors, the tree and the jumps against their first
// pass worked out by hand, and every design's dimension against the value known for its curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"

namespace fraktalas {
namespace {

using Point = std::complex<double>;

struct Segment {
  Point start, end;
};

Design galleryDesign(const std::string& name) {
  return readDesignFile(std::string(FRAKTALAS_GALLERY_DIR) + "/" + name + ".json");
}

std::vector<Segment> grown(const Design& design, int passes) {
  std::vector<Segment> segments;
  for (const FigureLine& line : computeFigure(design.element, design.contour,
                                              static_cast<std::int16_t>(passes), design.kinds)
                                    .lines) {
    const VectorRec& v = line.vector;
    segments.push_back({{v.x1, v.y1}, {v.x2, v.y2}});
  }
  return segments;
}

// The turtle's path of an L-system after `passes` rewritings of `axiom`: every letter of `draws`
// is a step forward of 1, + and - turn by `angle` degrees one way and the other.
std::vector<Segment> lSystem(const std::string& axiom, const std::map<char, std::string>& rules,
                             int passes, double angle, const std::string& draws) {
  std::string word = axiom;
  for (int p = 0; p < passes; ++p) {
    std::string next;
    for (char c : word) next += rules.contains(c) ? rules.at(c) : std::string(1, c);
    word = next;
  }
  const Point turn = std::polar(1.0, angle * std::numbers::pi / 180);
  Point at = 0, heading = 1;
  std::vector<Segment> path;
  for (char c : word) {
    if (draws.find(c) != std::string::npos) {
      path.push_back({at, at + heading});
      at += heading;
    } else if (c == '+') {
      heading *= turn;
    } else if (c == '-') {
      heading /= turn;
    }
  }
  return path;
}

// The path moved, turned and scaled so that it runs from `from` to `to`, or its mirror image: the
// sign of an L-system's turns is a matter of convention.
std::vector<Segment> placed(const std::vector<Segment>& path, Point from, Point to, bool mirror) {
  const Point end = path.back().end;
  std::vector<Segment> out;
  for (const Segment& s : path) {
    const auto map = [&](Point p) {
      const Point unit = p / end;
      return from + (mirror ? std::conj(unit) : unit) * (to - from);
    };
    out.push_back({map(s.start), map(s.end)});
  }
  return out;
}

bool sameSegment(const Segment& a, const Segment& b, double tolerance) {
  return (std::abs(a.start - b.start) <= tolerance && std::abs(a.end - b.end) <= tolerance) ||
         (std::abs(a.start - b.end) <= tolerance && std::abs(a.end - b.start) <= tolerance);
}

// Every segment of one set is a segment of the other (in either direction), and they are as many.
bool sameSets(const std::vector<Segment>& a, const std::vector<Segment>& b, double tolerance) {
  if (a.size() != b.size()) return false;
  std::vector<bool> used(b.size());
  for (const Segment& s : a) {
    bool found = false;
    for (std::size_t j = 0; j < b.size() && !found; ++j)
      if (!used[j] && sameSegment(s, b[j], tolerance)) used[j] = found = true;
    if (!found) return false;
  }
  return true;
}

void expectLSystem(const std::string& name, const std::string& axiom,
                   const std::map<char, std::string>& rules, double angle) {
  const Design design = galleryDesign(name);
  ASSERT_EQ(design.contour.size(), 1u);
  const VectorRec& c = design.contour[0];
  for (int passes = 1; passes <= design.iterationCount; ++passes) {
    const std::vector<Segment> path = lSystem(axiom, rules, passes, angle, "AB");
    const std::vector<Segment> figure = grown(design, passes);
    constexpr double tolerance = 0.05;  // pixels: the engine's single precision over the passes
    const bool same =
        sameSets(figure, placed(path, {c.x1, c.y1}, {c.x2, c.y2}, false), tolerance) ||
        sameSets(figure, placed(path, {c.x1, c.y1}, {c.x2, c.y2}, true), tolerance);
    EXPECT_TRUE(same) << name << " after " << passes << " passes";
  }
}

TEST(Gallery, TheArrowheadIsItsLSystem) {
  expectLSystem("sierpinski-arrowhead", "A", {{'A', "B-A-B"}, {'B', "A+B+A"}}, 60);
}

TEST(Gallery, TheFlowsnakeIsItsLSystem) {
  expectLSystem("gosper-flowsnake", "A", {{'A', "A-B--B+A++AA+B-"}, {'B', "+A-BB--B-A++A+B"}}, 60);
}

bool nearSegments(const std::vector<Segment>& got, const std::vector<Segment>& want) {
  if (got.size() != want.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (std::abs(got[i].start - want[i].start) > 1e-3 || std::abs(got[i].end - want[i].end) > 1e-3)
      return false;
  return true;
}

// Worked by hand from the files. The tree's contour runs up from (320, 470) for 300 pixels; its
// trunk (0.4 of the width) stays, from (320, 350) its branches end 0.6 further up and 0.3 to
// either side. At the second pass the trunk is still the first vector, and each branch has grown
// a trunk and two branches of its own: 1 + 2 x 3 vectors.
TEST(Gallery, TheTreesTrunkStaysAndTheJumpLeavesAGap) {
  const Design tree = galleryDesign("tree");
  EXPECT_TRUE(
      nearSegments(grown(tree, 1),
                   {{{320, 470}, {320, 350}}, {{320, 350}, {230, 170}}, {{320, 350}, {410, 170}}}));
  const std::vector<Segment> twice = grown(tree, 2);
  ASSERT_EQ(twice.size(), 7u);
  EXPECT_TRUE(nearSegments({twice[0]}, {{{320, 470}, {320, 350}}}));

  // The Koch curve on the first three quarters of a base of 560 pixels, the last quarter a jump:
  // steps of 140, the apex 560 sqrt(3) / 8 up, and nothing on 460..600.
  const double apex = 300 - 560 * std::sqrt(3.0) / 8;
  EXPECT_TRUE(nearSegments(grown(galleryDesign("koch-jumps"), 1), {{{40, 300}, {180, 300}},
                                                                   {{180, 300}, {250, apex}},
                                                                   {{250, apex}, {320, 300}},
                                                                   {{320, 300}, {460, 300}}}));
}

// The similarity dimension of each curve as it is known (log n / log(1/r) for n copies of ratio
// r), or for the designs of our own as worked out from their ratios; where vectors stay, the
// figure's.
TEST(Gallery, EveryDesignHasItsKnownDimension) {
  const double koch = std::log(4.0) / std::log(3.0);
  const std::map<std::string, double> known = {
      {"koch-curve", koch},
      {"koch-snowflake", koch},
      {"quadratic-koch", std::log(5.0) / std::log(3.0)},
      {"minkowski-sausage", 1.5},
      {"heighway-dragon", 2},
      {"levy-c", 2},
      {"terdragon", 2},
      {"peano", 2},
      {"sierpinski-arrowhead", std::log(3.0) / std::log(2.0)},
      {"gosper-flowsnake", 2},
      // Two branches of sqrt(0.6^2 + 0.3^2) of the width; the trunk stays.
      {"tree", std::log(2.0) / -std::log(std::hypot(0.6, 0.3))},
      // Four vectors of a quarter: the jump takes the fourth quarter of the width.
      {"koch-jumps", 1},
  };
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FRAKTALAS_GALLERY_DIR)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    ASSERT_TRUE(known.contains(name)) << name << " has no known dimension here";
    const Design design = readDesignFile(entry.path().string());
    const FigureNumbers numbers =
        figureNumbers(design.element, design.contour, design.iterationCount, design.kinds);
    ASSERT_EQ(numbers.dimension.kind, SimilarityDimension::Kind::value) << name;
    const double dimension =
        numbers.dimension.withStaying ? numbers.dimension.figureValue() : numbers.dimension.value;
    EXPECT_NEAR(dimension, known.at(name), 1e-3) << name;
    EXPECT_FALSE(numbers.cutPass) << name << ": the gallery's counts stay under the limit";
    ++seen;
  }
  EXPECT_EQ(seen, static_cast<int>(known.size()));
}

}  // namespace
}  // namespace fraktalas
