/*
 * Computes a design's figure on a background job and writes it as an SVG and then a PNG that share
 * one base name. start settles the names, hands the worker copies of the vectors and returns;
 * finished, which polls, or wait, which blocks, later passes the worker's outcome to told for the
 * message. The worker reports through its return value and leaves the members alone, so the
 * written paths and chosen bases need no lock.
 */
#include "app/figure_exports.hpp"

#include <exception>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "app/file_messages.hpp"
#include "engine/engine.hpp"
#include "files/figure_export.hpp"
#include "platform/console.hpp"

namespace fraktalas {

namespace {

namespace fs = std::filesystem;

const std::string defaultFigureBase = "fraktalas-figure";
const char* const extensions[] = {".svg", ".png"};

// NAME.json gives NAME, beside it.
std::string wantedBase(const std::optional<std::string>& designPath) {
  if (!designPath) return defaultFigureBase;
  fs::path path(*designPath);
  // Just the last extension goes: art/koch.v2.json gives art/koch.v2.
  path.replace_extension();
  return path.string();
}

// The link itself is looked at, not its target, so a dangling symbolic link counts as an existing
// file.
bool exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// What the worker is handed: its own copy of the design.
struct FigureDesign {
  std::vector<VectorRec> element, contour;
  std::int16_t iterationCount = 0;
};

std::vector<VectorRec> copied(std::span<const VectorRec> vectors) { return {vectors.begin(), vectors.end()}; }

// On the worker: computes the figure and writes both files, the SVG first.
FigureExports::Outcome writeFigureFiles(const FigureDrawing& drawing, const FigureDesign& design,
                                        const std::string& base) {
  FigureExports::Outcome outcome;
  // Set before the try block so that a failure while computing, before either file is begun, is
  // reported against the SVG.
  std::string path = base + extensions[0];
  try {
    const ComputedFigure figure = computeFigure(design.element, design.contour, design.iterationCount);
    for (const char* extension : extensions) {
      path = base + extension;
      exportFigure(drawing, figure, path, {});
      outcome.written.push_back(path);
    }
  } catch (const std::exception& error) {
    outcome.failedPath = path;
    outcome.failure = error.what();
  }
  return outcome;
}

}  // namespace

FigureExports::~FigureExports() {
  if (busy()) reportError("finishing " + running_ + " before the run ends");
}

bool FigureExports::mayWrite(const std::string& path) const { return written_.contains(path) || !exists(path); }

std::string FigureExports::baseFor(const std::string& wanted) {
  if (const auto known = bases_.find(wanted); known != bases_.end()) return known->second;
  for (int n = 1;; ++n) {
    const std::string base = n == 1 ? wanted : wanted + "-" + std::to_string(n);
    // Both names must be allowed under the same number: a foreign koch.png alone moves the pair to
    // koch-2.svg and koch-2.png.
    if (mayWrite(base + ".svg") && mayWrite(base + ".png")) return bases_[wanted] = base;
  }
}

std::string FigureExports::start(const ProgramState& state, const std::optional<std::string>& designPath) {
  if (busy()) return "still exporting " + running_;
  const std::string base = baseFor(wantedBase(designPath));
  // A remembered base comes back from baseFor unchecked, and a foreign file may have taken one of
  // its names since.
  for (const char* extension : extensions)
    if (!mayWrite(base + extension)) return "not exported: " + shownFileName(base + extension) + " is not this run's";
  FigureDesign design{copied(state.element.first(state.elementCount)),
                      copied(state.startContour.first(state.startCount)), state.iterationCount};
  // The drawing goes over as a pointer, so it must outlive the job; the vectors are copies that
  // later edits do not reach.
  job_.start([drawing = drawing_, design = std::move(design), base] { return writeFigureFiles(*drawing, design, base); });
  running_ = shownFileName(base + extensions[0]) + " and " + shownFileName(base + extensions[1]);
  return "exporting " + running_ + "...";
}

std::string FigureExports::told(const Outcome& outcome) {
  // Done on failure too: if the SVG was written and the PNG failed, a retry may overwrite that
  // SVG.
  written_.insert(outcome.written.begin(), outcome.written.end());
  if (outcome.failure.empty()) return "exported " + running_;
  reportError(outcome.failure);
  const std::string reason = writeFailureReason(std::runtime_error(outcome.failure), outcome.failedPath);
  return "not exported: " + shownFileName(outcome.failedPath) + ": " + reason;
}

std::optional<std::string> FigureExports::finished() {
  const std::optional<Outcome> outcome = job_.takeIfDone();
  if (!outcome) return std::nullopt;
  return told(*outcome);
}

std::optional<std::string> FigureExports::wait() {
  const std::optional<Outcome> outcome = job_.waitAndTake();
  if (!outcome) return std::nullopt;
  return told(*outcome);
}

}  // namespace fraktalas
