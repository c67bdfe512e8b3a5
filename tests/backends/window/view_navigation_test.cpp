#include "backends/window/view_navigation.hpp"

#include <gtest/gtest.h>

namespace fraktalas::view {
namespace {

// The picture point under a panel pixel, from the ask's area.
std::pair<double, double> under(const ViewNavigation& n, double x, double y) {
  const ViewAsk ask = *n.ask();
  const double unit = (ask.area.right - ask.area.left) / ask.width;
  return {ask.area.left + x * unit, ask.area.top + y * unit};
}

ViewNavigation zoomable() {
  ViewNavigation n;
  n.resize(400, 300);
  n.shown({400, 300, {0, 0, 640, 480}, std::nullopt, true});  // the whole figure as it came
  n.panBy(0, 0);  // and then moved: the ask says its area
  return n;
}

TEST(ViewNavigation, AsksForTheWholeFigureUntilItMoves) {
  ViewNavigation n;
  EXPECT_FALSE(n.ask()) << "no size yet";
  n.resize(400, 300);
  EXPECT_TRUE(n.ask()->fitted);
  EXPECT_EQ(n.ask()->area, ViewArea{}) << "a fitted ask leaves the area to the growth";
  n.shown({400, 300, {100, 50, 500, 350}, std::nullopt, true});
  n.zoomAbout(200, 150, 2);
  EXPECT_FALSE(n.ask()->fitted);
  EXPECT_EQ(n.ask()->area, (ViewArea{200, 125, 400, 275})) << "half of the fitted area, centred";
  n.fitWhole();
  EXPECT_TRUE(n.ask()->fitted);
}

TEST(ViewNavigation, TheWheelZoomsAboutThePointer) {
  ViewNavigation n = zoomable();
  const auto before = under(n, 100, 60);
  n.zoomAbout(100, 60, 1.25);
  n.zoomAbout(100, 60, 1.25);
  const auto after = under(n, 100, 60);
  EXPECT_NEAR(after.first, before.first, 1e-9);
  EXPECT_NEAR(after.second, before.second, 1e-9);
  EXPECT_NEAR(n.zoom(), 1.25 * 1.25, 1e-9) << "the whole 640 pixels across, then two notches";
  n.zoomAbout(100, 60, 1e30);
  EXPECT_LE(n.zoom(), 1e10 * 1.001) << "no deeper than doubles place well";
}

TEST(ViewNavigation, ADragMovesThePictureWithThePointer) {
  ViewNavigation n = zoomable();
  const auto before = under(n, 100, 100);
  n.panBy(30, -20);
  const auto after = under(n, 130, 80);
  EXPECT_NEAR(after.first, before.first, 1e-9);
  EXPECT_NEAR(after.second, before.second, 1e-9);
  // The last picture, grown before the pan, lies 30 right and 20 up.
  EXPECT_EQ(n.placement({0, 0, 640, 480}), (Rect{30, -20, 400, 300}));
  n.zoomAbout(0, 0, 2);
  EXPECT_EQ(n.placement({0, 0, 640, 480}), (Rect{60, -40, 800, 600}));
}

TEST(ViewNavigation, PlusAndMinusStepThePasses) {
  ViewNavigation n = zoomable();
  n.stepPasses(+1, 9);
  EXPECT_EQ(n.ask()->passes, std::nullopt) << "already as deep as the pixels ask";
  n.stepPasses(-1, 9);
  EXPECT_EQ(n.ask()->passes, 8);
  n.stepPasses(-1, 8);
  n.stepPasses(+1, 7);
  EXPECT_EQ(n.ask()->passes, 8);
  n.stepPasses(+1, 8);
  EXPECT_EQ(n.ask()->passes, 9);
  n.stepPasses(+1, 8) /* the pixels stopped at 8 */;
  EXPECT_EQ(n.ask()->passes, std::nullopt);
  for (int i = 0; i < 12; ++i) n.stepPasses(-1, 3);
  EXPECT_EQ(n.ask()->passes, 0);
}

TEST(ViewNavigation, ThePictureKeepsItsScaleBesideThePanel) {
  const struct {
    int width, height, picture;
  } cases[] = {
      {2560, 1032, 1280},  // a window of scale 2 widened by the picture's width
      {1920, 1080, 1280},  // a full screen: scale 2 fits beside the narrowest panel
      {1366, 768, 976},    // scale 2 needs 996 rows with the strip: the broken factor 1.525
      {700, 516, 380},     // less room than the narrowest panel: the picture shrinks
  };
  for (const auto& c : cases)
    EXPECT_EQ(pictureAreaWidth(c.width, c.height, true), c.picture) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace fraktalas::view
