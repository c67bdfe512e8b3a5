// Opens the desktop's file chooser as the program will, polling it every 10 ms as a main loop
// would, and prints what came of it and how often it was polled: "chosen PATH", "cancelled" or
// "unavailable REASON", then "polls N". For the tests that drive the dialog under Xvfb.
// Usage: chooser_driver open|save FOLDER [NAME]
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "backends/chooser/fallback_chooser.hpp"

int main(int argc, char** argv) {
  using fraktalas::ChooserOutcome;
  using fraktalas::ChooserPurpose;
  if (argc < 3 || (std::string(argv[1]) != "open" && std::string(argv[1]) != "save")) {
    std::fprintf(stderr, "usage: chooser_driver open|save FOLDER [NAME]\n");
    return 2;
  }
  const auto chooser = fraktalas::makeDesktopFileChooser();
  const ChooserPurpose purpose = std::string(argv[1]) == "open" ? ChooserPurpose::open : ChooserPurpose::saveAs;
  chooser->start({purpose, argv[2], argc > 3 ? argv[3] : ""});
  long polls = 0;
  ChooserOutcome outcome;
  for (; polls < 12000; ++polls) {  // two minutes
    outcome = chooser->poll();
    if (outcome.state != ChooserOutcome::State::pending) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  switch (outcome.state) {
    case ChooserOutcome::State::chosen: std::printf("chosen %s\n", outcome.text.c_str()); break;
    case ChooserOutcome::State::cancelled: std::printf("cancelled\n"); break;
    case ChooserOutcome::State::unavailable: std::printf("unavailable %s\n", outcome.text.c_str()); break;
    default: std::printf("no answer\n"); break;
  }
  std::printf("polls %ld\n", polls);
  return 0;
}
