// designFromJson: the strict reading of a design file's text.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "files/design_file.hpp"
#include "files/text_position.hpp"
#include "files/unique_keys.hpp"
#include "platform/message_text.hpp"

namespace fraktalas {
namespace {

using nlohmann::json;

// The 32nd open bracket is still taken and the 33rd refused, which bounds how deep the parser can
// go on hostile or broken text.
constexpr int maxNesting = 32;

// A value as it is shown in a message: JSON text, ASCII only, cut short when long.
std::string shown(const json& value) {
  // The -1 keeps the text on one line, and the replace handler puts a substitute for bytes that
  // are not UTF-8, where the default would throw in the middle of making an error message.
  std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
  // 37 characters and three dots make 40 again. The text is ASCII by now, so the cut cannot split
  // a character.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string article(const json& value) {
  const std::string name = value.type_name();
  return (name == "array" || name == "object" ? "an " : "a ") + name;
}

// Call document first and hand its result to read and origin: they count on the checks made there.
// A reader keeps only the file name for its messages, and its first complaint ends the reading
// with a DesignFileError.
class Reader {
 public:
  explicit Reader(const std::string& fileName) : fileName_(fileName) {}

  // The two checks of the raw text come before the parser because they guard against what it would
  // do with such text. The object check comes before checkFormat, since looking up a key in an
  // array finds nothing and would be reported as a missing "format".
  json document(std::string_view text) const {
    checkNoNul(text);
    checkNesting(text);
    json document = parse(text);
    if (!document.is_object()) fail("top level", "must be an object, not " + article(document));
    checkFormat(document);
    return document;
  }

  // Top-level keys other than those looked up are ignored, so a recovery file's "origin" does not
  // stop it from being read as a design.
  Design read(const json& document) const {
    Design design;
    design.iterationCount = iterationCount(field(document, "iterationCount"));
    const bool kindsRead = version(document) >= kindsFormatVersion;
    design.element =
        vectors(field(document, "element"), "element", kindsRead ? &design.kinds : nullptr);
    design.contour = vectors(field(document, "contour"), "contour");
    // A version 2 file whose vectors are all plain ends with the same empty list as a version 1
    // file.
    if (!design.hasKinds()) design.kinds.clear();
    return design;
  }

  // A missing "origin" is no error, but once it is there all three of its fields must be present
  // and right.
  std::optional<DesignOrigin> origin(const json& document) const {
    auto found = document.find("origin");
    if (found == document.end()) return std::nullopt;
    const json& origin = *found;
    if (!origin.is_object()) fail("origin", "must be an object, not " + article(origin));
    const json& path = field(origin, "path", "origin.");
    if (!path.is_string() || path.get<std::string>().empty())
      fail("origin.path", "must be a path, not " + shown(path));
    const json& size = field(origin, "size", "origin.");
    // The parser stores a whole number without a minus sign as unsigned, so this refuses -1, and
    // 12.0 too, which is a float.
    if (!size.is_number_unsigned())
      fail("origin.size", "must be a whole number of bytes, not " + shown(size));
    const json& modified = field(origin, "modified", "origin.");
    // Negative times are taken. An unsigned value above INT64_MAX is refused here because it would
    // wrap to a negative one when read as int64_t below.
    if (!modified.is_number_integer() ||
        (modified.is_number_unsigned() && modified.get<std::uint64_t>() > INT64_MAX)) {
      fail("origin.modified", "must be a whole number of nanoseconds, not " + shown(modified));
    }
    return DesignOrigin{path.get<std::string>(),
                        {size.get<std::uint64_t>(), modified.get<std::int64_t>()}};
  }

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw DesignFileError(escapedText(fileName_) + ": " + where + ": " + what);
  }

  // The parser nests without limit; a design needs three levels.
  void checkNesting(std::string_view text) const {
    // Counts brackets outside strings only: {"a": "[["} reaches depth 1. It does not match pairs;
    // a stray closing bracket may take the depth below zero, and the parser then refuses the text.
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (inString) {
        if (escaped)
          escaped = false;
        else if (c == '\\')
          escaped = true;
        else if (c == '"')
          inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        if (++depth > maxNesting) {
          fail(textPosition(text, i),
               "nested deeper than " + std::to_string(maxNesting) + " levels");
        }
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
  }

  // The parser ends the text at a NUL byte and takes what follows as nothing.
  void checkNoNul(std::string_view text) const {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
      fail(textPosition(text, nul), "a NUL byte; a design file is text");
    }
  }

