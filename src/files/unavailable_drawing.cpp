/*
 * Stands in for a real drawing where none can be made: each drawing method goes straight to
 * refuse, which throws an ExportError before the output stream is touched. Callers therefore need
 * no special case beyond the error handling they have for a failed export.
 */
#include "files/unavailable_drawing.hpp"

#include <string>

namespace fraktalas {

namespace {

// Marked noreturn because drawPixels must return a vector and has no return statement after its
// call.
[[noreturn]] void refuse(ExportFormat format) {
  throw ExportError("the page draws no " + formatsDrawnLike(format) +
                    ": export with the fraktalas program");
}

}  // namespace

void UnavailableDrawing::drawPicture(std::FILE*, ExportFormat format, const ComputedFigure&,
                                     const FigureView&, const PictureSettings&) const {
  refuse(format);
}

void UnavailableDrawing::drawAnimation(std::FILE*, ExportFormat format, const ComputedFigure&,
                                       const PictureSettings&, int, std::uint32_t) const {
  refuse(format);
}

void UnavailableDrawing::drawGrowthAnimation(std::FILE*, ExportFormat format,
                                             std::span<const GrowthStep>,
                                             const PictureSettings&) const {
  refuse(format);
}

void UnavailableDrawing::drawGrowthPicture(std::FILE*, ExportFormat format, const GrowthLayout&,
                                           const PictureSettings&) const {
  refuse(format);
}

std::vector<std::uint32_t> UnavailableDrawing::drawPixels(const ComputedFigure&,
                                                          const FigureView&) const {
  // Pixels come with no format of their own, so the message is the one for PNG.
  refuse(ExportFormat::png);
}

const UnavailableDrawing& unavailableDrawing() {
  // Built at the first call and shared by all callers, who get a reference that stays valid until
  // the program ends.
  static const UnavailableDrawing drawing;
  return drawing;
}

}  // namespace fraktalas
