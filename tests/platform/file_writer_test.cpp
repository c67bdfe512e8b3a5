/*
 * Exercises writing a file as a whole: the bytes are produced into a temporary file, and the
 * target's name shows them only once they are complete. Replacing an existing file and creating
 * one under a free name are separate calls; the first refuses by an exception, the second reports
 * a taken name by returning false. Many failure cases keep an old file at hand and compare its
 * contents afterwards, and the count of names in the folder gives away a leftover temporary file.
 * The last cases run with both kinds of temporary file and use child processes for signals and
 * races.
 */
#include "platform/file_writer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/temporary_file.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) { return testing::fileContents(path.string()); }

class FileWriter : public ::testing::Test {
 protected:
  // Links count as well as files: the case with a looping link and a second hard link expects 4
  // names.
  int filesInFolder() const { return folder.fileCount(); }

  testing::TempFolder folder;
  // Declared after folder because members are initialised in that order and this one calls
  // folder.path().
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

// A producer whose stream took no more (a drawing library's callback) is the write's failure, told
// with the file's name and the reason, whether the file is replaced or new.
TEST_F(FileWriter, AStreamThatTakesNoMoreIsTheWritesFailureWithItsReason) {
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  const auto full = [](std::FILE*) { throw StreamWriteError(ENOSPC); };
  for (const bool replacing : {true, false}) {
    const fs::path path = replacing ? target : folder_ / "new.txt";
    try {
      if (replacing)
        writeFileWhole(path.string(), full);
      else
        createFileWhole(path.string(), full);
      ADD_FAILURE() << path << " written";
    } catch (const FileWriteError& error) {
      EXPECT_STREQ(error.what(),
                   ("cannot write " + path.string() + ": No space left on device").c_str());
    }
  }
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
      EXPECT_NE(std::string(e.what()).find("cannot write " + c.path), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(fs::exists("/dev/null"));
}

TEST_F(FileWriter, AReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  // Creating or renaming a file needs write permission on the folder, so the write must fail here
  // although a.txt itself is still writable; falling back to overwriting it in place would lose
  // the old contents.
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
  // Mode 0640 differs from the 0644 a new file gets under the usual umask 022 and from a private
  // 0600, so a replacement that kept its own mode would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  writeFileWhole(target, "new");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A plain rename over these could succeed, so the refusals must come from checks made before it.
// Rename needs no write permission on the file, would cut linked.txt loose from its other name,
// and would put a file in place of the looping link.
TEST_F(FileWriter, RefusesTargetsThatAReplacementWouldWrong) {
  const fs::path readOnly = folder_ / "read-only.txt";
  const fs::path linked = folder_ / "linked.txt";
  const fs::path loop = folder_ / "loop.txt";
  writeFileWhole(readOnly, "old");
  // The case also runs as root, whom the mode does not stop, so the refusal has to look at the
  // permission bits.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  writeFileWhole(linked, "old");
  fs::create_hard_link(linked, folder_ / "other-name.txt");
  fs::create_symlink("loop.txt", loop);
  struct Case {
    fs::path path;
    std::string reason;
  };
  const Case cases[] = {
      {readOnly, "it is read-only"},
      {linked, "it has 2 names (hard links)"},
      {loop, "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    try {
      writeFileWhole(c.path, "new");
      ADD_FAILURE() << c.path << ": no exception";
    } catch (const FileWriteError& e) {
      EXPECT_NE(std::string(e.what()).find("cannot write " + c.path.string() + ": " + c.reason),
                std::string::npos)
          << e.what();
    }
  }
  EXPECT_EQ(contents(readOnly), "old");
  EXPECT_EQ(contents(folder_ / "other-name.txt"), "old");
  EXPECT_TRUE(fs::is_symlink(loop));
  EXPECT_EQ(filesInFolder(), 4);
}

TEST_F(FileWriter, KeepsTheOwnerOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const fs::path target = folder_ / "theirs.txt";
  writeFileWhole(target, "old");
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  writeFileWhole(target, "new");
  struct stat status {};
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(status.st_gid, 65534u);
  // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(contents(target), "new");
}

// The temporary file without a name, and the hidden named one where the file system has no
// O_TMPFILE.
class TemporaryFiles : public FileWriter, public ::testing::WithParamInterface<bool> {
 protected:
  // The switch is static and outlives the test, so TearDown sets it back to false for whatever
  // test runs next.
  void SetUp() override { TemporaryFile::useNamedFiles(GetParam()); }
  void TearDown() override { TemporaryFile::useNamedFiles(false); }

  // Runs the write in a child that the signal ends while the bytes are being produced.
  void writeEndedBy(int signal, const fs::path& target) {
    // The child is a copy of the whole test program. If the signal does not end it, _exit leaves
    // without running destructors or exit handlers of that copy, and the parent sees a normal exit
    // and fails the check.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      writeFileWhole(target, [&](std::FILE* out) {
        std::fputs("half", out);
        // Empties the stdio buffer, so the signal finds bytes already in the temporary file.
        std::fflush(out);
        ::kill(::getpid(), signal);
      });
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
  }
};

INSTANTIATE_TEST_SUITE_P(Unnamed, TemporaryFiles, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Named, TemporaryFiles, ::testing::Values(true));

TEST_P(TemporaryFiles, HaveNoNameWhereTheFileSystemAllowsIt) {
  const fs::path target = folder_ / "a.txt";
  int whileWriting = -1;
  writeFileWhole(target, [&](std::FILE* out) {
    whileWriting = filesInFolder();
    std::fputs("new", out);
  });
  // The target has no name yet while its bytes are produced, so a count of 1 is the temporary
  // file's name alone.
  EXPECT_EQ(whileWriting, GetParam() ? 1 : 0);
  EXPECT_EQ(contents(target), "new");
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_P(TemporaryFiles, ASignalThatEndsTheProcessLeavesTheOldFileAndNothingElse) {
  const fs::path target = folder_ / "a.txt";
  writeFileWhole(target, "old");
  // These can be caught, so a named file can still be removed on the way out; the process must
  // nevertheless end by the same signal, which writeEndedBy checks.
  std::vector<int> signals{SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE};
  if (!GetParam())
    signals.push_back(SIGKILL);  // only a file without a name survives kill -9 cleanly
  for (int signal : signals) {
    writeEndedBy(signal, target);
    EXPECT_EQ(contents(target), "old") << "signal " << signal;
    EXPECT_EQ(filesInFolder(), 1) << "signal " << signal;
  }
}

TEST_P(TemporaryFiles, ANewFileTakesOnlyAFreeName) {
  const fs::path taken = folder_ / "taken.txt";
  const fs::path dangling = folder_ / "dangling.txt";
  writeFileWhole(taken, "old");
  // A check that follows links would call this name free, and creating a file through it would
  // make nowhere.txt.
  fs::create_symlink("nowhere.txt", dangling);
  EXPECT_TRUE(createFileWhole((folder_ / "new.txt").string(), "new"));
  EXPECT_FALSE(createFileWhole(taken.string(), "x"));
  EXPECT_FALSE(createFileWhole(dangling.string(), "x"));
  EXPECT_EQ(contents(folder_ / "new.txt"), "new");
  EXPECT_EQ(contents(taken), "old");
  EXPECT_FALSE(fs::exists(folder_ / "nowhere.txt"));
  EXPECT_EQ(filesInFolder(), 3);
}

TEST_P(TemporaryFiles, OfManyProcessesCreatingOneNameExactlyOneGetsIt) {
  const fs::path target = folder_ / "one.txt";
  constexpr int processes = 16;
  std::vector<pid_t> children;
  for (int i = 0; i < processes; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The exit status carries the answer to the parent: 0 for created, 1 for a name already taken.
    if (child == 0) ::_exit(createFileWhole(target.string(), std::to_string(i)) ? 0 : 1);
    children.push_back(child);
  }
  int created = 0;
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    created += WEXITSTATUS(status) == 0;
  }
  EXPECT_EQ(created, 1);
  EXPECT_EQ(filesInFolder(), 1);
}

}  // namespace
}  // namespace fraktalas
