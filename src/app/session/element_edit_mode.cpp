/*
 * Runs the edit mode as one polling loop over its own copy of the design. Each pass reads the
 * mouse and a key; a key, or a drag once its button is let go, gets a changed design from the edit
 * functions and hands it to apply, which alone writes it to the shared state. During a drag only
 * the drawing follows the pointer, so leaving in the middle of one drops it.
 */
#include "app/session/element_edit_mode.hpp"

#include <cmath>
#include <optional>
#include <tuple>

#include "app/session/design_state.hpp"
#include "app/session/editor_screen.hpp"
#include "app/session/element_edits.hpp"
#include "core/editor_chords.hpp"
#include "editor/editor_field.hpp"
#include "editor/grid_snapping.hpp"
#include "platform/key_codes.hpp"

namespace fraktalas {
namespace {

constexpr double nearEnd = 8;                    // pixels from an end that a press takes it
constexpr double nearVector = 6;                 // pixels from a vector that a click picks it
constexpr float fieldLow = 30, fieldHigh = 430;  // the grid points a drawn vector can end on
constexpr int gridColour = 8, pickedColour = 13, startColour = 12, endColour = 10;

// The colours of the element editor's marks, white for a plain vector.
int kindColour(const VectorKind& kind) { return kind.plain() ? 15 : kindMarkColour(kind); }

// Projects the point onto the vector and holds t within the segment. From (0, 0) to (10, 0) with
// the point (14, 3), t is 1.4, held to 1, and the distance to (10, 0) is 5.
double distanceToSegment(const VectorRec& v, float x, float y) {
  const double dx = double{v.x2} - v.x1, dy = double{v.y2} - v.y1;
  const double length2 = dx * dx + dy * dy;
  // A vector without length would divide by zero; t = 0 measures to its start instead.
  double t = length2 == 0 ? 0 : ((x - double{v.x1}) * dx + (y - double{v.y1}) * dy) / length2;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(v.x1 + t * dx - x, v.y1 + t * dy - y);
}

struct Grab {
  std::size_t vector;
  VectorEnd end;
};

class EditScreen {
 public:
  EditScreen(Program& program, const EditModeHooks& hooks)
      : program_(program), hooks_(hooks), design_(designOf(program.state)) {}

  void run() {
    Services& services = program_.services;
    draw();
    for (;;) {
      float buttons = 0, x = 0, y = 0;
      // Shown again on every pass, because draw leaves the pointer hidden.
      services.mouseShow();
      services.mouseStatus(buttons, x, y);
      const std::string key = services.readKey();
      if (key == keys::character(keys::esc) || findChord(key) == &editModeChord()) break;
      if (!key.empty()) takeKey(key);
      // pressed_ still holds the state of the pass before, so a button held down counts as one
      // press.
      if (buttons != 0 && !pressed_) press(x, y);
      pressed_ = buttons != 0;
      if (grab_ && (x != dragX_ || y != dragY_)) {
        dragX_ = x;
        dragY_ = y;
        draw();
      }
      // pressed_ is up to date by now, so this is the first pass with the button up.
      if (grab_ && !pressed_) release(x, y);
    }
    services.mouseHide();
    redrawEditor(program_);
  }

 private:
  static const EditorChord& editModeChord() {
    for (const EditorChord& chord : editorChords)
      if (chord.action == ChordAction::editElement) return chord;
    return editorChords[0];
  }

  void takeKey(const std::string& key) {
    const std::size_t count = design_.element.size();
    if (key == keys::character(keys::tab) && count > 0) {
      // Wraps from the last vector to the first; the count > 0 test keeps the modulo from dividing
      // by zero.
      picked_ = (picked_ + 1) % count;
      draw();
    } else if (key == keys::extended(keys::del) || key == "x") {
      // In an empty element picked_ is 0, which is past its end, so the edits give the design back
      // unchanged and apply only redraws.
      apply(withoutVector(design_, picked_));
    } else if (key == "s") {
      apply(splitVector(design_, picked_));
    } else if (key == "r") {
      apply(turnedRound(design_, picked_));
    } else if (key == "f") {
      apply(toggledMirror(design_, picked_));
    } else if (key == "k") {
      apply(nextGrowth(design_, picked_));
    }
  }

