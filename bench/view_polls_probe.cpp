// Preloaded (LD_PRELOAD) into the program in its SDL2 window (bench/view-polls): counts its polls,
// the calls of SDL_PollEvent that find no event left, one for each time a wait loop of the
// program asks the window for news, and appends "SECONDS COUNT" (the time of day, the polls so
// far) to the file VIEW_POLLS_LOG about every tenth of a second.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using PollEvent = int(SDL_Event*);

PollEvent* realPollEvent() {
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  void* found = sdl ? dlsym(sdl, "SDL_PollEvent") : dlsym(RTLD_NEXT, "SDL_PollEvent");
  if (!found) {
    std::fprintf(stderr, "view_polls_probe: no SDL_PollEvent in SDL2\n");
    std::_Exit(3);
  }
  return reinterpret_cast<PollEvent*>(found);
}

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
  static PollEvent* real = realPollEvent();
  static long polls = 0;
  static double written = 0;
  static std::FILE* log = [] {
    const char* path = std::getenv("VIEW_POLLS_LOG");
    return path ? std::fopen(path, "a") : nullptr;
  }();
  const int result = real(event);
  if (result == 0 && event) {
    ++polls;
    const double now = secondsNow();
    if (log && now - written >= 0.1) {
      std::fprintf(log, "%.3f %ld\n", now, polls);
      std::fflush(log);
      written = now;
    }
  }
  return result;
}
