#include "platform/file_writer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) { return testing::fileContents(path.string()); }

class FileWriter : public ::testing::Test {
 protected:
  int filesInFolder() const { return folder.fileCount(); }

  testing::TempFolder folder;
  const fs::path& folder_ = folder.path();
};

TEST_F(FileWriter, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  writeFileWhole(target, "new contents");
  EXPECT_EQ(contents(target), "new contents");
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(FileWriter, AFailingProducerLeavesTheOldFileUntouched) {
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  EXPECT_THROW(writeFileWhole(target,
                              [](std::FILE* out) {
                                std::fputs("half", out);
                                throw FileWriteError("producer failed");
                              }),
               FileWriteError);
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(FileWriter, RefusesWhatCannotBeReplacedAndNamesThePath) {
  fs::create_directories(folder_ / "sub");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {(folder_ / "missing" / "a.txt").string(), "No such file or directory"},
      {(folder_ / "sub").string(), "it is a folder"},
      {"/dev/null", "not a regular file"},
      {"", "no file name"},
  };
  for (const Case& c : cases) {
    try {
      writeFileWhole(c.path, "x");
      ADD_FAILURE() << c.path << ": no exception";
    } catch (const FileWriteError& e) {
      EXPECT_NE(std::string(e.what()).find("cannot write " + c.path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(fs::exists("/dev/null"));
}

TEST_F(FileWriter, AReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_THROW(writeFileWhole(target, "new"), FileWriteError);
  EXPECT_EQ(contents(target), "old");
}

TEST_F(FileWriter, ALinkIsFollowedAndKept) {
  const fs::path real = folder_ / "real.txt";
  const fs::path link = folder_ / "link.txt";
  writeFileWhole(real, "old");
  fs::create_symlink("real.txt", link);
  writeFileWhole(link, "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(real), "new");
}

TEST_F(FileWriter, KeepsThePermissionsOfTheFileItReplaces) {
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  writeFileWhole(target, "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace fraktalas
