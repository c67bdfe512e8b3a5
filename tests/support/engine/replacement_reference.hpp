// The replacement done in full, for tests and benchmarks to hold the fast path against: every
// product of every pass is computed and written, those past the limit all into slot 5094. It
// leaves the same nextContour and workContour (slots 1 to finalCount), counts and overflowFlag as
// computeReplacement.
#pragma once

#include <cstdint>

#include "core/program.hpp"
#include "engine/private/replacement.hpp"

namespace fraktalas::testing {

ReplacementResult computeReplacementReference(Program& program, std::int16_t elementCount,
                                              std::int16_t iterationCount);

}  // namespace fraktalas::testing
