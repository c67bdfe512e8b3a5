// The element's edit mode: a screen of its own, entered from the element editor by its chord.
// A vector is picked by a click near it or by Tab; a drag moves the end it starts near, snapped
// to the grid as drawing is; keys delete, split, turn round, mirror and change the kind of the
// picked vector. Leaving (Esc or the chord again) rebuilds the element editor's screen.
#pragma once

#include <functional>
#include <string>

#include "core/program.hpp"
#include "files/design.hpp"

namespace fraktalas {

struct EditModeHooks {
  std::function<void(const Design&)> edited;       // after every edit: one step of undo
  std::function<void(const std::string&)> picked;  // the picked vector, for the strip
};

void runElementEditMode(Program& program, const EditModeHooks& hooks);

}  // namespace fraktalas
