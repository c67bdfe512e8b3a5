/*
 * Writes the growth steps as one GIF: the screen size and colour map go out first, then each step
 * is drawn whole, compared with the picture before it, and its box written through the same
 * GifWriter.
 */
#include "files/drawing/growth_gif.hpp"

#include <optional>
#include <vector>

#include "files/drawing/gif_frames.hpp"
#include "files/drawing/gif_writer.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

void writeGrowthGif(std::FILE* out, std::span<const GrowthStep> steps,
                    const PictureSettings& settings) {
  std::vector<const ComputedFigure*> figures;
  for (const GrowthStep& step : steps) figures.push_back(&step.figure);
  GifWriter gif(out);
  const ColourMap colours = screenColourMap(settings);
  const IndexedPicture blank;
  startAnimation(gif, settings.redrawn ? static_cast<int>(settings.page.width) : blank.width,
                 settings.redrawn ? static_cast<int>(settings.page.height) : blank.height,
                 colours.get());
  std::optional<IndexedPicture> before;
  for (const GrowthStep& step : steps) {
    IndexedPicture picture = drawnPicture(step.figure, settings, figures);
    // With no picture before it, the first frame takes the whole screen.
    const GifBox box =
        before ? boxWhere(picture.width, picture.height,
                          [&](int x, int y) { return before->at(x, y) != picture.at(x, y); })
               : picture.whole();
    startFrame(gif, box, growthFrameDelay, nullptr);
    // The stride stays the full picture's width, as the box's rows lie inside it.
    gif.putRows(picture.first(box), picture.width, box.width, box.height);
    before = std::move(picture);
  }
  // Closing here lets a failed last write throw; the destructor would drop the error.
  gif.close();
}

}  // namespace fraktalas
