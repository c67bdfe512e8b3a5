#include "platform/file_stamp.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

void setModified(const std::string& path, std::time_t seconds, long nanoseconds) {
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A file's time past the year 2262 (here 2300, which ext4 holds) is no number of nanoseconds that
// fits, and its stamp still tells a change of 1 ns.
TEST(FileStamp, TellsAChangeAtAnyTime) {
  testing::TempFolder folder;
  const std::string file = folder.file("design.json");
  testing::writeText(file, "{}");
  for (const std::time_t seconds :
       {std::time_t{0}, std::time_t{1766656038}, std::time_t{10413792000}}) {
    SCOPED_TRACE(seconds);
    setModified(file, seconds, 5);
    const auto first = fileStamp(file);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 2u);
    setModified(file, seconds, 6);
    EXPECT_NE(fileStamp(file), first);
  }
  EXPECT_EQ(fileStamp(folder.path().string()), std::nullopt) << "a folder has none";
}

}  // namespace
}  // namespace fraktalas
