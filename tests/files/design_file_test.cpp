/*
 * Checks how a design is turned into JSON and back, and that bad input is refused with an exact
 * message naming the place. Most tests never touch a disk: small helpers put a text together,
 * designFromJson reads it, and either the design or the message of the DesignFileError is
 * compared. Recovery texts take the same path with an origin beside the design. The fixture at the
 * end works with real files in a temporary folder, where the state of the file system matters:
 * missing or oversized files, a pipe under the file's name and a folder that takes no new files.
 */
#include "files/design_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;

// Vectors are stored as x1, x2, y1, y2, so the element runs (30, 250), (150, 250), (210, 150),
// (450, 450), each vector starting where the one before it ends.
Design sampleDesign() {
  Design design;
  design.element = {{30, 150, 250, 250}, {150, 210, 250, 150}, {210, 450, 150, 450}};
  design.contour = {{80, 580, 440, 50}};
  design.iterationCount = 4;
  return design;
}

// Gives the message of a refusal, or a text that matches no expected message when the reading
// succeeds. Only DesignFileError is caught: another exception type escapes and fails the test. The
// name d.json serves as the prefix of the message; no such file is needed.
std::string errorOf(std::string_view text) {
  try {
    designFromJson(text, "d.json");
  } catch (const DesignFileError& error) {
    return error.what();
  }
  return "(read without error)";
}

TEST(DesignJson, ReadsTheDocumentedExampleAsStoredVectors) {
  // The file lists a vector point by point, x1, y1, x2, y2, while VectorRec holds both x before
  // both y. The two middle numbers therefore change places: [150, 250, 210, 150] is stored as
  // {150, 210, 250, 150}.
  const Design design = designFromJson(R"({
      "format": "fraktalas-design", "version": 1, "iterationCount": 3,
      "element": [[30, 250, 150, 250], [150, 250, 210, 150]],
      "contour": [[80, 440, 580, 50]], "comment": "unknown fields are ignored"})",
                                       "d.json");
  ASSERT_EQ(design.element.size(), 2u);
  EXPECT_EQ(design.element[1], (VectorRec{150, 210, 250, 150}));  // x1, x2, y1, y2
  // The contour in the text is the default start vector written out, so changing that constant
  // means changing this text too.
  EXPECT_EQ(design.contour, std::vector<VectorRec>{defaultStartVector});
  EXPECT_EQ(design.iterationCount, 3);
}

// The iteration count is not set here, so the 3 in the text also pins the default of a new Design.
// An empty list stays on one line, and the text ends with a newline.
TEST(DesignJson, WritesOneVectorALineInThePointOrder) {
  Design design;
  design.element = {{30, 150, 250, 250}};
  EXPECT_EQ(designToJson(design),
            "{\n"
            "  \"format\": \"fraktalas-design\",\n"
            "  \"version\": 1,\n"
            "  \"iterationCount\": 3,\n"
            "  \"element\": [\n"
            "    [30, 250, 150, 250]\n"
            "  ],\n"
            "  \"contour\": []\n"
            "}\n");
}

// Compares bytes because == takes -0.0 and 0.0 as equal and would miss a lost sign. The sizes are
// compared first, which keeps memcmp inside both arrays.
bool sameBits(const std::vector<VectorRec>& a, const std::vector<VectorRec>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(VectorRec)) == 0;
}

