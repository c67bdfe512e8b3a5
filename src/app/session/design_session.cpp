#include "app/session/design_session.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/session/design_opening.hpp"
#include "app/session/design_state.hpp"
#include "app/session/editor_screen.hpp"
#include "app/session/element_edit_mode.hpp"
#include "app/session/export_settings_file.hpp"
#include "app/session/file_messages.hpp"
#include "app/session/help_screen.hpp"
#include "app/session/key_help.hpp"
#include "app/session/recovery_files.hpp"
#include "app/session/save_target.hpp"
#include "app/session/status_line.hpp"
#include "core/command_table.hpp"
#include "core/editor_chords.hpp"
#include "core/place.hpp"
#include "engine/figure_numbers.hpp"
#include "files/design_file.hpp"
#include "files/kept_view_setting.hpp"
#include "platform/console.hpp"
#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"
#include "platform/utf8_text.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;
using State = ChooserOutcome::State;

const std::string saveElsewhere = "Ctrl+Shift+S saves elsewhere";

const std::string cutNotice = "figure cut at " + std::to_string(maxContourVectors) + " vectors";
const std::string emptyNotice = "the element is empty: draw vectors in the field first";
const std::string noWidthNotice = "the element has no width: its vectors are all vertical";
const std::string recoveryNotice =
    "an unsaved run was kept: Ctrl+R or fraktalas --recover opens it";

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
  const std::string text = printableUtf8(path.string());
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

// "tree.txt: line 1, column 1: ..." from a DesignFileError, with the file's name for its path.
std::string openFailure(const std::exception& error, const std::string& path) {
  std::string what = error.what();
  if (const std::string lead = escapedText(path); what.starts_with(lead))
    what = shownFileName(path) + what.substr(lead.size());
  return what;
}

// What the title says when no dialog can be shown: the other ways in and out. The page has no
// dialog, but a drop target and downloads.
std::string withoutChooser(ChooserPurpose purpose, bool inPage) {
  const bool opening = purpose == ChooserPurpose::open;
  if (inPage)
    return opening ? "drop a design on the page to open it" : "Ctrl+S downloads the design";
  if (opening) return "no file chooser: drop a design on the window or name it on the command line";
  return "no file chooser: quit and run fraktalas --recover NEW.json to save it there";
}

}  // namespace

DesignSession::DesignSession(DesignStart start)
    : start_(std::move(start)),
      exports_(*start_.drawing, start_.exportsInBackground),
      view_(*start_.drawing, start_.exportsInBackground || start_.viewOnWorker) {}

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
  if (start_.savedOnDisk)
    first.saved = now;
  else
    first.unnamed = "recovered design";
  files_ = {first};
  if (start_.savedOnDisk)
    event_ = start_.openedEvent;
  else
    tellWayOut(start_.openedEvent);
  recoveryNotice_ =
      start_.savedOnDisk && start_.recoveryFolder && newestRecoveryFile(*start_.recoveryFolder);
  program.watchPlace([this, &program](Place place) { placeShown(program, place); });
  // The view opens as the last run left it.
  if (ViewPanel* panel = program.services.viewPanel()) {
    const std::optional<std::string> kept = readConfigText(start_.viewSetting);
    if (kept && viewOpenFrom(*kept)) panel->setOpen(true);
  }
}

void DesignSession::beginInputCycle(Program& program) {
  runningCommand_.clear();
  const Design now = designOf(program.state);
  if (now != history_.current()) {
    event_.clear();
    recoveryNotice_ = false;
    history_.record(now);
  }
  program.showPlace(Place::elementEditor);
  program.services.watchOutside([this, &program] { return requests_.look(program.services); });
}

void DesignSession::endWait(Program& program) { program.services.stopWatchingOutside(); }

bool DesignSession::takeChord(Program& program, const std::string& key) {
  if (key == keys::outsideEvent) {
    if (auto arrival = requests_.take()) takeArrival(program, *arrival);
    show(program);
    return true;
  }
  if (key == keys::extended(keys::f1)) {
    HelpTables tables;
    tables.inPage = start_.inPage;
    const int textColour = program.screen.textColour();  // as if F1 had never been pressed
    showHelpScreen(program, helpScreenLines(tables));
    redrawEditor(program);
    program.screen.setTextColour(textColour);
    program.showPlace(Place::elementEditor);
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
      event_ = exportFigure(program);
      break;
    case ChordAction::view:
      toggleView(program);
      break;
    case ChordAction::recover:
      recover(program);
      break;
    case ChordAction::editElement:
      editElement(program);
      break;
    case ChordAction::breakRun:  // the back ends take it before it is a key
      return false;
  }
  show(program);
  return true;
}

// Every edit of the mode is a step of undo of its own; the strip names the picked vector.
void DesignSession::editElement(Program& program) {
  recordNow(program);
  program.showPlace(Place::elementEdit);
  const EditModeHooks hooks{[this](const Design& design) { history_.record(design); },
                            [this, &program](const std::string& picked) {
                              event_ = "vector " + picked;
                              show(program);
                            }};
  runElementEditMode(program, hooks);
  event_.clear();
  program.showPlace(Place::elementEditor);
}

