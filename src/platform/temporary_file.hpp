// The file that writeFileWhole fills before it takes the target's name. Where the file system has
// O_TMPFILE it has no name at all until it is whole, so nothing is left behind whatever ends the
// process (kill -9 too); elsewhere it is a hidden file beside the target (".NAME.XXXXXX"), removed
// when the writer unwinds and, while it exists, by a handler of SIGHUP, SIGINT, SIGQUIT, SIGTERM and
// SIGPIPE wherever those would otherwise end the process.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace fraktalas {

// Owner and permissions for the finished file.
struct FileOwnership {
  mode_t mode = 0;
  std::optional<std::pair<uid_t, gid_t>> owner;  // those of the file it replaces, if any
};

class TemporaryFile {
 public:
  // path names the target in messages; the file is made in folder. Throws FileWriteError.
  TemporaryFile(const std::string& path, const std::filesystem::path& folder, const std::string& targetName);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  std::FILE* stream() { return stream_; }

  // Flushes and syncs the contents with the owner and mode (each where the process may set it).
  void finish(const FileOwnership& ownership);
  // Then either takes the target's name, replacing what is there,
  void replace(const std::filesystem::path& target);
  // or takes it only when nothing has it: false when something does, and nothing is written.
  bool create(const std::filesystem::path& target);

  // For tests: the hidden named file even where O_TMPFILE works.
  static void useNamedFiles(bool named);

 private:
  int linkUnder(const std::string& name);
  int renameIfFree(const std::filesystem::path& target);
  std::string hiddenName() const;
  void closeStream();
  void close();

  std::string path_;
  std::filesystem::path folder_;
  std::string targetName_;
  std::string name_;  // the hidden file's name while it has one
  std::FILE* stream_ = nullptr;
  bool unnamed_ = false;
};

}  // namespace fraktalas