TEST(DesignJson, EveryFloatReadsBackBitForBit) {
  // A fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 random(12);
  std::uniform_real_distribution<float> anywhere(-32767, 32767);
  std::uniform_real_distribution<float> small(-1, 1);
  Design design;
  design.iterationCount = -32768;
  for (int i = 0; i < maxDesignVectors; ++i) {
    design.element.push_back({anywhere(random), anywhere(random), small(random), small(random)});
    // Values that are hard to print exactly: the float next to a short decimal, a negative zero,
    // tiny numbers and the top of the range. y1 stays far below the y2 of 32767, so no vector has
    // its start on its end, which the reader would refuse.
    design.contour.push_back({std::nextafter(0.1f * i, 1.0f), -0.0f, 1e-30f * i, 32767});
  }
  for (int round = 0; round < 20; ++round) {
    const Design back = designFromJson(designToJson(design), "d.json");
    ASSERT_TRUE(sameBits(back.element, design.element)) << designToJson(design);
    ASSERT_TRUE(sameBits(back.contour, design.contour)) << designToJson(design);
    EXPECT_EQ(back.iterationCount, design.iterationCount);
    // Each round checks new element values, now with a wide and a small number in both x and y.
    // The contour stays as it was.
    for (auto& vector : design.element)
      vector = {anywhere(random), small(random), anywhere(random), small(random)};
  }
}

// A design off the editor's grid: the exact Koch snowflake's apex is the float nearest to
// 250 - 120 sin 60 degrees, and its file holds the text that fraktalas writes for it.
TEST(DesignJson, TheExactKochDemoHoldsATrueSixtyDegreeApex) {
  const std::string path = std::string(FRAKTALAS_DEMO_DIR) + "/koch-exact.json";
  const Design design = readDesignFile(path);
  const double sin60 = std::sqrt(3.0) / 2;
  ASSERT_EQ(design.element.size(), 4u);
  // The apex is worked out in double and rounded to float once: 250 - 120 x 0.8660254 is about
  // 146.077. Rounding the sine to float first could give a neighbouring float, and the comparison
  // is exact.
  EXPECT_EQ(design.element[1].y2, static_cast<float>(250 - 120 * sin60));
  // Here at() is used because it throws if the file has fewer than two contour vectors, where []
  // would read past the end.
  EXPECT_EQ(design.contour.at(1).y2, static_cast<float>(135 + 360 * sin60));
  std::string text = testing::fileContents(path);
  // The demo ends with a comment field, which designToJson does not write. The text is cut just
  // after the bracket that closes the list before it, and the closing brace is put back below. If
  // the field is not found, npos + 1 wraps to 0, the whole text is erased and the comparison
  // fails.
  text.erase(text.find("],\n  \"comment\"") + 1, std::string::npos);
  EXPECT_EQ(designToJson(design), text + "\n}\n");
}

// Builds a valid version 1 text with one field changed. An empty value leaves the field out, and a
// name that matches no field gives the valid text unchanged. The value is pasted in as it stands,
// so it can be malformed or bring more fields along: "3, \"iterationCount\": 4" makes the key
// appear twice.
std::string withField(const std::string& name, const std::string& value) {
  std::string fields[][2] = {{"format", "\"fraktalas-design\""},
                             {"version", "1"},
                             {"iterationCount", "3"},
                             {"element", "[[30, 250, 150, 250]]"},
                             {"contour", "[]"}};
  std::string text = "{";
  for (auto& [field, fieldValue] : fields) {
    if (field == name && value.empty()) continue;
    // The text is longer than its opening brace only once a field has been written, so no comma
    // leads the list even when format, the first field, is left out.
    if (text.size() > 1) text += ", ";
    text += "\"" + field + "\": " + (field == name ? value : fieldValue);
  }
  return text + "}";
}

// Every vector runs from (1, 2) to (3, 4), so none is refused for having no length and only their
// number matters.
std::string manyVectors(int count) {
  std::string list = "[";
  for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + "[1, 2, 3, 4]";
  return list + "]";
}

// The keys, each an object holding the next, the last holding "d" twice.
std::string nestedDuplicate(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += "\"" + key + "\": {";
  text += "\"d\": 1, \"d\": 2";
  // The nest is carried in behind a valid element list. Keys a and b give "a": {"b": {"d": 1, "d":
  // 2}}, with one closing brace for each key, and the duplicate then lies at a.b.d.
  return withField("element", "[[1, 2, 3, 4]], " + text + std::string(keys.size(), '}'));
}

// The message is the whole text expected, with the file name in front, not just a part to look
// for.
struct BadFile {
  std::string text;
  std::string message;
};

