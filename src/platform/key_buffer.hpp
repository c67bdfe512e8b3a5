// Keys waiting to be read, oldest first. Like the PC's keyboard buffer it holds 15; keys beyond
// that are dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace fraktalas {

class KeyBuffer {
 public:
  static constexpr std::size_t capacity = 15;

  void push(const std::string& key) {
    if (keys_.size() < capacity) keys_.push_back(key);
  }
  // The oldest key, or "" when none waits.
  std::string take() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }
  bool empty() const { return keys_.empty(); }

 private:
  std::deque<std::string> keys_;
};

}  // namespace fraktalas
