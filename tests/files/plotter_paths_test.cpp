#include "files/drawing/plotter_paths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/design_file.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

bool near(PlotPoint p, double x, double y) { return std::hypot(p.x - x, p.y - y) < 1e-3; }

bool isSegment(PlotPoint a, PlotPoint b, const OutputSegment& s) {
  return (near(a, s.x1, s.y1) && near(b, s.x2, s.y2)) ||
         (near(a, s.x2, s.y2) && near(b, s.x1, s.y1));
}

// Worked out by hand: a square as a closed loop of four (1 polyline), a T whose four odd ends
// need two, a bent path given out of order and partly backwards (1), two segments that cross
// without sharing an end (2), two that meet within the tolerance (1) and two that miss it (2).
TEST(PlotterPaths, EveryVectorOnceJoinedOnlyWhereEndsMeet) {
  const std::vector<OutputSegment> segments = {
      {0, 0, 10, 0},    {0, 10, 10, 10},       {10, 0, 10, 10}, {0, 10, 0, 0},  // square
      {20, 5, 30, 5},   {30, 5, 40, 5},        {30, 15, 30, 5},                 // T
      {60, 0, 50, 0},   {70, 10, 60, 10},      {60, 0, 60, 10},                 // path
      {80, 0, 90, 10},  {80, 10, 90, 0},                                        // cross
      {100, 0, 110, 0}, {110.0001, 0, 120, 0},                                  // meet
      {130, 0, 140, 0}, {140.01, 0, 150, 0},                                    // miss
  };
  const std::vector<Polyline> polylines = joinedPolylines(segments, 1e-3);
  EXPECT_EQ(polylines.size(), 1u + 2 + 1 + 2 + 1 + 2);
  std::vector<int> drawn(segments.size(), 0);
  std::size_t points = 0;
  for (const Polyline& line : polylines) {
    ASSERT_GE(line.size(), 2u);
    points += line.size();
    for (std::size_t i = 1; i < line.size(); ++i) {
      int matches = 0;
      for (std::size_t s = 0; s < segments.size(); ++s)
        if (isSegment(line[i - 1], line[i], segments[s]) && matches++ == 0) ++drawn[s];
      EXPECT_GE(matches, 1) << "a step that is no vector: (" << line[i - 1].x << ", "
                            << line[i - 1].y << ") to (" << line[i].x << ", " << line[i].y << ")";
    }
  }
  for (std::size_t s = 0; s < segments.size(); ++s) EXPECT_EQ(drawn[s], 1) << "vector " << s;
  EXPECT_EQ(points, segments.size() + polylines.size());
  // The square closes on itself.
  for (const Polyline& line : polylines) {
    if (line.size() == 5) {
      EXPECT_TRUE(near(line.front(), line.back().x, line.back().y));
    }
  }
}

// From the corner the nearest free end next, a polyline turned where its far end is nearer.
TEST(PlotterPaths, TheNearestEndNextFromTheCorner) {
  const std::vector<Polyline> ordered = plotOrder({
      {{5, 5}, {100, 100}},
      {{50, 50}, {2, 2}},
      {{200, 0}, {300, 0}},
  });
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_TRUE(near(ordered[0].front(), 2, 2) && near(ordered[0].back(), 50, 50));
  EXPECT_TRUE(near(ordered[1].front(), 5, 5) && near(ordered[1].back(), 100, 100));
  EXPECT_TRUE(near(ordered[2].front(), 200, 0) && near(ordered[2].back(), 300, 0));
  EXPECT_TRUE(plotOrder({}).empty());
  EXPECT_TRUE(joinedPolylines({}, 1e-3).empty());
}

// The dragon is one continuous curve: its plotter file is one path of one stroke, in
// millimetres, without a background.
TEST(PlotterPaths, TheDragonIsOnePolyline) {
  const ExportedFigure dragon =
      exportedFigure(readDesignFile(std::string(FRAKTALAS_DEMO_DIR) + "/dragon.json"));
  testing::TempFolder folder;
  ExportSettings settings;
  settings.plotter = true;
  exportFigure(InProcessDrawing(), dragon, folder.file("d.svg"), settings);
  const std::string svg = testing::fileContents(folder.file("d.svg"));
  std::vector<std::string> paths;  // their d (std::regex would recurse along the long one)
  for (auto at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at + 1)) {
    const auto from = svg.find(" d=\"", at) + 4;
    paths.push_back(svg.substr(from, svg.find('"', from) - from));
  }
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(std::count(paths[0].begin(), paths[0].end(), 'M'), 1);
  EXPECT_GT(std::count(paths[0].begin(), paths[0].end(), 'L'), 1000);
  EXPECT_NE(svg.find("width=\"225.777778mm\""), std::string::npos);
  EXPECT_EQ(svg.find("<rect"), std::string::npos);
}

}  // namespace
}  // namespace fraktalas
