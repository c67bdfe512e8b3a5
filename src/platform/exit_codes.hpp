// The program's exit codes, the same for the window, a headless run, the page and --export.
#pragma once

namespace fraktalas {

constexpr int exitSuccess = 0;  // the run ended as asked for, or the file was written
constexpr int exitFailure = 1;  // something failed on the way: a file not written, the display lost
constexpr int exitUsage =
    2;  // bad input before anything ran: an option, a script, a design, a format

}  // namespace fraktalas
