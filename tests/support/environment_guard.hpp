// Environment variables set or unset for one test and restored after it.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace fraktalas::testing {

class EnvironmentGuard {
 public:
  EnvironmentGuard() = default;
  // A copy would restore the same variables a second time, perhaps over later changes.
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

  void set(const std::string& name, const std::string& value) {
    save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void unset(const std::string& name) {
    save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void save(const std::string& name) {
    // Only the first change to a name is saved: with A=1, setting 2 and then 3 still restores 1.
    if (saved_.contains(name)) return;
    const char* value = std::getenv(name.c_str());
    // The text is copied before the variable changes; nullopt marks one that was unset, as
    // distinct from empty.
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace fraktalas::testing
