// Program-wide buffers of the rubber band, reused by the closing wipe (bandX, bandY as its ring
// of squares) and the About box (pixelSave as the screen under it).
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace fraktalas {

struct RubberBandBuffers {
  std::array<float, 2001> bandX{};  // index 0 unused by the band
  std::array<float, 2001> bandY{};
  std::array<float, 3501> pixelSave{};  // four-byte cells

  std::span<std::byte> pixelSaveBytes() { return std::as_writable_bytes(std::span(pixelSave)); }
};

}  // namespace fraktalas
