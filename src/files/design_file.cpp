// Reading a design file from disk and writing one whole.
#include "files/design_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

// A design is a few kilobytes; the cap keeps a wrong file (a device, a disk image) from being read.
constexpr std::size_t maxDesignFileBytes = 1 << 20;

[[noreturn]] void failToRead(const std::string& path, const std::string& reason) {
  throw DesignFileError(escapedText(path) + ": cannot read: " + reason);
}

// Opened without blocking and checked on the open file, so that a pipe or a device put in the
// file's place after any look at its name is refused, not waited on.
std::string readWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) failToRead(path, std::strerror(errno));
  const struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) failToRead(path, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) failToRead(path, "not a regular file");
  std::string text(maxDesignFileBytes + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failToRead(path, std::strerror(errno));
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (size > maxDesignFileBytes) failToRead(path, "larger than 1 MiB, too large for a design");
  text.resize(size);
  return text;
}

}  // namespace

bool isDesignFileName(std::string_view name) {
  constexpr std::string_view extension = ".json";
  if (name.size() <= extension.size()) return false;
  const std::string_view ending = name.substr(name.size() - extension.size());
  return std::equal(ending.begin(), ending.end(), extension.begin(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

Design readDesignFile(const std::string& path) { return designFromJson(readWhole(path), path); }

void writeDesignFile(const std::string& path, const Design& design) {
  writeFileWhole(path, designToJson(design));
}

bool createDesignFile(const std::string& path, const Design& design) {
  return createFileWhole(path, designToJson(design));
}

RecoveredDesign readRecoveryFile(const std::string& path) {
  return recoveredFromJson(readWhole(path), path);
}

bool createRecoveryFile(const std::string& path, const RecoveredDesign& recovered) {
  return createFileWhole(path, recoveryToJson(recovered));
}

}  // namespace fraktalas
