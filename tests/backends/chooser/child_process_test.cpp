/*
 * Runs real programs through ChildProcess and checks what the caller gets back: output, errors,
 * exit code, environment, and what is left of the process once the object is dropped. A test
 * constructs the child, polls it until it ends, and then reads the results. The destructor tests
 * leave the child running at the end of an inner block and look for its process afterwards.
 * findProgram is tested apart, against a PATH made for it.
 */
#include "backends/chooser/child_process.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/environment_guard.hpp"
#include "support/temp_folder.hpp"
#include "support/wait_for.hpp"

namespace fraktalas {
namespace {

void runToEnd(ChildProcess& child) {
  ASSERT_TRUE(testing::waitFor([&] { return child.poll(); })) << "the child did not end";
}

TEST(ChildProcess, HandsEveryArgumentOverAsItIs) {
  // printf repeats its format for each remaining argument, so the bars show where one argument
  // ends. A shell in between would have run $(touch x) and expanded the star.
  ChildProcess child("/usr/bin/printf", {"%s|", "a b", "$(touch x)", "; rm -rf .", "*", "-n"});
  runToEnd(child);
  EXPECT_EQ(child.exitCode(), 0);
  EXPECT_EQ(child.output(), "a b|$(touch x)|; rm -rf .|*|-n|");
}

TEST(ChildProcess, KeepsTheExitCodeAndTheErrors) {
  ChildProcess child("/bin/ls", {"/no/such/folder/anywhere"});
  runToEnd(child);
  EXPECT_EQ(child.exitCode(), 2);
  EXPECT_EQ(child.output(), "");
  EXPECT_NE(child.errors().find("/no/such/folder/anywhere"), std::string::npos) << child.errors();
}

TEST(ChildProcess, RunsInTheEnvironmentWithTheChangesGiven) {
  testing::EnvironmentGuard environment;
  environment.set("FRAKTALAS_KEPT", "kept");
  environment.set("FRAKTALAS_CHANGED", "old");
  // Only the first = parts name from value, so FRAKTALAS_ADDED must arrive as a=b.
  ChildProcess child("/usr/bin/env", {}, {"FRAKTALAS_CHANGED=new", "FRAKTALAS_ADDED=a=b"});
  runToEnd(child);
  const std::string& shown = child.output();
  for (const std::string entry :
       {"FRAKTALAS_KEPT=kept\n", "FRAKTALAS_CHANGED=new\n", "FRAKTALAS_ADDED=a=b\n"})
    EXPECT_NE(shown.find(entry), std::string::npos) << entry;
  EXPECT_EQ(shown.find("FRAKTALAS_CHANGED=old"), std::string::npos);
}

TEST(ChildProcess, AProgramThatCannotRunIsAnError) {
  EXPECT_THROW(ChildProcess("/no/such/program", {}), std::system_error);
}

// A child still running when it is dropped is ended, not waited for to its own end, and reaped:
// its process is gone.
TEST(ChildProcess, EndsAChildStillRunning) {
  testing::TempFolder folder;
  const std::string pidFile = folder.file("pid");
  pid_t pid = 0;
  {
    // The shell writes its number to another name and renames it, so pidFile is complete as soon
    // as it exists. exec keeps the process number, so it is then that of sleep.
    ChildProcess child("/bin/sh", {"-c", "echo $$ >" + pidFile + ".new && mv " + pidFile + ".new " +
                                             pidFile + " && exec sleep 100000"});
    ASSERT_TRUE(testing::waitFor([&] { return std::filesystem::exists(pidFile); }))
        << "the child did not start in 10 s";
    pid = std::stoi(testing::fileContents(pidFile));
    ASSERT_EQ(::kill(pid, 0), 0) << "the child is not running";
  }
  errno = 0;
  // Signal 0 only asks whether the process exists. An ended but unreaped child would still be
  // found, so ESRCH proves the reaping too.
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH) << "the child's process is still there";
}

// Gone, or ended and not yet reaped by whoever takes orphans.
bool ended(pid_t pid) {
  const std::string stat = testing::fileContents("/proc/" + std::to_string(pid) + "/stat");
  // The program name stands in parentheses and may hold a bracket itself, so the last one is
  // sought; the state letter follows it.
  const std::size_t state = stat.rfind(") ");
  return state == std::string::npos || stat.compare(state + 2, 1, "Z") == 0;
}

// A helper that ignores SIGTERM, and what it started, are killed after a short while, not waited
// for without end: the destructor returns, and both processes are gone.
TEST(ChildProcess, KillsAChildThatIgnoresTheEndingSignal) {
  pid_t shell = 0;
  pid_t started = 0;
  {
    // An ignored signal stays ignored in programs the shell starts, so sleep withstands SIGTERM as
    // well.
    ChildProcess child("/bin/sh",
                       {"-c", "trap '' TERM; sleep 100000 & echo $$ $!; while :; do wait; done"});
    testing::waitFor([&] { return child.output().ends_with('\n') || child.poll(); });
    ASSERT_EQ(std::sscanf(child.output().c_str(), "%d %d", &shell, &started), 2) << child.output();
  }
  EXPECT_TRUE(ended(shell));
  // The destructor can reap only its own child; sleep is an orphan by now, so its end is waited
  // for.
  EXPECT_TRUE(testing::waitFor([&] { return ended(started); }));
}

TEST(FindProgram, LooksInTheFoldersOfThePath) {
  testing::TempFolder folder;
  testing::writeText(folder.file("tool"), "#!/bin/sh\n");
  ::chmod(folder.file("tool").c_str(), 0755);
  testing::writeText(folder.file("plain"), "#!/bin/sh\n");
  std::filesystem::create_directory(folder.file("dir"));
  testing::EnvironmentGuard environment;
  environment.set("PATH", "/no/such/folder::" + folder.path().string());
  EXPECT_EQ(findProgram("tool"), folder.file("tool"));
  EXPECT_EQ(findProgram(folder.file("tool")), folder.file("tool"));
  // In turn: a file without the execute bit, a folder, an absent name, an empty name and an absent
  // full path.
  for (const std::string name : {"plain", "dir", "missing", "", "/no/such/program"}) {
    EXPECT_EQ(findProgram(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace fraktalas
