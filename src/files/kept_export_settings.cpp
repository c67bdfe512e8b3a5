/*
 * Turns the export settings worth keeping into a JSON text and back, and into a short phrase for
 * people. The writer leaves out a colour or line width that is not set, and the reader starts from
 * the defaults and replaces only what it finds in a usable form. Names of palettes and colours go
 * through the same tables as elsewhere, so a new kept setting needs a line in keptPart, the
 * writer, the reader and the summary.
 */
#include "files/kept_export_settings.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "files/css_colours.hpp"
#include "files/export_palette.hpp"
#include "files/shortest_text.hpp"

namespace fraktalas {

namespace {

constexpr const char* formatName = "fraktalas-export-settings";

const char* backgroundName(ExportBackground background) {
  switch (background) {
    case ExportBackground::white:
      return "white";
    case ExportBackground::transparent:
      return "transparent";
    case ExportBackground::black:
      break;
  }
  return "black";
}

// Eight bytes hold the "#", six digits and the closing zero; red 255, green 128, blue 0 gives
// "#ff8000".
std::string hexText(Rgb8 colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// Calls take only for a key that is there and holds a string, so the callers need no check of
// their own.
template <class Take>
void ifString(const nlohmann::json& document, const char* key, Take take) {
  if (const auto at = document.find(key); at != document.end() && at->is_string())
    take(at->get<std::string>());
}

}  // namespace

ExportSettings keptPart(const ExportSettings& settings) {
  // Starts from the defaults, so a field not copied here falls back to its default instead of
  // leaking through.
  ExportSettings kept;
  kept.background = settings.background;
  kept.palette = settings.palette;
  kept.colour = settings.colour;
  kept.lineWidth = settings.lineWidth;
  kept.taper = settings.taper;
  kept.fit = settings.fit;
  return kept;
}

std::string keptSettingsJson(const ExportSettings& settings) {
  // The ordered kind keeps the keys in the order written here; the plain json type would sort
  // them.
  nlohmann::ordered_json document = {{"format", formatName},
                                     {"version", 1},
                                     {"background", backgroundName(settings.background)},
                                     {"palette", exportPaletteName(settings.palette)}};
  if (settings.colour) document["colour"] = hexText(*settings.colour);
  if (settings.lineWidth) document["lineWidth"] = *settings.lineWidth;
  document["taper"] = settings.taper;
  document["fit"] = settings.fit;
  return document.dump(2) + "\n";
}

ExportSettings keptSettingsFrom(std::string_view text) {
  ExportSettings settings;
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception, and that value is no object.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object() || document.value("format", std::string()) != formatName)
    return settings;
  ifString(document, "background", [&](const std::string& name) {
    if (name == "white") settings.background = ExportBackground::white;
    if (name == "transparent") settings.background = ExportBackground::transparent;
  });
  ifString(document, "palette", [&](const std::string& name) {
    // An unknown palette name counts as screen.
    settings.palette = exportPaletteNamed(name).value_or(ExportPalette::screen);
  });
  ifString(document, "colour", [&](const std::string& name) { settings.colour = cssColour(name); });
  // Must follow both the palette and the colour: a colour is kept only with the ink palette, so
  // one given beside "gradient" is dropped.
  if (settings.palette != ExportPalette::ink) settings.colour.reset();
  if (const auto at = document.find("lineWidth"); at != document.end() && at->is_number()) {
    const double width = at->get<double>();
    // Zero, a negative width or one above maxLineWidth leaves the width unset.
    if (width > 0 && width <= maxLineWidth) settings.lineWidth = width;
  }
  if (const auto at = document.find("taper"); at != document.end() && at->is_boolean())
    settings.taper = at->get<bool>();
  if (const auto at = document.find("fit"); at != document.end() && at->is_boolean())
    settings.fit = at->get<bool>();
  return settings;
}

std::string keptSettingsSummary(const ExportSettings& settings) {
  std::string text;
  // Puts the comma before each part but the first, so no settings to name give an empty text.
  const auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (settings.background == ExportBackground::white) add("on white");
  if (settings.background == ExportBackground::transparent) add("transparent");
  if (settings.palette != ExportPalette::screen) add(exportPaletteName(settings.palette));
  if (settings.colour) add(hexText(*settings.colour));
  if (settings.lineWidth) add("lines " + shortestText(*settings.lineWidth));
  if (settings.taper) add("tapered");
  if (settings.fit) add("fitted");
  return text;
}

}  // namespace fraktalas
