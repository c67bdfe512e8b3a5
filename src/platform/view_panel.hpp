// The view beside the picture: a panel of the window at the display's own resolution that shows
// the design's figure grown for what it looks at, with a zoom and a pan of its own. A back end that
// has one lays it out outside the 640x480 picture, takes the wheel, drags and keys over it, and
// shows the last picture it was handed (moved at once while a pan waits for the next); the program
// grows and draws what the panel asks for (app/session/view_growth.hpp). Nothing of it reaches the
// program's pointer, keys or screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fraktalas {

// A rectangle of the 640x480 picture's coordinates (the design's own).
struct ViewArea {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ViewArea&) const = default;
};

// What the panel shows: its size in pixels, the area of the picture it looks at (of the panel's
// aspect), and the deepest pass to grow (nothing: as deep as the pixels ask). A fitted ask looks
// at the whole figure, whatever its area says; the picture grown for it says the area it took.
struct ViewAsk {
  int width = 0, height = 0;
  ViewArea area;
  std::optional<int> passes;
  bool fitted = false;
  bool byPass = false;   // coloured by the pass that made each vector, not by its slot
  bool overlay = false;  // the pass before the deepest drawn under it in grey
  bool lines = false;    // the back end draws the lines itself: the picture carries them, no pixels
  bool operator==(const ViewAsk&) const = default;
};

// A picture grown and drawn for an ask: 0x00RRGGBB pixels row by row (or for an ask of lines,
// the lines to draw), and what it shows. Its ask is the one it was grown for, with the area it
// took when that was fitted.
struct ViewPicture {
  ViewAsk ask;
  std::vector<std::uint32_t> pixels;
  // For an ask of lines: x1, y1, x2, y2 of each line in the panel's pixels, in drawing order, the
  // overlay's first; their colours 0x00RRGGBB; how many of them are the overlay's.
  std::vector<float> lines;
  std::vector<std::uint32_t> lineColours;
  std::size_t overlayLines = 0;
  int deepestPass = 0;
  std::int64_t vectors = 0;
  bool complete = true;  // every vector in view grown to a pixel or to the passes asked for
  bool coarse = false;   // a first picture of vectors a few pixels long; the full one follows
  std::string note;      // what the growth could not do, as "the budget stopped it"
};

class ViewPanel {
 public:
  virtual ~ViewPanel() = default;
  virtual bool isOpen() const = 0;
  // Opens or closes the panel (the window widens or narrows); a new panel looks at the whole
  // picture.
  virtual void setOpen(bool open) = 0;
  // What the panel asks for now; nothing while it is closed or has no room.
  virtual std::optional<ViewAsk> ask() const = 0;
  // Shows a picture grown for an ask, placed by its area where the panel has moved since.
  virtual void show(ViewPicture picture) = 0;
  // Back to the whole picture (Home over the panel does the same).
  virtual void fitWhole() = 0;
  // The ask of the picture it shows (its area as grown), for Ctrl+E; nothing before the first.
  virtual std::optional<ViewAsk> shown() const = 0;
};

}  // namespace fraktalas
