// The one way fraktalas writes a file: whole or not at all. The bytes go to a temporary file in
// the target's folder (platform/temporary_file.hpp: without a name where the file system allows),
// which is flushed, synced and renamed over the target, so that a failure at any point (no folder,
// no permission, a full disk, an error of the producer, a signal) leaves whatever was at the target
// untouched and no temporary file behind. The replacement keeps the owner and the mode of the file
// it replaces, where the process may set them. A target that exists and is not a regular file (a
// device, a pipe, a folder), that is read-only, or that has further names (hard links, which a
// replacement would leave on the old contents) is refused; a symbolic link is followed and the file
// it names is replaced, the link kept; a loop of links is refused. The path "-" means standard
// output, written as a stream.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fraktalas {

// What went wrong, with the path: "cannot write PATH: REASON".
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws the FileWriteError of `path` with the reason of the errno `error`.
[[noreturn]] void failWithErrno(const std::string& path, int error);

// What a producer throws when the stream it was given takes no more, with the errno of the write
// that failed: the writer reports it as its own failure, "cannot write PATH: REASON".
class StreamWriteError : public std::runtime_error {
 public:
  explicit StreamWriteError(int error);
  int error() const { return error_; }

 private:
  int error_;
};

// produce writes the file's contents to the stream it is given; whatever it throws is passed on
// after the temporary file is removed, a StreamWriteError as a FileWriteError. Throws
// FileWriteError.
// Whether something has the name: a file, a folder, or a link, even one to nothing (which a file
// written there would follow). A name that cannot be looked at counts as free.
bool nameTaken(const std::filesystem::path& path);

void writeFileWhole(const std::string& path, const std::function<void(std::FILE*)>& produce);
void writeFileWhole(const std::string& path, std::string_view bytes);

// As writeFileWhole, but only as a new file: when anything has the name (a dangling link too),
// nothing is written and it gives false, so that the caller can take another name. The name is
// taken atomically: of several processes creating one name at once, exactly one succeeds.
bool createFileWhole(const std::string& path, const std::function<void(std::FILE*)>& produce);
bool createFileWhole(const std::string& path, std::string_view bytes);

// The producer that writes these bytes, for a caller that hands either function a producer. It
// refers to path and bytes, which must outlive it.
std::function<void(std::FILE*)> bytesWriter(const std::string& path, std::string_view bytes);

}  // namespace fraktalas
