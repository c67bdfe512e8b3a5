// A headless session that keeps every status the run shows: the back end that records them, and
// a program whose design session is run to its end on a script.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session/design_session.hpp"
#include "app/startup.hpp"
#include "core/program.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"
#include "support/wrapped_headless_backend.hpp"

namespace fraktalas::testing {

class StatusRecorder : public WrappedHeadlessBackend {
 public:
  using WrappedHeadlessBackend::WrappedHeadlessBackend;
  void setStatus(const StatusText& status) override { statuses.push_back(status); }
  std::vector<StatusText> statuses;
};

struct RecordedSession {
  RecordedSession(const std::string& script, DesignStart start)
      : backend(parseScript(script, "recorded-session")),
        services(screen, backend),
        program(std::make_unique<Program>(screen, services)),
        session(std::move(start)) {
    try {
      runProgram(*program, session);
    } catch (const RunEnded&) {
    }
  }

  Screen screen;
  StatusRecorder backend;
  Services services;
  std::unique_ptr<Program> program;
  DesignSession session;
};

}  // namespace fraktalas::testing
