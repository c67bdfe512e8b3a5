#include "app/session/status_line.hpp"

#include "app/session/screen_texts.hpp"

namespace fraktalas {

// The notice and an event that tells a way out lead, so that a strip too narrow for the whole line
// cuts the counts, not them.
StatusText statusText(const TitleFacts& facts) {
  StatusText status;
  if (facts.eventLeads) status.line1 = facts.event + " - ";
  if (!facts.notice.empty()) status.line1 += facts.notice + " - ";
  status.line1 += designLine(facts);
  if (!facts.event.empty() && !facts.eventLeads) status.line1 += " - " + facts.event;
  status.line2 = screenKeys(facts.place, facts.inPage);
  if (facts.kept) status.line2 += " | fraktalas --recover opens the kept design";
  return status;
}

}  // namespace fraktalas
