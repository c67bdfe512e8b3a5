// The design beyond the screen for one run: the file it was opened from and is saved to, the
// undo history, whether there are unsaved changes, the window title, and the recovery file kept
// when a window run ends with unsaved changes. The element editor's input cycle drives it; the
// Ctrl chords act only there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/design_history.hpp"
#include "app/figure_exports.hpp"
#include "app/window_title.hpp"
#include "core/program.hpp"
#include "files/design.hpp"
#include "files/unavailable_drawing.hpp"

namespace fraktalas {

struct DesignStart {
  std::optional<Design> design;           // what the run opens with; nothing: as the program starts
  std::optional<std::string> path;        // where Ctrl+S saves; nothing: fraktalas-design.json, -2, ...
  std::string openedEvent;                // the first title's event
  bool savedOnDisk = true;                // false for a recovered design: it is only in the recovery file
  std::optional<std::filesystem::path> recoveryFolder;  // where an unsaved end keeps the design
  bool verbose = false;                   // every new title also goes to standard error
  const FigureDrawing* drawing = &unavailableDrawing();  // who draws the pictures of Ctrl+E
  bool exportsInBackground = false;  // Ctrl+E returns at once (the window); otherwise it waits
};

// Reads DESIGN (when it exists) or the newest recovery file. Throws DesignFileError, which the
// caller reports before anything is shown.
DesignStart openDesign(const std::optional<std::string>& path, bool recover,
                       std::optional<std::filesystem::path> recoveryFolder);

class DesignSession {
 public:
  explicit DesignSession(DesignStart start = {});

  // After start-up, before the main loop: the opened design goes into the state.
  void begin(Program& program);
  // At the start of every input cycle: records what the last cycle changed, shows the editor's title.
  void beginInputCycle(Program& program);
  // A chord of platform/editor_chords.hpp but the break: acts and returns true; other keys: false.
  bool takeChord(Program& program, const std::string& key);
  // Between polls: the title of an export that has finished.
  void betweenPolls(Program& program);
  // Around a command that the menu chose, and before the quit dialog that Esc opens.
  void beginCommand(Program& program, const std::string& code);
  void endCommand(Program& program, const std::string& code);
  void beginQuitDialog(Program& program);
  // The run is ending: keeps the design in a recovery file when it has unsaved changes and a
  // recovery folder was given. Reports on standard error; never throws.
  void keepIfUnsaved(const Program& program) noexcept;

  const std::string& title() const { return shownTitle_; }

 private:
  void recordNow(const Program& program);
  void save(Program& program);
  void step(Program& program, const std::optional<DesignHistory::Step>& step, const std::string& verb,
            const std::string& none);
  void showTitle(Program& program, TitlePlace place);
  std::string designName() const;
  bool unsaved(const Design& design) const { return !saved_ || *saved_ != design; }
  Design designNow(const Program& program) const;

  DesignStart start_;
  DesignHistory history_;
  std::optional<Design> saved_;   // the design as the file holds it
  std::optional<std::string> savePath_;
  std::string event_;
  std::optional<Design> beforeCommand_;  // "Vykdyk" moves the element while it runs
  std::string runningCommand_;
  bool wasCut_ = false;  // overflowFlag before "Vykdyk": the rules pages clear it, nothing else
  std::string shownTitle_;
  TitlePlace shownPlace_ = TitlePlace::elementEditor;
  FigureExports exports_;
};

}  // namespace fraktalas
