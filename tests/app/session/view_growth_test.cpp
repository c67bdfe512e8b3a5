#include "app/session/view_growth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "files/drawing/in_process_drawing.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

class FakePanel final : public ViewPanel {
 public:
  bool isOpen() const override { return open; }
  void setOpen(bool o) override { open = o; }
  std::optional<ViewAsk> ask() const override { return asking; }
  void show(ViewPicture picture) override { pictures.push_back(std::move(picture)); }
  void fitWhole() override {}
  std::optional<ViewAsk> shown() const override { return std::nullopt; }

  bool open = true;
  std::optional<ViewAsk> asking = ViewAsk{160, 120, {0, 0, 640, 480}, std::nullopt, false};
  std::vector<ViewPicture> pictures;
};

// A Koch curve across the picture: 4 vectors of a third of their base, laid on (80, 240)-(560,
// 240), 480 pixels of the picture across a panel of 160.
Design kochCurve() {
  Design design;
  design.element = {{0, 30, 0, 0}, {30, 45, 0, -26}, {45, 60, -26, 0}, {60, 90, 0, 0}};
  design.contour = {{80, 560, 240, 240}};
  return design;
}

std::size_t lit(const ViewPicture& picture) {
  return static_cast<std::size_t>(
      std::count_if(picture.pixels.begin(), picture.pixels.end(), [](auto p) { return p != 0; }));
}

TEST(ViewGrowth, ShowsACoarsePictureThenTheFullOne) {
  FakePanel panel;
  ViewGrowth growth(drawing, false);
  growth.update(panel, kochCurve());
  growth.update(panel, kochCurve());
  growth.update(panel, kochCurve());
  ASSERT_EQ(panel.pictures.size(), 2u) << "one coarse, one full, then nothing new to grow";
  // 160 pixels of 4 picture pixels: the contour vector is 120 panel pixels long, so vectors
  // of 4 pixels stop at pass 4 (120 / 81 < 4 <= 120 / 27) and of one pixel at pass 5.
  EXPECT_EQ(panel.pictures[0].deepestPass, 4);
  EXPECT_EQ(panel.pictures[0].vectors, 256);
  EXPECT_EQ(panel.pictures[1].deepestPass, 5);
  EXPECT_EQ(panel.pictures[1].vectors, 1024);
  EXPECT_TRUE(panel.pictures[0].coarse);
  EXPECT_FALSE(panel.pictures[1].coarse);
  for (const ViewPicture& picture : panel.pictures) {
    EXPECT_EQ(picture.pixels.size(), 160u * 120u);
    EXPECT_GT(lit(picture), 120u) << "the curve crosses the panel";
    EXPECT_EQ(picture.ask, *panel.asking);
  }
}

// finish, on a thread of the growth's own, returns with the full picture of the ask as it is
// now shown, and with nothing new once it is.
TEST(ViewGrowth, FinishShowsTheFullPictureOfTheAskNow) {
  FakePanel panel;
  ViewGrowth growth(drawing);
  growth.update(panel, kochCurve());
  panel.asking->area = {80, 120, 400, 360};
  growth.finish(panel, kochCurve());
  ASSERT_FALSE(panel.pictures.empty());
  EXPECT_FALSE(panel.pictures.back().coarse);
  EXPECT_EQ(panel.pictures.back().ask, *panel.asking);
  const std::size_t shown = panel.pictures.size();
  growth.finish(panel, kochCurve());
  EXPECT_EQ(panel.pictures.size(), shown);
  panel.asking.reset();
  growth.finish(panel, kochCurve());
  EXPECT_EQ(panel.pictures.size(), shown) << "a panel that asks for nothing is not waited for";
}

TEST(ViewGrowth, GrowsAgainForANewAskOrDesignAndNotWhenClosed) {
  FakePanel panel;
  ViewGrowth growth(drawing, false);
  for (int i = 0; i < 2; ++i) growth.update(panel, kochCurve());
  panel.asking->passes = 2;
  for (int i = 0; i < 2; ++i) growth.update(panel, kochCurve());
  ASSERT_EQ(panel.pictures.size(), 4u);
  EXPECT_EQ(panel.pictures.back().deepestPass, 2);
  EXPECT_EQ(panel.pictures.back().vectors, 16);
  Design longer = kochCurve();
  longer.contour.push_back({560, 560, 240, 400});
  for (int i = 0; i < 2; ++i) growth.update(panel, longer);
  ASSERT_EQ(panel.pictures.size(), 6u);
  EXPECT_EQ(panel.pictures.back().vectors, 32);
  panel.open = false;
  panel.asking->passes = 3;
  growth.update(panel, longer);
  EXPECT_EQ(panel.pictures.size(), 6u);
}

