#include "platform/file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/message_text.hpp"

namespace fraktalas {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
  std::string message = "cannot write ";
  message += escapedText(path);
  message += ": ";
  message += reason;
  throw FileWriteError(message);
}

[[noreturn]] void failWithErrno(const std::string& path, int error) { fail(path, std::strerror(error)); }

// The file that the write replaces: the target itself, or the file that a link names.
std::filesystem::path resolveTarget(const std::string& path) {
  std::filesystem::path target(path);
  std::error_code error;
  for (int links = 0; links < 40 && std::filesystem::is_symlink(target, error); ++links) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

mode_t creationMode(const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void writeToStandardOutput(const std::function<void(std::FILE*)>& produce) {
  produce(stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) failWithErrno("standard output", errno);
}

// Owns the temporary file until it has been renamed over the target.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& path, const std::filesystem::path& target) : path_(path) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    name_ = (folder / hidden).string();
    const int fd = ::mkstemp(name_.data());
    if (fd < 0) failWithErrno(path_, errno);
    stream_ = ::fdopen(fd, "wb");
    if (stream_ == nullptr) {
      const int error = errno;
      ::close(fd);
      ::unlink(name_.c_str());
      failWithErrno(path_, error);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (stream_ != nullptr) std::fclose(stream_);
    if (!renamed_) ::unlink(name_.c_str());
  }

  std::FILE* stream() { return stream_; }

  void commit(const std::filesystem::path& target, mode_t mode) {
    if (std::fflush(stream_) != 0 || std::ferror(stream_)) failWithErrno(path_, errno ? errno : EIO);
    if (::fchmod(::fileno(stream_), mode) != 0 || ::fsync(::fileno(stream_)) != 0) failWithErrno(path_, errno);
    const int closed = std::fclose(stream_);
    stream_ = nullptr;
    if (closed != 0) failWithErrno(path_, errno);
    if (::rename(name_.c_str(), target.c_str()) != 0) failWithErrno(path_, errno);
    renamed_ = true;
  }

 private:
  std::string path_;
  std::string name_;
  std::FILE* stream_ = nullptr;
  bool renamed_ = false;
};

}  // namespace

void writeFileWhole(const std::string& path, const std::function<void(std::FILE*)>& produce) {
  if (path.empty()) fail(path, "no file name");
  if (path == "-") {
    writeToStandardOutput(produce);
    return;
  }
  const std::filesystem::path target = resolveTarget(path);
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    fail(path, S_ISDIR(existing.st_mode) ? "it is a folder" : "it is not a regular file");
  }
  const mode_t mode = creationMode(target);
  TemporaryFile temporary(path, target);
  produce(temporary.stream());
  temporary.commit(target, mode);
}

void writeFileWhole(const std::string& path, std::string_view bytes) {
  writeFileWhole(path, [&](std::FILE* out) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      failWithErrno(path, errno ? errno : EIO);
    }
  });
}

}  // namespace fraktalas
