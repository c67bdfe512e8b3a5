/*
 * Reads a whole script into memory from a file or from standard input, within a size limit. A
 * named file is opened first and checked through its descriptor, so the checks apply to the very
 * file that is read. Failures leave as SourceError with the reason only, without the path.
 */
#include "backends/headless/script_source.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace fraktalas {
namespace {

// A limit of 2097152 reads "2 MiB", while 1000, not a whole number of MiB, reads "1000 bytes".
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
    // A throw here skips the destructor, so no invalid descriptor is closed.
    if (fd_ < 0) failWithErrno(errno);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

void checkRegular(int fd, std::size_t limit) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) failWithErrno(errno);
  if (S_ISDIR(status.st_mode)) throw SourceError("it is a folder");
  if (!S_ISREG(status.st_mode)) {
    throw SourceError("it is not a regular file (a script is a file, or - for standard input)");
  }
  if (static_cast<unsigned long long>(status.st_size) > limit) {
    throw SourceError("it is larger than " + sizeInWords(limit));
  }
}

// Reads to the end; standard input may be non-blocking, so an empty read that would block waits.
std::string readAll(int fd, std::size_t limit) {
  std::string text;
  std::size_t used = 0;
  while (true) {
    // There must be room before each read, or a read of no bytes would look like the end. The
    // buffer may reach one byte over the limit, which is how too long an input is noticed: with a
    // limit of 100000 it grows from 65536 to 100001.
    if (used == text.size()) text.resize(std::min(std::max<std::size_t>(text.size() * 2, 64 * 1024), limit + 1));
    const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd wanted{fd, POLLIN, 0};
        ::poll(&wanted, 1, -1);
        continue;
      }
      failWithErrno(errno);
    }
    used += static_cast<std::size_t>(got);
    // Checked here too, since standard input has no size to check beforehand and a file may grow
    // while it is read.
    if (used > limit) throw SourceError("it is larger than " + sizeInWords(limit));
  }
  text.resize(used);
  text.shrink_to_fit();
  return text;
}

}  // namespace

std::string readWholeSource(const std::string& path, std::size_t limit) {
  // Standard input may be a pipe or a terminal, so it skips the check for a regular file, and it
  // is left open.
  if (path == standardInputPath) return readAll(STDIN_FILENO, limit);
  OpenFile file(path);
  checkRegular(file.fd(), limit);
  return readAll(file.fd(), limit);
}

}  // namespace fraktalas
