// Whole-program runs on the headless back end with snapshots along the way. A journey script is
// cut into pieces at lines "# checkpoint NAME"; the pieces are played one after another into
// one run, and whenever a piece is used up (the program needs a line that is not in it) the
// screen and the state are kept under the piece's name. The run's own end is kept as "end".
// A new piece starts with the pointer at (0, 0) and no button held, so a piece that needs the
// pointer somewhere begins with a move; pending keys carry over.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.hpp"
#include "backends/headless/headless_backend.hpp"
#include "backends/script/script.hpp"
#include "core/program.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas::testing {

struct Checkpoint {
  std::string name;
  Screen screen;
  ProgramState state;
};

// Plays the pieces in turn; calls pieceEnded(index) when one is used up and the next begins.
class PiecewiseBackend : public Backend {
 public:
  PiecewiseBackend(std::vector<Script> pieces, std::function<void(std::size_t)> pieceEnded)
      : pieces_(std::move(pieces)), pieceEnded_(std::move(pieceEnded)) {
    current_ = std::make_unique<HeadlessBackend>(pieces_.at(0));
  }

  void pump(PollKind kind, bool pointerShown) override {
    for (;;) {
      try {
        current_->pump(kind, pointerShown);
        return;
      } catch (const RunEnded& ended) {
        if (ended.exitCode != 0 || piece_ + 1 >= pieces_.size()) throw;
        pieceEnded_(piece_);
        startNextPiece();
      }
    }
  }
  PointerState pointer() const override { return current_->pointer(); }
  std::string takeKey() override { return current_->takeKey(); }
  bool takeBreakRequest() override { return current_->takeBreakRequest(); }
  double secondsSinceMidnight() override { return current_->secondsSinceMidnight(); }
  void presentNow(bool pointerShown) override { current_->presentNow(pointerShown); }
  void sleepFor(double seconds) override { current_->sleepFor(seconds); }

 private:
  void startNextPiece() {
    auto next =
        std::make_unique<HeadlessBackend>(pieces_.at(++piece_), current_->secondsSinceMidnight());
    for (std::string key = current_->takeKey(); !key.empty(); key = current_->takeKey())
      next->pushKey(key);
    current_ = std::move(next);
  }

  std::vector<Script> pieces_;
  std::function<void(std::size_t)> pieceEnded_;
  std::size_t piece_ = 0;
  std::unique_ptr<HeadlessBackend> current_;
};

struct JourneyRun {
  std::optional<int> exitCode;  // nothing when the run ended by an exception of another kind
  std::string message;
  std::vector<Checkpoint> checkpoints;

  const Checkpoint& at(const std::string& name) const {
    for (const Checkpoint& c : checkpoints)
      if (c.name == name) return c;
    throw std::out_of_range("no checkpoint '" + name + "'");
  }
};

// Pieces of a journey and their names, cut at the checkpoint lines; the line numbers stay those
// of the whole file, blank lines standing in for the other pieces.
inline std::vector<std::pair<std::string, std::string>> cutAtCheckpoints(const std::string& text) {
  static const std::string marker = "# checkpoint ";
  std::vector<std::pair<std::string, std::string>> pieces(1);
  std::istringstream in(text);
  std::string padding;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(marker)) {
      pieces.back().first = line.substr(marker.size());
      pieces.emplace_back("end", padding + "\n");
    } else {
      pieces.back().second += line + "\n";
    }
    padding += "\n";
  }
  if (pieces.front().first.empty()) pieces.front().first = "end";
  return pieces;
}

inline JourneyRun playJourney(const std::string& text, const std::string& name = "journey") {
  const auto cut = cutAtCheckpoints(text);
  std::vector<Script> scripts;
  for (const auto& piece : cut) scripts.push_back(parseScript(piece.second, name));

  JourneyRun run;
  auto screen = std::make_unique<Screen>();
  std::unique_ptr<Program> program;
  PiecewiseBackend backend(std::move(scripts), [&](std::size_t piece) {
    run.checkpoints.push_back({cut[piece].first, *screen, program->state});
  });
  Services services(*screen, backend);
  program = std::make_unique<Program>(*screen, services);
  try {
    DesignSession session;
    runProgram(*program, session);
  } catch (const RunEnded& ended) {
    run.exitCode = ended.exitCode;
    run.message = ended.message;
  }
  run.checkpoints.push_back({"end", *screen, program->state});
  return run;
}

}  // namespace fraktalas::testing
