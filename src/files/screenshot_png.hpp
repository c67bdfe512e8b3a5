// The screenshot: the screen as a 640x480 8-bit RGB PNG through libpng, component c shown as
// round(c x 255 / 63). The one file of the program that sees libpng.
#pragma once

#include <string>

#include "platform/screen.hpp"

namespace fraktalas {

// Written whole or not at all (writeFileWhole); throws FileWriteError with the reason.
void writePng(const Screen& screen, const std::string& path);

}  // namespace fraktalas
