/*
 * Keeps a small rotating set of designs in one folder, with their order held in the file names
 * rather than in file times. keepRecoveryFile makes the folder, scans it for the highest counter,
 * creates the next file and scans again to prune; newestRecoveryFile takes the last entry of the
 * same scan. Nothing is cached between calls, so a scan sees what other runs have added or
 * removed.
 */
#include "app/recovery_files.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "files/design_file.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

const std::string prefix = "recovery-";
const std::string suffix = ".json";

// The time in UTC, for people; the order comes from the counter, whatever the clock or the zone.
std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

struct RecoveryFile {
  long long counter = 0;  // 0 for a name of another form, older than any counted one
  fs::path path;
  // Equal counters, such as several zeros, fall back to path order, so that repeated scans of the
  // same files sort alike.
  bool operator<(const RecoveryFile& other) const {
    return counter != other.counter ? counter < other.counter : path < other.path;
  }
};

bool digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// recovery-N-YYYYMMDDTHHMMSSZ.json gives N.
long long counterOf(std::string_view name) {
  // The name must be at least as long as prefix and suffix together, which recoveryFiles checks
  // first: removing more than the view holds is undefined.
  name.remove_prefix(prefix.size());
  name.remove_suffix(suffix.size());
  const auto dash = name.find('-');
  // At most 15 digits fit a long long, so stoll cannot throw and adding 1 later cannot overflow.
  if (dash == std::string_view::npos || dash > 15) return 0;
  const std::string_view counter = name.substr(0, dash), stamp = name.substr(dash + 1);
  if (!digits(counter) || stamp.size() != 16 || !digits(stamp.substr(0, 8)) || stamp[8] != 'T' ||
      !digits(stamp.substr(9, 6)) || stamp[15] != 'Z') {
    return 0;
  }
  return std::stoll(std::string(counter));
}

// Recovery files in the folder, oldest first.
std::vector<RecoveryFile> recoveryFiles(const fs::path& folder) {
  std::vector<RecoveryFile> files;
  std::error_code error;
  // Errors end the loop instead of throwing: a missing or unreadable folder gives an empty list.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
        it->is_regular_file(error)) {
      files.push_back({counterOf(name), it->path()});
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

[[noreturn]] void failFolder(const fs::path& folder, const std::string& reason) {
  throw FileWriteError("cannot write " + escapedText(folder.string()) + ": " + reason);
}

void makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return;
  // The checks below write to `ignored`, so that the first error survives for the last message.
  std::error_code ignored;
  // symlink_status looks at the link itself while exists follows it; the two together tell a
  // dangling link from a missing folder.
  const fs::file_status status = fs::symlink_status(folder, ignored);
  if (fs::is_symlink(status) && !fs::exists(folder, ignored)) {
    failFolder(folder, "it is a link to " + escapedText(fs::read_symlink(folder, ignored).string()) +
                           ", which does not exist");
  }
  if (fs::exists(status) && !fs::is_directory(folder, ignored)) failFolder(folder, "it is not a folder");
  failFolder(folder, error.message());
}

}  // namespace

std::optional<fs::path> recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is passed over as if it were unset, and HOME is tried next.
  if (state != nullptr && *state == '/') return fs::path(state) / "fraktalas";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "state" / "fraktalas";
  return std::nullopt;
}

fs::path keepRecoveryFile(const fs::path& folder, const RecoveredDesign& recovered) {
  makeFolder(folder);
  auto files = recoveryFiles(folder);
  fs::path kept;
  // A run that ends at the same moment may take the next number first.
  for (long long counter = files.empty() ? 1 : files.back().counter + 1;; ++counter) {
    kept = folder / (prefix + std::to_string(counter) + "-" + utcStamp() + suffix);
    if (createRecoveryFile(kept.string(), recovered)) break;
  }
  files = recoveryFiles(folder);
  std::error_code error;
  // With 7 files and 5 to keep, i takes 0 and 1, the two oldest. The limit is added to i, not
  // taken from size(), because the unsigned difference would wrap with fewer than 5 files. A
  // failed removal is ignored, since the new design is already written.
  for (std::size_t i = 0; i + keptRecoveryFiles < files.size(); ++i)
    if (files[i].path != kept) fs::remove(files[i].path, error);
  return kept;
}

std::optional<fs::path> newestRecoveryFile(const fs::path& folder) {
  auto files = recoveryFiles(folder);
  if (files.empty()) return std::nullopt;
  return files.back().path;
}

}  // namespace fraktalas
