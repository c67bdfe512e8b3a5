#include "backends/script/script_source.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fraktalas {
namespace {

std::string sizeInWords(std::size_t limit) {
  return limit % (1024 * 1024) == 0 ? std::to_string(limit / (1024 * 1024)) + " MiB"
                                    : std::to_string(limit) + " bytes";
}

[[noreturn]] void failWithErrno(int error) { throw SourceError(std::strerror(error)); }

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) {
    // Non-blocking, so that opening a pipe with no writer returns at once and is refused below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) failWithErrno(errno);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// The file's size, for reading it in one piece.
std::size_t checkRegular(int fd, std::size_t limit) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) failWithErrno(errno);
  if (S_ISDIR(status.st_mode)) throw SourceError("it is a folder");
  if (!S_ISREG(status.st_mode)) {
    throw SourceError("it is not a regular file (a script is a file, or - for standard input)");
  }
  if (static_cast<unsigned long long>(status.st_size) > limit) {
    throw SourceError("it is larger than " + sizeInWords(limit));
  }
  return static_cast<std::size_t>(status.st_size);
}

// One read of at most room bytes; 0 at the end. Standard input may be non-blocking, so a read
// that would block waits.
std::size_t readSome(int fd, char* into, std::size_t room) {
  while (true) {
    const ssize_t got = ::read(fd, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) failWithErrno(errno);
    pollfd wanted{fd, POLLIN, 0};
    ::poll(&wanted, 1, -1);
  }
}

// Reads to the end into room for the expected bytes; when that is full, one more byte tells
// whether the end has come before the text grows (never beyond the limit).
std::string readAll(int fd, std::size_t limit, std::size_t expected) {
  constexpr std::size_t firstRoom = 64 * 1024;
  std::string text(std::min(expected, limit), '\0');
  std::size_t used = 0;
  while (true) {
    if (used == text.size()) {
      char extra = 0;
      if (readSome(fd, &extra, 1) == 0) break;
      if (used == limit) throw SourceError("it is larger than " + sizeInWords(limit));
      text.resize(std::min(std::max(text.size() * 2, firstRoom), limit));
      text[used++] = extra;
      continue;
    }
    const std::size_t got = readSome(fd, text.data() + used, text.size() - used);
    if (got == 0) break;
    used += got;
  }
  text.resize(used);
  if (text.capacity() - used > used / 4) text.shrink_to_fit();
  return text;
}

}  // namespace

std::string readWholeSource(const std::string& path, std::size_t limit) {
  if (path == standardInputPath) return readAll(STDIN_FILENO, limit, 0);
  OpenFile file(path);
  const std::size_t size = checkRegular(file.fd(), limit);
  return readAll(file.fd(), limit, size);
}

}  // namespace fraktalas
