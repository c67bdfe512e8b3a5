#include "platform/file_stamp.hpp"

#include <sys/stat.h>

namespace fraktalas {

std::optional<FileStamp> fileStamp(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Counted modulo 2^64: a time past the year 2262 has no count of nanoseconds that fits, and its
  // stamp still changes with it.
  const std::uint64_t nanoseconds =
      static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1'000'000'000u +
      static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
  return FileStamp{static_cast<std::uint64_t>(status.st_size),
                   static_cast<std::int64_t>(nanoseconds)};
}

}  // namespace fraktalas
