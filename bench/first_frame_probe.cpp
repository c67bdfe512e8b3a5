// Preloaded (LD_PRELOAD) into a program that draws into SDL2's window surface: it ends the process
// with exit code 0 right after the first frame that is not all black has reached the display, so
// that the wall time of the run is the time to its first picture. With FIRST_FRAME_LOG set it
// ends nothing and writes every frame to stderr instead: the milliseconds since the program
// started, how many rectangles, and whether the window was all black.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const auto started = std::chrono::steady_clock::now();

template <typename Function>
Function* sdlFunction(const char* name) {
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  void* found = sdl ? dlsym(sdl, name) : dlsym(RTLD_NEXT, name);
  if (!found) {
    std::fprintf(stderr, "first_frame_probe: no %s in SDL2\n", name);
    std::_Exit(3);
  }
  return reinterpret_cast<Function*>(found);
}

bool allBlack(SDL_Window* window) {
  SDL_Surface* surface = sdlFunction<SDL_Surface*(SDL_Window*)>("SDL_GetWindowSurface")(window);
  if (!surface || !surface->pixels) return true;
  const int bytes = surface->format->BytesPerPixel;
  const std::uint32_t colour = ~surface->format->Amask;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t pixel = 0;
      for (int b = 0; b < bytes; ++b) pixel |= std::uint32_t{row[x * bytes + b]} << (8 * b);
      if (pixel & colour) return false;
    }
  }
  return true;
}

void shown(SDL_Window* window, int rectangles) {
  const bool black = allBlack(window);
  if (std::getenv("FIRST_FRAME_LOG")) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    static int frames = 0;
    std::fprintf(stderr, "frame %d at %.2f ms: %d rectangles, %s\n", frames, ms, rectangles,
                 black ? "black" : "picture");
    if (const char* folder = std::getenv("FIRST_FRAME_DUMP")) {
      const std::string path = std::string(folder) + "/frame" + std::to_string(frames) + ".bmp";
      SDL_SaveBMP(sdlFunction<SDL_Surface*(SDL_Window*)>("SDL_GetWindowSurface")(window),
                  path.c_str());
    }
    ++frames;
    return;
  }
  if (!black) _exit(0);
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto* real = sdlFunction<int(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  shown(window, -1);
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto* real =
      sdlFunction<int(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  shown(window, count);
  return result;
}
