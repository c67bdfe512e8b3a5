/*
 * Asks stat for size and modification time, joining seconds and nanoseconds into one count: 2 s
 * and 5 ns give 2'000'000'005.
 */
#include "platform/file_stamp.hpp"

#include <sys/stat.h>

namespace fraktalas {

std::optional<FileStamp> fileStamp(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace fraktalas