  // Turns what goes wrong in the parse into a DesignFileError with a place. The handlers for
  // parse_error and out_of_range must stand before the one for json::exception, their base, or it
  // would take them first and the place would be lost.
  json parse(std::string_view text) const {
    UniqueKeys keys;
    try {
      return json::parse(text, [&keys](int depth, json::parse_event_t event, json& parsed) {
        return keys.take(depth, event, parsed);
      });
    } catch (const UniqueKeys::Duplicate& duplicate) {
      fail(duplicate.place, "given twice; a key may appear once");
    } catch (const json::parse_error& error) {
      failSyntax(error.what());
    } catch (const json::out_of_range& error) {
      failOverflow(text, error.what());
    } catch (const json::exception& error) {
      fail("top level", error.what());
    }
  }

  // "[json.exception.parse_error.101] parse error at line 1, column 8: syntax error ...; last read:
  // ..."
  [[noreturn]] void failSyntax(std::string message) const {
    const std::string at = "parse error at ";
    auto start = message.find(at);
    // The search starts at the position's words, so an earlier colon cannot be taken. A missing
    // start is passed on as npos, and one test then covers both.
    auto colon = start == std::string::npos ? start : message.find(": ", start);
    if (colon == std::string::npos) fail("syntax", message);
    std::string what = message.substr(colon + 2);
    if (auto lastRead = what.find("; last read"); lastRead != std::string::npos)
      what.resize(lastRead);
    fail(message.substr(start + at.size(), colon - start - at.size()), what);
  }

  // "[json.exception.out_of_range.406] number overflow parsing '1e400'"
  [[noreturn]] void failOverflow(std::string_view text, const std::string& message) const {
    // The first and the last quote enclose the number. Without a pair, the message does without
    // number and place.
    auto open = message.find('\'');
    auto close = message.rfind('\'');
    if (open == std::string::npos || close <= open) fail("number", "too large");
    const std::string literal = message.substr(open + 1, close - open - 1);
    const auto offset = text.find(literal);
    // A number of any length gives a short message.
    const std::string shownLiteral = literal.size() <= quotedInputLimit
                                         ? literal
                                         : literal.substr(0, quotedInputLimit) + "... (" +
                                               std::to_string(literal.size()) + " characters)";
    fail(offset == std::string_view::npos ? "number" : textPosition(text, offset),
         "number " + shownLiteral + " is too large");
  }

  // The reference points into the object given and is good only as long as that object lives. Only
  // presence is checked; the type is left to the caller.
  const json& field(const json& object, const std::string& name,
                    const std::string& within = "") const {
    auto found = object.find(name);
    if (found == object.end()) fail(within + name, "missing");
    return *found;
  }

  void checkFormat(const json& document) const {
    const json& format = field(document, "format");
    if (!format.is_string() || format.get<std::string>() != designFormatName) {
      fail("format", "must be \"" + std::string(designFormatName) + "\", not " + shown(format));
    }
    // Made whole first, so that 2.0 is taken as version 2.
    const json version = wholeNumber(field(document, "version"));
    if (!version.is_number_integer())
      fail("version", "must be a whole number, not " + shown(version));
    // Compared in the type it is stored in: 18446744073709551615 read as int64_t would be -1, and
    // would be reported as too low instead of too new.
    const bool newer = version.is_number_unsigned()
                           ? version.get<std::uint64_t>() > designFormatVersion
                           : version.get<std::int64_t>() > designFormatVersion;
    if (newer) {
      fail("version", "version " + shown(version) + " is newer than this program reads (" +
                          std::to_string(designFormatVersion) + ")");
    }
    if (version.get<std::int64_t>() < 1) fail("version", "must be 1 or 2, not " + shown(version));
  }

  // Of a document that checkFormat let through.
  static std::int64_t version(const json& document) {
    return wholeNumber(document.at("version")).get<std::int64_t>();
  }

  // 3.0 and 3e0 are whole numbers as much as 3 is: they are taken as 3.
  static json wholeNumber(const json& value) {
    // Integers go back untouched, so a large unsigned one keeps its value and its type for the
    // callers' range checks.
    if (!value.is_number_float()) return value;
    const double number = value.get<double>();
    // The limit of 1e18 is below the int64_t maximum of about 9.2e18, so the cast is defined. A
    // number such as 2.5 stays a float, and the callers refuse it by its type.
    if (std::trunc(number) != number || std::fabs(number) > 1e18) return value;
    return static_cast<std::int64_t>(number);
  }

  std::int16_t iterationCount(const json& given) const {
    const json value = wholeNumber(given);
    const std::string what = "must be a whole number from -32768 to 32767, not ";
    if (!value.is_number_integer()) fail("iterationCount", what + shown(given));
    // Must come before the signed read: 18446744073709551615 would become -1 there and pass as a
    // count.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > 32767)
      fail("iterationCount", what + shown(given));
    const auto count = value.get<std::int64_t>();
    if (count < -32768 || count > 32767) fail("iterationCount", what + shown(given));
    return static_cast<std::int16_t>(count);
  }

