#include "files/unique_keys.hpp"

#include <algorithm>

#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

// A key as a place shows it: bare when it is a short printable word, else quoted and escaped.
std::string shownKey(const std::string& key) {
  const bool plain = !key.empty() && key.size() <= quotedInputLimit &&
                     std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c <= '~' && c != '.'; });
  return plain ? key : quotedInput(key);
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
  std::string text;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
  for (const Level& level : levels_) {
    if (level.object) {
      if (!text.empty()) text += '.';
      text += shownKey(level.key);
    } else {
      text += '[';
      text += std::to_string(level.index);
      text += ']';
    }
  }
  return text;
}

}  // namespace fraktalas
