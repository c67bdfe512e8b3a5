#include "app/session/recovery_files.hpp"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "files/design_file.hpp"
#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

const std::string prefix = "recovery-";
const std::string suffix = ".json";

// The longest counter that naming makes and reading takes: 18 digits fit a long long.
constexpr long long lastCounter = 999'999'999'999'999'999;
constexpr std::size_t counterDigits = 18;

struct RecoveryFile {
  long long counter = 0;  // 0 for a name of another form, older than any counted one
  fs::path path;
  bool operator<(const RecoveryFile& other) const {
    return counter != other.counter ? counter < other.counter : path < other.path;
  }
};

bool digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isStamp(std::string_view stamp) {
  return stamp.size() == 16 && digits(stamp.substr(0, 8)) && stamp[8] == 'T' &&
         digits(stamp.substr(9, 6)) && stamp[15] == 'Z';
}

// recovery-N-YYYYMMDDTHHMMSSZ.json, or recovery-N.json from a clock past year 9999, gives N.
long long counterOf(std::string_view name) {
  name.remove_prefix(prefix.size());
  name.remove_suffix(suffix.size());
  const auto dash = name.find('-');
  const std::string_view counter = name.substr(0, dash);
  if (!digits(counter) || counter.size() > counterDigits) return 0;
  if (dash != std::string_view::npos && !isStamp(name.substr(dash + 1))) return 0;
  return std::stoll(std::string(counter));
}

std::string recoveryName(long long counter, const std::string& stamp) {
  return prefix + std::to_string(counter) + (stamp.empty() ? "" : "-" + stamp) + suffix;
}

// Recovery files in the folder, oldest first.
std::vector<RecoveryFile> recoveryFiles(const fs::path& folder) {
  std::vector<RecoveryFile> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
        name.ends_with(suffix) && it->is_regular_file(error)) {
      files.push_back({counterOf(name), it->path()});
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// At the last counter the counted files are numbered again from 1, in their order and with their
// stamps, so that the next one still comes after them. A name that is taken keeps its file as it
// is.
void renumber(const fs::path& folder, const std::vector<RecoveryFile>& files) {
  long long counter = 0;
  for (const RecoveryFile& file : files) {
    if (file.counter == 0) continue;
    const std::string name = file.path.filename().string();
    const auto dash = name.find('-', prefix.size());
    const std::string rest = dash == std::string::npos ? suffix : name.substr(dash);
    const fs::path renamed = folder / (prefix + std::to_string(++counter) + rest);
    std::error_code error;
    if (!nameTaken(renamed)) fs::rename(file.path, renamed, error);
  }
}

[[noreturn]] void failFolder(const fs::path& folder, const std::string& reason) {
  throw FileWriteError("cannot write " + escapedText(folder.string()) + ": " + reason);
}

void makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return;
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(folder, ignored);
  if (fs::is_symlink(status) && !fs::exists(folder, ignored)) {
    failFolder(folder, "it is a link to " +
                           escapedText(fs::read_symlink(folder, ignored).string()) +
                           ", which does not exist");
  }
  if (fs::exists(status) && !fs::is_directory(folder, ignored))
    failFolder(folder, "it is not a folder");
  failFolder(folder, error.message());
}

}  // namespace

// Seconds, not std::chrono::system_clock, whose nanoseconds overflow after the year 2262.
std::string recoveryStamp(std::time_t seconds) {
  std::tm utc{};
  char text[40] = "";
  if (gmtime_r(&seconds, &utc) != nullptr) std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return isStamp(text) ? text : "";
}

std::optional<fs::path> recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && *state == '/') return fs::path(state) / "fraktalas";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "state" / "fraktalas";
  return std::nullopt;
}

fs::path keepRecoveryFile(const fs::path& folder, const RecoveredDesign& recovered) {
  makeFolder(folder);
  fs::path kept;
  bool renumbered = false;
  // A run that ends at the same moment may take the next number first (or a name may be held by
  // something that is no recovery file): the next is tried.
  for (long long taken = 0;;) {
    auto files = recoveryFiles(folder);
    const long long highest = std::max(taken, files.empty() ? 0 : files.back().counter);
    if (highest == lastCounter) {
      if (renumbered) failFolder(folder, "its recovery files cannot be numbered again from 1");
      renumber(folder, files);
      renumbered = true;
      taken = 0;
      continue;
    }
    kept = folder / recoveryName(highest + 1, recoveryStamp(std::time(nullptr)));
    if (createRecoveryFile(kept.string(), recovered)) break;
    taken = highest + 1;
  }
  auto files = recoveryFiles(folder);
  std::error_code error;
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
