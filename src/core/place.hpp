// Where the program is: the screen that shows. The parts say so as their screen comes up
// (Program::showPlace); the app turns it into the window's title and the status strip. The
// Program holds a place with the enum only declared (core/program.hpp), so that a new place
// rebuilds only the files that name one.
#pragma once

#include <cstdint>

namespace fraktalas {

enum class Place : std::uint8_t {
  elementEditor,    // Place{}: where a run starts
  menu,             // the drop-down, open over the element editor
  growing,          // "Vykdyk" computing and drawing the figure
  figure,           // the figure drawn, waiting for the click that starts the colours
  colourAnimation,  // the colours moving
  contourEditor,
  quitDialog,
  closing,  // the closing wipe: the run ends
  rules,
  rulesInput,  // the rules page's input of a new iteration count
  about,
  breakScreen,    // "*Break*", waiting for the key that ends the run
  windowClosing,  // the window was closed: the run ends
  elementEdit,    // the element's edit mode, a screen of our own entered from the element editor
  help,           // the keys, on F1 in the element editor
};

}  // namespace fraktalas
