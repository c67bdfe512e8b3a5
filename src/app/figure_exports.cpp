#include "app/figure_exports.hpp"

#include <filesystem>

#include "app/design_state.hpp"
#include "app/file_messages.hpp"
#include "files/figure_export.hpp"
#include "platform/console.hpp"

namespace fraktalas {

namespace {

namespace fs = std::filesystem;

const std::string defaultFigureBase = "fraktalas-figure";

// NAME.json gives NAME, beside it.
std::string wantedBase(const std::optional<std::string>& designPath) {
  if (!designPath) return defaultFigureBase;
  fs::path path(*designPath);
  path.replace_extension();
  return path.string();
}

bool exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// "cannot write PATH: No such file or directory" gives "NAME: no such file or directory".
std::string failure(const std::string& path, const std::exception& error) {
  return shownFileName(path) + ": " + writeFailureReason(error, path);
}

}  // namespace

bool FigureExports::mayWrite(const std::string& path) const {
  return written_.contains(path) || !exists(path);
}

std::string FigureExports::baseFor(const std::string& wanted) {
  if (const auto known = bases_.find(wanted); known != bases_.end()) return known->second;
  for (int n = 1;; ++n) {
    const std::string base = n == 1 ? wanted : wanted + "-" + std::to_string(n);
    if (mayWrite(base + ".svg") && mayWrite(base + ".png")) return bases_[wanted] = base;
  }
}

std::string FigureExports::exportFigure(const ProgramState& state,
                                        const std::optional<std::string>& designPath) {
  const ExportedFigure exported = exportedFigure(designOf(state));
  for (;;) {
    const std::string base = baseFor(wantedBase(designPath));
    std::string done;
    for (const char* extension : {".svg", ".png"}) {
      const std::string path = base + extension;
      try {
        const bool own = written_.contains(path);
        if (own) fraktalas::exportFigure(*drawing_, exported, path, {});
        if (!own && !exportNewFigure(*drawing_, exported, path, {}))
          break;  // another run took the name first
      } catch (const std::exception& error) {
        reportError(error.what());
        return "not exported: " + failure(path, error);
      }
      written_.insert(path);
      done += (done.empty() ? "exported " : " and ") + shownFileName(path);
    }
    if (written_.contains(base + ".png")) return done;
    bases_.erase(wantedBase(designPath));
    std::error_code ignored;
    if (written_.erase(base + ".svg")) fs::remove(base + ".svg", ignored);
  }
}

}  // namespace fraktalas