// The messages are compared in full, so new wording in the JSON parser's syntax errors shows up
// here as well. The cases go from text that is not JSON, through format and version, to the single
// numbers of a vector.
TEST(DesignJson, RefusesABadFileWithItsPlace) {
  // Some places worked out: of 100 opening brackets the 33rd is the first beyond 32 levels, hence
  // column 33. The text without its format field is 84 characters long, so the NUL byte stands in
  // column 85, and it is reported although format is missing too. That string needs its explicit
  // length of 8, since it would otherwise end at the NUL. With eight nested keys the message keeps
  // the tail of the path, from k3 on, behind three dots.
  const BadFile cases[] = {
      {"",
       "d.json: line 1, column 1: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      {"{\"format\": \"fraktalas-design\",\n  \"version\": 1,,}",
       "d.json: line 2, column 16: syntax error while parsing object key - unexpected ','; "
       "expected string literal"},
      {"{\"a\": \"\xff\"}",
       "d.json: line 1, column 8: syntax error while parsing value - invalid string: "
       "ill-formed UTF-8 byte"},
      {"{\"a\":\n [1e400]}", "d.json: line 2, column 3: number 1e400 is too large"},
      {std::string(100, '[') + std::string(100, ']'),
       "d.json: line 1, column 33: nested deeper than 32 levels"},
      {"[]", "d.json: top level: must be an object, not an array"},
      {withField("format", ""), "d.json: format: missing"},
      {withField("format", "\"other\""),
       "d.json: format: must be \"fraktalas-design\", not \"other\""},
      {withField("format", "7"), "d.json: format: must be \"fraktalas-design\", not 7"},
      {withField("version", "3"),
       "d.json: version: version 3 is newer than this program reads (2)"},
      {withField("version", "18446744073709551615"),
       "d.json: version: version 18446744073709551615 is newer than this program reads (2)"},
      {withField("version", "0"), "d.json: version: must be 1 or 2, not 0"},
      {withField("version", "1.5"), "d.json: version: must be a whole number, not 1.5"},
      {withField("version", "3.0"),
       "d.json: version: version 3 is newer than this program reads (2)"},
      {withField("iterationCount", "40000.0"),
       "d.json: iterationCount: must be a whole number from -32768 to 32767, not 40000.0"},
      {withField("format", "") + std::string("\0garbage", 8),
       "d.json: line 1, column 85: a NUL byte; a design file is text"},
      {withField("iterationCount", "3, \"iterationCount\": 4"),
       "d.json: iterationCount: given twice; a key may appear once"},
      {withField("element", "[[1, 2, 3, 4]], \"comment\": [{\"a\": 1}, {\"b\": 2, \"b\": 3}]"),
       "d.json: comment[1].b: given twice; a key may appear once"},
      {withField("element", "[[1, 2, 3, 4]], \"x\": {\"\\u001b[2J\": 1, \"\\u001b[2J\": 1}"),
       "d.json: x.'\\x1b[2J': given twice; a key may appear once"},
      {nestedDuplicate({"k0aaaaaaaaaaaaaaaaa", "k1aaaaaaaaaaaaaaaaa", "k2aaaaaaaaaaaaaaaaa",
                        "k3aaaaaaaaaaaaaaaaa", "k4aaaaaaaaaaaaaaaaa", "k5aaaaaaaaaaaaaaaaa",
                        "k6aaaaaaaaaaaaaaaaa", "k7aaaaaaaaaaaaaaaaa"}),
       "d.json: ...k3aaaaaaaaaaaaaaaaa.k4aaaaaaaaaaaaaaaaa.k5aaaaaaaaaaaaaaaaa.k6aaaaaaaaaaaaaaaaa."
       "k7aaaaaaaaaaaaaaaaa.d: given twice; a key may appear once"},
      {withField("iterationCount", ""), "d.json: iterationCount: missing"},
      {withField("iterationCount", "\"3\""),
       "d.json: iterationCount: must be a whole number from -32768 to 32767, not \"3\""},
      {withField("iterationCount", "32768"),
       "d.json: iterationCount: must be a whole number from -32768 to 32767, not 32768"},
      {withField("iterationCount", "-32769"),
       "d.json: iterationCount: must be a whole number from -32768 to 32767, not -32769"},
      {withField("iterationCount", "18446744073709551615"),
       "d.json: iterationCount: must be a whole number from -32768 to 32767, not "
       "18446744073709551615"},
      {withField("iterationCount", "2.5"),
       "d.json: iterationCount: must be a whole number from -32768 to 32767, not 2.5"},
      {withField("element", ""), "d.json: element: missing"},
      {withField("contour", "{}"), "d.json: contour: must be a list of vectors, not an object"},
      {withField("element", manyVectors(51)), "d.json: element: has 51 vectors; at most 50 fit"},
      {withField("contour", "[[1, 2, 3, 4], [1, 2, 3]]"),
       "d.json: contour[1]: must be [x1, y1, x2, y2], not [1,2,3]"},
      {withField("element", "[5]"), "d.json: element[0]: must be [x1, y1, x2, y2], not 5"},
      {withField("element", "[[1, 2, true, 4]]"),
       "d.json: element[0][2]: must be a number from -32767 to 32767, not true"},
      {withField("element", "[[1, 2, null, 4]]"),
       "d.json: element[0][2]: must be a number from -32767 to 32767, not null"},
      {withField("element", "[[1, 2, 3, 32767.5]]"),
       "d.json: element[0][3]: must be a number from -32767 to 32767, not 32767.5"},
      {withField("contour", "[[-1e300, 2, 3, 4]]"),
       "d.json: contour[0][0]: must be a number from -32767 to 32767, not -1e+300"},
      {withField("element", "[[10, 20, 10, 20]]"),
       "d.json: element[0]: start and end are the same point"},
  };
  for (const BadFile& bad : cases) EXPECT_EQ(errorOf(bad.text), bad.message) << bad.text;
}

// Whether a number is whole goes by its value, not its spelling: -2e1 is -20. The last line checks
// that version 1.0 is accepted; the 3 it compares is the count that withField puts in.
TEST(DesignJson, TakesAWholeNumberWrittenWithAFraction) {
  EXPECT_EQ(designFromJson(withField("iterationCount", "3.0"), "d.json").iterationCount, 3);
  EXPECT_EQ(designFromJson(withField("iterationCount", "-2e1"), "d.json").iterationCount, -20);
  EXPECT_EQ(designFromJson(withField("version", "1.0"), "d.json").iterationCount, 3);
}

TEST(DesignJson, ADuplicateKeyDeepInLongKeysGivesAShortMessage) {
  std::string key;
  // The doubled backslash leaves the escape in the JSON text, so the parsed key is 60 control
  // characters. These are spelled out in a message, as \x1b is in the table above, which makes the
  // key several times longer there.
  for (int i = 0; i < 60; ++i) key += "\\u0001";
  // Not one of the long keys fits, so only the last name, d, is left behind the dots.
  EXPECT_EQ(errorOf(nestedDuplicate({key, key, key, key})),
            "d.json: ...d: given twice; a key may appear once");
  const std::string shortKey(30, 'k');
  // The path is shortened from the front by whole keys: the 30 letters next to d stay, the long
  // key before them goes.
  EXPECT_EQ(errorOf(nestedDuplicate({key, shortKey})),
            "d.json: ..." + shortKey + ".d: given twice; a key may appear once");
}

// A recovery file is a design file that also names where its design came from; a design file reads
// it.
std::string withKinds(const std::string& element, const std::string& contour = "[]",
                      const std::string& version = "2") {
  // The lists are pasted in unchecked, so a caller can pass a malformed kind. The version is 2
  // unless given, because a vector with a kind is refused in version 1.
  return R"({"format": "fraktalas-design", "version": )" + version +
         R"(, "iterationCount": 3, "element": )" + element + R"(, "contour": )" + contour + "}";
}

TEST(DesignJson, ReadsAndWritesTheKindsOfVersionTwo) {
  const Design design =
      designFromJson(withKinds(R"([[30, 250, 150, 250, {"mirrored": true}], [150, 250, 210, 150],
                   [210, 150, 270, 250, {"kind": "stays"}],
                   [270, 250, 390, 250, {"kind": "jumps", "mirrored": true}],
                   [390, 250, 400, 250, {"kind": "grows", "mirrored": false}]])"),
                     "d.json");
  // What the text leaves out takes the plain value: the third vector names only its kind and so is
  // not mirrored. The last one spells out the plain kind and reads the same as the second, which
  // has none.
  const std::vector<VectorKind> want = {
      {true, Growth::grows}, {}, {false, Growth::stays}, {true, Growth::jumps}, {}};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(design.kindOf(i), want[i]) << i;
  // Only what differs from the plain kind is written, with mirrored before kind whatever their
  // order in the text read. The fifth vector therefore loses its object, and as the last of the
  // list it has no comma.
  const std::string text = designToJson(design);
  EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
  EXPECT_NE(text.find("[30, 250, 150, 250, {\"mirrored\": true}],\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[150, 250, 210, 150],\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[270, 250, 390, 250, {\"mirrored\": true, \"kind\": \"jumps\"}]"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[390, 250, 400, 250]\n"), std::string::npos) << text;
  EXPECT_EQ(designFromJson(text, "d.json"), design);

  // A kind written out as the plain one is no kind: the design is written as version 1, as a
  // design from a version 1 file is.
  const Design plain = designFromJson(
      withKinds(R"([[30, 250, 150, 250, {"mirrored": false, "kind": "grows"}]])"), "d.json");
  EXPECT_FALSE(plain.hasKinds());
  // Empty arguments match no field, so withField gives its whole version 1 text, whose single
  // element vector is the same as the one above.
  EXPECT_EQ(designToJson(plain), designToJson(designFromJson(withField("", ""), "d.json")));
  EXPECT_NE(designToJson(plain).find("\"version\": 1,"), std::string::npos);
  // The kinds take part in comparing designs (undo compares them).
  Design turned = plain;
  turned.kinds = {{true, Growth::grows}};
  EXPECT_NE(turned, plain);
  turned.kinds = {{}};
  EXPECT_EQ(turned, plain);
}

// The kind is the fifth item of a vector, hence index 4 in the places named. An unknown name
// inside it is refused, although an unknown field at the top level is ignored. A second object
// makes six items, and then the vector as a whole is refused.
TEST(DesignJson, RefusesABadKindWithItsPlace) {
  const BadFile cases[] = {
      {withKinds(R"([[1, 2, 3, 4, {"kind": "grow"}]])"),
       "d.json: element[0][4].kind: must be \"grows\", \"stays\" or \"jumps\", not \"grow\""},
      {withKinds(R"([[1, 2, 3, 4, {"kind": 1}]])"),
       "d.json: element[0][4].kind: must be \"grows\", \"stays\" or \"jumps\", not 1"},
      {withKinds(R"([[1, 2, 3, 4, {"mirrored": "yes"}]])"),
       "d.json: element[0][4].mirrored: must be true or false, not \"yes\""},
      {withKinds(R"([[1, 2, 3, 4], [3, 4, 5, 6, {"flipped": true}]])"),
       "d.json: element[1][4].flipped: not a vector's kind (\"mirrored\", \"kind\")"},
      {withKinds(R"([[1, 2, 3, 4, "stays"]])"),
       "d.json: element[0][4]: must be an object, the vector's kind, not \"stays\""},
      {withKinds("[]", R"([[1, 2, 3, 4, {"mirrored": true}]])"),
       "d.json: contour[0][4]: only an element vector has a kind"},
      {withKinds(R"([[1, 2, 3, 4, {"mirrored": true}]])", "[]", "1"),
       "d.json: element[0][4]: a vector's kind needs \"version\": 2, not 1"},
      {withKinds(R"([[1, 2, 3, 4, {}, {}]])"),
       "d.json: element[0]: must be [x1, y1, x2, y2], not [1,2,3,4,{},{}]"},
  };
  for (const BadFile& bad : cases) EXPECT_EQ(errorOf(bad.text), bad.message) << bad.text;
}

TEST(RecoveryJson, KeepsTheOriginBesideTheDesign) {
  // The path holds a quote, which JSON must escape, and a character of two bytes in UTF-8. The
  // time is above 2 to the 53rd, so passing it through a double would change its last digits.
  const DesignOrigin origin{"/home/a/tr\"ee \xc4\x85.json", {1234, 1766656038123456789}};
  const std::string text = recoveryToJson({sampleDesign(), origin});
  const RecoveredDesign read = recoveredFromJson(text, "r.json");
  EXPECT_EQ(read.design, sampleDesign());
  EXPECT_EQ(read.origin, origin);
  // The two readers accept each other's files: the design reader passes over the origin, and the
  // recovery reader gives no origin when the text has none.
  EXPECT_EQ(designFromJson(text, "r.json"), sampleDesign());
  EXPECT_FALSE(recoveredFromJson(designToJson(sampleDesign()), "d.json").origin);
  Design kinded = sampleDesign();
  // Two kinds for three vectors: the list may be shorter than the element, and the design must
  // still compare equal after the round trip.
  kinded.kinds = {{}, {true, Growth::stays}};
  EXPECT_EQ(recoveredFromJson(recoveryToJson({kinded, origin}), "r.json").design, kinded);
  // The byte 0xff never occurs in UTF-8. The whole origin is dropped, not just its path, so the
  // text equals that of the design alone and the design is still saved.
  EXPECT_EQ(recoveryToJson({sampleDesign(), DesignOrigin{"/a/\xff.json", {}}}),
            designToJson(sampleDesign()))
      << "a path that JSON cannot hold is left out";

  // The closing brace is missing on purpose; each case below adds its origin and then the brace.
  const std::string design =
      R"({"format": "fraktalas-design", "version": 1, "iterationCount": 3, "element": [], "contour": [])";
  const struct {
    std::string origin, error;
  } bad[] = {
      {R"("x")", "r.json: origin: must be an object, not a string"},
      {R"({"size": 1, "modified": 2})", "r.json: origin.path: missing"},
      {R"({"path": "", "size": 1, "modified": 2})",
       "r.json: origin.path: must be a path, not \"\""},
      {R"({"path": "/a", "size": -1, "modified": 2})",
       "r.json: origin.size: must be a whole number of bytes, not -1"},
      {R"({"path": "/a", "size": 1, "modified": 1.5})",
       "r.json: origin.modified: must be a whole number of nanoseconds, not 1.5"},
  };
  for (const auto& c : bad) {
    try {
      recoveredFromJson(design + R"(, "origin": )" + c.origin + "}", "r.json");
      // Reached only if the reading did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.origin << " was read";
    } catch (const DesignFileError& error) {
      EXPECT_EQ(error.what(), c.error);
    }
  }
}

TEST(DesignJson, TakesTheExtremesOfEveryRange) {
  std::string text = withField("element", manyVectors(50));
  // withField changes one field and the element list has taken that turn, so the count is replaced
  // in the finished text. The 19 is the length of "iterationCount": 3 with its quotes.
  text.replace(text.find("\"iterationCount\": 3"), 19, "\"iterationCount\": -1");
  const Design design = designFromJson(text, "d.json");
  EXPECT_EQ(design.iterationCount, -1);
  EXPECT_EQ(design.element.size(), 50u);
  EXPECT_EQ(designFromJson(withField("iterationCount", "-32768"), "d.json").iterationCount, -32768);
  // Both ends of the coordinate range are themselves allowed. The third number in the file is x2.
  EXPECT_EQ(
      designFromJson(withField("contour", "[[-32767, 0, 32767, 0.5]]"), "d.json").contour[0].x2,
      32767);
}

// GoogleTest makes a new fixture object for each test, so each has a folder of its own and the
// same file names can be used again.
class DesignFile : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return folder_.file(name); }

  testing::TempFolder folder_;
};

