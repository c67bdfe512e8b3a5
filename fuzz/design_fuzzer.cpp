// The design-file reader on any bytes: a file is either refused with a clean message that names
// the file, or the design it gives is in range (at most 50 vectors each, finite coordinates within
// -32767..32767, no vector of zero length) and reads back the same, bit for bit, from the text the
// writer makes of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/design_file.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace fraktalas;

constexpr const char* name = "fuzz.json";

bool inRange(float value) {
  return std::isfinite(value) && std::fabs(value) <= maxDesignCoordinate;
}

void checkVectors(const std::vector<VectorRec>& vectors) {
  FUZZ_CHECK(vectors.size() <= static_cast<std::size_t>(maxDesignVectors));
  for (const VectorRec& v : vectors) {
    FUZZ_CHECK(inRange(v.x1) && inRange(v.y1) && inRange(v.x2) && inRange(v.y2));
    FUZZ_CHECK(v.x1 != v.x2 || v.y1 != v.y2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Design design;
  try {
    design = designFromJson(text, name);
  } catch (const DesignFileError& error) {
    const std::string message = error.what();
    FUZZ_CHECK(fuzz::cleanMessage(message));
    FUZZ_CHECK(message.rfind(std::string(name) + ": ", 0) == 0);
    return 0;
  }
  checkVectors(design.element);
  checkVectors(design.contour);
  FUZZ_CHECK(designFromJson(designToJson(design), name) == design);
  return 0;
}
