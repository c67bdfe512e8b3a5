#include "app/session/recovery_files.hpp"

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

Design designWith(std::int16_t iterations) {
  Design design;
  design.element = {{30, 150, 250, 250}};
  design.iterationCount = iterations;
  return design;
}

class RecoveryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
  }
  void TearDown() override {
    if (savedZone_)
      ::setenv("TZ", savedZone_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  static void useZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  int files() const { return folder_.fileCount(); }

  testing::TempFolder folder_;
  const fs::path& folder = folder_.path();
  std::optional<std::string> savedZone_;
};

// Runs far east of UTC, then one in UTC: the last is kept, and it is the one --recover opens.
TEST_F(RecoveryFiles, TheNewestIsKeptAndOpenedInAnyTimeZone) {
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
  const auto ahead = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 50);
  for (const char* name :
       {"recovery-20991231-235959.999-1.json", "recovery-20991231-235959.999-2.json",
        "recovery-20991231-235959.999-3.json", "recovery-20991231-235959.999-4.json",
        "recovery-7-20991231T235959Z.json"}) {
    writeDesignFile((folder / name).string(), designWith(1));
    fs::last_write_time(folder / name, ahead);
  }
  const fs::path kept = keepRecoveryFile(folder, {designWith(2), std::nullopt});
  EXPECT_EQ(kept.filename().string().substr(0, 12), "recovery-8-2");
  EXPECT_EQ(newestRecoveryFile(folder), kept);
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_EQ(files(), keptRecoveryFiles);
}

// A counter as long as naming makes it is read as the number it is, so the newest stays the newest
// and the oldest go first; at the longest counter the files are numbered again from 1. A longer
// counter than naming makes is no counter: the name is of another form, older than any.
TEST_F(RecoveryFiles, LongCountersKeepTheirOrder) {
  struct Case {
    const char* planted;
    std::string next;  // the counter of the first file kept after it
  } cases[] = {
      {"recovery-999999999999999-20270101T000000Z.json", "1000000000000000"},
      {"recovery-99999999999999999-20270101T000000Z.json", "100000000000000000"},
      {"recovery-999999999999999999-20270101T000000Z.json", "2"},
      {"recovery-1000000000000000000-20270101T000000Z.json", "1"},
      {"recovery-41.json", "42"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    const fs::path planted = folder / std::to_string(++run);
    fs::create_directory(planted);
    writeDesignFile((planted / c.planted).string(), designWith(1));
    const fs::path first = keepRecoveryFile(planted, {designWith(2), std::nullopt});
    EXPECT_EQ(first.filename().string().substr(0, 10 + c.next.size()), "recovery-" + c.next + "-");
    EXPECT_EQ(newestRecoveryFile(planted), first);
    for (std::int16_t i = 3; i <= 7; ++i) keepRecoveryFile(planted, {designWith(i), std::nullopt});
    EXPECT_EQ(readDesignFile(newestRecoveryFile(planted)->string()).iterationCount, 7);
    EXPECT_FALSE(fs::exists(planted / c.planted)) << "the oldest goes first";
    EXPECT_EQ(std::distance(fs::directory_iterator(planted), {}), keptRecoveryFiles);
  }
}

// The stamp is the time in UTC while its year has four digits, and none beyond.
TEST_F(RecoveryFiles, TheStampIsRightOrNone) {
  EXPECT_EQ(recoveryStamp(0), "19700101T000000Z");
  EXPECT_EQ(recoveryStamp(253402300799), "99991231T235959Z");
  EXPECT_EQ(recoveryStamp(253402300800), "");
  EXPECT_EQ(recoveryStamp(-1), "19691231T235959Z");
  EXPECT_EQ(recoveryStamp(-62167219200), "") << "the year 0";
  const std::string before = recoveryStamp(std::time(nullptr));
  const std::string name = keepRecoveryFile(folder, {designWith(1), std::nullopt}).filename();
  const std::string after = recoveryStamp(std::time(nullptr));
  EXPECT_TRUE(name == "recovery-1-" + before + ".json" || name == "recovery-1-" + after + ".json")
      << name;
}

TEST_F(RecoveryFiles, AFolderThatIsADanglingLinkIsNamedAsSuch) {
  fs::create_symlink(folder / "gone", folder / "state");
  try {
    keepRecoveryFile(folder / "state", {designWith(1), std::nullopt});
    ADD_FAILURE() << "no exception";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot write " + (folder / "state").string() +
                                             ": it is a link to " + (folder / "gone").string() +
                                             ", which does not exist");
  }
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

}  // namespace
}  // namespace fraktalas
