/*
 * Both ways of writing run the caller's producer into a TemporaryFile in the target's folder, pass
 * the wanted mode and owner to finish(), and only then put the result under its name.
 * writeFileWhole follows links, checks the target first and ends in replace(); createFileWhole
 * takes the name as it stands and ends in create(), whose answer it returns. Failures found here
 * leave through fail() as a FileWriteError, and "-" turns off to standard output before any path
 * is looked at.
 */
#include "platform/file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/message_text.hpp"
#include "platform/temporary_file.hpp"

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

void produceInto(std::FILE* out, const std::string& path,
                 const std::function<void(std::FILE*)>& produce) {
  // Only StreamWriteError is translated, since it carries an errno but no path; whatever else the
  // producer throws passes through unchanged.
  try {
    produce(out);
  } catch (const StreamWriteError& error) {
    failWithErrno(path, error.error());
  }
}

// The file that the write replaces: the target itself, or the file that a link names.
std::filesystem::path resolveTarget(const std::string& path) {
  std::filesystem::path target(path);
  std::error_code error;
  // The limit of 40 ends a loop of links: target is then still a link, which checkTarget refuses
  // with ELOOP. A relative link counts from its own folder, so out/a naming b gives out/b.
  for (int links = 0; links < 40 && std::filesystem::is_symlink(target, error); ++links) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

mode_t newFileMode() {
  // umask can only be read by setting it, so the second call puts the old mask back. With mask 022
  // a new file gets 0666 & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// What may be replaced, and the owner and mode its replacement keeps: a regular file that the
// process may write and that has no other name (a hard link would keep the old contents).
FileOwnership checkTarget(const std::string& path, const std::filesystem::path& target) {
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) != 0) {
    // Only a missing target is fine here: it gets a new file's mode and no owner to keep.
    if (errno != ENOENT) failWithErrno(path, errno);
    return {newFileMode(), std::nullopt};
  }
  if (S_ISLNK(existing.st_mode)) failWithErrno(path, ELOOP);
  if (S_ISDIR(existing.st_mode)) fail(path, "it is a folder");
  if (!S_ISREG(existing.st_mode)) fail(path, "it is not a regular file");
  const bool writable =
      ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
  // The mode is tested as well because root passes the access check even on a file with no write
  // bit.
  if ((existing.st_mode & 0222) == 0 || !writable) fail(path, "it is read-only");
  if (existing.st_nlink > 1) {
    fail(path,
         "it has " + std::to_string(existing.st_nlink) +
             " names (hard links); replacing it would leave the others with the old contents");
  }
  // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644
  // becomes 0644.
  return {static_cast<mode_t>(existing.st_mode & 07777),
          std::pair{existing.st_uid, existing.st_gid}};
}

void writeToStandardOutput(const std::function<void(std::FILE*)>& produce) {
  produceInto(stdout, "standard output", produce);
  // Buffered bytes may fail only at the flush; ferror also catches an earlier failed write that
  // the producer did not report.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) failWithErrno("standard output", errno);
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
  // A bare name such as "a.txt" has an empty parent path, hence the current folder.
  return target.has_parent_path() ? target.parent_path() : ".";
}

}  // namespace

StreamWriteError::StreamWriteError(int error)
    : std::runtime_error(std::string("the stream takes no more: ") + std::strerror(error)),
      error_(error) {}

bool nameTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

void writeFileWhole(const std::string& path, const std::function<void(std::FILE*)>& produce) {
  if (path.empty()) fail(path, "no file name");
  if (path == "-") {
    writeToStandardOutput(produce);
    return;
  }
  const std::filesystem::path target = resolveTarget(path);
  const FileOwnership ownership = checkTarget(path, target);
  TemporaryFile temporary(path, folderOf(target), target.filename().string());
  produceInto(temporary.stream(), path, produce);
  temporary.finish(ownership);
  temporary.replace(target);
}

bool createFileWhole(const std::string& path, const std::function<void(std::FILE*)>& produce) {
  if (path.empty()) fail(path, "no file name");
  if (path == "-") {
    writeToStandardOutput(produce);
    return true;
  }
  const std::filesystem::path target(path);
  struct stat existing {};
  // An early way out that spares running the producer; create() still decides if the name is taken
  // meanwhile.
  if (::lstat(target.c_str(), &existing) == 0) return false;
  TemporaryFile temporary(path, folderOf(target), target.filename().string());
  produceInto(temporary.stream(), path, produce);
  temporary.finish({newFileMode(), std::nullopt});
  return temporary.create(target);
}

std::function<void(std::FILE*)> bytesWriter(const std::string& path, std::string_view bytes) {
  return [&path, bytes](std::FILE* out) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      // fwrite need not set errno, so a short write without one is reported as EIO.
      failWithErrno(path, errno ? errno : EIO);
    }
  };
}

void writeFileWhole(const std::string& path, std::string_view bytes) {
  writeFileWhole(path, bytesWriter(path, bytes));
}

bool createFileWhole(const std::string& path, std::string_view bytes) {
  return createFileWhole(path, bytesWriter(path, bytes));
}

[[noreturn]] void failWithErrno(const std::string& path, int error) {
  fail(path, std::strerror(error));
}

}  // namespace fraktalas