// The page's downloads, or the files: on the worker in the window, here otherwise.
// With the view beside the picture open, the pair is what it shows: the page draws the lines of
// its full picture, which the view has shown first.
std::string DesignSession::exportFigure(Program& program) {
  ViewPanel* panel = program.services.viewPanel();
  if (start_.exportPictures) {
    if (panel && panel->isOpen()) view_.finish(*panel, designNow(program));
    return start_.exportPictures();
  }
  const std::optional<ViewAsk> view =
      panel && panel->isOpen() ? panel->shown() : std::optional<ViewAsk>();
  const std::string started = exports_.start(program.state, file().path, view);
  if (start_.exportsInBackground) return started;
  return exports_.finished().value_or(started);
}

void DesignSession::betweenPolls(Program& program) {
  if (std::optional<std::string> done = exports_.finished()) {
    event_ = *done;
    show(program);
  }
  if (ViewPanel* panel = program.services.viewPanel(); panel && panel->isOpen())
    view_.update(*panel, designNow(program));
}

void DesignSession::toggleView(Program& program) {
  ViewPanel* panel = program.services.viewPanel();
  if (!panel) {
    event_ = "the view beside the picture is the window's";
    return;
  }
  panel->setOpen(!panel->isOpen());
  view_.forget();
  writeConfigText(start_.viewSetting, viewSettingJson(panel->isOpen()));
  event_ = panel->isOpen() ? "view opened: wheel zooms, drag pans, + - passes, Home fits"
                           : "view closed";
}

// An event that says where a design goes or how else it gets there (a failed save, no file chooser,
// a recovered design): it leads the strip's first line, which a narrow strip cuts at the end.
void DesignSession::tellWayOut(std::string event) {
  event_ = event;
  wayOut_ = std::move(event);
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
    ask(program, ChooserPurpose::saveAs,
        shownFileName(*current.path) + " is read-only: choose where to save");
  } else if (current.path && current.saveFailed) {
    ask(program, ChooserPurpose::saveAs, "choose where to save");
  } else {
    saveTo(program, current.path);
  }
}

// Writes the file at target, or a new file under a free name in the current folder.
void DesignSession::saveTo(const Program& program, const std::optional<std::string>& target) {
  if (target) {
    write(
        program, *target,
        [&](const Design& design) {
          writeDesignFile(*target, design);
          return *target;
        },
        "");
  } else {
    write(
        program, freeDesignName("."),
        [](const Design& design) { return createFreeDesignFile(".", design); }, "");
  }
}

// The name chosen in the dialog; one without .json is given it, as a new file, and the title says
// so.
void DesignSession::saveAs(const Program& program, const std::string& chosen) {
  if (isDesignFileName(chosen)) {
    saveTo(program, chosen);
  } else {
    write(
        program, chosen + ".json",
        [&](const Design& design) { return createDesignFileAfter(chosen, design); },
        " (.json added)");
  }
}

// Writes the design by writer, which gives the name it wrote (path, or another when path was
// taken).
void DesignSession::write(const Program& program, const std::string& path,
                          const std::function<std::string(const Design&)>& writer,
                          const std::string& note) {
  const Design design = designOf(program.state);
  DesignFile& current = file();
  const bool created = !nameTaken(path);  // then say where
  try {
    const std::string written = writer(design);
    current = DesignFile{written, design, fileStamp(written), false, current.unnamed};
    event_ = "saved " + shownFileName(written) + note;
    if (created) event_ += " in " + shownPath(fs::absolute(written).parent_path());
  } catch (const FileWriteError& error) {
    reportError(error.what());
    if (current.path == path) current.saveFailed = true;
    tellWayOut("not saved: " + writeFailureReason(error, path) + "; " + saveElsewhere);
  }
}

void DesignSession::ask(Program& program, ChooserPurpose purpose, const std::string& asking) {
  ChooserRequest request{purpose, "", ""};
  const std::string path = file().path.value_or("");
  if (purpose == ChooserPurpose::open) {
    request.folder = fs::path(path).parent_path().string();
    if (path.empty() && start_.galleryFolder) request.folder = *start_.galleryFolder;
  } else {
    request.folder = saveAsFolder(path);
    request.name = path.empty()
                       ? fs::path(freeDesignName(request.folder.empty() ? "." : request.folder))
                             .filename()
                             .string()
                       : fs::path(path).filename().string();
  }
  event_ = requests_.ask(program.services, request) ? asking : "a file chooser is open already";
}

