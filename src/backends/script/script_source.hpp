// Reading a script's bytes without trusting what the path names: only a regular file, or standard
// input for "-", and at most a limit of bytes. A folder, a device (/dev/zero, a terminal) or a pipe
// is refused at once, without reading from it or waiting for a writer; a read error is reported,
// never taken for the end of the file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace fraktalas {

// The reason alone ("it is a folder", "Input/output error"); the caller adds the path.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr const char* standardInputPath = "-";

// The whole contents, at most limit bytes. Throws SourceError.
std::string readWholeSource(const std::string& path, std::size_t limit);

}  // namespace fraktalas
