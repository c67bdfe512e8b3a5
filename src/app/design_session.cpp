#include "app/design_session.hpp"

#include "app/design_state.hpp"
#include "app/editor_screen.hpp"
#include "app/file_messages.hpp"
#include "app/recovery_files.hpp"
#include "app/save_target.hpp"
#include "core/command_table.hpp"
#include "files/design_file.hpp"
#include "platform/console.hpp"
#include "platform/editor_chords.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

TitlePlace commandPlace(const std::string& code) {
  const CommandRow* row = findCommand(code);
  return row ? row->place : TitlePlace::elementEditor;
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
  if (fs::exists(fs::symlink_status(*path, error)) && fs::exists(*path, error)) {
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
}

void DesignSession::beginInputCycle(Program& program) {
  runningCommand_.clear();
  const Design now = designOf(program.state);
  if (now != history_.current()) {
    event_.clear();
    history_.record(now);
  }
  showTitle(program, TitlePlace::elementEditor);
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
      event_ = exports_.start(program.state, savePath_);
      if (!start_.exportsInBackground) event_ = exports_.finished().value_or(event_);
      break;
    case ChordAction::breakRun:  // the back ends take it before it is a key
      return false;
  }
  showTitle(program, TitlePlace::elementEditor);
  return true;
}

void DesignSession::betweenPolls(Program& program) {
  if (std::optional<std::string> done = exports_.finished()) {
    event_ = *done;
    showTitle(program, shownPlace_);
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
  const std::string path = savePath_ ? *savePath_ : freeDesignName(".");
  try {
    writeDesignFile(path, design);
    savePath_ = path;
    saved_ = design;
    event_ = "saved " + shownFileName(path);
  } catch (const FileWriteError& error) {
    reportError(error.what());
    event_ = "not saved: " + writeFailureReason(error, path);
  }
  (void)program;
}

void DesignSession::beginCommand(Program& program, const std::string& code) {
  runningCommand_ = code;
  beforeCommand_ = designOf(program.state);
  wasCut_ = program.state.overflowFlag == 1;
  if (commandPlace(code) != TitlePlace::elementEditor) showTitle(program, commandPlace(code));
}

void DesignSession::endCommand(Program& program, const std::string& code) {
  runningCommand_.clear();
  if (isCommand(code, Command::execute) && program.state.overflowFlag == 1 && !wasCut_) {
    event_ = "figure cut at " + std::to_string(maxContourVectors) + " vectors";
  }
}

void DesignSession::beginQuitDialog(Program& program) { showTitle(program, TitlePlace::quitDialog); }

Design DesignSession::designNow(const Program& program) const {
  // While "Vykdyk" runs the element is moved to the origin; the design is the one it started from.
  if (isCommand(runningCommand_, Command::execute) && beforeCommand_) return *beforeCommand_;
  return designOf(program.state);
}

void DesignSession::keepIfUnsaved(const Program& program) noexcept {
  try {
    if (!start_.recoveryFolder) return;
    const Design design = designNow(program);
    if (!unsaved(design)) return;
    const fs::path kept = keepRecoveryFile(*start_.recoveryFolder, design);
    reportError("the unsaved design is kept in " + kept.string() + "; fraktalas --recover opens it");
  } catch (const std::exception& error) {
    reportError(std::string("the unsaved design could not be kept: ") + error.what());
  }
}

std::string DesignSession::designName() const {
  return savePath_ ? shownFileName(*savePath_) : std::string(start_.savedOnDisk ? "new design" : "recovered design");
}

void DesignSession::showTitle(Program& program, TitlePlace place) {
  const ProgramState& state = program.state;
  TitleFacts facts{designName(), unsaved(designNow(program)), state.elementCount, state.startCount,
                   state.iterationCount, place, event_};
  shownPlace_ = place;
  const std::string text = titleText(facts);
  if (text == shownTitle_) return;
  shownTitle_ = text;
  program.services.setTitle(text);
  if (start_.verbose) reportError("title: " + text);
}

}  // namespace fraktalas
