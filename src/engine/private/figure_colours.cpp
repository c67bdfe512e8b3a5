// The colours of a figure's slots by runs. figureColour is |sin(slot / width)| in 15 bands, so the
// colour changes about once every width / 14 slots: each run's colour is worked out at its first
// slot and where the shape of |sin| says it ends, and every slot looked at is given the formula's
// own colour.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/private/replacement.hpp"

namespace fraktalas {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
// With fewer slots than this between two extremes of |sin|, runs are a slot or two long and are
// found slot by slot.
constexpr double fewestSlotsPerQuarter = 8;

// The last slot, from first on, that |sin|'s shape says keeps first's colour. Between two
// multiples of a quarter turn |sin| is monotonic, so every slot between two slots of one colour
// has that colour too: the run ends where |sin| leaves the colour's band (14|sin| + 1 within half
// a unit of the colour), which lies inside the quarter. A run of 15 while |sin| rises, or of 1
// while it falls, holds the extreme its quarter ends on: it goes on to where |sin| leaves the band
// in the next quarter, every slot between lying beyond one of the run's two ends.
int promisedEnd(int first, int colour, double width, int last) {
  double quarter = std::floor(first / width / quarterTurn);
  for (int past = 0; past < 2; ++past, ++quarter) {
    const bool rising = std::fmod(quarter, 2) == 0;
    const double edge = (rising ? colour - 0.5 : colour - 1.5) / 14;
    if (edge <= 0 || edge >= 1) continue;  // the extreme's band, left only in the next quarter
    const double along = rising ? std::asin(edge) : std::acos(edge);
    const double end = std::floor((quarter * quarterTurn + along) * width);
    return std::clamp(static_cast<int>(std::min<double>(end, last)), first, last);
  }
  return first;
}

}  // namespace

std::vector<int> figureColours(int count, float elementWidth) {
  std::vector<int> colours(static_cast<std::size_t>(std::max(count, 0)));
  const double width = elementWidth;
  const bool byRuns = std::isfinite(width) && width * quarterTurn >= fewestSlotsPerQuarter;
  int colour = count > 0 ? figureColour(1, elementWidth) : 0;
  for (int first = 1; first <= count;) {
    int end = byRuns ? promisedEnd(first, colour, width, count) : first;
    while (end > first && figureColour(end, elementWidth) != colour) --end;
    int next = 0;
    while (end < count && (next = figureColour(end + 1, elementWidth)) == colour) ++end;
    std::fill(colours.begin() + (first - 1), colours.begin() + end, colour);
    first = end + 1;
    colour = next;
  }
  return colours;
}

}  // namespace fraktalas
