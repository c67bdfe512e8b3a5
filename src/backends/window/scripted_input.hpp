// A script played into a window (the SDL2 one or the page) until it is used up; from then on the
// real mouse and keyboard take over, the pointer where the script left it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backends/script/script.hpp"
#include "platform/backend.hpp"
#include "platform/key_buffer.hpp"

namespace fraktalas {

class ScriptedInput {
 public:
  void start(Script script) { player_.emplace(std::move(script)); }
  bool active() const { return player_.has_value() && !usedUp_; }

  // One mouse reading taken from the script, its keys and break handed over; nothing once the
  // script is used up (this reading included).
  std::optional<PointerState> readMouse(KeyBuffer& keys, bool& breakRequested) {
    if (!active()) return std::nullopt;
    if (!player_->onMouseReading()) {
      usedUp_ = true;
      return std::nullopt;
    }
    handOver(keys, breakRequested);
    return PointerState{player_->x(), player_->y(), player_->buttons()};
  }

  // A key reading that found no key pending: the script's next line if it gives keys. False once
  // the script is used up (this reading included).
  bool readKeys(KeyBuffer& keys, bool& breakRequested) {
    if (!active()) return false;
    if (!player_->onEmptyKeyReading()) {
      usedUp_ = true;
      return false;
    }
    handOver(keys, breakRequested);
    return true;
  }

 private:
  void handOver(KeyBuffer& keys, bool& breakRequested) {
    for (const std::string& key : player_->takeKeys()) keys.push(key);
    if (player_->takeBreak()) breakRequested = true;
  }

  std::optional<ScriptPlayer> player_;
  bool usedUp_ = false;
};

}  // namespace fraktalas
