// Messages for the person at the terminal. They go through C's stdio: the C++ standard streams
// set themselves and their locales up in every run that links them, which costs about a tenth of
// a headless start here.
#pragma once

#include <string_view>

namespace fraktalas {

// The text as it stands, to standard output or to standard error. Standard output is flushed:
// false when the text did not all get there (a full disk, a closed pipe).
bool writeToOutput(std::string_view text);
void writeToError(std::string_view text);
// The text and, when it has none, a line end, to standard error.
void writeLineToError(std::string_view text);

// "fraktalas: TEXT" on a line of its own, to standard error.
void reportError(std::string_view text);
// reportError, then gives exitCode back: the end of a command that failed.
int reportFailure(int exitCode, std::string_view text);

}  // namespace fraktalas
