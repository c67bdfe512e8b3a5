#include "backends/chooser/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>

extern char** environ;

namespace fraktalas {
namespace {

// Enough for a path; a helper that writes more is not telling us a file name.
constexpr std::size_t maxCollected = 64 * 1024;

bool isExecutableFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

[[noreturn]] void throwErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  // Marks the descriptor as closed, so a second call does nothing instead of closing a number that
  // has been reused.
  fd = -1;
}

// Reads what the pipe holds now; at its end or on an error the pipe is closed.
void readAvailable(int& fd, std::string& into) {
  char buffer[4096];
  while (fd >= 0) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      if (into.size() < maxCollected)
        into.append(buffer, std::min<std::size_t>(got, maxCollected - into.size()));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    closeFd(fd);
  }
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe makePipe() {
  int fds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child, which gets only the copies
  // made by dup2 as 1 and 2.
  if (::pipe2(fds, O_CLOEXEC) != 0) throwErrno(errno, "cannot make a pipe");
  ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  return {fds[0], fds[1]};
}

// Signals at their defaults and none blocked, in a process group of its own: a Ctrl+C at the
// terminal reaches only the program, which then ends the child.
struct SpawnSettings {
  posix_spawnattr_t attributes{};
  posix_spawn_file_actions_t actions{};

  SpawnSettings(const Pipe& out, const Pipe& err) {
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

// The environment with CHANGES in place of the entries of their names.
std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  const auto changed = [&changes](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    return std::any_of(changes.begin(), changes.end(), [name](const std::string& change) {
      return std::string_view(change).substr(0, change.find('=')) == name;
    });
  };
  for (char** entry = environ; *entry; ++entry)
    if (!changed(*entry)) entries.emplace_back(*entry);
  entries.insert(entries.end(), changes.begin(), changes.end());
  return entries;
}

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::optional<std::string> findProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos)
    return isExecutableFile(name) ? std::optional(name) : std::nullopt;
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = folders.substr(start, end - start);
    if (!folder.empty() && isExecutableFile(folder + "/" + name)) return folder + "/" + name;
    start = end + 1;
  }
  return std::nullopt;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& changes) {
  Pipe out = makePipe();
  Pipe err;
  try {
    err = makePipe();
  } catch (...) {
    closeFd(out.read);
    closeFd(out.write);
    throw;
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = pointersTo(words);
  const std::vector<std::string> environment =
      changes.empty() ? std::vector<std::string>{} : changedEnvironment(changes);
  std::vector<char*> envp = pointersTo(environment);
  int failed = 0;
  {
    SpawnSettings settings(out, err);
    failed = posix_spawn(&pid_, program.c_str(), &settings.actions, &settings.attributes,
                         argv.data(), changes.empty() ? environ : envp.data());
  }
  closeFd(out.write);
  closeFd(err.write);
  outFd_ = out.read;
  errFd_ = err.read;
  if (failed != 0) {
    closeFd(outFd_);
    closeFd(errFd_);
    throwErrno(failed, "cannot run " + program);
  }
}

ChildProcess::~ChildProcess() {
  if (!ended_ && pid_ > 0) end();
  closeFd(outFd_);
  closeFd(errFd_);
}

// The child and its process group, which holds what it started too, are asked to end; one that
// ignores that is killed after a short while, so that the program never waits for a helper without
// end. The child itself is named too, in case it has left its group.
void ChildProcess::end() {
  const auto send = [this](int number) {
    ::kill(-pid_, number);
    ::kill(pid_, number);
  };
  send(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + endingGrace;
  while (!reaped(WNOHANG)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      send(SIGKILL);
      reaped(0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Whether waitpid with FLAGS took the child's end; an error other than EINTR means it is gone.
bool ChildProcess::reaped(int flags) {
  for (;;) {
    const pid_t got = ::waitpid(pid_, nullptr, flags);
    if (got == pid_) return true;
    if (got == 0) return false;
    if (errno != EINTR) return true;
  }
}

void ChildProcess::drain() {
  readAvailable(outFd_, output_);
  readAvailable(errFd_, errors_);
}

bool ChildProcess::poll() {
  if (ended_) return true;
  drain();
  int status = 0;
  const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
  // waitpid gives 0 while the child is still running.
  if (reaped != pid_) return false;
  ended_ = true;
  // A child ended by SIGTERM, signal 15, gives 143, as in a shell.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  drain();  // what it wrote just before it ended
  closeFd(outFd_);
  closeFd(errFd_);
  return true;
}

}  // namespace fraktalas
