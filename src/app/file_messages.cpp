/*
 * Shortens paths and write errors for one-line messages: a path to its printable last part, an
 * error to its bare reason.
 */
#include "app/file_messages.hpp"

#include <filesystem>

#include "platform/message_text.hpp"
#include "platform/utf8_text.hpp"

namespace fraktalas {

std::string shownFileName(const std::string& path) {
  return printableUtf8(std::filesystem::path(path).filename().string());
}

std::string writeFailureReason(const std::exception& error, const std::string& path) {
  std::string reason = error.what();
  if (const std::string lead = "cannot write " + escapedText(path) + ": ";
      reason.starts_with(lead)) {
    reason = reason.substr(lead.size());
  }
  // Two leading capitals are taken for an abbreviation, so "PNG failed" stays while "Permission
  // denied" becomes "permission denied".
  const bool capitalWord = reason.size() >= 2 && reason[1] >= 'A' && reason[1] <= 'Z';
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z' && !capitalWord) {
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  }
  return reason;
}

}  // namespace fraktalas
