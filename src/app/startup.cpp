#include "app/startup.hpp"

#include "app/main_loop.hpp"
#include "platform/exit_codes.hpp"
#include "platform/run_ended.hpp"

namespace fraktalas {

void startUp(Program& program) {
  ProgramState& state = program.state;
  // The vector arrays are at zero from construction.
  program.screen.clearScreen();
  program.screen.setGraphicsMode();
  state.iterationCount = defaultIterationCount;
  program.services.mouseReset();
  program.services.mouseHide();
  program.services.seedRandom(program.services.timerSeconds());
  state.startCount = 1;
  state.startContour[1] = defaultStartVector;
}

void runProgram(Program& program, DesignSession& session) {
  startUp(program);
  session.begin(program);
  program.services.setBetweenPolls([&] { session.betweenPolls(program); });
  try {
    mainLoop(program, session);
  } catch (const RunEnded& ended) {
    program.services.setBetweenPolls({});
    // The close button (and SIGTERM, which SDL turns into it) ends with no message.
    session.keepIfUnsaved(program, ended.exitCode == exitSuccess && ended.message.empty());
    throw;
  } catch (...) {
    program.services.setBetweenPolls({});
    session.keepIfUnsaved(program);
    throw;
  }
}

}  // namespace fraktalas
