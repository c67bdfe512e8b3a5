/*
 * Keeps export settings as JSON in the user's configuration folder and reads them back; a missing
 * path or file gives default settings, and a failed write gives false instead of an exception.
 */
#include "app/export_settings_file.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "files/kept_export_settings.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestFile = 64 * 1024;

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> exportSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute path counts; a relative or empty value falls through to HOME.
  if (config != nullptr && *config == '/') return (fs::path(config) / "fraktalas/export.json");
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".config/fraktalas/export.json";
  return std::nullopt;
}

ExportSettings readKeptExportSettings(const std::optional<std::string>& path) {
  if (!path) return {};
  const std::unique_ptr<std::FILE, FileClose> file(std::fopen(path->c_str(), "rb"));
  if (!file) return {};
  std::string text(largestFile, '\0');
  // Cuts the buffer to the bytes actually read; what lies beyond 64 KiB is ignored.
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  return keptSettingsFrom(text);
}

bool keepExportSettings(const std::optional<std::string>& path, const ExportSettings& settings) {
  if (!path) return false;
  try {
    // A folder that cannot be made is not reported here, since the write that follows then fails.
    std::error_code ignored;
    fs::create_directories(fs::path(*path).parent_path(), ignored);
    const std::string text = keptSettingsJson(keptPart(settings));
    writeFileWhole(*path, bytesWriter(*path, text));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace fraktalas
