/*
 * Checks that the recovery file written last is kept and found as the newest, whatever the time
 * zone or the other files' dates say, and that a folder which is a broken link is named in the
 * error. Tests write small designs into a temporary folder, then compare the path returned by the
 * write with the one found afterwards. The fixture restores TZ, which the whole process shares.
 */
#include "app/recovery_files.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "files/design_file.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

// The iteration count serves as a mark: reading it back tells which of several saved designs a
// file holds.
Design designWith(std::int16_t iterations) {
  Design design;
  design.element = {{30, 150, 250, 250}};
  design.iterationCount = iterations;
  return design;
}

class RecoveryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    // An unset TZ leaves savedZone_ empty, so that TearDown unsets it again instead of setting it
    // to "".
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
  }
  void TearDown() override {
    if (savedZone_) ::setenv("TZ", savedZone_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  static void useZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  int files() const { return folder_.fileCount(); }

  testing::TempFolder folder_;
  // Must stay declared after folder_, since members are initialized in the order of their
  // declaration.
  const fs::path& folder = folder_.path();
  std::optional<std::string> savedZone_;
};

// Runs far east of UTC, then one in UTC: the last is kept, and it is the one --recover opens.
TEST_F(RecoveryFiles, TheNewestIsKeptAndOpenedInAnyTimeZone) {
  // POSIX zone strings count westwards, so "XXX-14" is 14 hours ahead of UTC. The first five saves
  // thus have a later local time than the sixth, and an order by local time would put the sixth
  // before them.
  useZone("XXX-14");
  for (std::int16_t i = 1; i <= 5; ++i) keepRecoveryFile(folder, {designWith(i), std::nullopt});
  useZone("UTC");
  const fs::path kept = keepRecoveryFile(folder, {designWith(6), std::nullopt});
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_EQ(newestRecoveryFile(folder), kept);
  EXPECT_EQ(readDesignFile(kept.string()).iterationCount, 6);
  EXPECT_EQ(files(), keptRecoveryFiles);
}

TEST_F(RecoveryFiles, FilesFromAClockThatRanAheadDoNotHideTheNewOne) {
  // 24 * 365 * 50 = 438000 hours, about fifty years ahead, so these files stay newer than the new
  // one by modification time as well as by the date in their names.
  const auto ahead = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 50);
  for (const char* name : {"recovery-20991231-235959.999-1.json", "recovery-20991231-235959.999-2.json",
                           "recovery-20991231-235959.999-3.json", "recovery-20991231-235959.999-4.json",
                           "recovery-7-20991231T235959Z.json"}) {
    writeDesignFile((folder / name).string(), designWith(1));
    fs::last_write_time(folder / name, ahead);
  }
  const fs::path kept = keepRecoveryFile(folder, {designWith(2), std::nullopt});
  // The highest number in the folder is 7, so the new file gets 8. The long dates in the first
  // four names do not count as such numbers. The twelfth character is just the first digit of what
  // follows the number.
  EXPECT_EQ(kept.filename().string().substr(0, 12), "recovery-8-2");
  EXPECT_EQ(newestRecoveryFile(folder), kept);
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_EQ(files(), keptRecoveryFiles);
}

TEST_F(RecoveryFiles, AFolderThatIsADanglingLinkIsNamedAsSuch) {
  fs::create_symlink(folder / "gone", folder / "state");
  try {
    keepRecoveryFile(folder / "state", {designWith(1), std::nullopt});
    // Unlike FAIL, this does not leave the test, so the check after the try block still runs.
    ADD_FAILURE() << "no exception";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot write " + (folder / "state").string() + ": it is a link to " +
                                             (folder / "gone").string() + ", which does not exist");
  }
  // The refused save must not have created the link's target either.
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

}  // namespace
}  // namespace fraktalas