// Pass 5 in the sixth colour of the palette (brown, 170, 85, 0); with the overlay, pass 4 in dark
// grey (85, 85, 85) where it lies apart from pass 5.
TEST(ViewGrowth, ColoursByPassAndThePassBefore) {
  FakePanel panel;
  panel.asking->byPass = true;
  panel.asking->overlay = true;
  ViewGrowth growth(drawing, false);
  for (int i = 0; i < 2; ++i) growth.update(panel, kochCurve());
  ASSERT_EQ(panel.pictures.size(), 2u);
  const ViewPicture& full = panel.pictures[1];
  EXPECT_EQ(full.vectors, 1024) << "the overlay's vectors are not counted";
  std::size_t brown = 0, grey = 0, other = 0;
  for (std::uint32_t p : full.pixels) {
    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
    if (p == 0) continue;
    if (b == 0 && r > 0 && std::abs(2 * g - r) <= 2) {
      ++brown;
    } else if (r == g && g == b && r <= 85) {
      ++grey;
    } else {
      ++other;
    }
  }
  EXPECT_GT(brown, 100u);
  EXPECT_GT(grey, 10u);
  EXPECT_LT(other, (brown + grey) / 4) << "only blends of the two where they meet";
}

// For a back end that draws the lines itself (the page): no pixels, the overlay's lines first,
// each in its colour (pass 5 brown, the overlay grey). The curve of pass 5 is (4/3)^5 times as long
// as its 120 pixels of base.
TEST(ViewGrowth, HandsTheLinesToABackEndThatDrawsThem) {
  FakePanel panel;
  panel.asking->byPass = true;
  panel.asking->overlay = true;
  panel.asking->lines = true;
  ViewGrowth growth(drawing, false);
  for (int i = 0; i < 2; ++i) growth.update(panel, kochCurve());
  ASSERT_EQ(panel.pictures.size(), 2u);
  const ViewPicture& full = panel.pictures[1];
  EXPECT_TRUE(full.pixels.empty());
  EXPECT_EQ(full.vectors, 1024);
  ASSERT_EQ(full.overlayLines, 256u);
  ASSERT_EQ(full.lineColours.size(), 256u + 1024u);
  ASSERT_EQ(full.lines.size(), 4 * full.lineColours.size());
  double length = 0;
  for (std::size_t i = 0; i < full.lineColours.size(); ++i) {
    const std::uint32_t c = full.lineColours[i];
    if (i < 256) {  // dark grey, made light enough to stand out on black as an export's is
      EXPECT_TRUE((c >> 16) == (c & 255) && (c >> 8 & 255) == (c & 255) && (c & 255) >= 85 &&
                  (c & 255) < 100)
          << "line " << i << ": " << std::hex << c;
    } else {
      EXPECT_EQ(c, 0xaa5500u) << "line " << i;
    }
    const float* line = &full.lines[4 * i];
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(line[j] >= 0 && line[j] <= (j % 2 ? 120 : 160));
    if (i >= 256) length += std::hypot(line[2] - line[0], line[3] - line[1]);
  }
  EXPECT_NEAR(length, 120 * std::pow((60 + 2 * std::hypot(15, 26)) / 90, 5), 0.01);
  EXPECT_FLOAT_EQ(full.lines[4 * 256], 20);
  EXPECT_FLOAT_EQ(full.lines[4 * 256 + 1], 60);
}

TEST(ViewGrowth, AFittedAskLooksAtTheWholeFigure) {
  FakePanel panel;
  panel.asking = ViewAsk{200, 100, {}, 1, true};
  ViewGrowth growth(drawing, false);
  growth.update(panel, kochCurve());
  ASSERT_EQ(panel.pictures.size(), 1u);
  const ViewArea area = panel.pictures[0].ask.area;
  // The curve spans x 80..560 and y 240 - 26 x 480 / 90 .. 240 at every pass (its apex is the
  // highest point): with a margin of a twentieth of 480 it is 528 wide, as a 2:1 area 264 high,
  // centred on the box.
  EXPECT_NEAR(area.left, 56, 1e-9);
  EXPECT_NEAR(area.right, 584, 1e-9);
  EXPECT_NEAR((area.top + area.bottom) / 2, 240 - 13.0 * 480 / 90, 1e-4);
  EXPECT_NEAR(area.bottom - area.top, 264, 1e-9);
  EXPECT_TRUE(panel.pictures[0].ask.fitted);
}

}  // namespace
}  // namespace fraktalas