  // An end within reach wins over a vector's body, even a closer one. grab_ is empty on entry,
  // since run releases it as soon as the button is up.
  void press(float x, float y) {
    std::optional<std::size_t> nearest;
    double best = nearVector;
    for (std::size_t i = 0; i < design_.element.size(); ++i) {
      const VectorRec& v = design_.element[i];
      for (const auto& [end, ex, ey] :
           {std::tuple{VectorEnd::start, v.x1, v.y1}, std::tuple{VectorEnd::end, v.x2, v.y2}}) {
        const double d = std::hypot(double{ex} - x, double{ey} - y);
        // The strict comparison keeps the first of equally near ends: where two vectors meet, the
        // earlier one is grabbed.
        if (d <= nearEnd && (!grab_ || d < grabDistance_)) {
          grab_ = Grab{i, end};
          grabDistance_ = d;
        }
      }
      const double d = distanceToSegment(v, x, y);
      // Ties go to the later vector here, unlike with the ends.
      if (d <= best) {
        best = d;
        nearest = i;
      }
    }
    if (grab_) {
      picked_ = grab_->vector;
      // The drag point follows the pointer from here on, while the press point stays, for release
      // to tell a click from a drag.
      dragX_ = pressX_ = x;
      dragY_ = pressY_ = y;
    } else if (nearest) {
      picked_ = *nearest;
    }
    draw();
  }

  // A click that did not move picks the vector and leaves its end where it is, on the grid or not.
  void release(float x, float y) {
    // Copied and cleared first, so that the drawing below shows the design itself and no longer
    // the preview.
    const Grab grab = *grab_;
    grab_.reset();
    if (x == pressX_ && y == pressY_) {
      draw();
      return;
    }
    snapToCell(program_.state.cellSize, x, y);
    // Held to the field after snapping, so that the final value is within it: 440 becomes 430.
    x = std::fmax(fieldLow, std::fmin(fieldHigh, x));
    y = std::fmax(fieldLow, std::fmin(fieldHigh, y));
    apply(movedEnd(design_, grab.vector, grab.end, x, y));
  }

  void apply(const Design& edited) {
    // An edit that changed nothing, such as a refused move, must not reach the hook, which would
    // record an empty step of undo.
    if (!(edited == design_)) {
      design_ = edited;
      applyDesign(program_.state, design_);
      hooks_.edited(design_);
    }
    // Deleting the last of 3 vectors leaves picked_ at 2 with 2 vectors, so it steps back to 1.
    if (picked_ >= design_.element.size())
      picked_ = design_.element.empty() ? 0 : design_.element.size() - 1;
    draw();
  }

  void draw() {
    Screen& screen = program_.screen;
    program_.services.mouseHide();
    screen.clearScreen();
    for (float gx = fieldLow; gx <= fieldHigh; gx += 20)
      for (float gy = fieldLow; gy <= fieldHigh; gy += 20)
        screen.setPixel(static_cast<int>(gx), static_cast<int>(gy), gridColour);
    for (std::size_t i = 0; i < design_.element.size(); ++i) {
      VectorRec v = design_.element[i];
      // The preview works on a temporary copy and follows the raw pointer; snapping waits for
      // release.
      if (grab_ && grab_->vector == i)
        v = movedEnd(design_, i, grab_->end, dragX_, dragY_).element[i];
      if (i == picked_) {
        drawThickLine(screen, v.x1, v.y1, v.x2, v.y2, pickedColour);
        screen.drawLine(v.x1 - 2, v.y1 - 2, v.x1 + 2, v.y1 + 2, startColour);
        screen.drawLine(v.x1 - 2, v.y1 + 2, v.x1 + 2, v.y1 - 2, startColour);
        screen.drawLine(v.x2 - 2, v.y2, v.x2 + 2, v.y2, endColour);
        screen.drawLine(v.x2, v.y2 - 2, v.x2, v.y2 + 2, endColour);
      } else {
        screen.drawLine(v.x1, v.y1, v.x2, v.y2, kindColour(design_.kindOf(i)));
      }
    }
    const std::string text = vectorText(design_, picked_);
    screen.setTextColour(15);
    screen.printAt(2, 58, "Vektoriai");
    // "12 of 50" over "jumps, mirrored": the longest fit in the 23 columns right of the field.
    const std::size_t colon = text.find(": ");
    screen.printAt(4, 58, text.substr(0, colon));
    if (colon != std::string::npos) screen.printAt(5, 58, text.substr(colon + 2));
    const char* lines[] = {"Tab   kitas",   "tempk gala",      "x     trinti", "s     dalinti",
                           "r     apsukti", "f     veidrodis", "k     rusis",  "Esc   atgal"};
    int row = 7;
    for (const char* line : lines) screen.printAt(row++, 58, line);
    hooks_.picked(text);
  }

  Program& program_;
  // Held by reference, so the caller's hooks must outlive the screen; they do, as run returns
  // before runElementEditMode does.
  const EditModeHooks& hooks_;
  Design design_;
  std::size_t picked_ = 0;
  bool pressed_ = false;
  std::optional<Grab> grab_;
  double grabDistance_ = 0;
  float dragX_ = 0, dragY_ = 0, pressX_ = 0, pressY_ = 0;
};

}  // namespace

void runElementEditMode(Program& program, const EditModeHooks& hooks) {
  EditScreen(program, hooks).run();
}

}  // namespace fraktalas
