/*
 * Runs the export command from its arguments to the written file and the exit code.
 * parseExportArguments builds the request, and runExportCommand then reads the design, has it
 * grown as a view, a growth or a finished figure, and passes the result with the caller's
 * FigureDrawing to exportFigure. The helpers throw, and runExportCommand alone turns their
 * exceptions into exit codes. Notes on left-out passes or a reached budget come after the export
 * and leave the exit code at success.
 */
#include "app/cli/export_command.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/cli/passes_option.hpp"
#include "app/cli/screenshot_target.hpp"
#include "engine/engine.hpp"
#include "files/design_file.hpp"
#include "platform/console.hpp"
#include "platform/exit_codes.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

// The words in lines of at most 79 columns, each ended.
std::string wrapped(const std::string& text) {
  // Breaks at spaces only. A word longer than 79 columns gets a line to itself, and the check for
  // an empty line keeps a blank one from appearing before it. Empty text gives a single line end.
  std::string lines, line;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find(' ', from), text.size());
    const std::string word = text.substr(from, end - from);
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = end + 1;
  }
  return lines + line + "\n";
}

// When the count lies beyond the pass where the vector count stops changing, the growth leaves
// the passes between out (its last step is then the count itself): says so.
void noteLeftOutPasses(std::span<const GrowthStep> steps) {
  if (steps.size() < 2) return;
  // The step before the final one, hence the need for two steps above. With passes 0 to 4 and then
  // 10, this is pass 4 and the count is 10, so the note names "0 to 4 and 10"; with a count of 5
  // there is no gap and no note.
  const GrowthStep& last = steps[steps.size() - 2];
  const int count = steps.back().pass;
  if (count <= last.pass + 1) return;
  const std::size_t vectors = last.figure.lines.size();
  reportError("the growth shows passes 0 to " + std::to_string(last.pass) + " and " +
              std::to_string(count) + ": from pass " + std::to_string(last.pass) +
              " on, every pass has " + std::to_string(vectors) +
              (vectors == 1 ? " vector" : " vectors"));
}

// A view: grown as deep as its pixels ask, or to --passes; says when the budget stopped it.
void exportViewOfDesign(const FigureDrawing& drawing, const ExportRequest& request) {
  // An empty value leaves the depth to viewedFigure; --passes does not go through withPasses here,
  // as it does for the other exports.
  const std::optional<int> passes =
      request.passes ? std::optional<int>(*request.passes) : std::nullopt;
  const ViewedFigure viewed = viewedFigure(readDesignFile(request.designPath), request.outputPath,
                                           request.settings, passes);
  exportFigure(drawing, viewed.exported, request.outputPath, request.settings);
  // Reached only once exportFigure has returned, so a failed export gives its error without this
  // note.
  if (!viewed.grown.budgetReached) return;
  const std::string count = std::to_string(viewed.exported.figure.lines.size());
  const std::string pass = std::to_string(viewed.grown.deepestPass);
  reportError(viewed.grown.unbounded
                  ? "the element's copies are not smaller than their vectors: the view is grown "
                    "to " +
                        count + " vectors, pass " + pass
                  : "the view holds " + count + " vectors, as many as it grows: pass " + pass +
                        " is the deepest, some vectors are longer than a pixel");
}

// A picture's settings are kept; the vectors take none.
bool isPicture(const std::string& path) {
  const auto format = exportFormatFor(path);
  // A path without a known format counts as no picture.
  return format && *format != ExportFormat::vectorsJson && *format != ExportFormat::csv;
}

}  // namespace

ExportRequest parseExportArguments(std::span<const std::string_view> arguments) {
  CommandLine line;
  ExportRequest& request = line.exporting;
  // Two writers fill the same request: the rows' take functions through `line`, and the operand
  // function, which sets only the design path.
  const std::vector<const OptionRow*> given =
      readCommandLine(arguments, OptionCommand::exportFigure, line, [&](std::string_view argument) {
        takeCommandDesign("--export", request.designPath, argument);
      });
  // Goes by the rows that were given, not by whether the output path is empty. It comes before the
  // design check, so with both missing the message names the output file.
  if (std::none_of(given.begin(), given.end(),
                   [](const OptionRow* row) { return row->namesCommand; }))
    throw OptionError("--export needs the file to write");
  if (request.designPath.empty()) throw OptionError("--export needs a design file to export");
  return request;
}

int runExportCommand(std::span<const std::string_view> arguments, const FigureDrawing& drawing,
                     const std::optional<std::string>& settingsFile) {
  ExportRequest request;
  try {
    // Arguments and target are settled before the design file is read, so a refused target ends
    // the command with nothing read or written.
    request = parseExportArguments(arguments);
    checkPictureTarget("--export", request.outputPath, request.designPath, "the design file");
  } catch (const OptionError& error) {
    return reportOptionError(error);
  }
  try {
    // A view takes precedence: when it is set, the growth setting is not looked at here.
    if (request.settings.view) {
      exportViewOfDesign(drawing, request);
    } else {
      // The pass count is replaced before the branch, so a growth and a finished figure both start
      // from it. The design is moved into whichever is built and must not be used afterwards.
      Design design = withPasses(readDesignFile(request.designPath), request.passes);
      // A growth grows its passes alone: the finished figure is its last step.
      const ExportedFigure exported = request.settings.growth ? exportedGrowth(std::move(design))
                                                              : exportedFigure(std::move(design));
      exportFigure(drawing, exported, request.outputPath, request.settings);
      if (request.settings.growth) noteLeftOutPasses(exported.growth);
    }
    // Last in the block, so settings are kept only after an export that did not throw.
    if (isPicture(request.outputPath)) keepExportSettings(settingsFile, request.settings);
  } catch (const DesignFileError& error) {
    return reportFailure(exitUsage, error.what());
  } catch (const ExportError& error) {
    return reportFailure(exitUsage, error.what());
  } catch (const std::exception& error) {
    // Handlers are tried in order, so this general one must stay last: placed first, it would
    // catch any error above that derives from std::exception and report exitFailure instead of
    // exitUsage.
    return reportFailure(exitFailure, error.what());
  }
  return exitSuccess;
}

std::string exportUsageText(std::span<const OptionRow> rows) {
  std::string text = "\n";
  text += commandSynopsis(OptionCommand::exportFigure, rows);
  text += "Write the figure that \"Vykdyk\" grows from the design file DESIGN, and exit.\n";
  // Wrapped at run time because the list of formats comes from a function; the fixed sentences are
  // broken by hand.
  text += wrapped("OUT's extension gives the format: " + exportFormatsText() + ".");
  text += "\n";
  text += optionLines(OptionCommand::exportFigure, rows);
  // Written by hand, not from the table: a change to the handlers in runExportCommand needs the
  // same change here.
  text +=
      "\n"
      "Exit codes: 0 written; 1 the file could not be written (nothing is left of it);\n"
      "2 a bad argument, an unknown extension, settings the format does not take, OUT\n"
      "naming DESIGN, or a design that cannot be read.\n";
  return text;
}

}  // namespace fraktalas
