/*
 * Compares the screenshot path with the design's and the script's, and throws when it names the
 * same file as either.
 */
#include "app/screenshot_target.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

bool sameFile(const std::string& shot, const std::string& other) {
  struct stat a {}, b {};
  // Here "-" means standard input, so the open descriptor is examined; when redirected from a file
  // it has that file's inode to compare.
  const bool otherFound = other == "-" ? ::fstat(STDIN_FILENO, &b) == 0 : ::stat(other.c_str(), &b) == 0;
  if (::stat(shot.c_str(), &a) == 0 && otherFound) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  if (other == "-") return false;
  std::error_code error;
  // At least one of the two could not be looked up, so paths are compared instead;
  // weakly_canonical accepts names that do not exist and makes /tmp/./a.json equal to /tmp/a.json.
  const auto shotPath = std::filesystem::weakly_canonical(shot, error);
  const auto otherPath = std::filesystem::weakly_canonical(other, error);
  return !error && shotPath == otherPath;
}

void refuse(const std::string& shot, const std::string& what) {
  throw OptionError("--screenshot '" + escapedText(shot) + "' is " + what +
                    "; the picture would replace it: give it a name of its own");
}

}  // namespace

void checkScreenshotTarget(const Options& options) {
  if (!options.screenshotPath) return;
  const std::string& shot = *options.screenshotPath;
  if (options.designPath && sameFile(shot, *options.designPath)) refuse(shot, "the design file");
  if (options.scriptPath && sameFile(shot, *options.scriptPath)) refuse(shot, "the script");
}

}  // namespace fraktalas
