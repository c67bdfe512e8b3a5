#include "app/design_session.hpp"

#include <cstdlib>
#include <string_view>

#include "app/design_state.hpp"
#include "app/editor_screen.hpp"
#include "app/file_messages.hpp"
#include "app/recovery_files.hpp"
#include "app/save_target.hpp"
#include "app/status_line.hpp"
#include "core/command_table.hpp"
#include "files/design_file.hpp"
#include "platform/console.hpp"
#include "platform/editor_chords.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

const std::string cutNotice = "figure cut at " + std::to_string(maxContourVectors) + " vectors";
const std::string emptyNotice = "the element is empty: draw vectors in the field first";
const std::string recoveryNotice = "an unsaved run was kept: Ctrl+R or fraktalas --recover opens it";

Place commandPlace(const std::string& code) {
  const CommandRow* row = findCommand(code);
  return row ? row->place : Place::elementEditor;
}

bool showsFigure(Place place) {
  return place == Place::growing || place == Place::figure || place == Place::colourAnimation;
}

// A path under the home folder as the shell would shorten it.
std::string shownPath(const fs::path& path) {
  const char* home = std::getenv("HOME");
  const std::string text = path.string();
  const std::string_view homeFolder = home ? home : "";
  if (homeFolder.size() < 2 || homeFolder[0] != '/' || !text.starts_with(homeFolder) ||
      text.size() <= homeFolder.size() || text[homeFolder.size()] != '/') {
    return text;
  }
  std::string shown(1, '~');
  shown.append(text, homeFolder.size());
  return shown;
}

bool isCommand(const std::string& code, Command command) {
  const CommandRow* row = findCommand(code);
  return row && row->command == command;
}

}  // namespace

DesignStart openDesign(const std::optional<std::string>& path, bool recover,
                       std::optional<fs::path> recoveryFolder) {
  DesignStart start;
  start.path = path;
  start.recoveryFolder = recoveryFolder;
  if (recover) {
    const auto newest = recoveryFolder ? newestRecoveryFile(*recoveryFolder) : std::nullopt;
    if (!newest) {
      throw DesignFileError((recoveryFolder ? recoveryFolder->string() : std::string("$HOME/.local/state/fraktalas")) +
                            ": --recover: no recovery file to open");
    }
    start.design = readDesignFile(newest->string());
    start.savedOnDisk = false;
    start.openedEvent = "recovered from " + newest->filename().string();
    return start;
  }
  if (!path) return start;
  std::error_code error;
  // Only a name that is free, or a link to a free name, is a new file; a loop of links is read and refused.
  if (fs::exists(fs::symlink_status(*path, error)) &&
      (fs::exists(*path, error) || error != std::errc::no_such_file_or_directory)) {
    start.design = readDesignFile(*path);
    start.openedEvent = "opened " + shownFileName(*path);
  } else {
    start.openedEvent = "new file " + shownFileName(*path) + ": Ctrl+S creates it";
  }
  return start;
}

DesignSession::DesignSession(DesignStart start)
    : start_(std::move(start)), savePath_(start_.path), exports_(*start_.drawing, start_.exportsInBackground) {}

void DesignSession::begin(Program& program) {
  if (start_.design) applyDesign(program.state, *start_.design);
  const Design now = designOf(program.state);
  // An opened element can be taken back vector by vector, as if it had just been drawn.
  Design drawn = now;
  drawn.element.clear();
  history_ = DesignHistory(drawn);
  for (const VectorRec& vector : now.element) {
    drawn.element.push_back(vector);
    history_.record(drawn);
  }
  if (start_.savedOnDisk) saved_ = now;
  event_ = start_.openedEvent;
  recoveryNotice_ = start_.savedOnDisk && start_.recoveryFolder && newestRecoveryFile(*start_.recoveryFolder);
  program.services.watchPlace([this, &program](Place place) { placeShown(program, place); });
}

void DesignSession::beginInputCycle(Program& program) {
  runningCommand_.clear();
  const Design now = designOf(program.state);
  if (now != history_.current()) {
    event_.clear();
    recoveryNotice_ = false;
    history_.record(now);
  }
  program.services.showPlace(Place::elementEditor);
}

bool DesignSession::takeChord(Program& program, const std::string& key) {
  const EditorChord* chord = findChord(key);
  if (!chord) return false;
  switch (chord->action) {
    case ChordAction::save:
      recordNow(program);
      save(program);
      break;
    case ChordAction::undo:
      recordNow(program);
      step(program, history_.undo(), "undid", "nothing to undo");
      break;
    case ChordAction::redo:
      recordNow(program);
      step(program, history_.redo(), "redid", "nothing to redo");
      break;
    case ChordAction::exportFigure:
      event_ = exportFigure(program);
      break;
    case ChordAction::recover:
      recover(program);
      break;
    case ChordAction::breakRun:  // the back ends take it before it is a key
      return false;
  }
  show(program);
  return true;
}

// The page's downloads, or the files: on the worker in the window, here otherwise.
std::string DesignSession::exportFigure(const Program& program) {
  if (start_.exportPictures) return start_.exportPictures();
  const std::string started = exports_.start(program.state, savePath_);
  if (start_.exportsInBackground) return started;
  return exports_.finished().value_or(started);
}

