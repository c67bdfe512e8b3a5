#include "app/session/figure_exports.hpp"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/session/design_state.hpp"
#include "app/session/file_messages.hpp"
#include "files/figure_export.hpp"
#include "files/kept_export_settings.hpp"
#include "platform/console.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {

namespace {

namespace fs = std::filesystem;

const std::string defaultFigureBase = "fraktalas-figure";
const auto& extensions = chordExportExtensions;

// NAME.json gives NAME, beside it.
std::string wantedBase(const std::optional<std::string>& designPath) {
  if (!designPath) return defaultFigureBase;
  fs::path path(*designPath);
  path.replace_extension();
  return path.string();
}

bool mayWrite(const std::string& path, const std::set<std::string>& own) {
  return own.contains(path) || !nameTaken(path);
}

// The first of WANTED, WANTED-2, WANTED-3, ... whose files are this run's or free.
std::string firstFreeBase(const std::string& wanted, const std::set<std::string>& own) {
  for (int n = 1;; ++n) {
    const std::string base = n == 1 ? wanted : wanted + "-" + std::to_string(n);
    if (mayWrite(base + extensions[0], own) && mayWrite(base + extensions[1], own)) return base;
  }
}

// Both files of BASE, the SVG first, over this run's own or as new files; false when another run
// took one of the names first. PATH is the file being written.
bool writePair(const FigureDrawing& drawing, const ExportedFigure& exported,
               const ExportSettings& settings, const std::string& base, std::set<std::string>& own,
               std::string& path) {
  for (const char* extension : extensions) {
    path = base + extension;
    if (own.contains(path))
      exportFigure(drawing, exported, path, settings);
    else if (!exportNewFigure(drawing, exported, path, settings))
      return false;
    own.insert(path);
  }
  return true;
}

// On the worker: computes the figure and writes both files; when another run takes a name first,
// the pair's SVG goes and the next free pair is taken.
FigureExports::Outcome writeFigureFiles(const FigureDrawing& drawing, Design design,
                                        FigureExports::Outcome outcome) {
  std::string path = outcome.base + extensions[0];
  try {
    const ExportedFigure exported =
        outcome.settings.view
            ? viewedFigure(std::move(design), path, outcome.settings, std::nullopt).exported
            : exportedFigure(std::move(design));
    while (!writePair(drawing, exported, outcome.settings, outcome.base, outcome.own, path)) {
      std::error_code ignored;
      if (outcome.own.erase(outcome.base + extensions[0]))
        fs::remove(outcome.base + extensions[0], ignored);
      outcome.base = firstFreeBase(outcome.wanted, outcome.own);
    }
  } catch (const std::exception& error) {
    outcome.failedPath = path;
    outcome.failure = error.what();
  }
  return outcome;
}

// The kept settings and what a view of the picture shows, at the view's size.
ExportSettings pairSettings(ExportSettings kept, const std::optional<ViewAsk>& view) {
  if (!view) return kept;
  kept.fit = false;  // the view chooses what is shown
  kept.view = ViewRect{view->area.left, view->area.top, view->area.right, view->area.bottom};
  kept.width = view->width;
  kept.height = view->height;
  return kept;
}

// With the kept settings: "A.svg and A.png (on white, gradient)", "(the view, ...)".
std::string pairNames(const std::string& base, const ExportSettings& settings) {
  std::string kept = keptSettingsSummary(settings);
  if (settings.view) kept = kept.empty() ? "the view" : "the view, " + kept;
  return shownFileName(base + extensions[0]) + " and " + shownFileName(base + extensions[1]) +
         (kept.empty() ? "" : " (" + kept + ")");
}

}  // namespace

FigureExports::~FigureExports() {
  if (busy()) reportError("finishing " + running_ + " before the run ends");
}

std::string FigureExports::baseFor(const std::string& wanted) {
  if (const auto known = bases_.find(wanted); known != bases_.end()) return known->second;
  return bases_[wanted] = firstFreeBase(wanted, written_);
}

std::string FigureExports::start(const ProgramState& state,
                                 const std::optional<std::string>& designPath,
                                 const std::optional<ViewAsk>& view) {
  if (busy()) return "still exporting " + running_;
  const std::string wanted = wantedBase(designPath);
  Outcome begun{wanted,
                baseFor(wanted),
                pairSettings(readKeptExportSettings(settingsFile_), view),
                written_,
                {},
                {}};
  running_ = pairNames(begun.base, begun.settings);
  job_.start([drawing = drawing_, design = designOf(state), begun = std::move(begun)] {
    return writeFigureFiles(*drawing, design, begun);
  });
  return "exporting " + running_ + "...";
}

std::string FigureExports::told(Outcome outcome) {
  written_ = std::move(outcome.own);
  bases_[outcome.wanted] = outcome.base;
  if (outcome.failure.empty()) return "exported " + pairNames(outcome.base, outcome.settings);
  reportError(outcome.failure);
  const std::string reason =
      writeFailureReason(std::runtime_error(outcome.failure), outcome.failedPath);
  return "not exported: " + shownFileName(outcome.failedPath) + ": " + reason;
}

std::optional<std::string> FigureExports::finished() {
  std::optional<Outcome> outcome = job_.takeIfDone();
  if (!outcome) return std::nullopt;
  return told(std::move(*outcome));
}

std::optional<std::string> FigureExports::wait() {
  std::optional<Outcome> outcome = job_.waitAndTake();
  if (!outcome) return std::nullopt;
  return told(std::move(*outcome));
}

}  // namespace fraktalas
