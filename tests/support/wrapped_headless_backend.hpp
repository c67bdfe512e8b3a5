// The headless back end with room for a hook: forwards everything to the HeadlessBackend inside,
// so that a test overrides only what it watches or changes.
#pragma once

#include <string>
#include <utility>

#include "backends/headless/headless_backend.hpp"
#include "backends/script/script.hpp"
#include "platform/backend.hpp"

namespace fraktalas::testing {

class WrappedHeadlessBackend : public Backend {
 public:
  WrappedHeadlessBackend(Script script, double clock = HeadlessBackend::defaultStartSeconds)
      : inner_(std::move(script), clock) {}

  void pump(PollKind kind, bool pointerShown) override { inner_.pump(kind, pointerShown); }
  PointerState pointer() const override { return inner_.pointer(); }
  std::string takeKey() override { return inner_.takeKey(); }
  bool takeBreakRequest() override { return inner_.takeBreakRequest(); }
  double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }
  void presentNow(bool pointerShown) override { inner_.presentNow(pointerShown); }
  void sleepFor(double seconds) override { inner_.sleepFor(seconds); }

 protected:
  HeadlessBackend inner_;
};

}  // namespace fraktalas::testing
