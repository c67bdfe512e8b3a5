// A file in the window title: its name, and why writing it failed, in the title's words.
#pragma once

#include <exception>
#include <string>

namespace fraktalas {

// The name without its folder, in UTF-8 as it is but for control characters and bytes of no
// character, which become '?'. A name longer than a file's name can be (a chooser's answer) is
// cut: FIRST... (N bytes).
std::string shownFileName(const std::string& path);

// The reason of a failed write without "cannot write PATH: " and with a lower-case start
// ("Permission denied" gives "permission denied"; a word in capitals stays as it is).
std::string writeFailureReason(const std::exception& error, const std::string& path);

}  // namespace fraktalas
