#include "app/recovery_files.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "files/design_file.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

const std::string prefix = "recovery-";
const std::string suffix = ".json";

// The stamp sorts as the time does: fixed widths, most significant first.
std::string timeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&whole, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  char withMillis[48];
  std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(millis));
  return withMillis;
}

// Recovery files in the folder, oldest first.
std::vector<fs::path> recoveryFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(suffix) && it->is_regular_file(error)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::optional<fs::path> recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && *state == '/') return fs::path(state) / "fraktalas";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "state" / "fraktalas";
  return std::nullopt;
}

fs::path keepRecoveryFile(const fs::path& folder, const RecoveredDesign& recovered) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw FileWriteError("cannot write " + folder.string() + ": " + error.message());
  const fs::path file = folder / (prefix + timeStamp() + "-" + std::to_string(::getpid()) + suffix);
  writeRecoveryFile(file.string(), recovered);
  auto files = recoveryFiles(folder);
  for (std::size_t i = 0; i + keptRecoveryFiles < files.size(); ++i) fs::remove(files[i], error);
  return file;
}

std::optional<fs::path> newestRecoveryFile(const fs::path& folder) {
  auto files = recoveryFiles(folder);
  if (files.empty()) return std::nullopt;
  return files.back();
}

}  // namespace fraktalas
