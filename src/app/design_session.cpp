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
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;
using State = ChooserOutcome::State;

const std::string saveElsewhere = "Ctrl+Shift+S saves elsewhere";

TitlePlace commandPlace(const std::string& code) {
  const CommandRow* row = findCommand(code);
  return row ? row->place : TitlePlace::elementEditor;
}

bool isCommand(const std::string& code, Command command) {
  const CommandRow* row = findCommand(code);
  return row && row->command == command;
}

// "tree.txt: line 1, column 1: ..." from a DesignFileError, with the file's name for its path.
std::string openFailure(const std::exception& error, const std::string& path) {
  std::string what = error.what();
  if (const std::string lead = escapedText(path); what.starts_with(lead)) what = shownFileName(path) + what.substr(lead.size());
  return what;
}

// What the title says when no dialog can be shown: the other ways in and out.
std::string withoutChooser(ChooserPurpose purpose) {
  if (purpose == ChooserPurpose::open) return "no file chooser: drop a design on the window or name it on the command line";
  return "no file chooser: quit and run fraktalas --recover NEW.json to save it there";
}

}  // namespace

DesignSession::DesignSession(DesignStart start) : start_(std::move(start)) {}

void DesignSession::begin(Program& program) {
  if (start_.design) applyDesign(program.state, *start_.design);
  const Design now = designOf(program.state);
  // An opened element can be taken back vector by vector, as if it had just been drawn.
  Design drawn = now;
  drawn.element.clear();
  history_ = DesignHistory(drawn, 0);
  for (const VectorRec& vector : now.element) {
    drawn.element.push_back(vector);
    history_.record(drawn);
  }
  DesignFile first{start_.path, std::nullopt, start_.stamp, false, "new design"};
  if (start_.savedOnDisk) first.saved = now;
  else first.unnamed = "recovered design";
  files_ = {first};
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
  program.services.watchOutside([this, &program] { return requests_.look(program.services); });
}

void DesignSession::endWait(Program& program) { program.services.stopWatchingOutside(); }

bool DesignSession::takeChord(Program& program, const std::string& key) {
  if (key == keys::outsideEvent) {
    if (auto arrival = requests_.take()) takeArrival(program, *arrival);
    showTitle(program, TitlePlace::elementEditor);
    return true;
  }
  const EditorChord* chord = findChord(key);
  if (!chord) return false;
  switch (chord->action) {
    case ChordAction::save:
      recordNow(program);
      save(program);
      break;
    case ChordAction::saveAs:
      recordNow(program);
      ask(program, ChooserPurpose::saveAs, "choose where to save");
      break;
    case ChordAction::open:
      recordNow(program);
      ask(program, ChooserPurpose::open, "choose a design to open");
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
      event_ = exports_.exportFigure(program.state, file().path);
      break;
    case ChordAction::breakRun:  // the back ends take it before it is a key
      return false;
  }
  showTitle(program, TitlePlace::elementEditor);
  return true;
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

// A design that came from a place this run cannot write, or whose save failed, is saved elsewhere.
void DesignSession::save(Program& program) {
  const DesignFile& current = file();
  if (current.path && readOnlyPlace(*current.path)) {
    ask(program, ChooserPurpose::saveAs, shownFileName(*current.path) + " is read-only: choose where to save");
  } else if (current.path && current.saveFailed) {
    ask(program, ChooserPurpose::saveAs, "choose where to save");
  } else {
    saveTo(program, current.path ? *current.path : freeDesignName("."));
  }
}

void DesignSession::saveTo(const Program& program, const std::string& path) {
  const Design design = designOf(program.state);
  DesignFile& current = file();
  try {
    writeDesignFile(path, design);
    current = DesignFile{path, design, fileStamp(path), false, current.unnamed};
    event_ = "saved " + shownFileName(path);
  } catch (const FileWriteError& error) {
    reportError(error.what());
    if (current.path == path) current.saveFailed = true;
    event_ = "not saved: " + writeFailureReason(error, path) + "; " + saveElsewhere;
  }
}

void DesignSession::ask(Program& program, ChooserPurpose purpose, const std::string& asking) {
  ChooserRequest request{purpose, "", ""};
  const std::string path = file().path.value_or("");
  if (purpose == ChooserPurpose::open) {
    request.folder = fs::path(path).parent_path().string();
  } else {
    request.folder = saveAsFolder(path);
    request.name = path.empty() ? fs::path(freeDesignName(request.folder.empty() ? "." : request.folder)).filename().string()
                                : fs::path(path).filename().string();
  }
  event_ = requests_.ask(program.services, request) ? asking : "a file chooser is open already";
}

void DesignSession::takeArrival(Program& program, const FileArrival& arrival) {
  const bool opening = arrival.purpose == ChooserPurpose::open;
  switch (arrival.outcome.state) {
    case State::chosen:
      if (opening) openFile(program, arrival.outcome.text);
      else saveTo(program, arrival.outcome.text);
      break;
    case State::cancelled:
      event_ = opening ? "nothing opened" : "not saved";
      break;
    case State::unavailable:
      reportError("no file chooser: " + arrival.outcome.text);
      event_ = withoutChooser(arrival.purpose);
      break;
    case State::idle: case State::pending:
      break;
  }
}

// One step of the history, back to the design and the file before it.
void DesignSession::openFile(Program& program, const std::string& path) {
  Design design;
  try {
    design = readDesignFile(path);
  } catch (const DesignFileError& error) {
    reportError(error.what());
    event_ = "not opened: " + openFailure(error, path);
    return;
  }
  applyDesign(program.state, design);
  const Design now = designOf(program.state);
  files_.push_back(DesignFile{path, now, fileStamp(path), false, "new design"});
  history_.record(now, static_cast<int>(files_.size() - 1), "opening " + shownFileName(path));
  redrawEditor(program);
  event_ = "opened " + shownFileName(path);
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
    if (!start_.recoveryFolder || files_.empty()) return;
    const Design design = designNow(program);
    if (!unsaved(design)) return;
    RecoveredDesign recovered{design, std::nullopt};
    if (file().path && file().stamp) recovered.origin = DesignOrigin{fs::absolute(*file().path).string(), *file().stamp};
    const fs::path kept = keepRecoveryFile(*start_.recoveryFolder, recovered);
    reportError("the unsaved design is kept in " + kept.string() + "; fraktalas --recover opens it");
  } catch (const std::exception& error) {
    reportError(std::string("the unsaved design could not be kept: ") + error.what());
  }
}

std::string DesignSession::designName() const {
  return file().path ? shownFileName(*file().path) : file().unnamed;
}

void DesignSession::showTitle(Program& program, TitlePlace place) {
  const ProgramState& state = program.state;
  TitleFacts facts{designName(), unsaved(designNow(program)), state.elementCount, state.startCount,
                   state.iterationCount, place, event_};
  const std::string text = titleText(facts);
  if (text == shownTitle_) return;
  shownTitle_ = text;
  program.services.setTitle(text);
  if (start_.verbose) reportError("title: " + text);
}

}  // namespace fraktalas
