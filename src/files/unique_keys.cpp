#include "files/unique_keys.hpp"

#include <algorithm>

#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

// A key as a place shows it: bare when it is a short printable word, else quoted and escaped.
std::string shownKey(const std::string& key) {
  const bool plain =
      !key.empty() && key.size() <= quotedInputLimit &&
      std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c <= '~' && c != '.'; });
  return plain ? key : quotedInput(key);
}

// The whole path when it is short; else "..." and as many of its last steps as fit (at least the
// key given twice), so that a deep path gives a short message that still names the key.
std::string shortPlace(const std::vector<std::string>& steps) {
  std::string text;
  std::size_t first = steps.size();
  while (first > 0 &&
         (first == steps.size() || text.size() + steps[first - 1].size() <= maxPlaceBytes))
    text.insert(0, steps[--first]);
  if (first == 0) return text;
  if (text.starts_with('.')) text.erase(0, 1);
  return "..." + text;
}

}  // namespace

bool UniqueKeys::take(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
  using Event = nlohmann::json::parse_event_t;
  switch (event) {
    case Event::object_start:
    case Event::array_start:
      levels_.push_back({event == Event::object_start, {}, {}, 0});
      break;
    case Event::key: {
      Level& level = levels_.back();
      level.key = parsed.get<std::string>();
      if (!level.keys.insert(level.key).second) throw Duplicate{place()};
      break;
    }
    case Event::object_end:
    case Event::array_end:
      levels_.pop_back();
      valueDone();
      break;
    case Event::value:
      valueDone();
      break;
  }
  return true;
}

void UniqueKeys::valueDone() {
  if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
}

std::string UniqueKeys::place() const {
  std::vector<std::string> steps;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
  for (const Level& level : levels_) {
    std::string step;
    if (level.object) {
      if (!steps.empty()) step += '.';
      step += shownKey(level.key);
    } else {
      step += '[';
      step += std::to_string(level.index);
      step += ']';
    }
    steps.push_back(std::move(step));
  }
  return shortPlace(steps);
}

}  // namespace fraktalas
