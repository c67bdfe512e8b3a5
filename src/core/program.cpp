/*
 * Records each place shown and passes it to the watcher.
 */
#include "core/program.hpp"

#include <exception>
#include <utility>

#include "core/place.hpp"

namespace fraktalas {

Program::Program(Screen& s, Services& v) : screen(s), services(v) {
  services.watchBreak([this] { showPlace(Place::breakScreen); });
}

// The break callback captures this, so it is dropped here.
Program::~Program() { services.watchBreak(nullptr); }

void Program::showPlace(Place place) {
  place_ = place;
  if (placeWatcher_) placeWatcher_(place);
}

PlaceScope::PlaceScope(Program& program, Place place)
    : program_(program), under_(program.place()), unwinding_(std::uncaught_exceptions()) {
  program_.showPlace(place);
}

PlaceScope::~PlaceScope() {
  // A higher count means an exception is unwinding this scope; its place stays.
  if (std::uncaught_exceptions() == unwinding_) program_.showPlace(under_);
}

}  // namespace fraktalas
