// fraktalas in a web page: the script the page was asked to play (--script) and the design it
// opens (DESIGN.json), both written into the page's file system by the page; the run on the
// canvas, and its end told to the page.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/design_session.hpp"
#include "app/options.hpp"
#include "app/startup.hpp"
#include "backends/script/script.hpp"
#include "backends/web/web_backend.hpp"
#include "core/program.hpp"
#include "files/unavailable_drawing.hpp"
#include "platform/exit_codes.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace {

using namespace fraktalas;

int end(int exitCode, const std::string& message) {
  announceRunEnded(exitCode, message);
  return exitCode;
}

struct PageRun {
  std::optional<Script> script;
  std::optional<DesignSession> session;
};

// Fills run in place: a session is neither copied nor moved.
void startPage(int argc, char** argv, PageRun& run) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  Options options = parseOptions(arguments);
  if (options.action != Options::Action::run || options.headless || options.screenshotPath ||
      options.clockSeconds || options.scale != 0 || options.fullscreen || options.recover) {
    throw OptionError("the page takes only --script and a design");
  }
  if (options.scriptPath) run.script = loadScript(*options.scriptPath);
  // The page keeps no recovery files: its address holds the design once it is saved.
  DesignStart start = openDesign(options.designPath, false, std::nullopt);
  start.drawing = &unavailableDrawing();  // the page is built without Cairo and giflib
  run.session.emplace(std::move(start));
}

}  // namespace

int main(int argc, char** argv) {
  PageRun page;
  try {
    startPage(argc, argv, page);
  } catch (const std::exception& error) {
    return end(exitUsage, error.what());
  }

  auto screen = std::make_unique<Screen>();
  auto backend = std::make_unique<WebBackend>(*screen, std::move(page.script));
  int exitCode = exitSuccess;
  std::string message;
  {
    Services services(*screen, *backend);
    auto program = std::make_unique<Program>(*screen, services);
    try {
      runProgram(*program, *page.session);
    } catch (const RunEnded& ended) {
      exitCode = ended.exitCode;
      message = ended.message;
    } catch (const std::exception& error) {
      exitCode = exitFailure;
      message = std::string("fraktalas: ") + error.what();
    }
  }
  backend->presentNow(false);
  backend.reset();
  return end(exitCode, message);
}
