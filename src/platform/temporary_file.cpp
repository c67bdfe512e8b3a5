/*
 * Builds a file out of sight in the given folder and gives it the target's name when its contents
 * are ready. It starts without a name where the system allows that, and under a hidden name
 * otherwise. After writing, finish sets owner and mode and syncs the data; then replace puts the
 * file over the target, or create refuses a name that is taken. While a hidden name is guarded,
 * signal handlers stand ready to remove it, sharing one name buffer for the process.
 */
#include "platform/temporary_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/file_writer.hpp"

namespace fraktalas {
namespace {

bool namedFilesOnly = false;

// The hidden file's name, for a handler of a signal that would end the process while it exists.
constexpr std::array<int, 5> endingSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};
// A plain array, as a handler could interrupt a std::string in the middle of a change.
char guardedName[4096];
volatile std::sig_atomic_t nameGuarded = 0;
std::array<struct sigaction, endingSignals.size()> previousActions{};
std::array<bool, endingSignals.size()> replaced{};
bool guarding = false;

extern "C" void removeAndEnd(int signal) {
  if (nameGuarded) ::unlink(guardedName);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

sigset_t endingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : endingSignals) sigaddset(&set, signal);
  return set;
}

// Holds the ending signals back while a name comes or goes, so that none falls between the two.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t set = endingSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &before_);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  // Restores the earlier mask instead of unblocking, so signals that the caller had blocked stay
  // blocked.
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

void guardSignals() {
  if (guarding) return;
  guarding = true;
  for (std::size_t i = 0; i < endingSignals.size(); ++i) {
    ::sigaction(endingSignals[i], nullptr, &previousActions[i]);
    // Only a signal at its default action is taken over; one that is ignored or has a handler
    // keeps its action.
    replaced[i] =
        !(previousActions[i].sa_flags & SA_SIGINFO) && previousActions[i].sa_handler == SIG_DFL;
    if (!replaced[i]) continue;
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    action.sa_mask = endingSet();
    ::sigaction(endingSignals[i], &action, nullptr);
  }
}

// Called with the signals held.
void guardName(const std::string& name) {
  guardSignals();
  // 4095 bytes fit beside the terminating zero; for a longer name nameGuarded is not set here.
  if (name.size() >= sizeof guardedName) return;
  std::memcpy(guardedName, name.c_str(), name.size() + 1);
  nameGuarded = 1;
}

void releaseName() {
  nameGuarded = 0;
  if (!guarding) return;
  guarding = false;
  for (std::size_t i = 0; i < endingSignals.size(); ++i)
    if (replaced[i]) ::sigaction(endingSignals[i], &previousActions[i], nullptr);
}

// A file without a name can be given one through /proc.
bool unnamedFilesLinkable() { return !namedFilesOnly && ::access("/proc/self/fd", X_OK) == 0; }

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

char randomLetter() {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::minstd_rand random(std::random_device{}());
  // The array holds 62 characters and a terminating zero, so sizeof is 63 and the last index,
  // included in the range, is 61.
  return letters[std::uniform_int_distribution<std::size_t>(0, sizeof letters - 2)(random)];
}

}  // namespace

void TemporaryFile::useNamedFiles(bool named) { namedFilesOnly = named; }

TemporaryFile::TemporaryFile(const std::string& path, const std::filesystem::path& folder,
                             const std::string& targetName)
    : path_(path), folder_(folder), targetName_(targetName) {
  int fd = -1;
  if (unnamedFilesLinkable()) {
    fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    unnamed_ = fd >= 0;
    // These errors can mean that the kernel or file system has no unnamed files, so the hidden
    // name is tried; any other is reported at once.
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      failWithErrno(path_, errno);
  }
  if (fd < 0) {
    std::string name = (folder_ / ("." + targetName_ + ".XXXXXX")).string();
    const SignalsHeld held;
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) failWithErrno(path_, errno);
    guardName(name);
    name_ = name;
  }
  stream_ = ::fdopen(fd, "wb");
  if (stream_ == nullptr) {
    const int error = errno;
    ::close(fd);
    // No destructor runs when a constructor throws, so the hidden name is removed here. The error
    // was saved first, as these calls may change errno.
    close();
    failWithErrno(path_, error);
  }
}

