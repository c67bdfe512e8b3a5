// The one way fraktalas writes a file: whole or not at all. The bytes go to a temporary file in
// the target's folder, which is flushed, synced and renamed over the target, so that a failure at
// any point (no folder, no permission, a full disk, an error of the producer) removes only the
// temporary file and leaves whatever was at the target untouched. A target that exists and is not
// a regular file (a device, a pipe, a folder) is refused; a symbolic link is followed and the file
// it names is replaced, the link kept. The path "-" means standard output, written as a stream.
#pragma once

#include <cstdio>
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

// produce writes the file's contents to the stream it is given; whatever it throws is passed on
// after the temporary file is removed. Throws FileWriteError.
void writeFileWhole(const std::string& path, const std::function<void(std::FILE*)>& produce);
void writeFileWhole(const std::string& path, std::string_view bytes);

}  // namespace fraktalas
