// What a file was like when it was read or written: its size and modification time, so that a
// later look can tell whether someone has changed it since.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fraktalas {

struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;  // since 1970, UTC (modulo 2^64 past the year 2262)
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at path (symbolic links followed); nothing for anything else.
std::optional<FileStamp> fileStamp(const std::string& path);

}  // namespace fraktalas
