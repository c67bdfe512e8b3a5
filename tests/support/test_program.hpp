// A fresh program on the headless back end, driven by an inline script, for tests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backends/headless/headless_backend.hpp"
#include "core/program.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas::testing {

class TestProgram {
 public:
  explicit TestProgram(const std::string& scriptText = "",
                       double clockSeconds = HeadlessBackend::defaultStartSeconds)
      : backend(parseScript(scriptText, "test-script"), clockSeconds),
        services(screen, backend),
        program(std::make_unique<Program>(screen, services)) {}

  Program& operator*() { return *program; }
  Program* operator->() { return program.get(); }
  ProgramState& state() { return program->state; }

  // Runs the code until it returns or the run ends; gives the exit code when it ended.
  std::optional<int> run(const std::function<void()>& code) {
    try {
      code();
    } catch (const RunEnded& ended) {
      return ended.exitCode;
    }
    return std::nullopt;
  }

  Screen screen;
  HeadlessBackend backend;
  Services services;
  std::unique_ptr<Program> program;
};

}  // namespace fraktalas::testing
