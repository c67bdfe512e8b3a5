// Undo and redo over the design: every change that the editor makes (a vector drawn, "Is naujo",
// a new initial contour, a new iteration count) is a step, and so is opening a design file. Each
// design of the history belongs to a file, by a number that the caller keeps its files under, so
// that undoing an opening also goes back to the file that the design before it belonged to. The
// history lasts for the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/design.hpp"

namespace fraktalas {

// What changed from one design to the next, in words for the title: "vector", "Is naujo",
// "initial contour", "iteration count".
std::string describeChange(const Design& before, const Design& after);

class DesignHistory {
 public:
  explicit DesignHistory(Design start = {}, int file = 0) : current_{std::move(start), file, ""} {}

  // The design as it is now, of the current file; a change from the last one recorded becomes a
  // step that can be undone, and clears what could be redone.
  void record(const Design& now) { record(now, current_.file, ""); }
  // A step to a design of another file, named by change ("opening tree.json"); a step even when
  // the design is the same.
  void record(const Design& now, int file, const std::string& change);
  const Design& current() const { return current_.design; }
  int currentFile() const { return current_.file; }

  struct Step {
    Design design;       // the design to put in place
    std::string change;  // what the step takes back or does again
  };
  std::optional<Step> undo();
  std::optional<Step> redo();

 private:
  struct Entry {
    Design design;
    int file;
    std::string change;  // how the next design came from this one; "" to describe it
  };
  std::string changeBetween(const Entry& before, const Entry& after) const;

  Entry current_;
  std::vector<Entry> undone_;  // older designs, newest last
  std::vector<Entry> redone_;  // designs that redo brings back, next last
};

}  // namespace fraktalas
