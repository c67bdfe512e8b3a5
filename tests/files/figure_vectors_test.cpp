/*
 * Writes figures out as JSON and CSV vector lists, parses the text again and compares it with the
 * figure in memory. The round-trip tests compute a figure from a design, export it, and rebuild
 * each VectorRec through readBack so that sameBits can compare coordinates without a tolerance.
 * The other tests pin the counts stored beside the vectors and the exports that must throw before
 * a file appears.
 */
#include "files/figure_vectors.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "files/design_file.hpp"
#include "files/figure_export.hpp"
#include "files/unavailable_drawing.hpp"
#include "support/engine_fixture.hpp"
#include "support/scenario_files.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

using testing::sameBits;
using testing::TempFolder;

// A tree on a contour off the grid: its vectors are floats of every kind of digits.
Design offGridTree() {
  Design design;
  design.element = {
      {50, 190, 250, 250}, {190, 310, 250, 150}, {190, 310, 250, 350}, {190, 370, 250, 250}};
  design.contour = {{0.1f, 333.33334f, 470.7f, 3e-5f}, {-0.0f, 100, 0, 1e-7f}};
  // Four pieces a pass over four passes make 4 * 4 * 4 * 4 = 256 vectors from each contour vector,
  // so the two contour vectors give the 512 that the JSON test expects.
  design.iterationCount = 4;
  return design;
}

// As a reader of JSON or CSV takes a number: to double, then to float.
float readBack(const std::string& text) {
  // The value is rounded twice, so the digits written must survive the step through double and not
  // just a direct parse to float.
  return static_cast<float>(std::strtod(text.c_str(), nullptr));
}
// The parser takes a bare -0 for an integer and drops its sign, so a negative zero keeps its bits
// here only if written with a fraction or an exponent.
float readBack(const nlohmann::json& number) { return static_cast<float>(number.get<double>()); }

TEST(FigureVectors, JsonReadsBackAsTheFigureBitForBit) {
  const Design design = offGridTree();
  const ComputedFigure figure =
      computeFigure(design.element, design.contour, design.iterationCount);
  TempFolder folder;
  // The vectors need no drawing: the page, which draws nothing, writes them too.
  exportFigure(unavailableDrawing(), {design, figure}, folder.file("tree.vectors.json"), {});

  const auto json = nlohmann::json::parse(testing::readTextFile(folder.file("tree.vectors.json")));
  EXPECT_EQ(json["format"], "fraktalas-vectors");
  EXPECT_EQ(json["version"], 1);
  EXPECT_EQ(designFromJson(json["design"].dump(), "nested"), design);
  // offGridTree sets no kinds, so a second design that has them goes straight to text, without a
  // file, and must come back equal too.
  Design kinded = design;
  kinded.kinds = {{true, Growth::grows}, {false, Growth::stays}};
  const std::string text = figureVectorsJson(
      kinded, computeFigure(kinded.element, kinded.contour, kinded.iterationCount, kinded.kinds));
  EXPECT_EQ(designFromJson(nlohmann::json::parse(text)["design"].dump(), "nested"), kinded);
  EXPECT_EQ(json["contourVectors"], 2);
  EXPECT_EQ(json["vectorsPerContourVector"], 256);
  EXPECT_EQ(json["vectorCount"], 512);
  EXPECT_EQ(json["cut"], false);
  ASSERT_EQ(json["vectors"].size(), figure.lines.size());
  for (std::size_t i = 0; i < figure.lines.size(); ++i) {
    const auto& row = json["vectors"][i];
    // A row holds x1, y1, x2, y2, colour, while VectorRec is filled as x1, x2, y1, y2, hence cells
    // 1 and 2 change places.
    const VectorRec back{readBack(row[0]), readBack(row[2]), readBack(row[1]), readBack(row[3])};
    ASSERT_TRUE(sameBits(back, figure.lines[i].vector)) << i << ": " << row.dump();
    ASSERT_EQ(row[4], figure.lines[i].colour) << i;
  }
}

TEST(FigureVectors, CsvReadsBackAsTheFigureBitForBit) {
  const Design design = offGridTree();
  const ComputedFigure figure =
      computeFigure(design.element, design.contour, design.iterationCount);
  std::istringstream rows(figureVectorsCsv(figure));
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row, "x1,y1,x2,y2,colour");
  std::size_t count = 0;
  // count is both the index of the row and, after the loop, the number of rows: the check inside
  // stops surplus rows from indexing past the figure, the one after it catches missing rows.
  for (; std::getline(rows, row); ++count) {
    std::istringstream cells(row);
    std::string x1, y1, x2, y2, colour;
    std::getline(cells, x1, ',') && std::getline(cells, y1, ',') && std::getline(cells, x2, ',') &&
        std::getline(cells, y2, ',') && std::getline(cells, colour);
    ASSERT_LT(count, figure.lines.size());
    const VectorRec back{readBack(x1), readBack(x2), readBack(y1), readBack(y2)};
    ASSERT_TRUE(sameBits(back, figure.lines[count].vector)) << row;
    ASSERT_EQ(std::stoi(colour), figure.lines[count].colour) << row;
  }
  EXPECT_EQ(count, figure.lines.size());
}

TEST(FigureVectors, CountsOfACutAndOfAnEmptyFigure) {
  Design cut;
  cut.element = testing::zigzagElement(18);
  cut.contour = {{40, 600, 300, 300}, {600, 40, 100, 120}};
  // Both contour vectors stop at the same 5094 vectors, 2 * 5094 = 10188 together, and one cut
  // flag covers the whole figure.
  const auto json =
      nlohmann::json::parse(figureVectorsJson(cut, computeFigure(cut.element, cut.contour, 3)));
  EXPECT_EQ(json["vectorsPerContourVector"], 5094);
  EXPECT_EQ(json["vectorCount"], 10188);
  EXPECT_EQ(json["cut"], true);

  const Design empty;
  const ComputedFigure nothing = computeFigure(empty.element, empty.contour, 3);
  const auto none = nlohmann::json::parse(figureVectorsJson(empty, nothing));
  EXPECT_EQ(none["contourVectors"], 1);  // the default start vector
  EXPECT_TRUE(none["vectors"].empty());
  EXPECT_EQ(figureVectorsCsv(nothing), "x1,y1,x2,y2,colour\n");
}

TEST(FigureVectors, PictureSettingsAndOtherNamesAreRefusedBeforeWriting) {
  const Design design = offGridTree();
  const ComputedFigure figure = computeFigure(design.element, design.contour, 1);
  TempFolder folder;
  ExportSettings fit;
  fit.fit = true;
  ExportSettings frames;
  frames.frames = 3;
  ExportSettings white;
  white.background = ExportBackground::white;
  const ExportedFigure exported{design, figure};
  EXPECT_THROW(exportFigure(unavailableDrawing(), exported, folder.file("a.csv"), fit),
               ExportError);
  EXPECT_THROW(exportFigure(unavailableDrawing(), exported, folder.file("a.vectors.json"), frames),
               ExportError);
  EXPECT_THROW(exportFigure(unavailableDrawing(), exported, folder.file("a.CSV"), white),
               ExportError);
  // The settings are the defaults here, so the name alone causes the refusal: .json without
  // .vectors before it is not a vector export.
  EXPECT_THROW(exportFigure(unavailableDrawing(), exported, folder.file("a.json"), {}),
               ExportError);
  EXPECT_EQ(folder.fileCount(), 0);
}

}  // namespace
}  // namespace fraktalas
