/*
 * Finds, reads and writes small text files in the user's configuration folder, and keeps the
 * export settings in one of them. A missing path passes through as nothing or false, so callers
 * can chain the functions without testing it, and reading settings then falls back to the
 * defaults.
 */
#include "app/session/export_settings_file.hpp"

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
  // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> configFilePath(std::string_view name) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over, as if unset, and HOME is tried next.
  if (config != nullptr && *config == '/') return fs::path(config) / "fraktalas" / name;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".config/fraktalas" / name;
  return std::nullopt;
}

std::optional<std::string> readConfigText(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  const std::unique_ptr<std::FILE, FileClose> file(std::fopen(path->c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string text(largestFile, '\0');
  // Cut to the bytes really read; a longer file loses what lies past the limit.
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  return text;
}

bool writeConfigText(const std::optional<std::string>& path, const std::string& text) {
  if (!path) return false;
  try {
    std::error_code ignored;
    // A failure here is ignored because the write that follows decides the result.
    fs::create_directories(fs::path(*path).parent_path(), ignored);
    writeFileWhole(*path, bytesWriter(*path, text));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> exportSettingsPath() { return configFilePath("export.json"); }

ExportSettings readKeptExportSettings(const std::optional<std::string>& path) {
  const std::optional<std::string> text = readConfigText(path);
  return text ? keptSettingsFrom(*text) : ExportSettings{};
}

bool keepExportSettings(const std::optional<std::string>& path, const ExportSettings& settings) {
  return writeConfigText(path, keptSettingsJson(keptPart(settings)));
}

}  // namespace fraktalas
