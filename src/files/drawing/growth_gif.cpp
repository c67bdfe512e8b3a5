#include "files/drawing/growth_gif.hpp"

#include <memory>

#include "files/drawing/gif_frames.hpp"
#include "files/drawing/gif_writer.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

void writeGrowthGif(std::FILE* out, std::span<const GrowthStep> steps,
                    const PictureSettings& settings) {
  GifWriter gif(out);
  const ColourMap colours = screenColourMap(settings);
  startAnimation(gif, colours.get());
  std::unique_ptr<Screen> before;
  for (const GrowthStep& step : steps) {
    std::unique_ptr<Screen> screen = drawnScreen(step.figure);
    const GifBox box =
        before ? boxWhere([&](int x, int y) { return before->at(x, y) != screen->at(x, y); })
               : wholeScreen;
    startFrame(gif, box, growthFrameDelay, nullptr);
    gif.putRows(firstPixel(*screen, box), Screen::width, box.width, box.height);
    before = std::move(screen);
  }
  gif.close();
}

}  // namespace fraktalas
