// fraktalas: the options, the choice of back end, the run and its exit code.
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/export_command.hpp"
#include "app/cli/info_command.hpp"
#include "app/cli/options.hpp"
#include "app/cli/screenshot_target.hpp"
#include "app/session/design_opening.hpp"
#include "app/session/design_session.hpp"
#include "app/session/recovery_files.hpp"
#include "app/startup.hpp"
#include "backends/headless/headless_backend.hpp"
#include "backends/module/window_module.hpp"
#include "backends/script/script.hpp"
#include "core/program.hpp"
#include "files/drawing_module/module_drawing.hpp"
#include "files/screenshot_png.hpp"
#include "platform/console.hpp"
#include "platform/exit_codes.hpp"
#include "platform/run_ended.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"
#include "platform/standard_streams.hpp"
#include "platform/stop_signals.hpp"

namespace {

using namespace fraktalas;

void printError(const std::exception& error) { reportError(error.what()); }

// The help or the version: success only when it reached standard output.
int printOutput(const std::string& text) {
  // On failure errno is read straight away, before another call can change it.
  if (writeToOutput(text)) return exitSuccess;
  reportError(std::string("cannot write to standard output: ") + std::strerror(errno));
  return exitFailure;
}

// A headless run must come with a script, which is taken here without a check; a window may have
// none. Without a clock option the headless back end starts at its default time.
std::unique_ptr<Backend> makeBackend(const Options& options, const Screen& screen,
                                     std::optional<Script> script) {
  if (options.headless) {
    return std::make_unique<HeadlessBackend>(
        std::move(*script), options.clockSeconds.value_or(HeadlessBackend::defaultStartSeconds));
  }
  WindowOptions window;
  window.scale = options.scale;
  window.fullscreen = options.fullscreen;
  window.statusStrip = !options.noStatus;
  window.script = std::move(script);
  return loadWindowBackend(screen, std::move(window));
}

int run(const Options& options, std::optional<Script> script, DesignSession& session) {
  // Declared before the back end, which is given a reference to it, and so destroyed after it.
  auto screen = std::make_unique<Screen>();
  std::unique_ptr<Backend> backend;
  try {
    backend = makeBackend(options, *screen, std::move(script));
  } catch (const std::exception& error) {
    printError(error);
    return exitFailure;
  }

  int exitCode = exitSuccess;
  {
    // The inner block ends the program and then its services, both of which use the screen and the
    // back end, before the screenshot is written and the back end closed.
    Services services(*screen, *backend);
    auto program = std::make_unique<Program>(*screen, services);
    try {
      runProgram(*program, session);
    } catch (const RunEnded& ended) {
      if (!ended.message.empty()) writeLineToError(ended.message);
      exitCode = ended.exitCode;
    } catch (const std::exception& error) {
      printError(error);
      exitCode = exitFailure;
    }
  }

  // Written after a failed run too, with the screen as the run left it.
  if (options.screenshotPath) {
    try {
      writePng(*screen, *options.screenshotPath);
    } catch (const std::exception& error) {
      printError(error);
      // A failed screenshot changes only a successful exit code, so the run's own code is not
      // hidden.
      if (exitCode == exitSuccess) exitCode = exitFailure;
    }
  }
  backend.reset();  // closes the window and gives the display back
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  openClosedStandardStreams();
  keepBrokenPipesFromEnding();
  // The views point into argv, which lasts as long as the process.
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Declared ahead of the session, which keeps a pointer to it, so that it is destroyed later.
  const ModuleDrawing drawing;  // the pictures: fraktalas-export.so, loaded at the first one
  // The export and info commands get the raw arguments and return from here; only a run goes on to
  // parseOptions.
  switch (commandOf(arguments)) {
    case OptionCommand::exportFigure:
      return runExportCommand(arguments, drawing);
    case OptionCommand::info:
      return runInfoCommand(arguments);
    case OptionCommand::run:
      break;
  }
  Options options;
  try {
    options = parseOptions(arguments);
    checkScreenshotTarget(options);
  } catch (const OptionError& error) {
    return reportOptionError(error);
  }
  if (options.action == Options::Action::help) {
    return printOutput(usageText() + exportUsageText() + infoUsageText());
  }
  if (options.action == Options::Action::version) {
    return printOutput(versionText());
  }

  // Loaded before the design is opened, so a script that cannot be read ends the program with
  // nothing else begun.
  std::optional<Script> script;
  if (options.scriptPath) {
    try {
      script = loadScript(*options.scriptPath);
    } catch (const std::exception& error) {
      writeLineToError(error.what());
      return exitUsage;
    }
  }
  // An optional, because the session is built inside the try block but must outlive it for the
  // run.
  std::optional<DesignSession> session;
  try {
    DesignStart start = openDesign(options.designPath, options.recover, recoveryFolder());
    // The target was checked once against the options alone; a recovered design brings two more
    // paths, known only now.
    if (start.recoveredFrom)
      checkRecoveredScreenshotTarget(options, start.recoveredFrom->string(), start.path);
    if (options.headless)
      start.recoveryFolder.reset();  // a headless run is repeatable from its script
    start.verbose = options.verbose;
    start.drawing = &drawing;
    // A headless run exports in the foreground.
    start.exportsInBackground = !options.headless;
    // The form with an error code does not throw, so a gallery folder that is missing or cannot be
    // read just leaves the start without it.
    if (std::error_code error; std::filesystem::is_directory(FRAKTALAS_GALLERY_INSTALL_DIR, error))
      start.galleryFolder = FRAKTALAS_GALLERY_INSTALL_DIR;
    session.emplace(std::move(start));
  } catch (const OptionError& error) {
    return reportOptionError(error);
  } catch (const std::exception& error) {
    printError(error);
    return exitUsage;
  }
  // The session is lent, not given: it is destroyed when main returns, after run has closed the
  // back end.
  return run(options, std::move(script), *session);
}
