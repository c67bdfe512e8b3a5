// Cost of the calls that sit in inner loops: keepAlive in long computations, and one headless
// poll (mouse reading plus key reading) as the waiting loops make them.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_backend.hpp"
#include "platform/services.hpp"

namespace fraktalas {
namespace {

void keepAliveCall(benchmark::State& state) {
  Screen screen;
  HeadlessBackend backend(parseScript("", "bench"));
  Services services(screen, backend);
  for (auto _ : state) services.keepAlive();
}
BENCHMARK(keepAliveCall);

void headlessPollPair(benchmark::State& state) {
  Screen screen;
  HeadlessBackend backend(parseScript("wait 1000000000", "bench"));
  Services services(screen, backend);
  float b = 0, x = 0, y = 0;
  for (auto _ : state) {
    services.mouseStatus(b, x, y);
    benchmark::DoNotOptimize(services.readKey());
  }
}
BENCHMARK(headlessPollPair);

}  // namespace
}  // namespace fraktalas