TemporaryFile::~TemporaryFile() { close(); }

void TemporaryFile::close() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!name_.empty()) {
    const SignalsHeld held;
    ::unlink(name_.c_str());
    name_.clear();
    releaseName();
  }
}

void TemporaryFile::finish(const FileOwnership& ownership) {
  // ferror also remembers an earlier failed write, for which errno may be 0 by now; EIO is
  // reported then.
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) failWithErrno(path_, errno ? errno : EIO);
  const int fd = ::fileno(stream_);
  // Only root may give a file away; anyone may give it a group of their own.
  if (ownership.owner && ::fchown(fd, ownership.owner->first, ownership.owner->second) != 0) {
    (void)::fchown(fd, static_cast<uid_t>(-1), ownership.owner->second);
  }
  // The mode comes after the owner, as fchown can clear set-user-ID bits. The sync comes before
  // the file takes its final name, so that a crash does not leave that name on unwritten data.
  if (::fchmod(fd, ownership.mode) != 0 || ::fsync(fd) != 0) failWithErrno(path_, errno);
}

std::string TemporaryFile::hiddenName() const {
  std::string name = "." + targetName_ + ".";
  for (int i = 0; i < 6; ++i) name += randomLetter();
  return (folder_ / name).string();
}

// Gives the unnamed file a name: 0, or the error (EEXIST where the name is taken).
int TemporaryFile::linkUnder(const std::string& name) {
  // Linking through /proc and following the link needs no privilege, unlike linking the descriptor
  // itself with AT_EMPTY_PATH.
  const std::string source = procPath(::fileno(stream_));
  return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                            : errno;
}

void TemporaryFile::closeStream() {
  const int closed = std::fclose(stream_);
  // Cleared before a failure is thrown, so that close does not close the stream twice.
  stream_ = nullptr;
  if (closed != 0) failWithErrno(path_, errno);
}

void TemporaryFile::replace(const std::filesystem::path& target) {
  // A link cannot replace an existing file, so an unnamed one first gets a hidden name for rename
  // to move over the target. A taken hidden name leads to another random one.
  while (unnamed_ && name_.empty()) {
    const std::string name = hiddenName();
    const SignalsHeld held;
    const int error = linkUnder(name);
    if (error == 0) {
      guardName(name);
      name_ = name;
    } else if (error != EEXIST) {
      failWithErrno(path_, error);
    }
  }
  closeStream();
  const SignalsHeld held;
  if (::rename(name_.c_str(), target.c_str()) != 0) failWithErrno(path_, errno);
  // The hidden name is gone now, and an empty name_ tells close to unlink nothing. After a failed
  // rename it stays set, so close removes the file.
  name_.clear();
  releaseName();
}

int TemporaryFile::renameIfFree(const std::filesystem::path& target) {
  struct stat existing {};
  // rename would overwrite an existing target, hence the look first; lstat sees a link itself,
  // even one that leads nowhere.
  if (::lstat(target.c_str(), &existing) == 0) return EEXIST;
  const SignalsHeld held;
  if (::rename(name_.c_str(), target.c_str()) != 0) return errno;
  name_.clear();
  releaseName();
  return 0;
}

bool TemporaryFile::create(const std::filesystem::path& target) {
  // Either link fails where the name is taken, whatever has it (a dangling link too).
  int error = 0;
  if (unnamed_) {
    error = linkUnder(target.string());
  } else {
    closeStream();
    if (::link(name_.c_str(), target.c_str()) != 0) error = errno;
    // A file system without hard links (the page's) gets the look and the rename, one after the
    // other.
    if (error == EPERM || error == EMLINK || error == ENOSYS || error == EOPNOTSUPP)
      error = renameIfFree(target);
  }
  if (error == EEXIST) return false;
  if (error != 0) failWithErrno(path_, error);
  // Still open only in the unnamed case, where linking needed the descriptor. A named file made by
  // link keeps its hidden name as a second link until close.
  if (stream_ != nullptr) closeStream();
  return true;
}

}  // namespace fraktalas
