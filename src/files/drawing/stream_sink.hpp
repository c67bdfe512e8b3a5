// The stream that Cairo and giflib write to through their callbacks, with the errno of the first
// write that failed, which neither library's error keeps: the drawing throws it as a
// StreamWriteError, which the file's writer reports with the file's name and the reason.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>

#include "platform/file_writer.hpp"

namespace fraktalas {

class StreamSink {
 public:
  explicit StreamSink(std::FILE* out) : out_(out) {}

  // True when all of it was written.
  bool write(const void* data, std::size_t length) {
    errno = 0;
    if (std::fwrite(data, 1, length, out_) == length) return true;
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    return false;
  }

  // Throws StreamWriteError once a write has failed.
  void throwIfFailed() const {
    if (error_ != 0) throw StreamWriteError(error_);
  }

 private:
  std::FILE* out_;
  int error_ = 0;
};

}  // namespace fraktalas
