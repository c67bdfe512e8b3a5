// The yardstick for a headless start: a C++ program that does nothing, linked against the
// libraries that fraktalas links (libpng, zlib, the threads, libstdc++, libm) so that the dynamic
// loader brings in the same set, SDL apart.
#include <png.h>

#include <cstdio>
#include <thread>

int main() {
  // Touch each library, so that none is dropped as unneeded.
  std::thread([] {}).join();
  return png_access_version_number() == 0 ? std::puts("no libpng") : 0;
}
