// The figure beside the picture: the design as it stands grown for what the view panel asks for
// (engine/deep_figure.hpp), drawn at the panel's resolution and handed to it. One growth at a
// time on a worker, stopped when the ask or the design changes; meanwhile the panel keeps
// showing the last picture, placed where it has moved since.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/session/background_job.hpp"
#include "files/design.hpp"
#include "files/figure_drawing.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas {

// The design's figure grown for the ask as the view draws it: its lines in the panel's pixels
// (under them the pass before in grey when the ask says so), and what the picture says of them.
struct GrownView {
  ViewAsk ask;  // with the area it took when it was fitted
  ComputedFigure figure;
  std::size_t overlayLines = 0;  // the first lines of the figure, the pass before in grey
  int deepestPass = 0;
  std::int64_t vectors = 0;
  bool complete = true;
  bool coarse = false;  // grown to vectors of more than a pixel: a first picture
  std::string note;
};
GrownView growView(const Design& design, ViewAsk ask, double pixels,
                   const std::atomic<bool>* stop = nullptr);
// Its picture, drawn at the panel's resolution.
ViewPicture drawnView(GrownView grown, const FigureDrawing& drawing);

// The design's figure grown for the ask, each vector replaced while it is longer than `pixels`
// pixels of the panel, drawn as an export of that view draws it. A fitted ask looks at the box of
// the figure of "Vykdyk" and a margin. Throws DeepGrowthStopped once stop is set.
ViewPicture growViewPicture(const Design& design, ViewAsk ask, const FigureDrawing& drawing,
                            double pixels = 1, const std::atomic<bool>* stop = nullptr);

class ViewGrowth {
 public:
  // ownThread false: the growth is done within update (where there are no threads).
  explicit ViewGrowth(const FigureDrawing& drawing, bool ownThread = true)
      : drawing_(drawing), job_(ownThread) {}
  // Stops a growth still running and waits for it.
  ~ViewGrowth();
  ViewGrowth(const ViewGrowth&) = delete;
  ViewGrowth& operator=(const ViewGrowth&) = delete;

  // Between polls: shows a finished picture, first one grown to vectors of a few pixels and then
  // the full one; a change of what the panel asks for or of the design stops a growth that is
  // still running and starts over.
  void update(ViewPanel& panel, const Design& design);
  // update until the full picture of what the panel asks for now is shown (or the growth has
  // failed): Ctrl+E in the page exports the lines of the picture shown.
  void finish(ViewPanel& panel, const Design& design);
  // The panel opened or closed: the next update grows anew.
  void forget() { wanted_.reset(); }

 private:
  enum class Stage { coarse, fine, done };
  void showFinished(ViewPanel& panel, bool wait = false);
  void start(double pixels);

  const FigureDrawing& drawing_;
  BackgroundJob<std::optional<ViewPicture>> job_;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::optional<std::pair<ViewAsk, Design>> wanted_;  // what the running or last growth is for
  Stage stage_ = Stage::done;                         // of wanted_: the stage running or next
};

}  // namespace fraktalas
