/*
 * Refuses a picture path that names a file the run reads. Both screenshot checks return at once
 * without a screenshot path; otherwise they pass each file to checkPictureTarget, which throws if
 * sameFile finds a match. They only compare, so they must run before the picture is written.
 */
#include "app/cli/screenshot_target.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

bool sameFile(const std::string& target, const std::string& read) {
  struct stat a {
  }, b{};
  const bool readFound =
      read == "-" ? ::fstat(STDIN_FILENO, &b) == 0 : ::stat(read.c_str(), &b) == 0;
  if (::stat(target.c_str(), &a) == 0 && readFound)
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  // Standard input has no path to compare, so without a match by inode it counts as a different
  // file.
  if (read == "-") return false;
  std::error_code error;
  // Resolves the part of a path that exists and tidies the rest: with dir in place, "dir/./x.json"
  // and "dir/x.json" are equal before x.json exists.
  const auto targetPath = std::filesystem::weakly_canonical(target, error);
  const auto readPath = std::filesystem::weakly_canonical(read, error);
  return !error && targetPath == readPath;
}

}  // namespace

void checkPictureTarget(std::string_view option, const std::string& target, const std::string& read,
                        std::string_view what) {
  if (!sameFile(target, read)) return;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
  std::string message(option);
  message += " '";
  message += escapedText(target);
  message += "' is ";
  message += what;
  message += "; the picture would replace it: give it a name of its own";
  throw OptionError(message);
}

void checkScreenshotTarget(const Options& options) {
  if (!options.screenshotPath) return;
  const std::string& shot = *options.screenshotPath;
  if (options.designPath)
    checkPictureTarget("--screenshot", shot, *options.designPath, "the design file");
  if (options.scriptPath)
    checkPictureTarget("--screenshot", shot, *options.scriptPath, "the script");
}

void checkRecoveredScreenshotTarget(const Options& options, const std::string& recoveryFile,
                                    const std::optional<std::string>& savesTo) {
  if (!options.screenshotPath) return;
  const std::string& shot = *options.screenshotPath;
  checkPictureTarget("--screenshot", shot, recoveryFile, "the recovery file that --recover opens");
  if (savesTo) checkPictureTarget("--screenshot", shot, *savesTo, "the design file");
}

}  // namespace fraktalas
