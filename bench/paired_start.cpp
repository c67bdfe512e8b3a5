// Times two whole commands from outside, started in turn (A B A B ...), and prints the median
// wall time of each and the median of the pair-by-pair ratio A/B. Pairing keeps the ratio
// meaningful while the machine's speed drifts.
// Usage: paired_start RUNS 'COMMAND A' 'COMMAND B'   (each command split at spaces, no shell)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> splitWords(const std::string& command) {
  std::istringstream in(command);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Wall seconds from spawning the command to reaping it; negative when it failed.
double timeOnce(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: paired_start RUNS 'COMMAND A' 'COMMAND B'\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<std::string> a = splitWords(argv[2]);
  const std::vector<std::string> b = splitWords(argv[3]);
  if (a.empty() || b.empty()) {
    std::fprintf(stderr, "paired_start: an empty command\n");
    return 2;
  }
  std::vector<double> timesA, timesB, ratios;
  for (int run = -3; run < runs; ++run) {  // three warm-up pairs, not counted
    const double timeA = timeOnce(a);
    const double timeB = timeOnce(b);
    if (timeA < 0 || timeB < 0) {
      std::fprintf(stderr, "paired_start: %s failed\n", timeA < 0 ? argv[2] : argv[3]);
      return 1;
    }
    if (run < 0) continue;
    timesA.push_back(timeA);
    timesB.push_back(timeB);
    ratios.push_back(timeA / timeB);
  }
  std::printf("A %.3f ms\nB %.3f ms\nA/B %.3f\n", median(timesA) * 1e3, median(timesB) * 1e3,
              median(ratios));
  return 0;
}
