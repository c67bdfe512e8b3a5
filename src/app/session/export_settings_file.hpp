// The settings file: the settings of the last picture that --export wrote, which Ctrl+E writes its
// pictures with (files/kept_export_settings.hpp), in $XDG_CONFIG_HOME/fraktalas/export.json or
// ~/.config/fraktalas/export.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/figure_export.hpp"

namespace fraktalas {

// The file of that name in $XDG_CONFIG_HOME/fraktalas or ~/.config/fraktalas; nothing when
// neither XDG_CONFIG_HOME (absolute) nor HOME is set.
std::optional<std::string> configFilePath(std::string_view name);
// Its text, up to 64 KiB; nothing when there is no path or no file that can be read.
std::optional<std::string> readConfigText(const std::optional<std::string>& path);
// The text into the file, its folder made, written whole; false when it cannot be.
bool writeConfigText(const std::optional<std::string>& path, const std::string& text);

// configFilePath("export.json").
std::optional<std::string> exportSettingsPath();
// The defaults when there is no file or it cannot be read.
ExportSettings readKeptExportSettings(const std::optional<std::string>& path);
// The settings' kept part into the file, its folder made, written whole; false when it cannot be.
bool keepExportSettings(const std::optional<std::string>& path, const ExportSettings& settings);

}  // namespace fraktalas