TEST_F(DesignFile, WrittenThenReadGivesTheSameDesign) {
  writeDesignFile(path("a.json"), sampleDesign());
  EXPECT_EQ(readDesignFile(path("a.json")), sampleDesign());
}

// The counterpart of errorOf for a real file; here the message begins with the full path that was
// asked for.
std::string readError(const std::string& path) {
  try {
    readDesignFile(path);
  } catch (const DesignFileError& error) {
    return error.what();
  }
  return "(read without error)";
}

TEST_F(DesignFile, AFileThatCannotBeReadIsNamedWithTheReason) {
  EXPECT_EQ(readError(path("missing.json")),
            path("missing.json") + ": cannot read: No such file or directory");
  EXPECT_EQ(readError(folder_.path().string()),
            folder_.path().string() + ": cannot read: not a regular file");
  // One byte more than 1 MiB. The stream is a temporary and closes at the end of the statement, so
  // the file is complete before it is read. It holds only spaces, so the expected message also
  // shows that the size is judged before the content is parsed.
  std::ofstream(path("big.json")) << std::string((1 << 20) + 1, ' ');
  EXPECT_EQ(readError(path("big.json")),
            path("big.json") + ": cannot read: larger than 1 MiB, too large for a design");
}

// A pipe put in the file's place between any look at its name and the open must not hold the
// reading: one thread swaps a pipe and a file under the name as fast as it can while the reads
// go on. A read caught on the pipe is let go by opening the pipe for writing, and counted.
TEST_F(DesignFile, APipeSwappedInIsRefusedNotWaitedOn) {
  writeDesignFile(path("file.json"), sampleDesign());
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  const std::string target = path("d.json");
  std::atomic<bool> done = false;
  std::atomic<int> blocked = 0;
  std::thread swapper([&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; !done; ++i) {
      const std::string from = path(i % 2 ? "pipe" : "file.json"), staged = path("staged");
      // The hard link gives the file or pipe a second name, and rename puts that name over the
      // target in one step, so after the first swap the target is never absent. A link to the pipe
      // is the same pipe, which is why opening it under its own name below reaches a reader that
      // waits on the target.
      if (::link(from.c_str(), staged.c_str()) == 0) ::rename(staged.c_str(), target.c_str());
      // For the first 20 seconds the thread only swaps. After that it also tries to free a stuck
      // read, so that a reader that blocks makes the test fail instead of hanging it.
      if (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) continue;
      const int writer = ::open(path("pipe").c_str(),
                                O_WRONLY | O_NONBLOCK);  // only a waiting reader lets it open
      if (writer >= 0) {
        ++blocked;
        ::close(writer);
      }
    }
  });
  // The outcome of a read is left open: it may meet the file, the pipe or, before the first swap,
  // nothing at all. What matters is that each call returns.
  for (int i = 0; i < 3000; ++i) {
    try {
      readDesignFile(target);
    } catch (const DesignFileError&) {
    }
  }
  // The thread runs until it sees this, so it must be set before the join. The count is looked at
  // after the join, when it can no longer change.
  done = true;
  swapper.join();
  EXPECT_EQ(blocked, 0) << "reads waited on the pipe";
}

TEST_F(DesignFile, ASaveIntoAReadOnlyFolderLeavesTheOldFileUntouched) {
  writeDesignFile(path("a.json"), sampleDesign());
  // Reading and entering the folder stay allowed, so the old file can still be read at the end,
  // but no name can be added or replaced. The permissions of the file itself are not touched, so
  // the expected error comes from the folder.
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Design changed = sampleDesign();
  changed.iterationCount = 9;
  EXPECT_THROW(writeDesignFile(path("a.json"), changed), FileWriteError);
  // The refused save must leave the old count of 4, not the 9 and not a file cut short.
  EXPECT_EQ(readDesignFile(path("a.json")), sampleDesign());
}

}  // namespace
}  // namespace fraktalas
