/*
 * Writes and reads the one flag as JSON, taking malformed text, a missing "open" or one that is no
 * boolean as closed.
 */
#include "files/kept_view_setting.hpp"

#include <nlohmann/json.hpp>

namespace fraktalas {

namespace {

constexpr const char* formatName = "fraktalas-view";

}  // namespace

std::string viewSettingJson(bool open) {
  return nlohmann::json{{"format", formatName}, {"open", open}}.dump(2) + "\n";
}

bool viewOpenFrom(std::string_view text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object() || document.value("format", std::string()) != formatName) return false;
  const auto open = document.find("open");
  return open != document.end() && open->is_boolean() && open->get<bool>();
}

}  // namespace fraktalas
