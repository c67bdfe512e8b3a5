// Ctrl+E in the element editor: the current design's figure written as SVG and PNG, beside the
// design file (NAME.svg and NAME.png for NAME.json) or, when no design was named,
// fraktalas-figure.svg and .png in the current folder. A file that this run did not write is
// never overwritten: the next free pair, NAME-2, NAME-3, ..., is taken instead. Nothing is drawn.
// The figure is computed and written on a worker from a copy of the design as it was at Ctrl+E,
// one export at a time; the run's end waits for it (background_job.hpp).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/session/background_job.hpp"
#include "app/session/export_settings_file.hpp"
#include "core/program_state.hpp"
#include "files/figure_drawing.hpp"
#include "platform/view_panel.hpp"

namespace fraktalas {

// The files that Ctrl+E writes, by their extension: the help texts name them.
inline constexpr const char* chordExportExtensions[] = {".svg", ".png"};

class FigureExports {
 public:
  // inBackground false: start does the work itself, and it is finished when start returns. The
  // pictures take the settings kept in settingsFile when they start.
  explicit FigureExports(const FigureDrawing& drawing, bool inBackground = true,
                         std::optional<std::string> settingsFile = exportSettingsPath())
      : drawing_(&drawing), settingsFile_(std::move(settingsFile)), job_(inBackground) {}
  // Waits for an export still running, saying so on standard error.
  ~FigureExports();
  FigureExports(const FigureExports&) = delete;
  FigureExports& operator=(const FigureExports&) = delete;

  // Starts writing both files and says so for the title ("exporting NAME.svg and NAME.png..."; with
  // kept settings, "exporting NAME.svg and NAME.png (on white, gradient)..."), or why not: a file
  // that is not this run's, or an export still running.
  // view: the area and size of the view beside the picture, whose picture the pair is then
  // (--view's figure at the view's pixels) instead of the whole frame's.
  std::string start(const ProgramState& state, const std::optional<std::string>& designPath,
                    const std::optional<ViewAsk>& view = std::nullopt);
  // For the title, what the export that has finished wrote, or why not; nothing while it runs or
  // when none was started.
  std::optional<std::string> finished();
  // finished, once the export running has finished.
  std::optional<std::string> wait();
  bool busy() const { return job_.busy(); }

  // What the worker did: the pair it wrote (the next free one when another run took a name
  // first), the files this run may write over as it left them, and where and why it stopped.
  struct Outcome {
    std::string wanted, base;
    ExportSettings settings;
    std::set<std::string> own;
    std::string failedPath;
    std::string failure;  // the error's text; empty when both files were written
  };

 private:
  // The file names without extension for a design, kept for the run once chosen.
  std::string baseFor(const std::string& wanted);
  std::string told(Outcome outcome);

  const FigureDrawing* drawing_;
  std::optional<std::string> settingsFile_;
  std::map<std::string, std::string> bases_;  // wanted base -> the one taken
  std::set<std::string> written_;
  std::string running_;  // "NAME.svg and NAME.png" while they are written
  BackgroundJob<Outcome> job_;
};

}  // namespace fraktalas
