// fraktalas in a web page: the script the page was asked to play (--script) and the design it
// opens (DESIGN.json), or with --recover the design the page kept in the browser's storage, all
// written into the page's file system by the page; the run on the canvas, its design answered to
// the page (web_page_api.hpp), and its end told to the page.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/options.hpp"
#include "app/session/design_opening.hpp"
#include "app/session/design_session.hpp"
#include "app/session/recovery_files.hpp"
#include "app/startup.hpp"
#include "backends/script/script.hpp"
#include "backends/web/web_backend.hpp"
#include "core/editor_chords.hpp"
#include "core/program.hpp"
#include "files/unavailable_drawing.hpp"
#include "platform/exit_codes.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"
#include "web_page_api.hpp"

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
      options.clockSeconds || options.scale != 0 || options.fullscreen || options.noStatus) {
    throw OptionError("the page takes only --script, --recover and a design");
  }
  if (options.scriptPath) run.script = loadScript(*options.scriptPath);
  DesignStart start = openDesign(options.designPath, options.recover, recoveryFolder());
  // The page keeps the unsaved design in the browser's storage, not in files that end with it.
  start.recoveryFolder.reset();
  start.drawing = &unavailableDrawing();      // the page is built without Cairo and giflib
  start.exportPictures = exportPagePictures;  // the browser draws them
  start.inPage = true;
  start.viewSetting.reset();  // the page keeps whether the view is open in its own storage
#ifdef __EMSCRIPTEN_PTHREADS__
  start.viewOnWorker = true;
#endif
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
  auto backend = std::make_unique<WebBackend>(*screen, std::move(page.script), pageKeptChords());
  int exitCode = exitSuccess;
  std::string message;
  {
    Services services(*screen, *backend);
    auto program = std::make_unique<Program>(*screen, services);
    servePage(*program, *page.session);
    try {
      runProgram(*program, *page.session);
    } catch (const RunEnded& ended) {
      exitCode = ended.exitCode;
      message = ended.message;
    } catch (const std::exception& error) {
      exitCode = exitFailure;
      message = std::string("fraktalas: ") + error.what();
    }
    pageRunEnded();
  }
  backend->presentNow(false);
  backend.reset();
  return end(exitCode, message);
}
