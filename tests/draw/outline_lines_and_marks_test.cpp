// The drawing helpers of the part views: a line split by an outline into its inside and outside
// pieces, the point-in-polygon test under it, and the elevation mark's triangle.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "draw/elevation_triangle.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "draw/point_in_polygon.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "tests/common/app_test.h"

namespace {

// Checks the point-in-polygon test on its own, then the helpers that draw part views. The drawing
// tests share the PartViewDrawing fixture, which makes the layer the marks need, calls a helper
// and reads the resulting polylines back from model space. Split lines are turned into pieces with
// a linetype and two ends, and these are compared in drawing order, so both the order and the
// direction of a piece matter.
TEST(ClassifyPointInPolygonTest, OutlineInsideAndOutside) {
    // The first corner is not repeated at the end. The edge from the last corner back to the first
    // is implied, and (0, 4) lies on it.
    const AcGePoint3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // An L: the notch is the upper right quarter.
    const AcGePoint3d ell[] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}};
    struct Case {
        const char* what;
        const AcGePoint3d* polygon;
        int count;
        AcGePoint3d point;
        // The expected code: 0 outside, 1 on the outline, 2 inside.
        int where;
    } cases[] = {
        {"a vertex", square, 4, {10, 10, 0}, 1},
        {"on the closing edge", square, 4, {0, 4, 0}, 1},
        {"on an edge", square, 4, {5, 0, 0}, 1},
        {"the centre", square, 4, {5, 5, 0}, 2},
        {"outside", square, 4, {15, 5, 0}, 0},
        {"clockwise order, inside", ell, 6, {2, 2, 0}, 2},
        {"in the notch of an L", ell, 6, {8, 8, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.where, ClassifyPointInPolygon(c.polygon, c.count, c.point)) << c.what;
    // The square's corners in clockwise order; the direction of the outline must not change the
    // answer.
    const AcGePoint3d reversed[] = {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(2, ClassifyPointInPolygon(reversed, 4, AcGePoint3d(5, 5, 0)));
}

// The ends are the polyline's first and last vertex, so a piece drawn the other way round does not
// compare equal.
struct Piece {
    std::string linetype;
    AcGePoint3d from, to;
};

std::string Upper(std::string s) {
    // toupper is undefined for negative values, and a plain char may be negative, hence the cast
    // to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class PartViewDrawing : public AppTest {
protected:
    void SetUp() override {
        // The base class has to set up the drawing first, since the layer is created in it.
        AppTest::SetUp();
        CreateLayer("标注", "Continuous", 7);
    }
    std::vector<Piece> Pieces() {
        std::vector<Piece> pieces;
        for (AcDbObjectId id : ModelSpace()) {
            AcDbPolyline* pl = nullptr;
            // Anything in model space that does not open as a polyline is passed over.
            if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk || !pl) continue;
            Piece p{Upper(pl->linetype()), {}, {}};
            pl->getPointAt(0, p.from);
            pl->getPointAt(pl->numVerts() - 1, p.to);
            pieces.push_back(p);
            // Each polyline is closed before the next is opened, so none stays open for reading
            // when the test goes on.
            pl->close();
        }
        return pieces;
    }
};

// Both names are in capitals because Pieces() raises the linetype names it reads before they are
// compared.
const char* const kOutside = "ACAD_ISO10W100";
const char* const kInside = "CONTINUOUS";
const AcGePoint3d kSquare[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

struct SplitCase {
    const char* name;
    AcGePoint3d p1, p2;
    std::vector<Piece> pieces;
};

class SplitByOutline : public PartViewDrawing, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitByOutline, PiecesAndTheirLinetypes) {
    const SplitCase& c = GetParam();
    DrawLineSplitByOutline(kSquare, 4, c.p1, c.p2, nullptr, 0, kOutside, kInside);
    const std::vector<Piece> pieces = Pieces();
    // Stops the test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].linetype, c.pieces[i].linetype) << i;
        EXPECT_EQ(pieces[i].from, c.pieces[i].from) << i;
        EXPECT_EQ(pieces[i].to, c.pieces[i].to) << i;
    }
    AcDbLinetypeTableRecord* current = nullptr;
    ASSERT_EQ(acdbOpenObject(current, db().celtype(), AcDb::kForRead), Acad::eOk);
    // The current linetype has to be BYLAYER after the call, so that entities drawn later do not
    // take the linetype of a piece.
    EXPECT_EQ(Upper(current->name()), "BYLAYER");
    current->close();
}

