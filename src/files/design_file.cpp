// Reading a design file from disk and writing one whole.
#include "files/design_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

// A design is a few kilobytes; the cap keeps a wrong file (a device, a disk image) from being read.
constexpr std::size_t maxDesignFileBytes = 1 << 20;

[[noreturn]] void failToRead(const std::string& path, const std::string& reason) {
  throw DesignFileError(escapedText(path) + ": cannot read: " + reason);
}

std::string readWhole(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) failToRead(path, error.message());
  if (!std::filesystem::is_regular_file(status)) failToRead(path, "not a regular file");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) failToRead(path, std::strerror(errno));
  std::string text(maxDesignFileBytes + 1, '\0');
  const std::size_t size = std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) failToRead(path, std::strerror(errno));
  if (size > maxDesignFileBytes) failToRead(path, "larger than 1 MiB, too large for a design");
  text.resize(size);
  return text;
}

}  // namespace

Design readDesignFile(const std::string& path) { return designFromJson(readWhole(path), path); }

void writeDesignFile(const std::string& path, const Design& design) {
  writeFileWhole(path, designToJson(design));
}

RecoveredDesign readRecoveryFile(const std::string& path) { return recoveredFromJson(readWhole(path), path); }

void writeRecoveryFile(const std::string& path, const RecoveredDesign& recovered) {
  writeFileWhole(path, recoveryToJson(recovered));
}

}  // namespace fraktalas
