// A key given twice in one object of a JSON document, which nlohmann-json would take silently (the
// last one wins): found with the parser's callback, which says where the parser is. The place is
// the key's path as the design reader names places: "iterationCount", "comment.note", "list[2].a".
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fraktalas {

// The longest path a place shows whole; of a longer one it shows the last steps.
constexpr std::size_t maxPlaceBytes = 120;

class UniqueKeys {
 public:
  // json::parse's callback. On a key given twice it stops the parsing by throwing Duplicate.
  bool take(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed);

  struct Duplicate {
    std::string place;
  };

 private:
  struct Level {
    bool object = false;
    std::set<std::string> keys;
    std::string key;        // the object's key now being read
    std::size_t index = 0;  // the array's element now being read
  };
  std::string place() const;
  void valueDone();

  std::vector<Level> levels_;
};

}  // namespace fraktalas