// A line that stays on one side gives a single piece. A crossing line is drawn from its own ends
// first: InsideToOutside gives (5, 5) to (10, 5) inside, then (15, 5) to (10, 5) outside, so the
// outer piece runs backwards. ThroughTheOutline ends with the inside piece between the two
// crossings.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitByOutline,
    ::testing::Values(
        SplitCase{"Inside", {2, 2, 0}, {8, 8, 0}, {{kInside, {2, 2, 0}, {8, 8, 0}}}},
        SplitCase{"OutsideMissing", {-5, -5, 0}, {-1, 20, 0}, {{kOutside, {-5, -5, 0}, {-1, 20, 0}}}},
        SplitCase{"InsideToOutside",
                  {5, 5, 0},
                  {15, 5, 0},
                  {{kInside, {5, 5, 0}, {10, 5, 0}}, {kOutside, {15, 5, 0}, {10, 5, 0}}}},
        // Crossings come in edge order: the right edge, then the left.
        SplitCase{"ThroughTheOutline",
                  {-5, 5, 0},
                  {15, 5, 0},
                  {{kOutside, {-5, 5, 0}, {0, 5, 0}},
                   {kOutside, {15, 5, 0}, {10, 5, 0}},
                   {kInside, {10, 5, 0}, {0, 5, 0}}}},
        // A corner met from outside is found on both of its edges.
        SplitCase{"TouchingACorner",
                  {5, 15, 0},
                  {15, 5, 0},
                  {{kOutside, {5, 15, 0}, {10, 10, 0}},
                   {kOutside, {15, 5, 0}, {10, 10, 0}},
                   {kInside, {10, 10, 0}, {10, 10, 0}}}},
        SplitCase{"AlongTheDiagonal", {-5, -5, 0}, {15, 15, 0}, {{kOutside, {-5, -5, 0}, {15, 15, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The field baseY is the expected height of the two base corners; a direction of 0 puts them above
// the apex and -1 below it.
struct TriangleCase {
    const char* name;
    double direction;
    double baseY;
};

class ElevationTriangle : public PartViewDrawing, public ::testing::WithParamInterface<TriangleCase> {};

TEST_P(ElevationTriangle, ApexOnThePoint) {
    // The size 2 is half the base: the corners lie at x 8 and 12 and the height is 2 times the
    // square root of 3, about 3.46. All sides are then 4 long.
    DrawElevationTriangle(AcGePoint3d(10, 20, 0), nullptr, 2.0, GetParam().direction);
    const auto ids = ModelSpace();
    ASSERT_EQ(ids.size(), 1u);
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, ids[0], AcDb::kForRead), Acad::eOk);
    AcGePoint3d v[3];
    for (unsigned i = 0; i < 3; ++i) pl->getPointAt(i, v[i]);
    EXPECT_TRUE(pl->isClosed());
    // SetUp only created this layer and did not switch to it, so the helper has to place the mark
    // there itself.
    EXPECT_EQ(pl->layer(), "标注");
    pl->close();
    EXPECT_EQ(v[0], AcGePoint3d(10, 20, 0));
    // The base height comes from a square root, so the corners are compared within a small
    // distance.
    EXPECT_LT(v[1].distanceTo(AcGePoint3d(8, GetParam().baseY, 0)), 1e-12);
    EXPECT_LT(v[2].distanceTo(AcGePoint3d(12, GetParam().baseY, 0)), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElevationTriangle,
                         ::testing::Values(TriangleCase{"ZeroPointsDown", 0, 20 + 2 * std::sqrt(3.0)},
                                           TriangleCase{"NegativePointsUp", -1, 20 - 2 * std::sqrt(3.0)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
