// Standard input, output and error closed when the program starts (`2>&-`) would be taken by the
// next file or connection the program opens, and its messages would go there: into a design being
// saved, or into the display's socket, which then hangs. They are opened on /dev/null instead.
#pragma once

namespace fraktalas {

// First thing in main, before anything opens a file.
void openClosedStandardStreams();

}  // namespace fraktalas
