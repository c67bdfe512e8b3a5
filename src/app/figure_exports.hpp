// Ctrl+E in the element editor: the current design's figure written as SVG and PNG, beside the
// design file (NAME.svg and NAME.png for NAME.json) or, when no design was named,
// fraktalas-figure.svg and .png in the current folder. A file that this run did not write is
// never overwritten: the next free pair, NAME-2, NAME-3, ..., is taken instead. Nothing is drawn.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/program_state.hpp"
#include "files/figure_drawing.hpp"

namespace fraktalas {

class FigureExports {
 public:
  explicit FigureExports(const FigureDrawing& drawing) : drawing_(&drawing) {}

  // Writes both files and says for the title what was written, or why not.
  std::string exportFigure(const ProgramState& state, const std::optional<std::string>& designPath);

 private:
  // The file names without extension for a design, kept for the run once chosen.
  std::string baseFor(const std::string& wanted);
  bool mayWrite(const std::string& path) const;

  const FigureDrawing* drawing_;
  std::map<std::string, std::string> bases_;  // wanted base -> the one taken
  std::set<std::string> written_;
};

}  // namespace fraktalas
