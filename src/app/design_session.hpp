// The design beyond the screen for one run: the file it was opened from and is saved to, the
// undo history, whether there are unsaved changes, the window title and the status strip, and the
// recovery file kept when a window run ends with unsaved changes. The element editor's input
// cycle drives it; the Ctrl chords act only there. The title and the strip follow the place that
// the parts show (Services::showPlace).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/design_history.hpp"
#include "app/figure_exports.hpp"
#include "app/window_title.hpp"
#include "platform/status_text.hpp"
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
  // Ctrl+E, when given, in place of the files that the drawing writes (the page's downloads);
  // says for the title what it did.
  std::function<std::string()> exportPictures;
};

// Reads DESIGN (when it exists) or the newest recovery file. Throws DesignFileError, which the
// caller reports before anything is shown.
DesignStart openDesign(const std::optional<std::string>& path, bool recover,
                       std::optional<std::filesystem::path> recoveryFolder);

class DesignSession {
 public:
  explicit DesignSession(DesignStart start = {});

  // After start-up, before the main loop: the opened design goes into the state, and the session
  // watches the places the parts show.
  void begin(Program& program);
  // At the start of every input cycle: records what the last cycle changed, shows the editor's title.
  void beginInputCycle(Program& program);
  // A chord of platform/editor_chords.hpp but the break: acts and returns true; other keys: false.
  bool takeChord(Program& program, const std::string& key);
  // Between polls: the title and the strip of an export that has finished.
  void betweenPolls(Program& program);
  // Around a command that the menu chose.
  void beginCommand(Program& program, const std::string& code);
  void endCommand(Program& program, const std::string& code);
  // The run is ending: keeps the design in a recovery file when it has unsaved changes and a
  // recovery folder was given, once (the closing wipe and the break keep it as they begin, so that
  // the strip tells where while they show). Reports on standard error; never throws. After the
  // window's close the strip, when shown, tells where for closeNoticeSeconds.
  void keepIfUnsaved(Program& program, bool windowClosed = false) noexcept;

  static constexpr double closeNoticeSeconds = 2;

  const std::string& title() const { return shownTitle_; }
  // The design as it stands (the one "Vykdyk" started from while it runs), and whether it differs
  // from the saved copy: for the recovery file and for the page's storage.
  Design designNow(const Program& program) const;
  bool unsaved(const Design& design) const { return !saved_ || *saved_ != design; }
  const StatusText& status() const { return shownStatus_; }

 private:
  void recordNow(const Program& program);
  void save(Program& program);
  void step(Program& program, const std::optional<DesignHistory::Step>& step, const std::string& verb,
            const std::string& none);
  void recover(Program& program);
  std::string exportFigure(const Program& program);
  void placeShown(Program& program, Place place);
  void show(Program& program);
  TitleFacts facts(const Program& program) const;
  std::string notice(const Program& program) const;
  std::string designName() const;

  DesignStart start_;
  DesignHistory history_;
  std::optional<Design> saved_;   // the design as the file holds it
  std::optional<std::string> savePath_;
  std::string event_;
  std::optional<Design> beforeCommand_;  // "Vykdyk" moves the element while it runs
  std::string runningCommand_;
  bool recoveryNotice_ = false;  // a recovery file waits, until the design first changes
  bool keepTried_ = false;
  std::optional<std::filesystem::path> kept_;
  std::string shownTitle_;
  StatusText shownStatus_;
  FigureExports exports_;
};

}  // namespace fraktalas
