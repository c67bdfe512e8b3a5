// Design files: a small versioned JSON document (docs/design-format.md). Reading is strict: any
// field that is missing, of the wrong type or out of range is refused with its place. Writing goes
// through writeFileWhole, so a file is replaced whole or not at all.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/design.hpp"
#include "platform/file_stamp.hpp"
#include "platform/file_writer.hpp"

namespace fraktalas {

// A design file that cannot be read, as "FILE: where: what"; where is the JSON path of the bad
// field ("element[2][1]") or the place of a syntax error ("line 3, column 7").
class DesignFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view designFormatName = "fraktalas-design";
// The newest version read; a design without kinds is written as version 1, which builds that know
// no kinds read too.
inline constexpr int designFormatVersion = 2;
inline constexpr int kindsFormatVersion = 2;
inline constexpr float maxDesignCoordinate = 32767;

// A design file's name ends in .json (in any case): the command line opens no other, and Save As
// gives the extension to a name without it.
bool isDesignFileName(std::string_view name);

// Throws DesignFileError.
Design readDesignFile(const std::string& path);
// fileName is used only in error messages. Throws DesignFileError.
Design designFromJson(std::string_view text, const std::string& fileName);

// The file's text: one vector a line, numbers that read back as the same floats bit for bit.
std::string designToJson(const Design& design);
// Throws FileWriteError.
void writeDesignFile(const std::string& path, const Design& design);
// Only as a new file: false, with nothing written, when the name is taken. Throws FileWriteError.
bool createDesignFile(const std::string& path, const Design& design);

// The file a recovered design came from: the one it was last opened from or saved to, as that file
// was then.
struct DesignOrigin {
  std::string path;  // absolute
  FileStamp stamp;
  bool operator==(const DesignOrigin&) const = default;
};

struct RecoveredDesign {
  Design design;
  std::optional<DesignOrigin> origin;
};

// A recovery file is a design file with the design's origin in "origin" (docs/design-format.md).
// An origin whose path is not UTF-8 is left out. Throw as the design file's functions do.
std::string recoveryToJson(const RecoveredDesign& recovered);
RecoveredDesign recoveredFromJson(std::string_view text, const std::string& fileName);
// Only as a new file, as createDesignFile.
bool createRecoveryFile(const std::string& path, const RecoveredDesign& recovered);
RecoveredDesign readRecoveryFile(const std::string& path);

}  // namespace fraktalas
