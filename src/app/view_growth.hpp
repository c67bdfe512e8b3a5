// The figure beside the picture: the design as it stands grown for what the view panel asks for
// (engine/deep_figure.hpp), drawn at the panel's resolution and handed to it. One growth at a
// time on a worker: a newer ask or design waits until it is done and is grown next, while the
// panel keeps showing the last picture, placed where it has moved since.
#pragma once

#include <optional>
#include <utility>

#include "app/background_job.hpp"
#include "files/design.hpp"
#include "files/figure_drawing.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas {

// The design's figure grown for the ask, each vector replaced while it is longer than a pixel of
// the panel, drawn as an export of that view draws it. A fitted ask looks at the box of the
// figure of "Vykdyk" and a margin.
ViewPicture growViewPicture(const Design& design, ViewAsk ask, const FigureDrawing& drawing);

class ViewGrowth {
 public:
  // ownThread false: the growth is done within update (where there are no threads).
  explicit ViewGrowth(const FigureDrawing& drawing, bool ownThread = true)
      : drawing_(drawing), job_(ownThread) {}

  // Between polls: shows a finished picture, and starts a growth when the panel is open and what
  // it asks for or the design differs from what was grown last.
  void update(ViewPanel& panel, const Design& design);

  // The panel's size changed or it closed: the next update grows anew.
  void forget() { started_.reset(); }

 private:
  void showFinished(ViewPanel& panel);

  const FigureDrawing& drawing_;
  BackgroundJob<ViewPicture> job_;
  std::optional<std::pair<ViewAsk, Design>> started_;
};

}  // namespace fraktalas