  // With kinds (the element of a file of version 2 or later), a vector may carry a fifth item.
  std::vector<VectorRec> vectors(const json& list, const std::string& name,
                                 std::vector<VectorKind>* kinds = nullptr) const {
    if (!list.is_array()) fail(name, "must be a list of vectors, not " + article(list));
    // Checked before the loop, so an overlong list is refused without reading its vectors.
    if (list.size() > static_cast<std::size_t>(maxDesignVectors)) {
      fail(name, "has " + std::to_string(list.size()) + " vectors; at most " +
                     std::to_string(maxDesignVectors) + " fit");
    }
    std::vector<VectorRec> result;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = name + "[" + std::to_string(i) + "]";
      result.push_back(vector(list[i], where, name == "element" && !kinds));
      // One kind is added for each vector, plain or not, so that kinds[i] belongs to element[i].
      // The call to vector above has already made sure that a fifth item is an object.
      if (kinds)
        kinds->push_back(list[i].size() == 5 ? kind(list[i][4], where + "[4]") : VectorKind{});
    }
    return result;
  }

  // kindsTooNew: the element of a version 1 file, where a fifth item is refused for its version.
  VectorRec vector(const json& item, const std::string& where, bool kindsTooNew = false) const {
    // Five items pass only when the fifth is an object and the vector is an element of a file with
    // kinds; the branches choose the message that fits each other case. A contour vector with a
    // number as its fifth item gets the general one at the end.
    if (item.is_array() && item.size() == 5 && item[4].is_object()) {
      if (kindsTooNew) {
        fail(where + "[4]", "a vector's kind needs \"version\": " +
                                std::to_string(kindsFormatVersion) + ", not 1");
      }
      if (!where.starts_with("element")) fail(where + "[4]", "only an element vector has a kind");
    } else if (item.is_array() && item.size() == 5 && !kindsTooNew &&
               where.starts_with("element")) {
      fail(where + "[4]", "must be an object, the vector's kind, not " + shown(item[4]));
    } else if (!item.is_array() || item.size() != 4) {
      fail(where, "must be [x1, y1, x2, y2], not " + shown(item));
    }
    float values[4];
    for (std::size_t i = 0; i < 4; ++i)
      values[i] = coordinate(item[i], where + "[" + std::to_string(i) + "]");
    // The file has x1, y1, x2, y2 but VectorRec takes both x first, hence the order 0, 2, 1, 3:
    // [1, 2, 3, 4] gives {1, 3, 2, 4}.
    VectorRec vector{values[0], values[2], values[1], values[3]};
    // Compared as floats, after the narrowing, so two ends that differ in the file only by less
    // than a float can hold are refused too.
    if (vector.x1 == vector.x2 && vector.y1 == vector.y2)
      fail(where, "start and end are the same point");
    return vector;
  }

  // {"mirrored": true|false, "kind": "grows"|"stays"|"jumps"}, either field left out as plain.
  VectorKind kind(const json& item, const std::string& where) const {
    // Fields not given keep their defaults, so {} is accepted.
    VectorKind kind;
    for (const auto& [key, value] : item.items()) {
      if (key == "mirrored") {
        if (!value.is_boolean())
          fail(where + ".mirrored", "must be true or false, not " + shown(value));
        kind.mirrored = value.get<bool>();
      } else if (key == "kind") {
        // The type is tested before the string is taken, since get would otherwise throw the
        // library's own exception, without the place in the file.
        const std::optional<Growth> growth =
            value.is_string() ? growthNamed(value.get<std::string>()) : std::nullopt;
        if (!growth)
          fail(where + ".kind", "must be \"grows\", \"stays\" or \"jumps\", not " + shown(value));
        kind.growth = *growth;
      } else {
        fail(where + "." + escapedText(key), "not a vector's kind (\"mirrored\", \"kind\")");
      }
    }
    return kind;
  }

  float coordinate(const json& value, const std::string& where) const {
    const std::string what = "must be a number from -32767 to 32767, not ";
    if (!value.is_number()) fail(where, what + shown(value));
    const double number = value.get<double>();
    // The range is checked on the double, before the narrowing, so 32767.0001 is refused and not
    // rounded into range.
    if (!std::isfinite(number) || std::fabs(number) > maxDesignCoordinate)
      fail(where, what + shown(value));
    return static_cast<float>(number);
  }

  // A reference, so the name must outlive the reader; both functions below keep the reader within
  // their own call.
  const std::string& fileName_;
};

}  // namespace

Design designFromJson(std::string_view text, const std::string& fileName) {
  const Reader reader(fileName);
  return reader.read(reader.document(text));
}

// The text is parsed once for both parts. A braced list is evaluated from left to right, so a
// fault in the design is reported before one in the origin.
RecoveredDesign recoveredFromJson(std::string_view text, const std::string& fileName) {
  const Reader reader(fileName);
  const auto document = reader.document(text);
  return {reader.read(document), reader.origin(document)};
}

}  // namespace fraktalas