void DesignSession::betweenPolls(Program& program) {
  if (std::optional<std::string> done = exports_.finished()) {
    event_ = *done;
    show(program);
  }
}

// A vector that the same input cycle stored becomes a step before the chord acts.
void DesignSession::recordNow(const Program& program) { history_.record(designOf(program.state)); }

void DesignSession::step(Program& program, const std::optional<DesignHistory::Step>& step,
                         const std::string& verb, const std::string& none) {
  if (!step) {
    event_ = none;
    return;
  }
  applyDesign(program.state, step->design);
  redrawEditor(program);
  event_ = verb + " " + step->change;
}

void DesignSession::save(Program& program) {
  const Design design = designOf(program.state);
  std::string path = savePath_ ? *savePath_ : freeDesignName(".");
  try {
    if (savePath_) writeDesignFile(path, design);
    else path = createFreeDesignFile(".", design);
    savePath_ = path;
    saved_ = design;
    event_ = "saved " + shownFileName(path);
  } catch (const FileWriteError& error) {
    reportError(error.what());
    event_ = "not saved: " + writeFailureReason(error, path);
  }
  (void)program;
}

// The newest recovery file, read as --recover reads it; a step that Ctrl+Z takes back.
void DesignSession::recover(Program& program) {
  recordNow(program);
  recoveryNotice_ = false;
  const auto newest = start_.recoveryFolder ? newestRecoveryFile(*start_.recoveryFolder) : std::nullopt;
  if (!newest) {
    event_ = "no recovery file to open";
    return;
  }
  try {
    const DesignStart found = openDesign(std::nullopt, true, start_.recoveryFolder);
    applyDesign(program.state, *found.design);
    history_.record(designOf(program.state));
    redrawEditor(program);
    event_ = found.openedEvent;
  } catch (const DesignFileError& error) {
    reportError(error.what());
    event_ = "not recovered: " + shownFileName(newest->string()) + " cannot be read";
  }
}

void DesignSession::beginCommand(Program& program, const std::string& code) {
  runningCommand_ = code;
  beforeCommand_ = designOf(program.state);
  program.services.showPlace(commandPlace(code));
}

// A cut figure is told until the rules page has reported it.
void DesignSession::endCommand(Program& program, const std::string& code) {
  runningCommand_.clear();
  if (isCommand(code, Command::execute) && program.state.overflowFlag == 1) event_ = cutNotice;
  if (isCommand(code, Command::rules) && event_ == cutNotice) event_.clear();
}

// The closing wipe and the break end the run whatever comes: the design is kept as they begin.
void DesignSession::placeShown(Program& program, Place place) {
  if (place == Place::closing || place == Place::breakScreen) keepIfUnsaved(program);
  show(program);
}

Design DesignSession::designNow(const Program& program) const {
  // While "Vykdyk" runs the element is moved to the origin; the design is the one it started from.
  if (isCommand(runningCommand_, Command::execute) && beforeCommand_) return *beforeCommand_;
  return designOf(program.state);
}

void DesignSession::keepIfUnsaved(Program& program, bool windowClosed) noexcept {
  if (keepTried_) return;
  keepTried_ = true;
  try {
    if (!start_.recoveryFolder) return;
    const Design design = designNow(program);
    if (!unsaved(design)) return;
    kept_ = keepRecoveryFile(*start_.recoveryFolder, design);
    reportError("the unsaved design is kept in " + kept_->string() + "; fraktalas --recover opens it");
  } catch (const std::exception& error) {
    reportError(std::string("the unsaved design could not be kept: ") + error.what());
    return;
  }
  if (!windowClosed || !program.services.showsStatus()) return;
  try {
    program.services.showPlace(Place::windowClosing);
    program.services.paceDrawing(closeNoticeSeconds);
  } catch (...) {  // a second close, or the display gone: the window goes at once
  }
}

std::string DesignSession::designName() const {
  return savePath_ ? shownFileName(*savePath_) : std::string(start_.savedOnDisk ? "new design" : "recovered design");
}

// Said while it matters: where the kept design is as the run ends, an empty element or a cut figure
// while the figure shows, a waiting recovery file in the element editor.
std::string DesignSession::notice(const Program& program) const {
  const Place place = program.services.place();
  if (kept_) return "kept in " + shownPath(*kept_);
  if (showsFigure(place) && program.state.elementCount == 0) return emptyNotice;
  if ((place == Place::figure || place == Place::colourAnimation) && program.state.overflowFlag == 1) return cutNotice;
  if ((place == Place::elementEditor || place == Place::menu) && recoveryNotice_) return recoveryNotice;
  return "";
}

TitleFacts DesignSession::facts(const Program& program) const {
  const ProgramState& state = program.state;
  return TitleFacts{designName(), unsaved(designNow(program)), state.elementCount, state.startCount,
                    state.iterationCount, program.services.place(), event_, notice(program), kept_.has_value()};
}

void DesignSession::show(Program& program) {
  const TitleFacts now = facts(program);
  const StatusText status = statusText(now);
  if (status != shownStatus_) {
    shownStatus_ = status;
    program.services.setStatus(status);
  }
  const std::string text = titleText(now);
  if (text == shownTitle_) return;
  shownTitle_ = text;
  program.services.setTitle(text);
  if (start_.verbose) reportError("title: " + text);
}

}  // namespace fraktalas
