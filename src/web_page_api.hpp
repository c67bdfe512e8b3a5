// What the page asks of the run, through functions exported from the wasm: the design as JSON and
// whether it is unsaved (for the page's storage and its unload prompt), and the design's figure
// placed as an exported picture of the given settings (for the SVG and PNG that the page draws);
// whether the menu is open (for the page's "Vykdyk" button); and what the run asks of the page:
// its pictures for Ctrl+E.
#pragma once

#include <string>

#include "app/session/design_session.hpp"
#include "core/program.hpp"

namespace fraktalas {

// From the start of the run until runEnded, the page's questions are answered from these.
void servePage(const Program& program, const DesignSession& session);
// Keeps the last design for the page's questions and lets go of the run.
void pageRunEnded();
// Ctrl+E: the page downloads the SVG and PNG of its picture buttons, or of what the view shows
// while it is open (Module.onExportChord); says for the title what was downloaded, or why not.
// The run waits for the browser's drawing.
std::string exportPagePictures();

}  // namespace fraktalas
