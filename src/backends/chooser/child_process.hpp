// A helper program run without a shell and without waiting for it: its arguments go to it as they
// are, so no name or folder from outside can change what it does. Its input is /dev/null; its
// output and its errors are collected as it writes them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace fraktalas {

// The executable regular file NAME in the folders of PATH, or NAME itself when it holds a '/'.
std::optional<std::string> findProgram(const std::string& name);

class ChildProcess {
 public:
  static constexpr std::chrono::milliseconds endingGrace{1000};

  // Starts PROGRAM (a path) with ARGUMENTS after its name, in a process group of its own, in the
  // program's environment with the NAME=VALUE entries of CHANGES in place of their names' own.
  // Throws std::system_error when it cannot be started.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& changes = {});
  // A child still running is ended with its process group: SIGTERM, and SIGKILL after
  // endingGrace when it is still there; then it is waited for.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Takes what the child has written and, once it has ended, its exit status. Never waits; true
  // once the child has ended.
  bool poll();
  // The exit code; 128 + the signal's number when a signal ended it.
  int exitCode() const { return exitCode_; }
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

 private:
  void drain();
  void end();
  bool reaped(int flags);

  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string output_;
  std::string errors_;
};

}  // namespace fraktalas