void DesignSession::takeArrival(Program& program, const FileArrival& arrival) {
  const bool opening = arrival.purpose == ChooserPurpose::open;
  switch (arrival.outcome.state) {
    case State::chosen:
      if (opening)
        openFile(program, arrival.outcome.text);
      else
        saveAs(program, arrival.outcome.text);
      break;
    case State::cancelled:
      event_ = opening ? "nothing opened" : "not saved";
      break;
    case State::unavailable:
      if (!start_.inPage) reportError("no file chooser: " + arrival.outcome.text);
      tellWayOut(withoutChooser(arrival.purpose, start_.inPage));
      break;
    case State::idle:
    case State::pending:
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

// The newest recovery file, read as --recover reads it; a step that Ctrl+Z takes back.
void DesignSession::recover(Program& program) {
  recordNow(program);
  recoveryNotice_ = false;
  const auto newest =
      start_.recoveryFolder ? newestRecoveryFile(*start_.recoveryFolder) : std::nullopt;
  if (!newest) {
    event_ = "no recovery file to open";
    return;
  }
  try {
    const DesignStart found = openDesign(std::nullopt, true, start_.recoveryFolder);
    applyDesign(program.state, *found.design);
    files_.push_back(DesignFile{found.path, std::nullopt, found.stamp, false, "recovered design"});
    history_.record(designOf(program.state), static_cast<int>(files_.size() - 1),
                    "recovering " + shownFileName(newest->string()));
    redrawEditor(program);
    tellWayOut(found.openedEvent);
  } catch (const DesignFileError& error) {
    reportError(error.what());
    event_ = "not recovered: " + shownFileName(newest->string()) + " cannot be read";
  }
}

void DesignSession::beginCommand(Program& program, const std::string& code) {
  runningCommand_ = code;
  beforeCommand_ = designOf(program.state);
  program.showPlace(commandPlace(code));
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
    if (!start_.recoveryFolder || files_.empty()) return;
    const Design design = designNow(program);
    if (!unsaved(design)) return;
    RecoveredDesign recovered{design, std::nullopt};
    if (file().path && file().stamp)
      recovered.origin = DesignOrigin{fs::absolute(*file().path).string(), *file().stamp};
    kept_ = keepRecoveryFile(*start_.recoveryFolder, recovered);
    reportError("the unsaved design is kept in " + kept_->string() +
                "; fraktalas --recover opens it");
  } catch (const std::exception& error) {
    reportError(std::string("the unsaved design could not be kept: ") + error.what());
    return;
  }
  if (!windowClosed || !program.services.showsStatus()) return;
  try {
    program.showPlace(Place::windowClosing);
    program.services.paceDrawing(closeNoticeSeconds);
  } catch (...) {  // a second close, or the display gone: the window goes at once
  }
}

std::string DesignSession::designName() const {
  return file().path ? shownFileName(*file().path) : file().unnamed;
}

// Said while it matters: where the kept design is as the run ends, an empty element, one without
// width (which the replacement cannot scale: nothing is drawn) or a cut figure while the figure
// shows, a waiting recovery file in the element editor.
std::string DesignSession::notice(const Program& program) const {
  const Place place = program.place();
  if (kept_) return "kept in " + shownPath(*kept_);
  if (showsFigure(place) && program.state.elementCount == 0) return emptyNotice;
  if (showsFigure(place) &&
      elementNumbers(program.state.element.first(program.state.elementCount)).width == 0)
    return noWidthNotice;
  if ((place == Place::figure || place == Place::colourAnimation) &&
      program.state.overflowFlag == 1)
    return cutNotice;
  if ((place == Place::elementEditor || place == Place::menu) && recoveryNotice_)
    return recoveryNotice;
  return "";
}

// Computed again only when the element has changed since.
const SimilarityDimension& DesignSession::elementDimension(const ProgramState& state) {
  const std::span<const VectorRec> element = state.element.first(state.elementCount);
  const auto kinds = std::span(state.elementKinds).subspan(1, element.size());
  if (!std::equal(element.begin(), element.end(), dimensionOf_.begin(), dimensionOf_.end()) ||
      !std::equal(kinds.begin(), kinds.end(), dimensionKinds_.begin(), dimensionKinds_.end())) {
    dimensionOf_.assign(element.begin(), element.end());
    dimensionKinds_.assign(kinds.begin(), kinds.end());
    dimension_ = similarityDimension(elementNumbers(element, kinds));
  }
  return dimension_;
}

// The dimension stands beside the counts in the element editor and its menu, where the element is
// the one being edited ("Vykdyk" moves it while it runs).
TitleFacts DesignSession::facts(const Program& program) {
  const ProgramState& state = program.state;
  const Place place = program.place();
  TitleFacts facts{designName(),
                   unsaved(designNow(program)),
                   state.elementCount,
                   state.startCount,
                   state.iterationCount,
                   {},
                   place,
                   event_,
                   notice(program),
                   kept_.has_value(),
                   start_.inPage,
                   !event_.empty() && event_ == wayOut_};
  if (place == Place::elementEditor || place == Place::menu)
    facts.dimension = elementDimension(state);
  return facts;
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
