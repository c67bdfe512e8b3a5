// The shortest decimal text that reads back as the same number, written as std::to_chars writes
// it without a format (fixed or scientific, whichever is shorter, fixed on a tie): std::to_chars's
// own, or, for standard libraries whose to_chars takes no floats (the page's), made from printf's
// correctly rounded digits.
#pragma once

#include <string>

namespace fraktalas {

std::string shortestText(float value);
std::string shortestText(double value);

// The shortest text that reads back as the same float, bit for bit, through a reader that parses
// to double and then rounds to float (JSON and CSV readers), with "-0.0" for a negative zero.
std::string readBackText(float value);
// The same appended to text, without a string of its own: for files of a million numbers.
void appendReadBackText(std::string& text, float value);

}  // namespace fraktalas
