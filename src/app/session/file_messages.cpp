/*
 * Two stateless helpers word a file for display: one shortens a path to a printable name, the
 * other shortens an exception's message to its reason.
 */
#include "app/session/file_messages.hpp"

#include <filesystem>

#include "platform/message_text.hpp"
#include "platform/utf8_text.hpp"

namespace fraktalas {

namespace {

constexpr std::size_t longestFileName = 255;  // NAME_MAX

}  // namespace

std::string shownFileName(const std::string& path) {
  const std::string whole = std::filesystem::path(path).filename().string();
  // The cut comes before printableUtf8, so a character split at byte 255 is cleaned up too.
  std::string name = printableUtf8(whole.substr(0, longestFileName));
  if (whole.size() > longestFileName) {
    name += "... (";
    name += std::to_string(whole.size());
    name += " bytes)";
  }
  return name;
}

std::string writeFailureReason(const std::exception& error, const std::string& path) {
  std::string reason = error.what();
  // The prefix must match the writer's text exactly, escaping included; otherwise the message
  // stays whole.
  if (const std::string lead = "cannot write " + escapedText(path) + ": ";
      reason.starts_with(lead)) {
    reason = reason.substr(lead.size());
  }
  // Two leading capitals mark a word in capitals: "EOF" stays, "Permission" is lowered.
  const bool capitalWord = reason.size() >= 2 && reason[1] >= 'A' && reason[1] <= 'Z';
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z' && !capitalWord) {
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  }
  return reason;
}

}  // namespace fraktalas
