#include "app/session/design_opening.hpp"

#include "app/session/file_messages.hpp"
#include "app/session/recovery_files.hpp"
#include "files/design_file.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

// A recovered design saves to the file it came from while that file is as it was then.
void takeOrigin(DesignStart& start, const DesignOrigin& origin) {
  const std::string name = shownFileName(origin.path);
  if (fileStamp(origin.path) != origin.stamp) {
    start.openedEvent += "; " + name + " has changed since, Ctrl+S saves a new design";
    return;
  }
  start.path = origin.path;
  start.stamp = origin.stamp;
  start.openedEvent += "; Ctrl+S saves to " + name;
}

DesignStart recoverDesign(DesignStart start, const std::optional<fs::path>& recoveryFolder) {
  const auto newest = recoveryFolder ? newestRecoveryFile(*recoveryFolder) : std::nullopt;
  if (!newest) {
    throw DesignFileError(
        (recoveryFolder ? recoveryFolder->string() : std::string("$HOME/.local/state/fraktalas")) +
        ": --recover: no recovery file to open");
  }
  const RecoveredDesign recovered = readRecoveryFile(newest->string());
  start.design = recovered.design;
  start.savedOnDisk = false;
  start.recoveredFrom = *newest;
  start.openedEvent = "recovered from " + newest->filename().string();
  if (!start.path && recovered.origin) takeOrigin(start, *recovered.origin);
  return start;
}

}  // namespace

DesignStart openDesign(const std::optional<std::string>& path, bool recover,
                       std::optional<fs::path> recoveryFolder) {
  DesignStart start;
  start.path = path;
  start.recoveryFolder = recoveryFolder;
  if (recover) return recoverDesign(std::move(start), recoveryFolder);
  if (!path) return start;
  std::error_code error;
  // Only a name that is free, or a link to a free name, is a new file; a loop of links is read and
  // refused.
  if (nameTaken(*path) &&
      (fs::exists(*path, error) || error != std::errc::no_such_file_or_directory)) {
    start.design = readDesignFile(*path);
    start.stamp = fileStamp(*path);
    start.openedEvent = "opened " + shownFileName(*path);
  } else {
    start.openedEvent = "new file " + shownFileName(*path) + ": Ctrl+S creates it";
  }
  return start;
}

}  // namespace fraktalas
