// The design beyond the screen for one run: the file it was opened from and is saved to, the
// undo history, whether there are unsaved changes, the window title and the status strip, the
// desktop's dialog that opens a design or saves it elsewhere, files dropped on the window, and the
// recovery file kept when a window run ends with unsaved changes. The element editor's input
// cycle drives it; the Ctrl chords act only there. The title and the strip follow the place that
// the parts show (Program::showPlace).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/session/design_history.hpp"
#include "app/session/export_settings_file.hpp"
#include "app/session/figure_exports.hpp"
#include "app/session/file_requests.hpp"
#include "app/session/view_growth.hpp"
#include "app/session/window_title.hpp"
#include "core/program.hpp"
#include "files/design.hpp"
#include "files/unavailable_drawing.hpp"
#include "platform/file_stamp.hpp"
#include "platform/status_text.hpp"

namespace fraktalas {

struct DesignStart {
  std::optional<Design> design;     // what the run opens with; nothing: as the program starts
  std::optional<std::string> path;  // where Ctrl+S saves; nothing: design.fraktalas.json, -2, ...
  std::optional<FileStamp> stamp;   // the file at path as it was read
  std::string openedEvent;          // the first title's event
  bool savedOnDisk = true;          // false for a recovered design: it is only in the recovery file
  std::optional<std::filesystem::path> recoveredFrom;   // the recovery file --recover read
  std::optional<std::filesystem::path> recoveryFolder;  // where an unsaved end keeps the design
  bool verbose = false;  // every new title also goes to standard error
  bool inPage = false;   // the page: a design comes in dropped on it, Ctrl+S downloads it
  // Where Ctrl+O's chooser starts when no design folder is known: the installed gallery.
  std::optional<std::string> galleryFolder;
  const FigureDrawing* drawing = &unavailableDrawing();  // who draws the pictures of Ctrl+E
  bool exportsInBackground = false;  // Ctrl+E returns at once (the window); otherwise it waits
  bool viewOnWorker = false;  // the view grows on a worker even where Ctrl+E waits (threaded page)
  // Ctrl+E, when given, in place of the files that the drawing writes (the page's downloads);
  // says for the title what it did.
  std::function<std::string()> exportPictures;
  // Where the view's being open is kept between runs (the settings folder's view.json).
  std::optional<std::string> viewSetting = configFilePath("view.json");
};

class DesignSession {
 public:
  explicit DesignSession(DesignStart start = {});

  // After start-up, before the main loop: the opened design goes into the state, and the session
  // watches the places the parts show.
  void begin(Program& program);
  // At the start of every input cycle: records what the last cycle changed, shows the editor's
  // title, and lets the dialog's answer or a dropped file end the wait for a key.
  void beginInputCycle(Program& program);
  // After the input cycle's wait: the dialog and dropped files wait for the next one.
  void endWait(Program& program);
  // A chord of core/editor_chords.hpp but the break, or keys::outsideEvent: acts and returns
  // true; other keys: false.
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
  bool unsaved(const Design& design) const { return !file().saved || *file().saved != design; }
  const StatusText& status() const { return shownStatus_; }

 private:
  // The file that designs of the history belong to (DesignHistory's file number is the index).
  struct DesignFile {
    std::optional<std::string> path;  // where Ctrl+S writes
    std::optional<Design> saved;      // the design as the file holds it
    std::optional<FileStamp> stamp;   // the file as this run last read or wrote it
    bool saveFailed = false;          // from then on Ctrl+S asks where
    std::string unnamed = "new design";
  };
  DesignFile& file() { return files_[static_cast<std::size_t>(history_.currentFile())]; }
  const DesignFile& file() const {
    return files_[static_cast<std::size_t>(history_.currentFile())];
  }

  void recordNow(const Program& program);
  void tellWayOut(std::string event);
  void save(Program& program);
  void saveTo(const Program& program, const std::optional<std::string>& target);
  void saveAs(const Program& program, const std::string& chosen);
  void write(const Program& program, const std::string& path,
             const std::function<std::string(const Design&)>& writer, const std::string& note);
  void ask(Program& program, ChooserPurpose purpose, const std::string& asking);
  void takeArrival(Program& program, const FileArrival& arrival);
  void openFile(Program& program, const std::string& path);
  void step(Program& program, const std::optional<DesignHistory::Step>& step,
            const std::string& verb, const std::string& none);
  void recover(Program& program);
  void editElement(Program& program);
  std::string exportFigure(Program& program);
  void toggleView(Program& program);
  void placeShown(Program& program, Place place);
  void show(Program& program);
  TitleFacts facts(const Program& program);
  std::string notice(const Program& program) const;
  std::string designName() const;
  const SimilarityDimension& elementDimension(const ProgramState& state);

  DesignStart start_;
  DesignHistory history_;
  std::vector<DesignFile> files_;
  FileRequests requests_;
  std::string event_;
  std::string wayOut_;  // the last event that told a way out, while it is the event
  std::optional<Design> beforeCommand_;  // "Vykdyk" moves the element while it runs
  std::string runningCommand_;
  bool recoveryNotice_ = false;  // a recovery file waits, until the design first changes
  bool keepTried_ = false;
  std::optional<std::filesystem::path> kept_;
  std::string shownTitle_;
  StatusText shownStatus_;
  std::vector<VectorRec> dimensionOf_;      // the element that dimension_ was computed for
  std::vector<VectorKind> dimensionKinds_;  // and its kinds
  SimilarityDimension dimension_;
  FigureExports exports_;
  ViewGrowth view_;
};

}  // namespace fraktalas
