// The context handed down from main to every part: the screen, the services and the shared state.
#pragma once

#include "core/button_rec.hpp"
#include "core/program_state.hpp"
#include "core/rubber_band_buffers.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas {

struct Program {
  Program(Screen& s, Services& v) : screen(s), services(v) {}

  Screen& screen;
  Services& services;
  ProgramState state;
  RubberBandBuffers band;
  ButtonTable buttonTable;
};

}  // namespace fraktalas
