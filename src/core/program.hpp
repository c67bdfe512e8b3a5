// The context handed down from main to every part: the screen, the services, the shared state
// and where the program is.
#pragma once

#include <cstdint>
#include <functional>

#include "core/button_rec.hpp"
#include "core/program_state.hpp"
#include "core/rubber_band_buffers.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas {

enum class Place : std::uint8_t;  // core/place.hpp

struct Program {
  // Shows Place::breakScreen when the services' break begins.
  Program(Screen& s, Services& v);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Where the program is: the parts say so as their screen comes up, and the watcher (the app's
  // title and strip) is told every time.
  void showPlace(Place place);
  Place place() const { return place_; }
  void watchPlace(std::function<void(Place)> watcher) { placeWatcher_ = std::move(watcher); }

  Screen& screen;
  Services& services;
  ProgramState state;
  RubberBandBuffers band;
  ButtonTable buttonTable;

 private:
  Place place_{};
  std::function<void(Place)> placeWatcher_;
};

// A screen over another, such as the quit dialog: its place while it shows, the one under it
// again when it closes. A run that ends inside it leaves its place.
class PlaceScope {
 public:
  PlaceScope(Program& program, Place place);
  ~PlaceScope();
  PlaceScope(const PlaceScope&) = delete;
  PlaceScope& operator=(const PlaceScope&) = delete;

 private:
  Program& program_;
  Place under_;
  int unwinding_;
};

}  // namespace fraktalas
