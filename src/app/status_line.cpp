#include "app/status_line.hpp"

#include "app/screen_texts.hpp"

namespace fraktalas {

// The notice leads, so that a strip too narrow for the whole line cuts the counts, not the notice.
StatusText statusText(const TitleFacts& facts) {
  StatusText status;
  if (!facts.notice.empty()) status.line1 = facts.notice + " - ";
  status.line1 += designLine(facts);
  if (!facts.event.empty()) status.line1 += " - " + facts.event;
  status.line2 = screenTexts(facts.place).keys;
  if (facts.kept) status.line2 += " | fraktalas --recover opens the kept design";
  return status;
}

}  // namespace fraktalas
