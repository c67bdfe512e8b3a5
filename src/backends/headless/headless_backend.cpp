/*
 * Plays a script in place of a user. Each pump that reads input or the clock advances the time,
 * lets the player take lines as needed and moves its keys into the buffer; the other methods then
 * report that state. A run is ended by throwing RunEnded with the exit code, so callers must let
 * it pass.
 */
#include "backends/headless/headless_backend.hpp"

#include <cmath>
#include <utility>

#include "platform/exit_codes.hpp"
#include "platform/message_text.hpp"
#include "platform/run_ended.hpp"

namespace fraktalas {

namespace {

constexpr double secondsPerDay = 24 * 3600.0;

// fmod keeps the sign, so a negative time is moved up by a day: -1 becomes 86399, and 86400
// becomes 0. An infinite or undefined time becomes midnight.
double wrapDay(double seconds) {
  if (!std::isfinite(seconds)) return 0;
  const double wrapped = std::fmod(seconds, secondsPerDay);
  return wrapped < 0 ? wrapped + secondsPerDay : wrapped;
}

}  // namespace

HeadlessBackend::HeadlessBackend(Script script, double startSeconds)
    : player_(std::move(script)), clock_(wrapDay(startSeconds)) {}

void HeadlessBackend::pump(PollKind kind, bool) {
  if (stopSignals_.requested()) throw RunEnded{exitSuccess, {}};
  if (kind == PollKind::keepAlive) return;
  clock_ = wrapDay(clock_ + clockStep);
  ++polls_;
  if (kind == PollKind::mouse && !player_.onMouseReading()) throw RunEnded{exitSuccess, {}};
  // While keys still wait in the buffer the player is not asked, so the script's end cannot cut
  // off keys the program has yet to read.
  if (kind == PollKind::key && keys_.empty() && !player_.onEmptyKeyReading()) throw RunEnded{exitSuccess, {}};
  moveKeysFromScript();

  if (player_.progress() != lastProgress_) {
    lastProgress_ = player_.progress();
    // Any progress starts the count again, so only 100000 polls in a row without it, 100 simulated
    // seconds of clock steps, end the run.
    pollsSinceProgress_ = 0;
  } else if (++pollsSinceProgress_ >= stuckPolls) {
    throw RunEnded{exitFailure, stuckMessage()};
  }
}

std::string HeadlessBackend::stuckMessage() const {
  std::string message = escapedText(player_.name());
  if (const int line = player_.pendingLineNumber(); line > 0) {
    message.append(":").append(std::to_string(line));
    message.append(": script stuck at ").append(quotedInput(player_.pendingLineText()));
  } else {
    message.append(": script stuck after its last line");
  }
  return message.append(": the program polled ")
      .append(std::to_string(stuckPolls))
      .append(" times without taking a line");
}

PointerState HeadlessBackend::pointer() const { return {player_.x(), player_.y(), player_.buttons()}; }

std::string HeadlessBackend::takeKey() { return keys_.take(); }

bool HeadlessBackend::takeBreakRequest() { return player_.takeBreak(); }

void HeadlessBackend::sleepFor(double seconds) {
  // Zero or less leaves the clock alone, so a sleep cannot turn it back.
  if (seconds > 0) clock_ = wrapDay(clock_ + seconds);
}

void HeadlessBackend::setClock(double seconds) { clock_ = wrapDay(seconds); }

void HeadlessBackend::pushKey(const std::string& key) { keys_.push(key); }

void HeadlessBackend::moveKeysFromScript() {
  for (const std::string& key : player_.takeKeys()) pushKey(key);
}

std::optional<std::string> HeadlessBackend::takeDroppedFile() {
  std::optional<std::string> dropped = std::move(dropped_);
  // An optional that was moved from still holds a value, so without this the same drop would be
  // reported again.
  dropped_.reset();
  return dropped;
}

}  // namespace fraktalas
